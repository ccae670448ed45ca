#pragma once

#include <QString>

#include <chrono>

namespace dockit::report {

class JobFile;

// The folder that stands for the printer when DOCKIT_PRINT_DIR is set: every print job
// becomes job-0001.pdf, job-0002.pdf, ..., and every unattended preview preview-NNNN.pdf,
// in one numbering that continues after the highest number already there.
//
// Several programs may print into one folder at once. A job is written under a hidden
// temporary name (JobFile) and claims its number only when it is complete: under a lock on
// the folder (flock, so jobs and previews of every program take turns), it looks for the
// highest number and moves its file onto the next name in a step that fails if the name
// exists. So no two files share a number, no finished file is ever replaced, and a numbered
// file is always a whole job. Numbers follow the order in which jobs end.
//
// Nothing in the folder can hold the numbering up: a name taken by anything (a job, a folder,
// a pipe, a link to nowhere) counts as taken and is passed over, a number that cannot grow
// any further is an error, and a job waits for its turn a bounded time only, then gives up
// with an error rather than stall every program that prints into the folder.
class PrintFolder
{
public:
    // How long a job waits for its turn at the folder, and for a free number, before it gives up.
    static constexpr std::chrono::milliseconds kPatience{10000};

    explicit PrintFolder(QString dir, std::chrono::milliseconds patience = kPatience)
        : m_dir(std::move(dir)), m_patience(patience)
    {
    }

    // DOCKIT_PRINT_DIR, or empty when it is not set.
    static QString configured();

    const QString &path() const { return m_dir; }

    // The path for the next file of that kind ("job" or "preview"), as the folder is now; an
    // error when the numbers have run out.
    QString nextPath(QStringView kind) const;

    // Gives a finished job's file the next free number of its kind; returns its path.
    QString take(JobFile &file, QStringView kind) const;

private:
    QString m_dir;
    std::chrono::milliseconds m_patience;
};

} // namespace dockit::report
