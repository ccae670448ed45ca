#pragma once

#include <QString>

namespace dockit::records {

// Drive C: of the host's paths ("C:\VESTRAN\PARAM01.txt") is the folder named by
// DOCKIT_DRIVE_C, "/" when it is not set. Each directory and file name is matched without
// regard to letter case, as on the host's file system; a name with no match is kept as
// written, so opening it fails as a missing file.
QString hostPath(QStringView windowsPath);

} // namespace dockit::records
