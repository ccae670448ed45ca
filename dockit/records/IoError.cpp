#include "dockit/records/IoError.h"

namespace dockit::records {

IoError IoError::fileNotFound() { return IoError(QStringLiteral("File not found")); }
IoError IoError::accessDenied() { return IoError(QStringLiteral("File access denied")); }
IoError IoError::readError() { return IoError(QStringLiteral("Disk read error")); }

} // namespace dockit::records
