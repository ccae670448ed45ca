/*
 * Runs several reports into one sink job: run empties the list, onAddReports refills it through
 * addReport, and every report's pages go between one beginJob and endJob.
 */
#include "dockit/report/CompositeReport.h"

#include "dockit/report/PageSink.h"
#include "dockit/report/Report.h"

namespace dockit::report {

CompositeReport::CompositeReport(QString title, PageSetup paper) : m_title(std::move(title)), m_paper(std::move(paper)) {}

void CompositeReport::addReport(Report &report)
{
    m_reports.push_back(&report);
}

void CompositeReport::run(PageSink &sink)
{
    m_reports.clear();
    if (onAddReports)
        onAddReports();
    sink.beginJob(JobInfo{m_title, m_paper});
    for (Report *report : m_reports)
        report->runInto(sink, m_paper);
    sink.endJob();
}

} // namespace dockit::report
