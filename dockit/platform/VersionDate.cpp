/*
 * Formats the running executable's modification time as a version stamp, with the day first.
 */
#include "dockit/platform/VersionDate.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace dockit::platform {

QString formatVersionDate(const QDateTime &modified)
{
    const QString date = modified.date().toString(u"dd/MM/yyyy");
    // A time of exactly midnight drops the clock part; any other time follows the date after one
    // space.
    if (modified.time() == QTime(0, 0))
        return date;
    return date + u' ' + modified.time().toString(u"HH:mm:ss");
}

QString versionDate()
{
    return formatVersionDate(QFileInfo(QCoreApplication::applicationFilePath()).lastModified());
}

} // namespace dockit::platform
