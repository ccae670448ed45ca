#include "dockit/report/JobFile.h"

#include "dockit/records/IoError.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

constexpr int kNameAttempts = 16;

QString systemError()
{
    return qt_error_string(errno);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

JobFile::JobFile(const QString &folder, const QString &stem, const QString &name) : m_name(name)
{
    // A random name, created only if new: another job's temporary file is never opened.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = QDir(folder).filePath(
            u".%1-%2.part"_s.arg(stem).arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        // Known to the stop handler before it exists, so that no moment is left uncovered.
        m_unfinished.emplace(path);
        m_file.setFileName(path);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        m_unfinished.reset();
        if (!QFile::exists(path))
            break;
    }
    throw Error(u"Não foi possível criar o arquivo %1: %2"_s.arg(m_name, m_file.errorString()));
}

JobFile::~JobFile()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_taken)
        QFile::remove(m_file.fileName());
}

void JobFile::finish()
{
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError || ::fsync(m_file.handle()) != 0)
        throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(m_name, m_file.errorString()));
    m_file.close();
}

void JobFile::replace(const QString &path)
{
    if (std::rename(native(m_file.fileName()).constData(), native(path).constData()) != 0)
        throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(path, systemError()));
    taken();
}

bool JobFile::tryTake(const QString &path)
{
    // Not QFile::rename: when the name is taken at the last moment it falls back to copying
    // over it. renameat2 with RENAME_NOREPLACE moves the file only if the name is free, in one
    // step; where a file system lacks it, a hard link (which refuses an existing name too)
    // followed by removing the temporary name does the same.
    const QByteArray from = native(m_file.fileName());
    const QByteArray to = native(path);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS)
            throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(path, systemError()));
        if (::link(from.constData(), to.constData()) != 0) {
            if (errno == EEXIST)
                return false;
            throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(path, systemError()));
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
