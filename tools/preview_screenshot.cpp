// Starts regsearch's launcher on a sample case, presses one of its buttons as the clerk would,
// and once the preview window has laid out its pages saves a picture of it, with the first
// match of a text marked when one is given.
//   preview_screenshot BUTTON OUTPUT.png [FIND]    (DOCKIT_DRIVE_C names the sample case's folder)
// It says where the window stands on the screen, so a run can show that it fits.

#include "dockit/platform/Application.h"
#include "dockit/platform/QtTranslations.h"
#include "dockit/report/PreviewWindow.h"
#include "regsearch/Launcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Time for the window system to map and paint the window before the picture is taken.
constexpr int kSettleMs = 500;

dockit::report::PreviewWindow *shownPreview()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *preview = qobject_cast<dockit::report::PreviewWindow *>(widget);
        if (preview && preview->isVisible() && !preview->isRunning())
            return preview;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"regsearch"_s);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fputs("usage: preview_screenshot BUTTON OUTPUT.png [FIND]\n", stderr);
        return 2;
    }
    // The preview opens as it does the first time: the clerk's remembered settings stay out.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    dockit::platform::installQtTranslations();
    dockit::platform::Application::setTitle(u"regsearch"_s);

    regsearch::TForm1 launcher;
    launcher.showAtStart();
    auto *button = launcher.findChild<QAbstractButton *>(arguments.at(1));
    if (!button) {
        std::fprintf(stderr, "regsearch has no button %s\n", qPrintable(arguments.at(1)));
        return 2;
    }

    int status = 1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        dockit::report::PreviewWindow *preview = shownPreview();
        if (!preview)
            return;
        watch.stop();
        if (arguments.size() == 4)
            preview->find(arguments.at(3));
        QTimer::singleShot(kSettleMs, preview, [&, preview] {
            const QRect frame = preview->frameGeometry();
            const QRect screen = preview->screen()->availableGeometry();
            std::printf("preview %dx%d at %d,%d on a screen of %dx%d (device pixel ratio %.1f): %s\n",
                        frame.width(), frame.height(), frame.x(), frame.y(), screen.width(), screen.height(),
                        preview->devicePixelRatioF(), screen.contains(frame) ? "fits" : "does not fit");
            status = preview->grab().save(arguments.at(2)) ? 0 : 1;
            preview->close();
            launcher.close();
        });
    });
    watch.start(50);
    QTimer::singleShot(0, button, &QAbstractButton::click);
    QApplication::exec();
    return status;
}
