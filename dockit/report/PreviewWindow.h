#pragma once

#include "dockit/report/PageFind.h"
#include "dockit/report/PageModel.h"
#include "dockit/report/PageView.h"
#include "dockit/report/Printable.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QDockWidget;
class QIntValidator;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QSettings;

namespace dockit::report {

class PageThumbnails;

// The engine's preview window: the pages of one run in one scrolling strip, with a page
// box, zoom (fit width, fit page, steps), thumbnails, find, print (a new run of the job,
// with the print dialog or at once to the default printer) and save as PDF. It is not
// modal, it stays above the window it was opened from, and it opens sized to the screen
// it is on, with the zoom and the place it had when the program last closed one.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The launcher is the window the preview stays above: the active window when none is given.
    explicit PreviewWindow(Printable &job, QWidget *launcher = nullptr);

    // Runs the job into a new preview window and returns with the window shown. onClosed
    // runs once, when the window is closed by the clerk (Esc, Ctrl+W, the title bar) or by
    // the program. A window the clerk closed during the run returns nullptr, after onClosed
    // has run. A run that fails throws; the window is then gone, and onClosed does not run.
    static PreviewWindow *open(Printable &job, std::function<void()> onClosed, QWidget *launcher = nullptr);
    // As open, and returns when the window is closed; the event loop keeps running meanwhile,
    // so the launcher's other buttons still work.
    static void showAndWait(Printable &job);

    // Takes the next page of the run; the first one opens the window.
    void addPage(Page &&page);
    // The run has laid out its last page: printing and saving become possible.
    void finishRun(const JobInfo &job);

    bool isRunning() const { return m_running; }
    int currentPage() const { return m_view->currentPage(); }
    int pageCount() const { return int(m_pages.size()); }
    void showPage(int index);
    double zoom() const { return m_view->zoom(); }
    PageView::Fit fit() const { return m_view->fit(); }
    void setZoom(double zoom);

    // Finds the next (or previous) text item holding the text and shows it marked.
    bool find(const QString &text, bool backwards = false);
    std::optional<FoundText> found() const { return m_found; }

    // Writes the pages as a PDF file, the status bar showing the progress and a cancel
    // button. Returns false when the clerk cancelled: then no file is left. Throws on failure.
    bool saveAsPdf(const QString &path);
    // A save or print in progress.
    bool isBusy() const { return m_busy; }

    // The name proposed for a saved PDF: the document and its case.
    QString proposedFileName() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    void buildStatusBar();
    void placeOnScreen();
    void restoreSettings();
    void saveSettings() const;
    void pageChanged();
    void zoomChanged();
    void goToTypedPage();
    void applyTypedZoom();
    void findFromBox(bool backwards);
    void printWithDialog();
    void printNow();
    void saveAsPdfAsking();
    bool runJob(const QString &what, int total, const std::function<void(const std::function<void(int)> &)> &work);
    void setWholeJobActionsEnabled(bool enabled);

    Printable &m_job;
    QPointer<QWidget> m_launcher;
    JobInfo m_info;
    QList<Page> m_pages;
    PageView *m_view = nullptr;
    PageThumbnails *m_thumbnails = nullptr;
    QListView *m_thumbnailList = nullptr;
    QDockWidget *m_thumbnailPanel = nullptr;
    QLineEdit *m_pageBox = nullptr;
    QIntValidator *m_pageValidator = nullptr;
    QLabel *m_pageTotal = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLineEdit *m_findBox = nullptr;
    QLabel *m_runState = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<QAction *> m_wholeJobActions;
    std::optional<FoundText> m_found;
    QString m_foundText;
    bool m_running = true;
    bool m_busy = false;
    bool m_cancelRequested = false;
    bool m_closeAfterJob = false;
    bool m_closedSignalled = false;
    qint64 m_lastEventsMs = 0;
};

} // namespace dockit::report
