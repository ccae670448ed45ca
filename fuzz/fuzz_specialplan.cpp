// Arbitrary bytes as specialplan's host files: as the control file, read by the launcher's
// start-up (every line for the program selector, the first for the law, the process, the
// gates and the output mode), and as a request file, read by the request's first page when
// its report starts, which fills its second page too.
#include "FuzzHost.h"

#include "specialplan/Launcher.h"
#include "specialplan/Request6490.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("PARAM01.txt"), data, size);
    {
        specialplan::TForm1 launcher;
    }
    dockit::fuzz::writeHostFile(QStringLiteral("PED6490.txt"), data, size);
    specialplan::TForm9 second;
    specialplan::TForm3 first(second);
    dockit::fuzz::runToPages(first.QuickRep1);
    dockit::fuzz::runToPages(second.QuickRep1);
    return 0;
}
