#pragma once

#include "dockit/report/Interrupts.h"

#include <QFile>
#include <QString>

#include <optional>

namespace dockit::report {

// The file one job writes. Its bytes go into a hidden temporary file (".job-<random>.part")
// in the folder of the final file, so that whoever reads the folder never sees a half-written
// job under a final name; it takes its final name only once complete and on disk. A job that
// does not end (a failed run, the program stopped by SIGTERM or SIGINT) removes it again.
class JobFile
{
public:
    // Creates the temporary file in `folder`; `stem` starts its name, `name` is what error
    // messages call the file.
    JobFile(const QString &folder, const QString &stem, const QString &name);
    // Removes the temporary file unless it has taken its final name.
    ~JobFile();
    JobFile(const JobFile &) = delete;
    JobFile &operator=(const JobFile &) = delete;

    QIODevice &device() { return m_file; }

    // Everything written is on disk; a write that failed is an error naming the file.
    void finish();
    // Gives the finished file the name `path`, replacing a file there (a name the user chose).
    void replace(const QString &path);
    // Gives the finished file the name `path` unless a file of that name exists: false then,
    // and nothing is replaced. Two jobs never take one name.
    bool tryTake(const QString &path);

private:
    void taken();

    QString m_name;
    std::optional<UnfinishedFile> m_unfinished;
    QFile m_file;
    bool m_taken = false;
};

} // namespace dockit::report
