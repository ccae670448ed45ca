#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace dockit::records {

// One record line, or one record joined from a line group: code-page-1252 bytes.
using Text = QByteArray;
using LineList = QList<Text>;

// The record lines of a host file ("C:\VESTRAN\calc90.txt"). A carriage return ends a line
// and a line feed right after it belongs to that line end; a lone line feed is data; Ctrl-Z
// ends the file. The end test follows the read, so an empty file is one empty line.
// Throws IoError when the file cannot be opened or read, and when a line is longer than
// kLongestLine: no format of the suite means such a line, and a file whose lines end in a
// line feed alone is one single line.
LineList readLines(QStringView windowsPath);

// The record lines of a host file, each cut to its first `maxLength` characters.
LineList readBoundedLines(QStringView windowsPath, int maxLength);

// The same rules applied to bytes already in memory.
LineList splitRecordLines(QByteArrayView content);

// The first record line; the empty text for an empty file.
Text readFirstLine(QStringView windowsPath);

// One record of a group reader: its lines in order, each cut to 250 characters.
using LineGroup = LineList;

// Every `groupSize` consecutive lines make one record; a final group of fewer lines is
// dropped. A field is read from its own line of the record, so a line the host left short
// empties its own fields and never moves the fields of the lines after it.
QList<LineGroup> groupLines(const LineList &lines, int groupSize);

// Columns start..start+width-1 (1-based), clipped to the text, never trimmed or padded.
Text field(QByteArrayView text, int start, int width);

// Exactly `width` spaces: an empty or shortened field is not blank.
bool isBlank(QByteArrayView fieldText, int width);

// The text cut to at most `maxLength` characters.
Text bound(QByteArrayView text, int maxLength);

bool fileExists(QStringView windowsPath);

// A field compared with a literal exactly, in code page 1252: case counts, lengths must agree.
bool equals(QByteArrayView fieldText, QStringView literal);

constexpr int kGroupLineWidth = 250;
// The longest line a host file may hold.
constexpr qsizetype kLongestLine = 4096;

} // namespace dockit::records
