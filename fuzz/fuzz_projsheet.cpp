// Arbitrary bytes as calc90.txt, printed through the future calculation sheet.
#include "FuzzHost.h"

#include "projsheet/CalculationSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::runForm<projsheet::TFCALCFUTURO>(QStringLiteral("calc90.txt"), data, size);
    return 0;
}
