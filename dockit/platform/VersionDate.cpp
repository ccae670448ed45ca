#include "dockit/platform/VersionDate.h"

#include "dockit/records/Cp1252.h"
#include "dockit/records/Records.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace dockit::platform {

QString formatVersionDate(const QDateTime &modified)
{
    const QString date = modified.date().toString(u"dd/MM/yyyy");
    if (modified.time() == QTime(0, 0))
        return date;
    return date + u' ' + modified.time().toString(u"HH:mm:ss");
}

QString versionDate()
{
    return formatVersionDate(QFileInfo(QCoreApplication::applicationFilePath()).lastModified());
}

QByteArray versionStamp(const QString &versionDate)
{
    const QByteArray text = toCp1252(versionDate);
    return bound(field(text, 7, 4) + field(text, 4, 2) + field(text, 1, 2), 8);
}

} // namespace dockit::platform
