// Arbitrary bytes as each of feeguide's three files, run through its report; the collections
// report twice, as its heading dates live across runs.
#include "FuzzHost.h"

#include "feeguide/CollectionsReport.h"
#include "feeguide/GuideStatement.h"
#include "feeguide/FeePaymentDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit;
    fuzz::runForm<feeguide::TFVelp1>(QStringLiteral("Mirtoorvalenha.txt"), data, size);
    fuzz::runForm<feeguide::TForm3>(QStringLiteral("Demonstr.txt"), data, size);
    fuzz::writeHostFile(QStringLiteral("MIRTOARR.TXT"), data, size);
    feeguide::TFarrec1 collections;
    fuzz::runToPages(collections.RLReport1);
    fuzz::runToPages(collections.RLReport1);
    return 0;
}
