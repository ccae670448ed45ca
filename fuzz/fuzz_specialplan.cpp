// Arbitrary bytes as specialplan's host files: as the control file, read by the launcher's
// start-up (every line for the program selector, the first for the law, the process, the
// gates and the output mode), and as each request file, read by the request's first page when
// its report starts, which fills its second page too.
#include "FuzzHost.h"

#include "specialplan/Launcher.h"
#include "specialplan/Request123.h"
#include "specialplan/Request2705.h"
#include "specialplan/Request4246.h"
#include "specialplan/Request6490.h"

namespace {

template <typename First, typename Second>
void runRequest(const QString &file, const uint8_t *data, size_t size)
{
    dockit::fuzz::writeHostFile(file, data, size);
    Second second;
    First first(second);
    dockit::fuzz::runToPages(first.QuickRep1);
    dockit::fuzz::runToPages(second.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("PARAM01.txt"), data, size);
    {
        specialplan::TForm1 launcher;
    }
    runRequest<specialplan::TForm3, specialplan::TForm9>(QStringLiteral("PED6490.txt"), data, size);
    runRequest<specialplan::TFPed14246, specialplan::TFPed24246>(QStringLiteral("PED4246.txt"), data, size);
    runRequest<specialplan::TFParcEsp1, specialplan::TFParcEsp2>(QStringLiteral("PED2705.txt"), data, size);
    dockit::fuzz::writeHostFile(QStringLiteral("PED123.txt"), data, size);
    specialplan::TFPed2123 second;
    specialplan::TFPed1123 first(second, "U");
    dockit::fuzz::runToPages(first.QuickRep1);
    dockit::fuzz::runToPages(second.QuickRep1);
    return 0;
}
