// What a clerk sees of every launcher as it opens: captions that do not run into each other,
// everything inside the window, and the focus where the tab order starts (issue 11).
#include "support/Fixtures.h"

#include "dockit/LauncherWindow.h"
#include "dockit/platform/Application.h"
#include "dockit/report/PreviewWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;

// One per program, each in a unit of its own (LauncherFactory.cpp.in).
namespace launchers {
dockit::LauncherWindow *create_lumpsum();
dockit::LauncherWindow *create_depositpay();
dockit::LauncherWindow *create_regsearch();
dockit::LauncherWindow *create_feeguide();
dockit::LauncherWindow *create_projsheet();
dockit::LauncherWindow *create_parcelam();
dockit::LauncherWindow *create_anistia();
dockit::LauncherWindow *create_specialplan();
} // namespace launchers

namespace {

// The desk's screen: a maximised launcher has this much room.
constexpr QSize kDeskScreen(1366, 768);
// Two captions side by side are read as two when this much apart at least, in pixels.
constexpr double kLeastGap = 2.0;

using HostWriter = std::function<void(const HostFolder &)>;

HostWriter sample(const char *program)
{
    return [program](const HostFolder &host) {
        const QDir folder(QStringLiteral(DOCKIT_SOURCE_DIR "/samples/%1/VESTRAN").arg(QLatin1StringView(program)));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            host.write(name, file.readAll());
        }
    };
}

// lumpsum's header with every field the host fills at its full width: the widest capital in
// the texts, digits where the host writes numbers.
HostWriter lumpsumAtFullWidth(char selector)
{
    return [selector](const HostFolder &host) {
        QByteArray control = QByteArray("8.888/8888") + QByteArray(90, ' ');
        control[50] = 'P';
        control[99] = selector;
        host.writeLines(u"PARAM01.txt"_s, {control});
        const QByteArray header = QByteArray(46, ' ') + QByteArray(46, 'W');     // type of certificate, 47-92
        const QByteArray debtor = QByteArray(67, 'W') + "88.888.888/8888-88";   // name 1-67, CNPJ/CPF 68-85
        const QByteArray certificate = QByteArray(11, ' ') + "88888888888888";  // certificate 12-25
        host.writeLines(u"Velp.txt"_s, {header, debtor, certificate});
    };
}

// parcelam's title, resolution and certificate at their full width: an amicable case, the
// longer resolution caption and a certificate of fourteen digits.
HostWriter parcelamAtFullWidth(char resolution)
{
    return [resolution](const HostFolder &host) {
        QByteArray control = (QByteArray("Amig\xe1vel") + resolution + "88888888888888").leftJustified(100, ' ');
        control[99] = '2';
        host.writeLines(u"PARAM01.txt"_s, {control});
    };
}

// anistia with the law and certificate at their full width and the longest type label.
void anistiaAtFullWidth(const HostFolder &host)
{
    QByteArray control = QByteArray("8.888/8888") + "88888888888888" + "12" + QByteArray(74, ' ');
    control[27 - 1] = 'G';
    control[28 - 1] = '1';
    control[35 - 1] = 'C';
    control[53 - 1] = 'W';
    control[100 - 1] = '3';
    host.writeLines(u"PARAM01.txt"_s, {control});
}

// specialplan's law text and process number at their full width, with the fee-waiver line.
void specialplanAtFullWidth(const HostFolder &host)
{
    QByteArray control = "R" + QByteArray(38, 'W') + QByteArray(17, '8') + "G11111111P";
    control = control.leftJustified(99, ' ') + "4";
    host.writeLines(u"PARAM01.txt"_s, {control});
}

struct LauncherCase
{
    const char *name;
    const char *program; // its folder, where Launcher.ui is
    std::function<dockit::LauncherWindow *()> create;
    // The host files it starts on. Launchers whose captions never come from the host are
    // at their full width on their sample.
    HostWriter host;
    friend void PrintTo(const LauncherCase &c, std::ostream *os) { *os << c.name; }
};

const LauncherCase kLaunchers[] = {
    {"lumpsum_sample", "lumpsum", launchers::create_lumpsum, sample("lumpsum")},
    {"lumpsum_paidAtOnce_fullWidth", "lumpsum", launchers::create_lumpsum, lumpsumAtFullWidth('1')},
    {"lumpsum_stateServicesFee_fullWidth", "lumpsum", launchers::create_lumpsum, lumpsumAtFullWidth('5')},
    {"lumpsum_depositRelease_fullWidth", "lumpsum", launchers::create_lumpsum, lumpsumAtFullWidth('6')},
    {"depositpay_sample", "depositpay", launchers::create_depositpay, sample("depositpay")},
    {"regsearch_sample", "regsearch", launchers::create_regsearch, sample("regsearch")},
    {"feeguide_sample", "feeguide", launchers::create_feeguide, sample("feeguide")},
    {"projsheet_sample", "projsheet", launchers::create_projsheet, sample("projsheet")},
    {"parcelam_sample", "parcelam", launchers::create_parcelam, sample("parcelam")},
    {"parcelam_1744_fullWidth", "parcelam", launchers::create_parcelam, parcelamAtFullWidth('1')},
    {"parcelam_2705_fullWidth", "parcelam", launchers::create_parcelam, parcelamAtFullWidth('2')},
    {"anistia_sample", "anistia", launchers::create_anistia, sample("anistia")},
    {"anistia_fullWidth", "anistia", launchers::create_anistia, anistiaAtFullWidth},
    {"specialplan_sample", "specialplan", launchers::create_specialplan, sample("specialplan")},
    {"specialplan_fullWidth", "specialplan", launchers::create_specialplan, specialplanAtFullWidth},
};

// Where a label's text stands in the window: from its first to its last printed character,
// one line high, measured in the label's own font.
QRectF textBox(const QLabel *label)
{
    const QString text = label->text();
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1].isSpace())
        --end;
    if (first == end)
        return {};
    const QFontMetricsF metrics(label->font());
    const double left = metrics.horizontalAdvance(text.left(first));
    const double right = metrics.horizontalAdvance(text.left(end));
    const QPointF origin = label->geometry().topLeft() + label->contentsRect().topLeft();
    return QRectF(origin.x() + left, origin.y(), right - left, metrics.height());
}

std::string describe(const QString &name, const QRectF &r)
{
    return u"%1 at %2,%3 %4x%5"_s.arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The first widget of the tab order that the launcher's .ui file gives.
QString firstTabStop(const char *program)
{
    QFile ui(QStringLiteral(DOCKIT_SOURCE_DIR "/%1/Launcher.ui").arg(QLatin1StringView(program)));
    if (!ui.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&ui);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"tabstop")
            return xml.readElementText();
        if (!xml.isStartElement())
            xml.readNext();
    }
    return {};
}

class EveryLauncher : public ::testing::TestWithParam<LauncherCase>
{
protected:
    void SetUp() override
    {
        GetParam().host(host);
        window.reset(GetParam().create());
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
    }

    HostFolder host;
    BoxRecorder boxes;
    std::unique_ptr<dockit::LauncherWindow> window;
};

// Issue 11: in a fallback font wider than the design's, a certificate number ran into the
// header text beside it, a date touched its caption, and a name ran out of the window.
TEST_P(EveryLauncher, NoCaptionRunsIntoAnotherAndAllIsInsideTheWindow)
{
    const QRect extent(QPoint(0, 0), window->property("maximised").toBool() ? kDeskScreen : window->size());
    QList<std::pair<QString, QRectF>> texts;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QRectF box = textBox(label);
        if (label->isVisibleTo(window.get()) && !box.isEmpty())
            texts.append({label->objectName(), box});
    }
    ASSERT_FALSE(texts.isEmpty());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(QRectF(extent).contains(texts[i].second)) << describe(texts[i].first, texts[i].second);
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].second.adjusted(-kLeastGap, 0, 0, 0).intersects(texts[j].second))
                << describe(texts[i].first, texts[i].second) << " and " << describe(texts[j].first, texts[j].second);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        EXPECT_TRUE(extent.contains(button->geometry())) << button->objectName().toStdString();
}

// Issue 11: feeguide opened with an unseen focus on "IMPRIMIR", where one press of Space
// printed the day's documents and ended the program.
TEST_P(EveryLauncher, FocusStartsVisiblyWhereTheTabOrderStarts)
{
    window->showAtStart();
    window->activateWindow();
    for (QDeadlineTimer deadline(5000); !window->isActiveWindow() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(window->isActiveWindow());
    const QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), firstTabStop(GetParam().program).toStdString());
    EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus frame shows";
}

// Issue 11: closing the launcher while a preview was open left the preview on the screen and
// the program running with no launcher. Closing it closes the previews and ends the program.
QStringList tabChain(QWidget *window)
{
    QStringList names;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    }
    return names;
}

// Issue 11: at scale factor 2 a 1366x768 screen gives the launcher 683x384 logical pixels, and
// lumpsum's design, wider than that, lost its exit button off the screen's edge. A design
// larger than its room scrolls, every widget kept, in its tab order.
TEST_P(EveryLauncher, ADesignLargerThanTheScreenScrollsInsteadOfBeingCut)
{
    HostFolder host;
    GetParam().host(host);
    BoxRecorder boxes;
    const std::unique_ptr<dockit::LauncherWindow> window(GetParam().create());
    const QStringList designed = tabChain(window.get());
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    const QSize room(683, 384);
    const bool fits = window->childrenRect().right() < room.width() && window->childrenRect().bottom() < room.height();

    window->fitInto(room);
    auto *scroll = window->findChild<QScrollArea *>();
    ASSERT_EQ(scroll == nullptr, fits);
    EXPECT_EQ(tabChain(window.get()), designed);
    EXPECT_EQ(window->findChildren<QAbstractButton *>().size(), buttons.size());
    if (scroll) {
        EXPECT_LE(window->width(), room.width());
        EXPECT_LE(window->height(), room.height());
        for (QAbstractButton *button : buttons)
            EXPECT_TRUE(scroll->widget()->isAncestorOf(button)) << button->objectName().toStdString();
    }
}

TEST(LauncherWindow, ClosingItClosesItsPreviewsAndEndsTheProgram)
{
    HostFolder host;
    sample("feeguide")(host);
    BoxRecorder boxes;
    dockit::platform::Application::setUnattended(false);
    const std::unique_ptr<dockit::LauncherWindow> window(launchers::create_feeguide());
    window->showAtStart();

    // The preview button returns with its preview open; the clerk then closes the launcher.
    window->findChild<QAbstractButton *>(u"Button2"_s)->click();
    QPointer<dockit::report::PreviewWindow> preview;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<dockit::report::PreviewWindow *>(widget);
        if (open && open->isVisible())
            preview = open;
    }
    ASSERT_FALSE(preview.isNull()) << "no preview was seen open";
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
    EXPECT_TRUE(preview.isNull()) << "the preview is closed and gone";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dockit::platform::Application::endRequested());
}

INSTANTIATE_TEST_SUITE_P(Launchers, EveryLauncher, ::testing::ValuesIn(kLaunchers),
                         [](const ::testing::TestParamInfo<LauncherCase> &info) { return std::string(info.param.name); });

} // namespace
