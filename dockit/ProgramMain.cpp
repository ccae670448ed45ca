#include "dockit/ProgramMain.h"

#include "dockit/LauncherWindow.h"
#include "dockit/platform/Application.h"
#include "dockit/platform/DesignFonts.h"
#include "dockit/platform/QtTranslations.h"
#include "dockit/platform/RuntimeFolder.h"
#include "dockit/platform/Stops.h"
#include "dockit/report/Report.h"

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
// Nothing failed, but a pressed button produced no page.
constexpr int kNothingPrinted = 6;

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

int failures()
{
    return platform::Application::errorsShown() + platform::Application::documentsNotProduced();
}

// The status of the presses: a button not pressed, then a failure, then a press that
// produced no page.
int pressInTurn(LauncherWindow &launcher, const QStringList &names)
{
    bool notPressed = false;
    bool nothingPrinted = false;
    for (const QString &name : names) {
        if (platform::Application::endRequested()) {
            say(u"%1 não foi pressionado: o programa já terminou"_s.arg(name));
            notPressed = true;
            continue;
        }
        auto *button = launcher.findChild<QAbstractButton *>(name);
        if (!button) {
            say(u"%1 não foi pressionado: a janela não tem esse botão"_s.arg(name));
            notPressed = true;
        } else if (!button->isEnabled()) {
            say(u"%1 não foi pressionado: o botão está desabilitado"_s.arg(name));
            notPressed = true;
        } else {
            const qint64 pagesBefore = report::Report::pagesLaidOut();
            const int failuresBefore = failures();
            button->click();
            if (button != launcher.exitButton() && report::Report::pagesLaidOut() == pagesBefore
                && failures() == failuresBefore) {
                say(u"%1 não produziu nenhuma página"_s.arg(name));
                nothingPrinted = true;
            }
        }
    }
    if (notPressed)
        return kButtonNotPressed;
    if (failures() > 0)
        return kDocumentsFailed;
    return nothingPrinted ? kNothingPrinted : 0;
}

} // namespace

int runProgram(int argc, char **argv, const QString &title, const std::function<LauncherWindow *()> &createLauncher)
{
    platform::cleanUpWhenStopped();
    const platform::RuntimeFolder runtimeFolder;
    chooseDisplay();
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    platform::substituteDesignFonts();
    platform::installQtTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(title);
    parser.addHelpOption();
    const QCommandLineOption press(
        u"press"_s, u"Pressiona os botões nomeados, um após o outro, sem ninguém à tela, e fecha o programa."_s,
        u"Button1[,Button2...]"_s);
    parser.addOption(press);
    parser.process(app);
    const QStringList names = parser.value(press).split(u',', Qt::SkipEmptyParts);

    platform::Application::reset();
    platform::Application::setTitle(title);
    platform::Application::setUnattended(parser.isSet(press));

    std::unique_ptr<LauncherWindow> launcher(createLauncher());
    // Start-up that ended on a missing or unreadable file (parcelam's control file) is a
    // failure; otherwise it refused a case meant for another program.
    if (platform::Application::endRequested())
        return failures() > 0 ? kDocumentsFailed : kEndedAtStartUp;
    launcher->showAtStart();

    if (parser.isSet(press)) {
        // The window is shown and painted, as the clerk would see it, before any press.
        QCoreApplication::processEvents();
        const int status = pressInTurn(*launcher, names);
        launcher->close();
        return status;
    }
    return QApplication::exec();
}

} // namespace dockit
