#pragma once

namespace dockit::platform {

// Loads Qt's own Brazilian Portuguese texts (file dialogs, print dialog, standard buttons),
// installed by Debian's qt6-translations-l10n. Returns false when they are not installed:
// Qt's dialogs then speak English, and nothing else changes.
bool installQtTranslations();

} // namespace dockit::platform
