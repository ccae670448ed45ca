// Arbitrary bytes as each of feeguide's three files, run through its report.
#include "FuzzHost.h"

#include "feeguide/Uarrec1.h"
#include "feeguide/Unit3.h"
#include "feeguide/Uvelp1.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dockit::fuzz::startHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit;
    fuzz::resetProgram();
    fuzz::writeHostFile(QStringLiteral("Mirtoorvalenha.txt"), data, size);
    fuzz::writeHostFile(QStringLiteral("Demonstr.txt"), data, size);
    fuzz::writeHostFile(QStringLiteral("MIRTOARR.TXT"), data, size);
    std::unique_ptr<feeguide::TFVelp1> fee(new feeguide::TFVelp1);
    fuzz::runToPages(fee->QuickRep1);
    std::unique_ptr<feeguide::TForm3> statement(new feeguide::TForm3);
    fuzz::runToPages(statement->QuickRep1);
    std::unique_ptr<feeguide::TFarrec1> collections(new feeguide::TFarrec1);
    fuzz::runToPages(collections->RLReport1);
    fuzz::runToPages(collections->RLReport1);
    return 0;
}
