#pragma once

#include <QDateTime>
#include <QString>

namespace dockit::platform {

// The date and time of last modification of the running program's own file, as the desk's
// Brazilian settings show it: "25/11/2015 10:30:00"; at exactly midnight the time is left out.
QString versionDate();
QString formatVersionDate(const QDateTime &modified);

} // namespace dockit::platform
