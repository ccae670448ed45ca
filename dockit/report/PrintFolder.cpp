#include "dockit/report/PrintFolder.h"

#include "dockit/records/IoError.h"
#include "dockit/report/JobFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

constexpr qint64 kLastNumber = std::numeric_limits<qint64>::max();

// The highest number the folder's names hold, and the name that holds it.
struct Highest
{
    qint64 number = 0;
    QString name;
};

Highest highestNumber(const QString &dir)
{
    static const QRegularExpression numbered(u"^(?:job|preview)-([0-9]+)\\.pdf$"_s);
    Highest highest;
    // Every kind of entry counts (System lists pipes, sockets, devices and dangling links):
    // a name that is taken is taken, whatever has it.
    QDirIterator entries(dir, {u"job-*.pdf"_s, u"preview-*.pdf"_s},
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        const QRegularExpressionMatch match = numbered.match(name);
        if (!match.hasMatch())
            continue;
        bool fits = false;
        // More digits than any number has: the numbering has reached its end there too.
        const qint64 number = match.capturedView(1).toLongLong(&fits);
        if (!fits)
            return Highest{kLastNumber, name};
        if (number > highest.number)
            highest = Highest{number, name};
    }
    return highest;
}

QString numberedName(QStringView kind, qint64 number)
{
    return u"%1-%2.pdf"_s.arg(kind).arg(number, 4, 10, QLatin1Char('0'));
}

QString busy(const QString &dir, std::chrono::milliseconds patience)
{
    return u"A pasta de impressão %1 ficou ocupada por outro programa por mais de %2 segundos: o documento não foi gravado"_s
        .arg(dir)
        .arg(double(patience.count()) / 1000.0);
}

// The folder locked against the other jobs that number files in it, for as long as this
// lives; got within the deadline or not at all. The lock belongs to the open folder: the
// system releases it should the program end.
class FolderLock
{
public:
    FolderLock(const QString &dir, const QDeadlineTimer &deadline, std::chrono::milliseconds patience)
        : m_fd(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw Error(u"Não foi possível usar a pasta de impressão %1: %2"_s.arg(dir, records::systemReason(errno, dir)));
        std::chrono::milliseconds pause{1};
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            if (failure == EINTR)
                continue;
            if (failure != EWOULDBLOCK || deadline.hasExpired()) {
                ::close(m_fd);
                throw Error(failure == EWOULDBLOCK ? busy(dir, patience)
                                                   : u"Não foi possível usar a pasta de impressão %1: %2"_s.arg(
                                                         dir, records::systemReason(failure, dir)));
            }
            std::this_thread::sleep_for(std::min(pause, std::chrono::milliseconds(deadline.remainingTime())));
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
    ~FolderLock() { ::close(m_fd); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd;
};

// The number after `highest`, unless it is the last there is.
qint64 after(const Highest &highest, const QString &dir)
{
    if (highest.number == kLastNumber)
        throw Error(u"Não foi possível numerar o arquivo na pasta de impressão %1: %2 já usa o último número possível"_s
                        .arg(dir, highest.name));
    return highest.number + 1;
}

} // namespace

QString PrintFolder::configured()
{
    return qEnvironmentVariable("DOCKIT_PRINT_DIR");
}

QString PrintFolder::nextPath(QStringView kind) const
{
    return QDir(m_dir).filePath(numberedName(kind, after(highestNumber(m_dir), m_dir)));
}

QString PrintFolder::take(JobFile &file, QStringView kind) const
{
    // Jobs and previews share one numbering, but a move that refuses an existing name guards
    // only the name of its own kind: job-0100.pdf and preview-0100.pdf could both be taken.
    // So the look for the highest number and the move happen under a lock on the folder,
    // held for that moment only. The move still refuses an existing name, and a clash (a
    // program that numbers without the lock) means looking again above it: the number only
    // grows, so the search ends, with a name or at the last number.
    const QDeadlineTimer deadline(m_patience);
    const FolderLock lock(m_dir, deadline, m_patience);
    qint64 number = after(highestNumber(m_dir), m_dir);
    for (;;) {
        const QString name = numberedName(kind, number);
        const QString path = QDir(m_dir).filePath(name);
        if (file.tryTake(path))
            return path;
        if (deadline.hasExpired())
            throw Error(busy(m_dir, m_patience));
        number = std::max(after(Highest{number, name}, m_dir), after(highestNumber(m_dir), m_dir));
    }
}

} // namespace dockit::report
