/*
 * Picks the sorting locale and replaces the C locale with Portuguese (Brazil).
 */
#include "dockit/platform/DeskLocale.h"

namespace dockit::platform {

QLocale deskLocale()
{
    const QLocale user;
    if (user.language() == QLocale::C)
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return user;
}

} // namespace dockit::platform
