/*
 * Drives PreviewWindow from the keyboard, the mouse and direct calls, over a Rows report with a
 * known page count. The tests cover opening and closing, moving between pages, zoom and fit, find,
 * the remembered size and zoom, toolbar shortcuts, owner windows, a cancellable PDF save, the
 * proposed file name, and printing again. The Preview fixture points QSettings at a temporary
 * folder before each test. After each test it closes every top-level window and flushes deferred
 * deletes, so openPreview never finds a window left over from an earlier test.
 */
#include "dockit/platform/Application.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/PreviewWindow.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"
#include "support/Fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace dockit;
using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

// Returns the first visible PreviewWindow among the top-level widgets, or null. Callbacks that run
// while the window is open have no other handle on it.
PreviewWindow *openPreview()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<PreviewWindow *>(widget); preview && preview->isVisible())
            return preview;
    }
    return nullptr;
}

// A listing of numbered rows ("0", "1", ...), rowsPerPage to an A4 page.
struct Rows
{
    // The band height is 270 / rowsPerPage mm. An A4 page of 297 mm with 10 mm margins top and
    // bottom leaves 277 mm. Two 135 mm rows fit in that space, but a third does not, so Rows(40)
    // makes 20 pages and Rows(2000, 1) makes 2000.
    Rows(int count, int rowsPerPage = 2)
        : report(parseTemplate(QString(uR"(<report name="Rows">
            <page size="A4" top="10" bottom="10"/>
            <band name="Row" kind="detail" height="%1"><text name="Cell" left="20" top="0" height="5"/></band>
          </report>)"_s)
                                   .arg(270 / rowsPerPage)
                                   .toUtf8(),
                               u"Rows.xml"_s)),
          count(count)
    {
        // Resetting row before each run lets the same report be run again, for printing or saving,
        // and start once more from "0".
        report.onBeforePrint = [this] { row = 0; };
        // Each call sets the cell to the current row number while rows remain. Row is counted up
        // even on the final call, which reports no more data.
        report.onNeedData = [this](bool &more) {
            more = row < this->count;
            if (more)
                report.element(u"Cell").setCaption(QByteArray::number(row));
            ++row;
        };
    }

    Report report;
    int count;
    int row = 0;
};

// Each test reads and writes its settings in a folder of its own, never the user's.
class Preview : public ::testing::Test
{
protected:
    // Without this, the window size and zoom a test saves would land in the user's real settings.
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
        // Closed windows are deleted later. Flushing the deferred deletes here destroys them
        // before the next test looks for a preview.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the preview as the clerk gets it: shown, active, keys going to the page view.
    PreviewWindow *open(Printable &job)
    {
        // Each call of the opener's callback is counted, so tests can check it is told exactly
        // once.
        PreviewWindow *window = PreviewWindow::open(job, [this] { ++closedCount; });
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        // Key clicks go to the focus widget, which only works once the window is active.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // A QKeySequence may hold several chords, and each one is sent in turn. They go to the focused
    // widget if there is one, and otherwise to the window itself.
    static void press(QWidget *window, const QKeySequence &keys)
    {
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, keys[i].key(),
                            keys[i].keyboardModifiers());
    }

    int closedCount = 0;

private:
    QTemporaryDir m_settings;
};

TEST_F(Preview, OpensOnTheFirstPageAndWaitsUntilClosed)
{
    Rows rows(40);
    int pagesWhenShown = -1;
    const auto needData = rows.report.onNeedData;
    // This wraps the row callback so it can see whether the window is already visible while data
    // is still being pulled.
    rows.report.onNeedData = [&](bool &more) {
        if (pagesWhenShown < 0 && openPreview())
            pagesWhenShown = openPreview()->pageCount();
        needData(more);
    };

    QStringList seen;
    // This poll runs every 10 ms inside showAndWait's event loop, and acts only after the run has
    // finished. It steps one page on, then asks for page 99, which should stop at the last page,
    // index 19. Closing the window is what lets showAndWait return.
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        PreviewWindow *preview = openPreview();
        if (!preview || preview->isRunning())
            return;
        clerk.stop();
        seen << QString::number(preview->pageCount());
        preview->showPage(preview->currentPage() + 1);
        preview->showPage(99);
        seen << QString::number(preview->currentPage());
        preview->close();
    });
    clerk.start(10);
    PreviewWindow::showAndWait(rows.report);

    // A count of 1 means the window appeared as soon as the first page was ready.
    EXPECT_EQ(pagesWhenShown, 1) << "the window shows the first page while the run goes on";
    EXPECT_EQ(seen, (QStringList{u"20"_s, u"19"_s})) << "two rows a page; navigation stops at the last page";
    EXPECT_FALSE(openPreview());
}

// issue 12: Page Up/Down, Home and End only scrolled inside the page.
TEST_F(Preview, KeysGoFromPageToPage)
{
    Rows rows(40);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    struct KeysCase
    {
        const char *name;
        QList<QKeySequence> keys;
        int page;
    };
    // Pages are 0-based, while the title and the page box count from 1. For example, Ctrl+G then
    // "15" then Return lands on index 14, and three Page Downs followed by one Page Up leave index
    // 2.
    const KeysCase cases[] = {
        {"End", {QKeySequence(Qt::Key_End)}, 19},
        {"HomeAfterEnd", {QKeySequence(Qt::Key_End), QKeySequence(Qt::Key_Home)}, 0},
        {"PageDownTwice", {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageDown)}, 2},
        {"PageUpAfterThreeDown",
         {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageDown),
          QKeySequence(Qt::Key_PageUp)},
         2},
        {"PageUpOnTheFirstPage", {QKeySequence(Qt::Key_PageUp)}, 0},
        {"PageDownOnTheLastPage", {QKeySequence(Qt::Key_End), QKeySequence(Qt::Key_PageDown)}, 19},
        {"GoToPageBox", {QKeySequence(u"Ctrl+G"_s), QKeySequence(u"1"_s), QKeySequence(u"5"_s),
                         QKeySequence(Qt::Key_Return)}, 14},
    };
    for (const KeysCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from the first page.
        window->showPage(0);
        for (const QKeySequence &keys : c.keys)
            press(window, keys);
        EXPECT_EQ(window->currentPage(), c.page);
        EXPECT_EQ(window->windowTitle(), u"Rows - Página %1 de 20"_s.arg(c.page + 1));
        EXPECT_EQ(window->findChild<QLineEdit *>(u"pageBox"_s)->text(), QString::number(c.page + 1));
    }
}

// issue 12: the mouse wheel stopped at the page edge.
TEST_F(Preview, TheWheelScrollsOnIntoTheNextPages)
{
    Rows rows(40);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    auto *view = window->findChild<PageView *>();
    // Forty notches of -120 scroll downward. They must carry the view past the bottom of the first
    // pages rather than stop at a page edge.
    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    EXPECT_GT(window->currentPage(), 1);
    EXPECT_EQ(window->windowTitle(), u"Rows - Página %1 de 20"_s.arg(window->currentPage() + 1));
}

// issue 12: every preview opened at 100 % with no fit.
TEST_F(Preview, OpensAtFitWidthAndZoomsFromTheKeyboardAndTheWheel)
{
    Rows rows(10);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    auto *view = window->findChild<PageView *>();
    // Pixels of the screen for the A4 page's 210 x 297 mm at the current zoom.
    const auto pageWidthPx = [&] { return window->zoom() * 210.0 / 25.4 * 96.0; };
    const auto pageHeightPx = [&] { return window->zoom() * 297.0 / 25.4 * 96.0; };

    EXPECT_EQ(window->fit(), PageView::Fit::Width);
    // The 24 px are taken to be the view's margins around the page.
    EXPECT_NEAR(pageWidthPx(), view->viewport()->width() - 24, 1.0) << "the page fills the width, margins aside";

    // Ctrl+0 is expected to switch to fitting the whole page, so both its height and its width
    // must fit within the margins.
    press(window, QKeySequence(u"Ctrl+0"_s));
    EXPECT_EQ(window->fit(), PageView::Fit::Page);
    EXPECT_LE(pageHeightPx(), view->viewport()->height() - 24 + 1.0);
    EXPECT_LE(pageWidthPx(), view->viewport()->width() - 24 + 1.0);

    // From 100 %, one zoom-in gives 1.25 and two zoom-outs from there give 0.75. Any explicit zoom
    // drops the fit to None.
    press(window, QKeySequence(u"Ctrl+1"_s));
    EXPECT_DOUBLE_EQ(window->zoom(), 1.0);
    press(window, QKeySequence(QKeySequence::ZoomIn));
    EXPECT_DOUBLE_EQ(window->zoom(), 1.25);
    press(window, QKeySequence(QKeySequence::ZoomOut));
    press(window, QKeySequence(QKeySequence::ZoomOut));
    EXPECT_DOUBLE_EQ(window->zoom(), 0.75);
    EXPECT_EQ(window->fit(), PageView::Fit::None);

    // One Ctrl+wheel notch upward takes the zoom from 0.75 back to 1.0.
    QWheelEvent ctrlWheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &ctrlWheel);
    EXPECT_DOUBLE_EQ(window->zoom(), 1.0);

    auto *zoomBox = window->findChild<QComboBox *>(u"zoomBox"_s);
    zoomBox->setFocus();
    zoomBox->lineEdit()->selectAll();
    // A percentage typed into the editable zoom box and confirmed with Return sets the zoom, here
    // to 1.5.
    QTest::keyClicks(zoomBox->lineEdit(), u"150%"_s);
    QTest::keyClick(zoomBox->lineEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(window->zoom(), 1.5);

    // Ctrl+2 returns to fit width, and the zoom must be recomputed after the window is narrowed.
    press(window, QKeySequence(u"Ctrl+2"_s));
    window->resize(window->width() - 100, window->height());
    EXPECT_EQ(window->fit(), PageView::Fit::Width);
    EXPECT_NEAR(pageWidthPx(), view->viewport()->width() - 24, 1.0) << "the fit follows the window";
}

// issue 12: no find.
TEST_F(Preview, FindsTextAndBringsItsPageIntoView)
{
    Rows rows(40);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    // The Find shortcut must move focus straight into the find box, so the typed "3" goes there.
    press(window, QKeySequence(QKeySequence::Find));
    ASSERT_EQ(window->focusWidget()->objectName(), u"findBox"_s);
    QTest::keyClicks(window->focusWidget(), u"3"_s);

    // Rows holding a 3: 3 (page 2), 13 (page 7), 23 (page 12), 30 and 31 (page 16), ...
    const std::pair<QKeySequence, int> steps[] = {
        {QKeySequence(Qt::Key_Return), 1},
        {QKeySequence(Qt::Key_F3), 6},
        {QKeySequence(Qt::Key_F3), 11},
        {QKeySequence(u"Shift+F3"_s), 6},
    };
    for (const auto &[keys, page] : steps) {
        press(window, keys);
        ASSERT_TRUE(window->found());
        // found()->page is a 0-based page index, just like currentPage().
        EXPECT_EQ(window->found()->page, page);
        EXPECT_EQ(window->currentPage(), page);
    }
    // A miss returns false and reports it in the status bar.
    EXPECT_FALSE(window->find(u"no such row"_s));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(u"não encontrado"_s));
}

// issue 12: Esc and Ctrl+W did nothing.
TEST_F(Preview, EscAndCtrlWCloseAndTellTheOpenerOnce)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(u"Ctrl+W"_s)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        closedCount = 0;
        Rows rows(4);
        // QPointer becomes null if closing the window deletes it.
        QPointer<PreviewWindow> window = open(rows.report);
        ASSERT_TRUE(window);
        press(window, keys);
        EXPECT_FALSE(window && window->isVisible());
        // A second close must not tell the opener again, so the count stays at 1.
        window->close();
        EXPECT_EQ(closedCount, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Preview, ClosedDuringTheRunTellsTheOpenerOnceTheRunIsOver)
{
    Rows rows(40);
    const auto needData = rows.report.onNeedData;
    int closedWhileRunning = -1;
    // The window is closed from inside the run, at row 5. At row 6 the count must still be 0,
    // because the opener may not be told while the job is still running.
    rows.report.onNeedData = [&](bool &more) {
        if (PreviewWindow *preview = openPreview(); preview && rows.row == 5)
            preview->close();
        if (rows.row == 6)
            closedWhileRunning = closedCount;
        needData(more);
    };
    // open returns only once the run is over, and here it returns null because the window was
    // closed during the run.
    EXPECT_EQ(PreviewWindow::open(rows.report, [this] { ++closedCount; }), nullptr);
    EXPECT_EQ(closedWhileRunning, 0) << "the job is still running: the opener must keep it";
    EXPECT_EQ(closedCount, 1);
}

// issue 12: it always opened at 900 x 1000 pixels.
TEST_F(Preview, FitsTheScreenAndRemembersItsPlaceAndZoom)
{
    Rows rows(4);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry())) << "on a screen of " << available.width() << "x"
                                                             << available.height();
    // The new size and zoom are stored when the window closes, in the temporary settings folder.
    // Reopening must restore them with no fit.
    window->resize(window->width() - 50, window->height() - 60);
    const QSize size = window->size();
    window->setZoom(1.5);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    PreviewWindow *again = open(rows.report);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), size);
    EXPECT_EQ(again->fit(), PageView::Fit::None);
    EXPECT_DOUBLE_EQ(again->zoom(), 1.5);
}

TEST_F(Preview, EveryActionSaysItsShortcutAndTabReachesTheToolbar)
{
    Rows rows(4);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    auto *bar = window->findChild<QToolBar *>();
    // Separators and actions without a shortcut are skipped. Every other tooltip must show its
    // shortcut in the platform's own text.
    for (QAction *action : bar->actions()) {
        if (action->isSeparator() || action->shortcut().isEmpty())
            continue;
        EXPECT_TRUE(action->toolTip().contains(action->shortcut().toString(QKeySequence::NativeText)))
            << action->toolTip().toStdString();
    }
    bool reachedButton = false;
    // Up to 30 Tab presses are allowed for focus to reach a toolbar button.
    for (int tab = 0; tab < 30 && !reachedButton; ++tab) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        reachedButton = qobject_cast<QToolButton *>(window->focusWidget()) != nullptr;
    }
    EXPECT_TRUE(reachedButton);
}

TEST_F(Preview, StaysAboveTheWindowItWasOpenedFrom)
{
    QWidget launcher;
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    Rows rows(2);
    // Passing the launcher as the third argument should make it the preview's transient parent,
    // while the preview itself is not modal.
    PreviewWindow *window = PreviewWindow::open(rows.report, {}, &launcher);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowHandle()->transientParent(), launcher.windowHandle());
    EXPECT_FALSE(window->isModal());
}

// issue 12: saving 2,000 pages froze the window with no way to stop it.
TEST_F(Preview, SavingALongListingCanBeCancelledAndLeavesNoFile)
{
    // One row per page gives 2000 pages, enough for a save that is still running when it is
    // stopped.
    Rows rows(2000, 1);
    // The clerk stops the save with its cancel button, or closes the window (Esc).
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "Esc" : "cancel button");
        QPointer<PreviewWindow> window = open(rows.report);
        ASSERT_TRUE(window);
        ASSERT_EQ(window->pageCount(), 2000);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"listing.pdf"_s);

        int progressSeen = 0;
        QTimer clerk;
        // This zero-interval timer can only fire if saveAsPdf processes events while it works. It
        // acts once, as soon as the progress bar shows a value above zero, and then cancels the
        // save in the way this pass calls for.
        QObject::connect(&clerk, &QTimer::timeout, [&] {
            auto *progress = window->findChild<QProgressBar *>(u"progress"_s);
            if (!window->isBusy() || !progress->isVisible() || progress->value() == 0 || progressSeen > 0)
                return;
            progressSeen = progress->value();
            if (closing)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->findChild<QAbstractButton *>(u"cancel"_s)->click();
        });
        clerk.start(0);
        // A cancelled save returns false.
        EXPECT_FALSE(window->saveAsPdf(path));
        clerk.stop();

        // A value strictly between 0 and 2000 shows the save was stopped partway.
        EXPECT_GT(progressSeen, 0);
        EXPECT_LT(progressSeen, 2000);
        EXPECT_FALSE(window->isBusy());
        // Hidden entries are listed too, so a leftover partial or temporary file would also fail
        // this check.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        if (closing) {
            // Closing with Esc may finish later, so the test waits until the window is gone or
            // hidden.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }));
        } else {
            EXPECT_TRUE(window->isVisible());
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// issue 12: the save said nothing, and with no page silently wrote nothing.
TEST_F(Preview, SaysWhereItSavedAndWhyItCannotSaveNothing)
{
    Rows rows(4);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"rows.pdf"_s);
    ASSERT_TRUE(window->saveAsPdf(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF-".
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QDir::toNativeSeparators(path)));
    window->close();

    // BoxRecorder collects the texts of message boxes shown while it exists. Saving a report with
    // no pages must show exactly one explaining box.
    dockit::testing::BoxRecorder boxes;
    Rows none(0);
    PreviewWindow *empty = open(none.report);
    ASSERT_TRUE(empty);
    press(empty, QKeySequence(QKeySequence::Save));
    EXPECT_EQ(boxes.texts(), QStringList{u"O documento não tem páginas: não há o que salvar em PDF."_s});
}

// A Printable with a fixed title and case name whose run opens and closes a job without drawing
// any page.
class NamedJob : public Printable
{
public:
    NamedJob(QString title, QString caseName) : m_title(std::move(title)), m_case(std::move(caseName)) {}
    QString title() const override { return m_title; }
    QString caseName() const override { return m_case; }
    void run(PageSink &sink) override
    {
        sink.beginJob({m_title, {}});
        sink.endJob();
    }

private:
    QString m_title;
    QString m_case;
};

// issue 12: Save as PDF proposed the class name ("TForm3.pdf").
TEST_F(Preview, ProposesTheDocumentAndItsCaseAsTheFileName)
{
    // In the case name, "/" becomes "-" and is joined to the title with " - ". A title that is
    // only blank falls back to "documento.pdf".
    const struct
    {
        QString title;
        QString caseName;
        QString expected;
    } cases[] = {
        {u"Demonstrativo de Débitos"_s, QString(), u"Demonstrativo de Débitos.pdf"_s},
        {u"Guia de Recolhimento"_s, u"2005/123456-7"_s, u"Guia de Recolhimento - 2005-123456-7.pdf"_s},
        {u" "_s, QString(), u"documento.pdf"_s},
    };
    for (const auto &c : cases) {
        NamedJob job(c.title, c.caseName);
        // The window is built directly on the stack and never shown, since only its proposed name
        // is checked.
        PreviewWindow window(job);
        EXPECT_EQ(window.proposedFileName(), c.expected);
    }
}

// Printing from the preview runs the job again, to the printer the launcher's print goes to.
TEST_F(Preview, PrintingAtOnceRunsTheJobAgainAndSaysWhereItWent)
{
    // RecordingOutput captures each job that reaches the printer, together with its pages.
    dockit::testing::RecordingOutput output;
    Rows rows(40);
    PreviewWindow *window = open(rows.report);
    ASSERT_TRUE(window);
    window->findChild<QAction *>(u"printNow"_s)->trigger();
    // Unattended, the print dialog never opens: the job goes at once too.
    platform::Application::setUnattended(true);
    window->findChild<QAction *>(u"print"_s)->trigger();
    platform::Application::setUnattended(false);

    // Each print runs the report from the start again, thanks to onBeforePrint, so both jobs have
    // all 20 pages.
    ASSERT_EQ(output.jobs.size(), 2);
    for (const dockit::testing::RecordedJob &job : output.jobs) {
        EXPECT_EQ(job.kind, dockit::testing::RecordedJob::Kind::Print);
        EXPECT_EQ(job.pages.size(), 20);
    }
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(u"20 páginas enviada(s)"_s))
        << window->statusBar()->currentMessage().toStdString();
}

} // namespace
