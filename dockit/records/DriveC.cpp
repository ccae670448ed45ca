/*
 * Turns a host path such as "C:\VESTRAN\PARAM01.txt" into a local path: the drive letter is
 * dropped, the root comes from DOCKIT_DRIVE_C, and each backslash-separated part is matched
 * against the folder built so far.
 */
#include "dockit/records/DriveC.h"

#include <QDir>
#include <QFileInfo>

namespace dockit::records {
namespace {

QString driveRoot()
{
    const QString root = qEnvironmentVariable("DOCKIT_DRIVE_C");
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QString matchName(const QString &dir, const QString &name)
{
    // An exact match skips listing the folder.
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString hostPath(QStringView windowsPath)
{
    QStringView rest = windowsPath;
    if (rest.size() >= 2 && rest[1] == u':')
        rest = rest.mid(2);
    QString path = driveRoot();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    for (const QStringView part : rest.split(u'\\', Qt::SkipEmptyParts)) {
        const QString dir = path;
        // At the root the folder is emptied first, so "/" and "VESTRAN" join as "/VESTRAN", not
        // "//VESTRAN".
        path = (dir == u"/" ? QString() : dir) + u'/' + matchName(dir, part.toString());
    }
    return path;
}

} // namespace dockit::records
