/*
 * Tests that JobAtItsTurn calls its factory only at the first run and then reuses that same
 * Printable for later runs and for title() and releaseRunData(). CountingJob counts its runs and
 * releases, and the factory lambda counts how often it is called.
 */
#include "dockit/JobAtItsTurn.h"
#include "dockit/report/PageSink.h"

#include <gtest/gtest.h>

using namespace dockit;
using namespace Qt::StringLiterals;

namespace {

// A job that counts its runs.
class CountingJob : public report::Printable
{
public:
    QString title() const override { return u"counted"_s; }
    // Each run is wrapped in beginJob/endJob, so the sink sees a complete job every time.
    void run(report::PageSink &sink) override
    {
        sink.beginJob({title(), {}});
        ++runs;
        sink.endJob();
    }
    void releaseRunData() override { ++releases; }

    int runs = 0;
    int releases = 0;
};

TEST(JobAtItsTurn, CreatesItsFormAtItsFirstRunAndKeepsItForTheNext)
{
    CountingJob job;
    int created = 0;
    JobAtItsTurn deferred([&]() -> report::Printable & {
        ++created;
        return job;
    });
    deferred.releaseRunData();
    EXPECT_EQ(created, 0) << "letting go before its turn creates nothing";
    EXPECT_EQ(job.releases, 0);

    report::RecordingSink sink;
    deferred.run(sink);
    deferred.run(sink);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(job.runs, 2);
    EXPECT_EQ(deferred.title(), u"counted"_s);
    deferred.releaseRunData();
    EXPECT_EQ(job.releases, 1);
}

} // namespace
