#include "dockit/report/JobFile.h"

#include "dockit/records/IoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

constexpr int kNameAttempts = 16;
// What the device gathers before it writes: a job's PDF arrives in many small pieces.
constexpr qsizetype kWriteChunk = 64 * 1024;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

// The temporary file, written through its descriptor so that a failure keeps the system's
// own reason: QFile reports a write cut short by a full disk as an unknown error.
class JobFile::Device : public QIODevice
{
public:
    explicit Device(int descriptor) : m_descriptor(descriptor) { open(QIODevice::WriteOnly); }
    ~Device() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    bool isSequential() const override { return true; }

    // Writes what is gathered, forces it onto the disk and closes the file. Returns the
    // system's error number of the first failure since the file was made, or 0.
    int finish()
    {
        if (writeGathered() && ::fsync(m_descriptor) != 0)
            m_failure = errno;
        if (::close(m_descriptor) != 0 && m_failure == 0)
            m_failure = errno;
        m_descriptor = -1;
        close();
        return m_failure;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure != 0)
            return -1;
        m_gathered.append(data, size);
        if (m_gathered.size() >= kWriteChunk && !writeGathered())
            return -1;
        return size;
    }

private:
    bool writeGathered()
    {
        qsizetype written = 0;
        while (m_failure == 0 && written < m_gathered.size()) {
            const ssize_t n = ::write(m_descriptor, m_gathered.constData() + written, size_t(m_gathered.size() - written));
            if (n > 0)
                written += n;
            else if (n == 0)
                m_failure = EIO;
            else if (errno != EINTR)
                m_failure = errno;
        }
        m_gathered.clear();
        return m_failure == 0;
    }

    int m_descriptor;
    QByteArray m_gathered;
    int m_failure = 0;
};

JobFile::JobFile(const QString &folder, const QString &stem, const QString &name) : m_folder(folder), m_name(name)
{
    // A random name, created only if new: another job's temporary file is never opened.
    int failure = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && failure == EEXIST; ++attempt) {
        m_path = QDir(folder).filePath(
            u".%1-%2.part"_s.arg(stem).arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        // Known to the stop handler before it exists, so that no moment is left uncovered.
        m_unfinished.emplace(m_path);
        const int descriptor = ::open(native(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            m_device = std::make_unique<Device>(descriptor);
            return;
        }
        failure = errno;
        m_unfinished.reset();
    }
    throw Error(u"Não foi possível criar o arquivo %1: %2"_s.arg(m_name, records::systemReason(failure, m_folder)));
}

JobFile::~JobFile()
{
    m_device.reset();
    if (!m_taken)
        ::unlink(native(m_path).constData());
}

QIODevice &JobFile::device()
{
    return *m_device;
}

void JobFile::finish()
{
    if (const int failure = m_device->finish())
        throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(m_name, records::systemReason(failure, m_folder)));
}

void JobFile::replace(const QString &path)
{
    if (std::rename(native(m_path).constData(), native(path).constData()) != 0)
        throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(
            path, records::systemReason(errno, QFileInfo(path).absolutePath())));
    taken();
}

bool JobFile::tryTake(const QString &path)
{
    // Not QFile::rename: when the name is taken at the last moment it falls back to copying
    // over it. renameat2 with RENAME_NOREPLACE moves the file only if the name is free, in one
    // step; where a file system lacks it, a hard link (which refuses an existing name too)
    // followed by removing the temporary name does the same.
    const QByteArray from = native(m_path);
    const QByteArray to = native(path);
    const auto failed = [&] {
        return Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(path, records::systemReason(errno, m_folder)));
    };
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS)
            throw failed();
        if (::link(from.constData(), to.constData()) != 0) {
            if (errno == EEXIST)
                return false;
            throw failed();
        }
        ::unlink(from.constData());
    }
    taken();
    return true;
}

void JobFile::taken()
{
    m_taken = true;
    m_unfinished.reset();
}

} // namespace dockit::report
