#pragma once

#include "dockit/report/PageModel.h"
#include "dockit/report/Printable.h"

#include <QMainWindow>

class QLabel;
class QScrollArea;

namespace dockit::report {

// The engine's preview window: the pages of one run, with page navigation, zoom, print
// (a new run of the report to the default printer) and save as PDF. It is not modal.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PreviewWindow(Printable &report);

    // Runs the report into a new preview window and returns when the window is closed. The
    // window opens with the first page while the rest are still being laid out, and the
    // event loop keeps running throughout, so the launcher's other buttons still work.
    static void showAndWait(Printable &report);

    // Takes the next page of the run; the first one opens the window.
    void addPage(Page &&page);
    // The run has laid out its last page (or failed): printing again becomes possible.
    void finishRun(const JobInfo &job);

    bool isRunning() const { return m_running; }
    int currentPage() const { return m_current; }
    int pageCount() const { return int(m_pages.size()); }
    void showPage(int index);
    void setZoom(double zoom);

private:
    void printAgain();
    void saveAsPdf();
    void refresh();
    void showProgress();

    Printable &m_report;
    JobInfo m_job;
    QList<Page> m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QLabel *m_status = nullptr;
    QList<QAction *> m_wholeJobActions;
    bool m_running = true;
    qint64 m_lastEventsMs = 0;
};

} // namespace dockit::report
