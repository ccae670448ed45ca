#include "dockit/report/PrintFolder.h"

#include "dockit/records/IoError.h"
#include "dockit/report/JobFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

// The folder locked against the other jobs that number files in it, for as long as this
// lives. The lock belongs to the open folder: the system releases it should the program end.
class FolderLock
{
public:
    FolderLock(const QString &dir, const QString &name)
        : m_fd(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int locked = -1;
        if (m_fd >= 0) {
            do
                locked = ::flock(m_fd, LOCK_EX);
            while (locked != 0 && errno == EINTR);
        }
        if (locked != 0) {
            const QString reason = qt_error_string(errno);
            if (m_fd >= 0)
                ::close(m_fd);
            throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(name, reason));
        }
    }
    ~FolderLock() { ::close(m_fd); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd;
};

} // namespace

QString PrintFolder::configured()
{
    return qEnvironmentVariable("DOCKIT_PRINT_DIR");
}

QString PrintFolder::nextPath(QStringView kind) const
{
    static const QRegularExpression numbered(u"^(?:job|preview)-(\\d+)\\.pdf$"_s);
    const QDir dir(m_dir);
    qlonglong highest = 0;
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toLongLong());
    }
    return dir.filePath(u"%1-%2.pdf"_s.arg(kind).arg(highest + 1, 4, 10, QLatin1Char('0')));
}

QString PrintFolder::take(JobFile &file, QStringView kind) const
{
    // Jobs and previews share one numbering, but a move that refuses an existing name guards
    // only the name of its own kind: job-0100.pdf and preview-0100.pdf could both be taken.
    // So the look for the highest number and the move happen under a lock on the folder,
    // held for that moment only. The move still refuses an existing name, and a clash (a
    // program that numbers without the lock) means looking again above it.
    const FolderLock lock(m_dir, nextPath(kind));
    for (;;) {
        const QString path = nextPath(kind);
        if (file.tryTake(path))
            return path;
    }
}

} // namespace dockit::report
