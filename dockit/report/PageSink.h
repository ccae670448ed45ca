#pragma once

#include "dockit/report/PageModel.h"
#include "dockit/report/Report.h"

namespace dockit::report {

// Where the pages of one report run go: a printer, a PDF file, a preview, a test.
// A run that fails part-way never reaches endJob(); a sink then leaves nothing behind.
class PageSink
{
public:
    virtual ~PageSink() = default;
    virtual void beginJob(const JobInfo &job) { m_job = job; }
    virtual void addPage(Page &&page) = 0;
    virtual void endJob() {}

protected:
    JobInfo m_job;
};

// Keeps the pages: for the preview window and for tests.
class RecordingSink : public PageSink
{
public:
    void addPage(Page &&page) override { m_pages.append(std::move(page)); }
    const JobInfo &job() const { return m_job; }
    const QList<Page> &pages() const { return m_pages; }
    QList<Page> takePages() { return std::exchange(m_pages, {}); }

private:
    QList<Page> m_pages;
};

} // namespace dockit::report
