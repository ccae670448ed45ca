// Arbitrary bytes as the payment file, printed through the payment document.
#include "FuzzHost.h"

#include "dockit/PaymentDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::runForm<dockit::TFVelp>(QStringLiteral("Velp.txt"), data, size);
    return 0;
}
