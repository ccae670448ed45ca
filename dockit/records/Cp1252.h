#pragma once

#include <QByteArray>
#include <QString>

namespace dockit::records {

// Host files are Windows code page 1252: one byte is one character and one column.
// Record text stays in these bytes; it becomes Unicode only when it is drawn or shown.
QString fromCp1252(QByteArrayView bytes);

// Literals that are compared with file text are compared in code page 1252.
// A character the code page cannot hold becomes '?'.
QByteArray toCp1252(QStringView text);

} // namespace dockit::records
