// Arbitrary bytes as the control file, every line of it read by anistia's start-up.
#include "FuzzHost.h"

#include "anistia/Launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("PARAM01.txt"), data, size);
    anistia::TForm1 launcher;
    return 0;
}
