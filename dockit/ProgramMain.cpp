#include "dockit/ProgramMain.h"

#include "dockit/LauncherWindow.h"
#include "dockit/platform/Application.h"
#include "dockit/platform/DesignFonts.h"
#include "dockit/platform/RuntimeFolder.h"
#include "dockit/report/Interrupts.h"
#include "dockit/platform/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace dockit {
namespace {

constexpr int kEndedAtStartUp = 3;
constexpr int kButtonNotPressed = 4;
// An error box was shown, or a document did not come out for a missing host file.
constexpr int kDocumentsFailed = 5;

void chooseDisplay()
{
    // With no display the programs still run, on Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int pressInTurn(LauncherWindow &launcher, const QStringList &names)
{
    int status = 0;
    for (const QString &name : names) {
        if (platform::Application::endRequested()) {
            say(u"%1 not pressed: the program has ended"_s.arg(name));
            status = kButtonNotPressed;
            continue;
        }
        auto *button = launcher.findChild<QAbstractButton *>(name);
        if (!button) {
            say(u"%1 not pressed: the window has no such button"_s.arg(name));
            status = kButtonNotPressed;
        } else if (!button->isEnabled()) {
            say(u"%1 not pressed: the button is disabled"_s.arg(name));
            status = kButtonNotPressed;
        } else {
            button->click();
        }
    }
    return status;
}

} // namespace

int runProgram(int argc, char **argv, const QString &title, const std::function<LauncherWindow *()> &createLauncher)
{
    const platform::RuntimeFolder runtimeFolder;
    chooseDisplay();
    report::removeUnfinishedJobsOnStop();
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    platform::substituteDesignFonts();
    platform::installQtTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(title);
    parser.addHelpOption();
    const QCommandLineOption press(u"press"_s, u"Press the named buttons in turn, unattended, then close."_s,
                                   u"Button1[,Button2...]"_s);
    parser.addOption(press);
    parser.process(app);
    const QStringList names = parser.value(press).split(u',', Qt::SkipEmptyParts);

    platform::Application::reset();
    platform::Application::setTitle(title);
    platform::Application::setUnattended(parser.isSet(press));

    std::unique_ptr<LauncherWindow> launcher(createLauncher());
    if (platform::Application::endRequested())
        return kEndedAtStartUp;
    launcher->showAtStart();

    if (parser.isSet(press)) {
        // The window is shown and painted, as the clerk would see it, before any press.
        QCoreApplication::processEvents();
        const int status = pressInTurn(*launcher, names);
        launcher->close();
        if (status == 0
            && (platform::Application::errorsShown() > 0 || platform::Application::documentsNotProduced() > 0))
            return kDocumentsFailed;
        return status;
    }
    return QApplication::exec();
}

} // namespace dockit
