/*
 * Runs a printable job into a preview window page by page, then lets the clerk browse, find text,
 * zoom, save the pages as PDF or print the job. open() feeds the run through PreviewSink into
 * addPage(), which grows the page list that PageView and PageThumbnails both read and keeps the
 * window answering during the run. finishRun() stores the job's info and enables the whole-job
 * actions. Saving and printing go through runJob(), which shows progress, processes events and
 * lets the cancel button stop the work by throwing from the per-page tick. Geometry, zoom and
 * thumbnail settings are read on construction and written on close.
 */
#include "dockit/report/PreviewWindow.h"

#include "dockit/platform/Application.h"
#include "dockit/records/IoError.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/PageThumbnails.h"
#include "dockit/report/PdfSink.h"
#include "dockit/report/PrintFolder.h"
#include "dockit/report/PrinterSink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

// While a long run, save or print goes on, the window answers the clerk at least this often.
constexpr qint64 kEventsEveryMs = 50;
// The thumbnails' box, in pixels of the screen.
constexpr QSize kThumbnailBox(110, 150);
// Also the panel's minimum width and its starting width in restoreSettings.
constexpr int kThumbnailPanelWidth = 170;
// Wide enough for every tool of the toolbar, and for the thumbnails beside a page.
constexpr int kToolbarWidth = 1000;

// These texts are both entries of the zoom box and what applyTypedZoom compares against, so one
// string serves both.
const QString kFitWidth = u"Ajustar largura"_s;
const QString kFitPage = u"Ajustar página"_s;

// Hands each page of the run to the preview window as soon as it is laid out.
class PreviewSink : public PageSink
{
public:
    explicit PreviewSink(PreviewWindow *window) : m_window(window) {}

    void addPage(Page &&page) override
    {
        // A window closed during the run takes no more pages; the run just finishes.
        if (m_window)
            m_window->addPage(std::move(page));
    }

    void endJob() override
    {
        if (m_window)
            m_window->finishRun(m_job);
    }

private:
    // QPointer becomes null if the window is destroyed during the run.
    QPointer<PreviewWindow> m_window;
};

// Passes a run's pages on to another sink and counts them as they go.
class CountingSink : public PageSink
{
public:
    // Keeps references to both the inner sink and the callback; each must outlive this sink.
    CountingSink(PageSink &inner, const std::function<void(int)> &counted) : m_inner(inner), m_counted(counted) {}

    void beginJob(const JobInfo &job) override
    {
        PageSink::beginJob(job);
        m_inner.beginJob(job);
    }
    void addPage(Page &&page) override
    {
        m_inner.addPage(std::move(page));
        // Counted only after the inner sink took the page. A callback that throws stops the run at
        // this page.
        m_counted(++m_pages);
    }
    void endJob() override { m_inner.endJob(); }
    int pages() const { return m_pages; }

private:
    PageSink &m_inner;
    const std::function<void(int)> &m_counted;
    int m_pages = 0;
};

// The job again, its pages counted on their way to wherever the job is printed.
class CountedJob : public Printable
{
public:
    // Keeps references to the job and the callback, which must outlive this wrapper.
    CountedJob(Printable &job, const std::function<void(int)> &counted) : m_job(job), m_counted(counted) {}

    QString title() const override { return m_job.title(); }
    QString caseName() const override { return m_job.caseName(); }
    void run(PageSink &sink) override
    {
        CountingSink counting(sink, m_counted);
        m_job.run(counting);
        // Read after the run returns; a run that throws leaves the count at 0.
        m_pages = counting.pages();
    }
    int pages() const { return m_pages; }

private:
    Printable &m_job;
    const std::function<void(int)> &m_counted;
    int m_pages = 0;
};

// The clerk pressed the cancel button of a save or a print.
struct JobCancelled
{
};

// The organisation and application names set where settings are stored; every preview key below
// lives under "preview/".
QSettings programSettings()
{
    return QSettings(u"dockit"_s, QCoreApplication::applicationName());
}

QString pagesText(int pages)
{
    return pages == 1 ? u"1 página"_s : u"%1 páginas"_s.arg(pages);
}

} // namespace

PreviewWindow::PreviewWindow(Printable &job, QWidget *launcher)
    : m_job(job), m_launcher(launcher ? launcher->window() : QApplication::activeWindow())
{
    // The window deletes itself when closed, which is why open() and showAndWait() hold it through
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(u"PreviewWindow"_s);

    // The view and the thumbnails both read m_pages by reference, so each is told of new pages
    // through its pagesAdded().
    m_view = new PageView(m_pages);
    m_view->setObjectName(u"pages"_s);
    setCentralWidget(m_view);
    connect(m_view, &PageView::currentPageChanged, this, &PreviewWindow::pageChanged);
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::zoomChanged);

    m_thumbnails = new PageThumbnails(m_pages, kThumbnailBox, this);
    m_thumbnailList = new QListView;
    m_thumbnailList->setObjectName(u"thumbnails"_s);
    m_thumbnailList->setModel(m_thumbnails);
    m_thumbnailList->setViewMode(QListView::IconMode);
    m_thumbnailList->setFlow(QListView::TopToBottom);
    m_thumbnailList->setWrapping(false);
    m_thumbnailList->setMovement(QListView::Static);
    m_thumbnailList->setResizeMode(QListView::Adjust);
    m_thumbnailList->setUniformItemSizes(true);
    m_thumbnailList->setIconSize(kThumbnailBox);
    m_thumbnailList->setSpacing(4);
    connect(m_thumbnailList, &QListView::clicked, this, [this](const QModelIndex &index) { showPage(index.row()); });
    connect(m_thumbnailList, &QListView::activated, this, [this](const QModelIndex &index) { showPage(index.row()); });
    m_thumbnailPanel = new QDockWidget(u"Miniaturas"_s);
    m_thumbnailPanel->setObjectName(u"thumbnailPanel"_s);
    m_thumbnailPanel->setFeatures(QDockWidget::DockWidgetClosable);
    m_thumbnailPanel->setWidget(m_thumbnailList);
    m_thumbnailPanel->setMinimumWidth(kThumbnailPanelWidth);
    addDockWidget(Qt::LeftDockWidgetArea, m_thumbnailPanel);

    buildActions();
    buildStatusBar();
    restoreSettings();
    placeOnScreen();
    // Fills the title, page box and zoom box once, before any page exists.
    pageChanged();
    zoomChanged();
    m_view->setFocus();
}

void PreviewWindow::buildActions()
{
    QToolBar *bar = addToolBar(u"Visualização"_s);
    bar->setObjectName(u"toolbar"_s);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // Every action belongs to the window, so its keys work wherever the focus is, and says
    // its shortcut in its tooltip.
    const auto make = [&](const QString &objectName, const QString &text, const QString &tip,
                          const QList<QKeySequence> &keys, std::function<void()> handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(objectName);
        action->setShortcuts(keys);
        action->setToolTip(keys.isEmpty() ? tip : u"%1 (%2)"_s.arg(tip, keys.first().toString(QKeySequence::NativeText)));
        // Each handler runs inside platform::Application::guarded rather than being connected
        // directly.
        connect(action, &QAction::triggered, this,
                [handler = std::move(handler)] { platform::Application::guarded(handler); });
        addAction(action);
        return action;
    };
    const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };

    QAction *print = make(u"print"_s, u"Imprimir"_s, u"Imprimir, escolhendo impressora, páginas e cópias"_s,
                          {QKeySequence::Print}, [this] { printWithDialog(); });
    QAction *printAtOnce = make(u"printNow"_s, u"Imprimir direto na impressora padrão"_s,
                             u"Imprimir tudo na impressora padrão, sem perguntar"_s,
                             {QKeySequence(u"Ctrl+Shift+P"_s)}, [this] { printNow(); });
    QAction *savePdf = make(u"savePdf"_s, u"Salvar PDF"_s, u"Salvar como documento PDF"_s, {QKeySequence::Save},
                            [this] { saveAsPdfAsking(); });
    // These need the whole job, so they stay disabled while the preview run goes on and while a
    // save or print is running.
    m_wholeJobActions = {print, printAtOnce, savePdf};
    bar->addAction(print);
    auto *printMenu = new QMenu(this);
    printMenu->addAction(printAtOnce);
    auto *printButton = qobject_cast<QToolButton *>(bar->widgetForAction(print));
    // widgetForAction returns the print button only because print was added to the bar just above;
    // the button gets a drop-down with print-now.
    printButton->setMenu(printMenu);
    printButton->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addAction(savePdf);
    bar->addSeparator();

    QAction *first = make(u"firstPage"_s, u"Primeira página"_s, u"Primeira página"_s,
                          {QKeySequence(Qt::Key_Home), QKeySequence(u"Ctrl+Home"_s)}, [this] { showPage(0); });
    first->setIcon(icon(QStyle::SP_MediaSkipBackward));
    QAction *previous = make(u"previousPage"_s, u"Página anterior"_s, u"Página anterior"_s,
                             {QKeySequence(Qt::Key_PageUp)}, [this] { m_view->pageUp(); });
    previous->setIcon(icon(QStyle::SP_ArrowLeft));
    QAction *next = make(u"nextPage"_s, u"Próxima página"_s, u"Próxima página"_s, {QKeySequence(Qt::Key_PageDown)},
                         [this] { showPage(currentPage() + 1); });
    next->setIcon(icon(QStyle::SP_ArrowRight));
    QAction *last = make(u"lastPage"_s, u"Última página"_s, u"Última página"_s,
                         {QKeySequence(Qt::Key_End), QKeySequence(u"Ctrl+End"_s)}, [this] { showPage(pageCount() - 1); });
    last->setIcon(icon(QStyle::SP_MediaSkipForward));
    m_pageBox = new QLineEdit;
    m_pageBox->setObjectName(u"pageBox"_s);
    m_pageBox->setToolTip(u"Página: digite o número e tecle Enter (Ctrl+G)"_s);
    m_pageBox->setMaximumWidth(m_pageBox->fontMetrics().horizontalAdvance(u"00000"_s) + 14);
    m_pageBox->setAlignment(Qt::AlignRight);
    // Allows only 1 until pages arrive; pageChanged raises the top to the page count.
    m_pageValidator = new QIntValidator(1, 1, m_pageBox);
    m_pageBox->setValidator(m_pageValidator);
    connect(m_pageBox, &QLineEdit::returnPressed, this, &PreviewWindow::goToTypedPage);
    m_pageTotal = new QLabel;
    make(u"goToPage"_s, u"Ir para a página"_s, u"Ir para a página"_s, {QKeySequence(u"Ctrl+G"_s)}, [this] {
        m_pageBox->setFocus();
        m_pageBox->selectAll();
    });
    bar->addActions({first, previous});
    bar->addWidget(m_pageBox);
    bar->addWidget(m_pageTotal);
    bar->addActions({next, last});
    bar->addSeparator();

    QAction *zoomOut = make(u"zoomOut"_s, u"−"_s, u"Diminuir"_s, {QKeySequence::ZoomOut}, [this] { m_view->zoomOut(); });
    QAction *zoomIn = make(u"zoomIn"_s, u"+"_s, u"Aumentar"_s, {QKeySequence::ZoomIn, QKeySequence(u"Ctrl+="_s)},
                           [this] { m_view->zoomIn(); });
    make(u"fitWidth"_s, kFitWidth, kFitWidth, {QKeySequence(u"Ctrl+2"_s)},
         [this] { m_view->setFit(PageView::Fit::Width); });
    make(u"fitPage"_s, kFitPage, kFitPage, {QKeySequence(u"Ctrl+0"_s)}, [this] { m_view->setFit(PageView::Fit::Page); });
    // 100% goes through setZoom, which also turns any fit off.
    make(u"actualSize"_s, u"100%"_s, u"Tamanho real"_s, {QKeySequence(u"Ctrl+1"_s)}, [this] { setZoom(1.0); });
    m_zoomBox = new QComboBox;
    m_zoomBox->setObjectName(u"zoomBox"_s);
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->setToolTip(u"Zoom: escolha ou digite a porcentagem e tecle Enter. "
                          "Ajustar largura (Ctrl+2), ajustar página (Ctrl+0), tamanho real (Ctrl+1), "
                          "Ctrl+roda do mouse"_s);
    m_zoomBox->addItems({kFitWidth, kFitPage, u"50%"_s, u"75%"_s, u"100%"_s, u"125%"_s, u"150%"_s, u"200%"_s, u"400%"_s});
    m_zoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated covers picking an entry from the list; returnPressed covers typed text.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewWindow::applyTypedZoom);
    connect(m_zoomBox->lineEdit(), &QLineEdit::returnPressed, this, &PreviewWindow::applyTypedZoom);
    bar->addAction(zoomOut);
    bar->addWidget(m_zoomBox);
    bar->addAction(zoomIn);
    bar->addSeparator();

    m_findBox = new QLineEdit;
    m_findBox->setObjectName(u"findBox"_s);
    m_findBox->setPlaceholderText(u"Localizar"_s);
    m_findBox->setToolTip(u"Localizar texto (Ctrl+F): Enter ou F3 vai à próxima ocorrência, Shift+F3 à anterior"_s);
    m_findBox->setClearButtonEnabled(true);
    m_findBox->setMaximumWidth(m_findBox->fontMetrics().horizontalAdvance(u"M"_s) * 9);
    connect(m_findBox, &QLineEdit::returnPressed, this, [this] { findFromBox(false); });
    make(u"find"_s, u"Localizar"_s, u"Localizar"_s, {QKeySequence::Find}, [this] {
        m_findBox->setFocus();
        m_findBox->selectAll();
    });
    QAction *findPrevious = make(u"findPrevious"_s, u"Ocorrência anterior"_s, u"Ocorrência anterior"_s,
                                 {QKeySequence(u"Shift+F3"_s)}, [this] { findFromBox(true); });
    findPrevious->setIcon(icon(QStyle::SP_ArrowUp));
    QAction *findNext = make(u"findNext"_s, u"Próxima ocorrência"_s, u"Próxima ocorrência"_s,
                             {QKeySequence(Qt::Key_F3)}, [this] { findFromBox(false); });
    findNext->setIcon(icon(QStyle::SP_ArrowDown));
    bar->addWidget(m_findBox);
    bar->addActions({findPrevious, findNext});
    bar->addSeparator();

    QAction *thumbnails = m_thumbnailPanel->toggleViewAction();
    thumbnails->setObjectName(u"thumbnailsToggle"_s);
    thumbnails->setShortcut(QKeySequence(Qt::Key_F9));
    thumbnails->setIcon(icon(QStyle::SP_FileDialogListView));
    thumbnails->setToolTip(u"Mostrar ou esconder as miniaturas (F9)"_s);
    bar->addAction(thumbnails);
    make(u"close"_s, u"Fechar"_s, u"Fechar a visualização"_s, {QKeySequence(Qt::Key_Escape), QKeySequence(u"Ctrl+W"_s)},
         [this] { close(); });

    // Tool buttons take no focus by default: here Tab reaches every one of them.
    for (QAction *action : bar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
    }
    // Off until finishRun, because there is nothing whole to save or print before the run ends.
    setWholeJobActionsEnabled(false);
}

void PreviewWindow::buildStatusBar()
{
    m_runState = new QLabel;
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"progress"_s);
    m_progress->setMaximumWidth(260);
    m_cancel = new QPushButton(u"Cancelar"_s);
    m_cancel->setObjectName(u"cancel"_s);
    m_cancel->setToolTip(u"Parar de salvar ou de imprimir: nada fica salvo nem impresso pela metade"_s);
    // Only sets a flag. The tick inside runJob reads it after processing events and throws to stop
    // the work.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelRequested = true; });
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
    statusBar()->addPermanentWidget(m_runState);
    m_progress->hide();
    m_cancel->hide();
}

PreviewWindow *PreviewWindow::open(Printable &job, std::function<void()> onClosed, QWidget *launcher)
{
    QPointer<PreviewWindow> window = new PreviewWindow(job, launcher);
    PreviewSink sink(window);
    try {
        // addPage processes events during the run, so the clerk can close the window before this
        // returns.
        job.run(sink);
    } catch (...) {
        // On a failed run the window is deleted here, unless it has already signalled its close
        // and is going away by itself; the error is then passed on.
        if (window && !window->m_closedSignalled)
            delete window;
        throw;
    }
    // Closed by the clerk while the run went on: the opener hears of it once the run is over,
    // so it never lets go of a job that is still running.
    if (!window || window->m_closedSignalled) {
        if (onClosed)
            onClosed();
        return nullptr;
    }
    if (onClosed)
        connect(window, &PreviewWindow::closed, window, std::move(onClosed));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void PreviewWindow::showAndWait(Printable &job)
{
    QPointer<PreviewWindow> window = open(job, {});
    if (!window)
        return;
    // A local loop that ends when the window closes or is destroyed; either signal quits, so a
    // deleted window cannot leave it waiting.
    QEventLoop loop;
    connect(window, &PreviewWindow::closed, &loop, &QEventLoop::quit);
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void PreviewWindow::addPage(Page &&page)
{
    m_pages.append(std::move(page));
    m_view->pagesAdded();
    m_thumbnails->pagesAdded();
    // The window is shown with its first page, not before. Only then is the screen's pixel ratio
    // known for the thumbnails.
    if (m_pages.size() == 1) {
        show();
        m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Events are processed for the first page and then at most every 50 ms. A long run thus
    // redraws and takes clicks without paying for it on every page; the title and counters update
    // at the same rate.
    if (m_pages.size() == 1 || now - m_lastEventsMs >= kEventsEveryMs) {
        m_lastEventsMs = now;
        pageChanged();
        QCoreApplication::processEvents();
    }
}

void PreviewWindow::finishRun(const JobInfo &job)
{
    m_info = job;
    m_running = false;
    // Enabled only now that m_info holds the job info that saving and printing use.
    setWholeJobActionsEnabled(true);
    pageChanged();
    zoomChanged();
}

void PreviewWindow::showPage(int index)
{
    m_view->goToPage(index);
}

void PreviewWindow::setZoom(double zoom)
{
    m_view->setZoom(zoom);
}

void PreviewWindow::pageChanged()
{
    const int count = pageCount();
    const int current = currentPage() + 1;
    const QString title = m_job.title();
    setWindowTitle(count == 0 ? title : u"%1 - Página %2 de %3"_s.arg(title).arg(current).arg(count));
    // An ellipsis follows the total while the run is still adding pages.
    m_pageTotal->setText(u" de %1%2 "_s.arg(count).arg(m_running ? u"…"_s : QString()));
    m_pageValidator->setTop(std::max(1, count));
    // Text the clerk is typing in the box is not overwritten.
    if (!m_pageBox->hasFocus())
        m_pageBox->setText(count == 0 ? QString() : QString::number(current));
    if (count > 0) {
        // Keeps the thumbnail selection, and its scroll, on the page in view.
        m_thumbnailList->setCurrentIndex(m_thumbnails->index(current - 1));
        m_thumbnailList->scrollTo(m_thumbnails->index(current - 1));
    }
}

void PreviewWindow::zoomChanged()
{
    const int percent = qRound(zoom() * 100);
    switch (fit()) {
    case PageView::Fit::Width:
        m_zoomBox->setEditText(kFitWidth);
        break;
    case PageView::Fit::Page:
        m_zoomBox->setEditText(kFitPage);
        break;
    case PageView::Fit::None:
        m_zoomBox->setEditText(u"%1%"_s.arg(percent));
        break;
    }
    QString state = u"%1%"_s.arg(percent);
    if (m_running)
        state = u"Preparando as páginas…   "_s + state;
    else if (m_pages.isEmpty())
        state = u"Nenhuma página   "_s + state;
    m_runState->setText(state);
}

void PreviewWindow::goToTypedPage()
{
    bool ok = false;
    const int page = m_pageBox->text().toInt(&ok);
    if (ok)
        showPage(page - 1);
    // Whatever was typed, the box then shows the page actually reached, after goToPage clamps it.
    m_pageBox->setText(QString::number(currentPage() + 1));
    m_view->setFocus();
}

void PreviewWindow::applyTypedZoom()
{
    const QString text = m_zoomBox->currentText().trimmed();
    if (text == kFitWidth) {
        m_view->setFit(PageView::Fit::Width);
    } else if (text == kFitPage) {
        m_view->setFit(PageView::Fit::Page);
    } else {
        QString number = text;
        // Accepts "125%", "125" and decimal commas: "87,5%" becomes 87.5 and a zoom of 0.875,
        // which the view then clamps to its 0.25 to 4.0 range.
        number.remove(u'%').replace(u',', u'.');
        bool ok = false;
        const double percent = number.trimmed().toDouble(&ok);
        if (ok && percent > 0)
            setZoom(percent / 100.0);
    }
    // Called even when nothing was applied, so unusable text is replaced by the current zoom or
    // fit.
    zoomChanged();
    m_view->setFocus();
}

bool PreviewWindow::find(const QString &text, bool backwards)
{
    m_findBox->setText(text);
    findFromBox(backwards);
    return m_found.has_value();
}

void PreviewWindow::findFromBox(bool backwards)
{
    const QString text = m_findBox->text();
    // A new text is looked for from the page in view; the same text again goes on from the last match.
    std::optional<FoundText> from = m_found;
    if (text != m_foundText || !m_found)
        from = FoundText{currentPage(), backwards ? 0 : -1};
    m_foundText = text;
    m_found = findText(m_pages, text, from, backwards);
    // nullopt, when nothing was found, clears the mark.
    m_view->setHighlight(m_found);
    if (text.isEmpty())
        statusBar()->clearMessage();
    else if (!m_found)
        statusBar()->showMessage(u"Texto não encontrado: \"%1\""_s.arg(text));
    else
        statusBar()->showMessage(u"\"%1\" na página %2"_s.arg(text).arg(m_found->page + 1));
}

void PreviewWindow::setWholeJobActionsEnabled(bool enabled)
{
    for (QAction *action : m_wholeJobActions)
        action->setEnabled(enabled);
}

bool PreviewWindow::runJob(const QString &what, int total,
                           const std::function<void(const std::function<void(int)> &)> &work)
{
    // m_busy makes closeEvent cancel the work instead of closing at once.
    m_busy = true;
    m_cancelRequested = false;
    setWholeJobActionsEnabled(false);
    // The range is at least 1, so an empty total still draws a bar; the tick caps its values to
    // this range.
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(0);
    m_progress->setFormat(u"%1: %v de %m"_s.arg(what));
    m_progress->show();
    m_cancel->show();
    // The guard runs on every way out of this function, whether success, cancel or another
    // exception, so the bar, button and actions are put back. A close asked for during the work is
    // done afterwards, from the event loop rather than inside this call.
    const auto done = qScopeGuard([this] {
        m_busy = false;
        m_progress->hide();
        m_cancel->hide();
        // The actions stay off while the preview run itself is still going on.
        setWholeJobActionsEnabled(!m_running);
        if (m_closeAfterJob)
            QTimer::singleShot(0, this, &QWidget::close);
    });
    const std::function<void(int)> tick = [this, total](int pages) {
        m_progress->setValue(std::min(pages, std::max(1, total)));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - m_lastEventsMs >= kEventsEveryMs) {
            m_lastEventsMs = now;
            QCoreApplication::processEvents();
        }
        // Cancel is checked after events are processed, so a click seen just now stops the work at
        // this page. Only JobCancelled is caught below; any other exception passes on after the
        // guard has run.
        if (m_cancelRequested)
            throw JobCancelled{};
    };
    try {
        work(tick);
    } catch (const JobCancelled &) {
        statusBar()->showMessage(u"%1: cancelado"_s.arg(what));
        return false;
    }
    return true;
}

bool PreviewWindow::saveAsPdf(const QString &path)
{
    // Writes the pages already laid out, with the job info stored by finishRun; the job is not run
    // again.
    if (!runJob(u"Salvando"_s, pageCount(),
                [&](const std::function<void(int)> &tick) { writePdf(path, m_info, m_pages, tick); }))
        return false;
    statusBar()->showMessage(u"Salvo em %1 (%2)"_s.arg(QDir::toNativeSeparators(path), pagesText(pageCount())));
    return true;
}

QString PreviewWindow::proposedFileName() const
{
    QString name = m_job.title().trimmed();
    const QString caseName = m_job.caseName().trimmed();
    if (!caseName.isEmpty())
        name += u" - "_s + caseName;
    // Characters no file name may hold on the desk's systems become dashes.
    static const QRegularExpression forbidden(u"[\\\\/:*?\"<>|]"_s);
    name.replace(forbidden, u"-"_s);
    // An empty title and case name give "documento.pdf". A title "Recibo" with case "A/B" gives
    // "Recibo - A-B.pdf".
    return (name.isEmpty() ? u"documento"_s : name) + u".pdf"_s;
}

void PreviewWindow::saveAsPdfAsking()
{
    if (m_pages.isEmpty()) {
        platform::Application::showMessage(u"O documento não tem páginas: não há o que salvar em PDF."_s);
        return;
    }
    QSettings settings = programSettings();
    // Starts in the documents folder until a first save stores a folder.
    const QString folder = settings.value(u"preview/pdfFolder"_s,
                                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .toString();
    QFileDialog dialog(this, u"Salvar como PDF"_s, QDir(folder).filePath(proposedFileName()),
                       u"Documento PDF (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds ".pdf" to a name typed without it, and asks before replacing a file.
    dialog.setDefaultSuffix(u"pdf"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().first();
    // A name that still lacks ".pdf" gets it here. The dialog's replace question covered the name
    // without it, so replacing the ".pdf" file is asked about here.
    if (!path.endsWith(u".pdf"_s, Qt::CaseInsensitive)) {
        path += u".pdf"_s;
        if (QFileInfo::exists(path)
            && QMessageBox::question(this, u"Salvar como PDF"_s,
                                     u"O arquivo %1 já existe. Deseja substituí-lo?"_s.arg(path))
                   != QMessageBox::Yes)
            return;
    }
    // The next save starts in this file's folder.
    settings.setValue(u"preview/pdfFolder"_s, QFileInfo(path).absolutePath());
    saveAsPdf(path);
}

void PreviewWindow::printWithDialog()
{
    // Nobody to answer a dialog, or a print folder standing for the printer: print at once.
    if (platform::Application::unattended() || !PrintFolder::configured().isEmpty()) {
        printNow();
        return;
    }
    // Falls back to the first installed printer when there is no default; having none at all is an
    // error.
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            throw Error(u"Não há impressora instalada"_s);
        info = printers.first();
    }
    // HighResolution sets the printer to its device resolution rather than the screen's.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(m_job.title());
    printer.setPageLayout(m_info.page.sheetLayout());
    printer.setFromTo(1, std::max(1, pageCount()));
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // For all pages no range is set; the current page becomes a one-page range, numbered from 1.
    QPageRanges ranges;
    if (printer.printRange() == QPrinter::PageRange)
        ranges = printer.pageRanges();
    else if (printer.printRange() == QPrinter::CurrentPage)
        ranges.addPage(currentPage() + 1);
    // When the dialog chose printing to a PDF file, the message names that file instead of a
    // printer.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    int printed = 0;
    // Printing runs the job again, from its first row, through the same page painter.
    if (!runJob(u"Imprimindo"_s, pageCount(), [&](const std::function<void(int)> &tick) {
            PrinterSink sink(printer, ranges);
            // The counting sink wraps the printer sink, so the progress tick and cancel check run
            // after each page; the message reports the printer sink's own count of printed pages.
            CountingSink counting(sink, tick);
            m_job.run(counting);
            printed = sink.pagesPrinted();
        }))
        return;
    statusBar()->showMessage(toFile ? u"%1 gravada(s) em %2"_s.arg(pagesText(printed), where)
                                    : u"%1 enviada(s) à impressora %2"_s.arg(pagesText(printed), where));
}

void PreviewWindow::printNow()
{
    int printed = 0;
    if (!runJob(u"Imprimindo"_s, pageCount(), [&](const std::function<void(int)> &tick) {
            // The counting sits between the job and whatever sink print() hands it the pages
            // through.
            CountedJob counted(m_job, tick);
            counted.print();
            printed = counted.pages();
        }))
        return;
    const QString folder = PrintFolder::configured();
    statusBar()->showMessage(folder.isEmpty() ? u"%1 enviada(s) à impressora %2"_s.arg(
                                                    pagesText(printed), QPrinterInfo::defaultPrinterName())
                                              : u"%1 enviada(s) à pasta de impressão %2"_s.arg(
                                                    pagesText(printed), QDir::toNativeSeparators(folder)));
}

void PreviewWindow::placeOnScreen()
{
    QScreen *screen = m_launcher ? m_launcher->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QByteArray saved = programSettings().value(u"preview/geometry"_s).toByteArray();
    // A saved geometry is used only if it restores and lies wholly inside the screen's free area;
    // otherwise a new placement is worked out.
    if (!saved.isEmpty() && restoreGeometry(saved) && available.contains(geometry()))
        return;
    // The whole height of the screen, and a width that shows a portrait page, the thumbnails
    // and the whole toolbar, or the whole screen where it is narrower.
    const int height = available.height();
    // On a screen with 1040 free pixels of height: 1040 + 170 + 85 = 1295, more than the 1000
    // toolbar width, then capped at the screen's width, for example 1280.
    const int width = std::min(available.width(), std::max(height + kThumbnailPanelWidth + kThumbnailPanelWidth / 2,
                                                            kToolbarWidth));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(width, height), available));
    // The frame the window system adds is known once shown; then the whole window is fitted in.
    QTimer::singleShot(0, this, [this, available] {
        const QRect frame = frameGeometry();
        if (available.contains(frame))
            return;
        // extra is the width and height the frame adds. The client size shrinks by it and never
        // grows, then the window is centred across the top of the free area.
        const QSize extra = frame.size() - size();
        resize((available.size() - extra).boundedTo(size()));
        move(available.topLeft() + QPoint((available.width() - frameGeometry().width()) / 2, 0));
    });
    if (m_launcher && m_launcher->windowHandle()) {
        // Above its launcher, so a click on a maximised launcher does not bury it.
        create();
        windowHandle()->setTransientParent(m_launcher->windowHandle());
    }
}

void PreviewWindow::restoreSettings()
{
    QSettings settings = programSettings();
    const QString zoom = settings.value(u"preview/zoom"_s, u"width"_s).toString();
    if (zoom == u"page"_s)
        m_view->setFit(PageView::Fit::Page);
    else if (zoom == u"width"_s || zoom.toDouble() <= 0)
        m_view->setFit(PageView::Fit::Width);
    else
        m_view->setZoom(zoom.toDouble());
    // On a narrow screen the page gets the room, unless the clerk has shown the thumbnails before.
    QScreen *screen = m_launcher ? m_launcher->screen() : QGuiApplication::primaryScreen();
    const bool roomForThumbnails = screen->availableGeometry().width() >= kToolbarWidth;
    m_thumbnailPanel->setVisible(settings.value(u"preview/thumbnails"_s, roomForThumbnails).toBool());
    resizeDocks({m_thumbnailPanel}, {kThumbnailPanelWidth}, Qt::Horizontal);
}

void PreviewWindow::saveSettings() const
{
    QSettings settings = programSettings();
    settings.setValue(u"preview/geometry"_s, saveGeometry());
    switch (fit()) {
    case PageView::Fit::Width:
        settings.setValue(u"preview/zoom"_s, u"width"_s);
        break;
    case PageView::Fit::Page:
        settings.setValue(u"preview/zoom"_s, u"page"_s);
        break;
    case PageView::Fit::None:
        settings.setValue(u"preview/zoom"_s, QString::number(zoom()));
        break;
    }
    settings.setValue(u"preview/thumbnails"_s, m_thumbnailPanel->isVisible());
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        // A save or print is stopped first; the window closes when it has let go.
        m_cancelRequested = true;
        m_closeAfterJob = true;
        // Ignored for now; runJob's guard closes the window once the work has unwound.
        event->ignore();
        return;
    }
    saveSettings();
    QMainWindow::closeEvent(event);
    // closed is emitted at most once, even if closeEvent comes again. open() also reads this flag
    // to tell a close that came during the run.
    if (!m_closedSignalled) {
        m_closedSignalled = true;
        emit closed();
    }
}

} // namespace dockit::report
