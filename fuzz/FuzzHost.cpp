#include "FuzzHost.h"

#include "dockit/platform/Application.h"
#include "dockit/report/PageRenderer.h"
#include "dockit/report/PageSink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir *g_drive = nullptr;

// A resolution at which an A4 page is a picture of about 100 x 140 pixels: every item still
// goes through the renderer's text, box and image paths, at little cost per run.
constexpr double kPaintDpi = 12.0;

// Pages are checked and painted as they come and not kept, so long runs stay small.
class CheckingSink : public dockit::report::PageSink
{
public:
    void addPage(dockit::report::Page &&page) override
    {
        for (const dockit::report::DrawnItem &item : page.items) {
            if (!item.rectMm.isValid() && item.kind != dockit::report::DrawnItem::Kind::Text)
                std::abort();
        }
        if (dockit::report::renderPageImage(page, kPaintDpi).isNull())
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    g_drive = new QTemporaryDir;
    QDir(g_drive->path()).mkpath(QStringLiteral("VESTRAN"));
    qputenv("DOCKIT_DRIVE_C", g_drive->path().toLocal8Bit());
    dockit::platform::Application::setTitle(QStringLiteral("fuzz"));
    dockit::platform::Application::setUnattended(true);
    return 0;
}

namespace dockit::fuzz {

void writeHostFile(const QString &name, const QByteArray &content)
{
    QFile file(g_drive->path() + QStringLiteral("/VESTRAN/") + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(content);
}

void writeHostFile(const QString &name, const uint8_t *data, size_t size)
{
    writeHostFile(name, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
}

void resetProgram()
{
    platform::Application::reset();
    platform::Application::setUnattended(true);
}

void runToPages(report::Report &report)
{
    CheckingSink sink;
    report.run(sink);
}

} // namespace dockit::fuzz
