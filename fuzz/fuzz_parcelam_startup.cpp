// Arbitrary bytes as the control file, read line by line by parcelam's start-up.
#include "FuzzHost.h"

#include "parcelam/Launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("PARAM01.txt"), data, size);
    parcelam::TForm1 launcher;
    return 0;
}
