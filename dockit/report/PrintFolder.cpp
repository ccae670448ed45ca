#include "dockit/report/PrintFolder.h"

#include "dockit/report/JobFile.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace dockit::report {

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
    // A clash means another job holds that number now; the next look starts above it.
    for (;;) {
        const QString path = nextPath(kind);
        if (file.tryTake(path))
            return path;
    }
}

} // namespace dockit::report
