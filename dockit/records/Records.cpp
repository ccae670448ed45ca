/*
 * Reads host files as record lines: readContent loads the bytes, refuseLongLines rejects any line
 * over kLongestLine, and splitRecordLines cuts the rest at carriage returns up to the first
 * Ctrl-Z; the other functions take fixed-column fields from those lines, group them into records
 * and compare them in code page 1252.
 */
#include "dockit/records/Records.h"

#include "dockit/records/Cp1252.h"
#include "dockit/records/DriveC.h"
#include "dockit/records/IoError.h"

#include <QFile>
#include <QFileInfo>

namespace dockit::records {
namespace {

constexpr char kCtrlZ = 26;

QByteArray readContent(QStringView windowsPath)
{
    const QFileInfo info(hostPath(windowsPath));
    if (!info.exists())
        throw IoError::fileNotFound();
    // A folder, a pipe or a device where a file is expected is refused before it is
    // opened: opening a pipe would wait for a writer that never comes.
    if (!info.isFile())
        throw IoError::notAFile(info.filePath(), info.isDir());
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw file.error() == QFileDevice::OpenError && !info.isReadable() ? IoError::accessDenied(info.filePath())
                                                                           : IoError::fileNotFound();
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError::readError(info.filePath());
    return content;
}

} // namespace

LineList splitRecordLines(QByteArrayView content)
{
    const qsizetype ctrlZ = content.indexOf(kCtrlZ);
    const qsizetype end = ctrlZ < 0 ? content.size() : ctrlZ;
    LineList lines;
    lines.reserve(content.first(end).count('\r') + 1);
    qsizetype pos = 0;
    // The first line is appended before the end test, so empty content, or content starting with
    // Ctrl-Z, gives one empty line.
    do {
        qsizetype cr = content.indexOf('\r', pos);
        if (cr < 0 || cr > end)
            cr = end;
        lines.append(content.sliced(pos, cr - pos).toByteArray());
        pos = cr + 1;
        // A line feed right after the CR is taken with it. Example: "AB\r\nC" gives "AB" then "C";
        // "AB\r" leaves pos 3 equal to end, so no empty line follows.
        if (pos < end && content[pos] == '\n')
            ++pos;
    } while (pos < end);
    return lines;
}

namespace {

// Refuses a file with a line longer than any the host writes, before it is cut into lines.
void refuseLongLines(QByteArrayView content, QStringView windowsPath)
{
    const qsizetype ctrlZ = content.indexOf(kCtrlZ);
    const qsizetype end = ctrlZ < 0 ? content.size() : ctrlZ;
    qsizetype pos = 0;
    // number == 1 lets an empty file still check its one line; the scan steps as splitRecordLines
    // does, so the numbers match its lines.
    for (qsizetype number = 1; pos < end || number == 1; ++number) {
        qsizetype cr = content.indexOf('\r', pos);
        if (cr < 0 || cr > end)
            cr = end;
        if (cr - pos > kLongestLine)
            throw IoError::lineTooLong(QFileInfo(hostPath(windowsPath)).filePath(), number, cr - pos);
        pos = cr + 1;
        if (pos < end && content[pos] == '\n')
            ++pos;
    }
}

} // namespace

LineList readLines(QStringView windowsPath)
{
    const QByteArray content = readContent(windowsPath);
    refuseLongLines(content, windowsPath);
    return splitRecordLines(content);
}

Text readFirstLine(QStringView windowsPath)
{
    // readLines always returns at least one line, so constFirst has an element.
    return readLines(windowsPath).constFirst();
}

QList<LineGroup> groupLines(const LineList &lines, int groupSize)
{
    QList<LineGroup> records;
    if (groupSize <= 0)
        return records;
    records.reserve(lines.size() / groupSize);
    for (qsizetype first = 0; first + groupSize <= lines.size(); first += groupSize) {
        LineGroup record;
        record.reserve(groupSize);
        for (int i = 0; i < groupSize; ++i)
            record.append(bound(lines[first + i], kGroupLineWidth));
        records.append(std::move(record));
    }
    return records;
}

Text field(QByteArrayView text, int start, int width)
{
    if (start < 1 || width <= 0 || start > text.size())
        return {};
    // Example: text "ABCDE", start 4, width 5 gives "DE": the width is cut to the 2 bytes left.
    return text.sliced(start - 1, std::min<qsizetype>(width, text.size() - (start - 1))).toByteArray();
}

bool isBlank(QByteArrayView fieldText, int width)
{
    if (fieldText.size() != width)
        return false;
    for (const char c : fieldText) {
        if (c != ' ')
            return false;
    }
    return true;
}

Text bound(QByteArrayView text, int maxLength)
{
    // A negative maxLength counts as 0 and yields empty text.
    return text.first(std::min<qsizetype>(text.size(), std::max(maxLength, 0))).toByteArray();
}

LineList readBoundedLines(QStringView windowsPath, int maxLength)
{
    LineList lines = readLines(windowsPath);
    for (Text &line : lines)
        line = bound(line, maxLength);
    return lines;
}

bool fileExists(QStringView windowsPath)
{
    return QFileInfo(hostPath(windowsPath)).isFile();
}

bool equals(QByteArrayView fieldText, QStringView literal)
{
    return fieldText == toCp1252(literal);
}

} // namespace dockit::records
