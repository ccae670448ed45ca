#pragma once

#include "dockit/platform/Stops.h"

#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace dockit::report {

// The file one job writes. Its bytes go into a hidden temporary file (".job-<random>.part")
// in the folder of the final file, so that whoever reads the folder never sees a half-written
// job under a final name; it takes its final name only once complete and on disk. A job that
// does not end (a failed run, the program stopped by a signal) removes it again.
//
// Every failure is an error naming the file and its cause in the clerk's words; a full disk
// says so and names the folder.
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

    QIODevice &device();

    // Everything written is on disk; a write that failed is an error naming the file.
    void finish();
    // Gives the finished file the name `path`, replacing a file there (a name the user chose).
    void replace(const QString &path);
    // Gives the finished file the name `path` unless anything of that name exists (a file, a
    // folder, a link, even a dangling one): false then, and nothing is replaced. Two jobs
    // never take one name.
    bool tryTake(const QString &path);

    class Device;

private:
    void taken();

    QString m_folder;
    QString m_name;
    QString m_path;
    std::optional<platform::RemovedWhenStopped> m_unfinished;
    std::unique_ptr<Device> m_device;
    bool m_taken = false;
};

} // namespace dockit::report
