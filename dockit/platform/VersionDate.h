#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dockit::platform {

// The date and time of last modification of the running program's own file, as the desk's
// Brazilian settings show it: "25/11/2015 10:30:00"; at exactly midnight the time is left out.
QString versionDate();
QString formatVersionDate(const QDateTime &modified);

// Columns 7-10, 4-5 and 1-2 of the version date joined, at most 8 characters:
// "25/11/2015 10:30:00" gives "20151125".
QByteArray versionStamp(const QString &versionDate);

} // namespace dockit::platform
