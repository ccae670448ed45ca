#pragma once

#include <QLocale>

namespace dockit::platform {

// The locale names are ordered by: the user's, or Portuguese (Brazil) where nobody chose one
// (the C or POSIX locale, a fresh machine's default), so that "Álvaro" sorts beside "Alice"
// and not after "Z".
QLocale deskLocale();

} // namespace dockit::platform
