// Arbitrary bytes as depositpay.txt, printed through the release document.
#include "FuzzHost.h"

#include "depositpay/ReleaseDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::runForm<depositpay::TForm10>(QStringLiteral("depositpay.txt"), data, size);
    return 0;
}
