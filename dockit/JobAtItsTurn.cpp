/*
 * Wraps a form factory as a Printable, calling it on first use and forwarding every call to the
 * form it gives.
 */
#include "dockit/JobAtItsTurn.h"

#include <QCoreApplication>

namespace dockit {

JobAtItsTurn::JobAtItsTurn(std::function<report::Printable &()> create)
    : QObject(QCoreApplication::instance()), m_create(std::move(create))
{
}

report::Printable &JobAtItsTurn::job() const
{
    if (!m_job)
        m_job = &m_create();
    return *m_job;
}

QString JobAtItsTurn::title() const
{
    return job().title();
}

QString JobAtItsTurn::caseName() const
{
    return job().caseName();
}

void JobAtItsTurn::run(report::PageSink &sink)
{
    job().run(sink);
}

void JobAtItsTurn::releaseRunData()
{
    // A job never created is not created here just to release it.
    if (m_job)
        m_job->releaseRunData();
}

} // namespace dockit
