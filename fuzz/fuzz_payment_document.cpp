// Arbitrary bytes as the payment file, printed through the payment document.
#include "FuzzHost.h"

#include "dockit/Uvelp.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dockit::fuzz::startHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit;
    fuzz::resetProgram();
    fuzz::writeHostFile(QStringLiteral("Velp.txt"), data, size);
    auto *form = new TFVelp;
    fuzz::runToPages(form->QuickRep1);
    delete form;
    return 0;
}
