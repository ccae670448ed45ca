// Arbitrary bytes as calc90.txt, printed through the future calculation sheet.
#include "FuzzHost.h"

#include "projsheet/Unit2.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dockit::fuzz::startHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit;
    fuzz::resetProgram();
    fuzz::writeHostFile(QStringLiteral("calc90.txt"), data, size);
    auto *form = new projsheet::TFCALCFUTURO;
    fuzz::runToPages(form->QuickRep1);
    delete form;
    return 0;
}
