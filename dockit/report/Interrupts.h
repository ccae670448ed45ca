#pragma once

#include <QString>

namespace dockit::report {

// A program stopped by SIGTERM or SIGINT (the host ending it, Ctrl+C) in the middle of a job
// first removes the files of the jobs it was still writing, so nothing half-written stays
// behind, and then ends as that signal ends a program.
void removeUnfinishedJobsOnStop();

// While it lives, the file at `path` is an unfinished job's: it is removed should the program
// be stopped. Jobs are few at a time; more than a handful at once is an error.
class UnfinishedFile
{
public:
    explicit UnfinishedFile(const QString &path);
    ~UnfinishedFile();
    UnfinishedFile(const UnfinishedFile &) = delete;
    UnfinishedFile &operator=(const UnfinishedFile &) = delete;

private:
    int m_slot;
};

} // namespace dockit::report
