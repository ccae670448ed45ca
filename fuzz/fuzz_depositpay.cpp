// Arbitrary bytes as depositpay.txt, printed through the release document.
#include "FuzzHost.h"

#include "depositpay/Unit10.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dockit::fuzz::startHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit;
    fuzz::resetProgram();
    fuzz::writeHostFile(QStringLiteral("depositpay.txt"), data, size);
    auto *form = new depositpay::TForm10;
    fuzz::runToPages(form->QuickRep1);
    delete form;
    return 0;
}
