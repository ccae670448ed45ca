#pragma once

#include "dockit/report/Printable.h"

#include <QObject>

#include <functional>

namespace dockit {

// A job whose form is created only when its turn comes to print or preview, not with the jobs
// before it: a page that takes its values from an earlier job at its creation then shows that
// job's last run. Once created, the form serves every later run of the job. Like the forms, the
// job belongs to the application and lives until the program ends.
class JobAtItsTurn : public QObject, public report::Printable
{
public:
    explicit JobAtItsTurn(std::function<report::Printable &()> create);

    QString title() const override;
    QString caseName() const override;
    void run(report::PageSink &sink) override;
    void releaseRunData() override;

private:
    report::Printable &job() const;

    std::function<report::Printable &()> m_create;
    mutable report::Printable *m_job = nullptr;
};

} // namespace dockit
