/*
 * Picks where a report goes: the output a caller installed, or else one process-wide SystemOutput.
 * The system output prints into a PDF job in the configured print folder, or to the printer when
 * none is set. A preview opens a window, except when unattended, where it writes a PDF and calls
 * whenClosed at once.
 */
#include "dockit/report/Output.h"

#include "dockit/platform/Application.h"
#include "dockit/report/PdfSink.h"
#include "dockit/report/PreviewWindow.h"
#include "dockit/report/PrintFolder.h"
#include "dockit/report/PrinterSink.h"
#include "dockit/report/Report.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

Output *g_installed = nullptr;

} // namespace

Output &Output::current()
{
    // Built on first use and kept until the program exits; install(nullptr) falls back to it.
    static SystemOutput system;
    return g_installed ? *g_installed : system;
}

void Output::install(Output *output)
{
    g_installed = output;
}

void SystemOutput::print(Printable &report)
{
    const QString folder = PrintFolder::configured();
    if (!folder.isEmpty()) {
        PdfSink sink(PrintFolder(folder), u"job"_s);
        report.run(sink);
        return;
    }
    PrinterSink sink;
    report.run(sink);
}

void SystemOutput::preview(Printable &report, std::function<void()> whenClosed)
{
    if (platform::Application::unattended()) {
        // Nobody is at the screen: the preview is kept as a file and closed at once.
        const QString configured = PrintFolder::configured();
        // Unattended previews without a print folder go to the working directory.
        const QString folder = configured.isEmpty() ? QDir::currentPath() : configured;
        PdfSink sink(PrintFolder(folder), u"preview"_s);
        report.run(sink);
        if (whenClosed)
            whenClosed();
        return;
    }
    PreviewWindow::open(report, std::move(whenClosed));
}

} // namespace dockit::report
