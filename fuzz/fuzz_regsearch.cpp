// Arbitrary bytes as each of the four search files, run through its listing.
#include "FuzzHost.h"

#include "regsearch/Unit2.h"
#include "regsearch/Unit3.h"
#include "regsearch/Unit4.h"
#include "regsearch/Unit5A.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dockit::fuzz::startHost();
    return 0;
}

template <typename Form>
void runListing(const QString &file, const uint8_t *data, size_t size)
{
    dockit::fuzz::writeHostFile(file, data, size);
    std::unique_ptr<Form> form(new Form);
    dockit::fuzz::runToPages(form->QuickRep1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    runListing<regsearch::TForm2>(QStringLiteral("PESQNOME.TXT"), data, size);
    runListing<regsearch::TForm3>(QStringLiteral("HISTORIC.TXT"), data, size);
    runListing<regsearch::TForm4>(QStringLiteral("CPFVEIC.TXT"), data, size);
    runListing<regsearch::TForm5A>(QStringLiteral("GENERICO.TXT"), data, size);
    return 0;
}
