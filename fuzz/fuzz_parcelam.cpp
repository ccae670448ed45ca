// Arbitrary bytes as each request file, run through its request of resolution 1744/2003.
#include "FuzzHost.h"

#include "parcelam/AmicableRequest1744.h"
#include "parcelam/JudicialRequest1744.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<parcelam::TForm3>(QStringLiteral("PARCAPED.txt"), data, size);
    runForm<parcelam::TForm5>(QStringLiteral("Parcjped.txt"), data, size);
    return 0;
}
