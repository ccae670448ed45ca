#pragma once

#include "dockit/report/PageModel.h"
#include "dockit/report/Report.h"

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
    PreviewWindow(Report &report, JobInfo job, QList<Page> pages);

    // Runs the report into a new preview window and returns when the window is closed;
    // the event loop keeps running meanwhile, so the launcher's other buttons still work.
    static void showAndWait(Report &report);

    int currentPage() const { return m_current; }
    int pageCount() const { return int(m_pages.size()); }
    void showPage(int index);
    void setZoom(double zoom);

private:
    void printAgain();
    void saveAsPdf();
    void refresh();

    Report &m_report;
    JobInfo m_job;
    QList<Page> m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace dockit::report
