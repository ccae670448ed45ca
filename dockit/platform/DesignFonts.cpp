/*
 * Registers two font substitutions with Qt, so the families the designs name resolve to Liberation
 * fonts.
 */
#include "dockit/platform/DesignFonts.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace dockit::platform {

void substituteDesignFonts()
{
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
    QFont::insertSubstitution(u"Lucida Console"_s, u"Liberation Mono"_s);
}

} // namespace dockit::platform
