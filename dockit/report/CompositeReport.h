#pragma once

#include "dockit/report/Printable.h"

#include <functional>
#include <vector>

namespace dockit::report {

class Report;

// Joins several reports into one job: the first report's pages, then the next one's, all on
// the composite's paper, as one print job or in one preview window. Each report keeps its
// own margins, bands and events.
class CompositeReport : public Printable
{
public:
    CompositeReport(QString title, PageSetup paper);

    // Called each time a job starts, after the list of reports has been emptied: the form
    // lists the reports this job joins, in print order.
    std::function<void()> onAddReports;
    void addReport(Report &report);

    QString title() const override { return m_title; }
    void run(PageSink &sink) override;

private:
    QString m_title;
    PageSetup m_paper;
    std::vector<Report *> m_reports;
};

} // namespace dockit::report
