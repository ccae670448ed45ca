/*
 * Turns a Page into the text dump its header describes and parses such a dump back into a Page.
 * dumpPage writes a header line and one line per item through dumpItem, which formats numbers with
 * fixed and quotes texts with quoteDumpText. readPageDump walks the lines, splits each item line
 * into words with splitItemLine and rebuilds items with readItem and its read helpers. Any line it
 * cannot parse ends the read through malformed, which throws.
 */
#include "dockit/report/PageDump.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/Fonts.h"
#include "dockit/report/PageRenderer.h"

#include <QCryptographicHash>
#include <QList>

#include <cmath>
#include <stdexcept>

namespace dockit::report {

using records::fromCp1252;
using records::toCp1252;
namespace {

constexpr char kHex[] = "0123456789abcdef";

// A number with a fixed count of decimals, rounded once from the value: "-0.0" never shows.
QByteArray fixed(double value, int decimals)
{
    // Rounds once to a whole count of units, then splits it: 12.345 with 1 decimal gives scaled
    // 123, whole 12, fraction 3, "12.3"; -0.04 rounds to 0, so no sign shows and it reads "0.0".
    const double unit = std::pow(10.0, decimals);
    const long long scaled = std::llround(value * unit);
    // Taken in unsigned arithmetic so negating the most negative long long cannot overflow.
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                    : static_cast<unsigned long long>(scaled);
    QByteArray whole = QByteArray::number(magnitude / static_cast<unsigned long long>(unit));
    QByteArray fraction = QByteArray::number(magnitude % static_cast<unsigned long long>(unit));
    // Leading zeros keep the fraction's place: 2.05 with 3 decimals gives scaled 2050, fraction
    // 50, written "050", so "2.050".
    fraction = fraction.rightJustified(decimals, '0');
    return (scaled < 0 ? "-" : "") + whole + (decimals > 0 ? "." + fraction : QByteArray());
}

QByteArray mm(double value)
{
    return fixed(value, 1);
}

// place writes the at= and size= keys readPlace expects; area writes the four numbers readArea
// expects.
QByteArray place(const QRectF &r)
{
    return "at=" + mm(r.left()) + ',' + mm(r.top()) + " size=" + mm(r.width()) + 'x' + mm(r.height());
}

QByteArray area(const QRectF &r)
{
    return mm(r.left()) + ',' + mm(r.top()) + ',' + mm(r.width()) + 'x' + mm(r.height());
}

QByteArray fontOf(const FontSpec &font)
{
    // Family first, then size, then flags: the order readFont takes apart again.
    QByteArray text = font.family.toUtf8() + ' ' + QByteArray::number(font.pointSize);
    if (font.bold)
        text += " bold";
    if (font.italic)
        text += " italic";
    if (font.underline)
        text += " underline";
    return text;
}

const char *alignOf(Align align)
{
    // Left falls through to "left", as does any value outside the enum; readAlign maps unknown
    // words back to Left.
    switch (align) {
    case Align::Left:
        break;
    case Align::Right:
        return "right";
    case Align::Center:
        return "center";
    }
    return "left";
}

QByteArray colourOf(const DrawnItem &box)
{
    if (!box.filled)
        return "none";
    // White is written as a word, any other fill as "#rrggbb" without alpha; readItem turns
    // "white" back into Qt::white and parses the rest.
    if (box.fill == QColor(Qt::white))
        return "white";
    return box.fill.name(QColor::HexRgb).toLatin1();
}

// A picture's pixels, hashed: a changed picture shows in the dump even where its size does not.
QByteArray pictureHash(const QImage &image)
{
    // One format first makes equal pixels hash alike whatever format the image was stored in; each
    // row feeds its width times four bytes.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(pixels.constScanLine(y), qsizetype(pixels.width()) * 4));
    // Only the first eight hex digits, 32 bits of the SHA-1, are kept.
    return hash.result().toHex().left(8);
}

QByteArray dumpItem(const DrawnItem &item)
{
    QByteArray line;
    switch (item.kind) {
    case DrawnItem::Kind::Box:
        line = "box " + item.name.toUtf8() + ' ' + place(item.rectMm) + " outline=" + fixed(item.outlinePx, 1)
            + " fill=" + colourOf(item);
        break;
    case DrawnItem::Kind::Text:
        line = "text " + item.name.toUtf8() + ' ' + place(item.rectMm) + " font=\"" + fontOf(item.font)
            + "\" align=" + alignOf(item.align);
        // Written only when not 1.0, the value readItem assumes when the key is missing.
        if (item.xScale != 1.0)
            line += " scale=" + fixed(item.xScale, 3);
        if (!item.backgroundMm.isEmpty())
            line += " background=" + area(item.backgroundMm);
        line += " ink=" + (item.inkMm.isEmpty() ? QByteArray("none") : area(item.inkMm));
        // Without wrapped lines the text goes inline; a wrapping text writes a count and then each
        // line behind a "    | " prefix, which readPageDump attaches to this item.
        if (item.lines.isEmpty()) {
            line += " text=" + quoteDumpText(item.text);
            break;
        }
        line += " lines=" + QByteArray::number(item.lines.size());
        for (const QByteArray &wrapped : item.lines)
            line += "\n    | " + quoteDumpText(wrapped);
        break;
    case DrawnItem::Kind::Image:
        line = "image " + item.name.toUtf8() + ' ' + place(item.rectMm);
        // A null image writes picture=none and nothing more; readItem then leaves the image empty.
        if (item.image.isNull()) {
            line += " picture=none";
            break;
        }
        // The source becomes code-page-1252 bytes so quoteDumpText can escape it; readItem turns
        // it back with fromCp1252.
        line += " picture=" + quoteDumpText(toCp1252(item.picture)) + " natural=" + QByteArray::number(item.image.width()) + 'x'
            + QByteArray::number(item.image.height()) + "px";
        if (item.stretch)
            line += " stretch";
        // drawn is the part of the picture inside the item's box, what paintPage leaves after
        // clipping an unstretched picture.
        line += " drawn=" + area(pictureRectMm(item).intersected(item.rectMm)) + " sha1=" + pictureHash(item.image);
        break;
    }
    return line;
}

// Reading a dump back.

[[noreturn]] void malformed(int lineNumber, const QByteArray &line, const char *what)
{
    // lineNumber is the 1-based count readPageDump keeps; the raw line ends the message.
    throw std::runtime_error("page dump line " + std::to_string(lineNumber) + ": " + what + ": "
                             + line.toStdString());
}

// The words of an item line: its kind, its name, then key=value pairs and flags; a value may
// be quoted and then holds blanks.
struct ItemLine
{
    QByteArray kind;
    QByteArray name;
    QList<std::pair<QByteArray, QByteArray>> values;
    QList<QByteArray> flags;

    // The first pair with the key wins; a missing key gives an empty array, which callers treat as
    // absent or as a failed number.
    QByteArray value(QByteArrayView key) const
    {
        for (const auto &[k, v] : values) {
            if (k == key)
                return v;
        }
        return {};
    }
};

bool splitItemLine(QByteArrayView line, ItemLine &out)
{
    QList<QByteArray> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i == line.size())
            break;
        const qsizetype start = i;
        bool quoted = false;
        // A word ends at a blank outside quotes; a backslash inside quotes skips the next byte, so
        // an escaped quote does not close the quote.
        while (i < line.size() && (quoted || line[i] != ' ')) {
            if (line[i] == '"')
                quoted = !quoted;
            else if (quoted && line[i] == '\\')
                ++i;
            ++i;
        }
        // An unclosed quote fails the whole line.
        if (quoted)
            return false;
        // An escape at the very end can push i past the end, hence the min.
        words.append(line.sliced(start, std::min(i, line.size()) - start).toByteArray());
    }
    if (words.size() < 2)
        return false;
    out.kind = words[0];
    out.name = words[1];
    for (qsizetype w = 2; w < words.size(); ++w) {
        // Split at the first '=', so a quoted value keeps any later '=' and its quotes; a word
        // without '=', such as "stretch", becomes a flag.
        const qsizetype equals = words[w].indexOf('=');
        if (equals < 0)
            out.flags.append(words[w]);
        else
            out.values.append({words[w].left(equals), words[w].mid(equals + 1)});
    }
    return true;
}

bool readNumbers(QByteArrayView text, QList<double> &numbers)
{
    numbers.clear();
    QByteArray current;
    for (const char c : text) {
        if (c == ',' || c == 'x') {
            numbers.append(0.0);
            bool ok = false;
            numbers.last() = current.toDouble(&ok);
            if (!ok)
                return false;
            current.clear();
        } else {
            current.append(c);
        }
    }
    bool ok = false;
    numbers.append(current.toDouble(&ok));
    return ok;
}

bool readPlace(const ItemLine &line, QRectF &rect)
{
    QList<double> at;
    QList<double> size;
    // Exactly two numbers each for at and size, or the place is rejected.
    if (!readNumbers(line.value("at"), at) || !readNumbers(line.value("size"), size) || at.size() != 2
        || size.size() != 2)
        return false;
    rect = QRectF(at[0], at[1], size[0], size[1]);
    return true;
}

bool readArea(QByteArrayView text, QRectF &rect)
{
    QList<double> n;
    if (!readNumbers(text, n) || n.size() != 4)
        return false;
    rect = QRectF(n[0], n[1], n[2], n[3]);
    return true;
}

bool readFont(QByteArrayView quoted, FontSpec &font)
{
    QByteArray text;
    if (!unquoteDumpText(quoted, text))
        return false;
    QList<QByteArray> words = text.split(' ');
    // Flags are removed wherever they stand; the last word left is the point size, the rest joined
    // again the family: "Courier New 9 bold" gives bold, 9 and "Courier New".
    font.bold = words.removeAll("bold") > 0;
    font.italic = words.removeAll("italic") > 0;
    font.underline = words.removeAll("underline") > 0;
    // A family and a size are both needed.
    if (words.size() < 2)
        return false;
    bool ok = false;
    font.pointSize = words.takeLast().toDouble(&ok);
    font.family = QString::fromUtf8(words.join(' '));
    return ok;
}

Align readAlign(QByteArrayView text)
{
    if (text == "right")
        return Align::Right;
    if (text == "center")
        return Align::Center;
    return Align::Left;
}

DrawnItem readItem(const ItemLine &line, int lineNumber, const QByteArray &raw)
{
    DrawnItem item;
    item.name = QString::fromUtf8(line.name);
    if (!readPlace(line, item.rectMm))
        malformed(lineNumber, raw, "no place");
    if (line.kind == "box") {
        item.kind = DrawnItem::Kind::Box;
        // A missing outline reads as 0.
        item.outlinePx = line.value("outline").toDouble();
        const QByteArray fill = line.value("fill");
        // Only the word "none" clears filled.
        item.filled = fill != "none";
        item.fill = fill == "white" ? QColor(Qt::white) : QColor::fromString(QLatin1StringView(fill));
        return item;
    }
    if (line.kind == "text") {
        item.kind = DrawnItem::Kind::Text;
        if (!readFont(line.value("font"), item.font))
            malformed(lineNumber, raw, "no font");
        item.align = readAlign(line.value("align"));
        item.xScale = line.value("scale").isEmpty() ? 1.0 : line.value("scale").toDouble();
        if (!line.value("background").isEmpty() && !readArea(line.value("background"), item.backgroundMm))
            malformed(lineNumber, raw, "no background");
        // The dump stores neither opaque nor wrap: opaque follows from whether a background was
        // written, and wrap keeps its default.
        item.opaque = !item.backgroundMm.isEmpty();
        // ink=none leaves inkMm empty, as dumpItem writes it for empty ink.
        if (line.value("ink") != "none" && !readArea(line.value("ink"), item.inkMm))
            malformed(lineNumber, raw, "no ink");
        // With lines= the inline text is not read; readPageDump appends the wrapped lines that
        // follow.
        if (line.value("lines").isEmpty() && !unquoteDumpText(line.value("text"), item.text))
            malformed(lineNumber, raw, "no text");
        return item;
    }
    if (line.kind == "image") {
        item.kind = DrawnItem::Kind::Image;
        item.stretch = line.flags.contains("stretch");
        if (line.value("picture") == "none")
            return item;
        QByteArray source;
        if (!unquoteDumpText(line.value("picture"), source))
            malformed(lineNumber, raw, "no picture");
        item.picture = fromCp1252(source);
        // Only resource paths starting ":/" are loaded; any other picture keeps its source and a
        // null image.
        if (item.picture.startsWith(u":/"))
            item.image = QImage(item.picture);
        return item;
    }
    // malformed never returns, so no value is needed after it.
    malformed(lineNumber, raw, "unknown kind");
}

} // namespace

QByteArray quoteDumpText(QByteArrayView cp1252)
{
    QByteArray quoted = "\"";
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash get a backslash; a byte isPrintable rejects becomes \x and two
        // lowercase hex digits, a TAB (9) "\x09"; any other byte is written as its code-page-1252
        // character in UTF-8.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (!isPrintable(c)) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += fromCp1252(QByteArrayView(&c, 1)).toUtf8();
        }
    }
    return quoted + '"';
}

bool unquoteDumpText(QByteArrayView quoted, QByteArray &cp1252)
{
    if (quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"'))
        return false;
    // The inside of the quotes is decoded from UTF-8, and each plain character turned back into
    // its code-page-1252 byte.
    const QString text = QString::fromUtf8(quoted.sliced(1, quoted.size() - 2));
    cp1252.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            cp1252 += toCp1252(QStringView(text).sliced(i, 1));
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        // A backslash not followed by x takes the next character's code as the byte, undoing the
        // escaped quote and backslash.
        if (text[i + 1] != u'x') {
            cp1252 += char(text[++i].unicode());
            continue;
        }
        // \xNN needs the backslash, x and two hex digits at i to i+3; i += 3 and the loop step
        // then move past them, so "\x09" gives byte 9.
        if (i + 4 > text.size())
            return false;
        bool ok = false;
        const int byte = QStringView(text).sliced(i + 2, 2).toInt(&ok, 16);
        if (!ok)
            return false;
        cp1252 += char(byte);
        i += 3;
    }
    return true;
}

QByteArray dumpPage(const Page &page)
{
    // The header line, then each item indented by two blanks; a wrapping text spans several lines.
    QByteArray dump = "page " + QByteArray::number(page.number) + " size=" + mm(page.sizeMm.width()) + 'x'
        + mm(page.sizeMm.height()) + '\n';
    for (const DrawnItem &item : page.items)
        dump += "  " + dumpItem(item) + '\n';
    return dump;
}

Page readPageDump(QByteArrayView dump)
{
    Page page;
    // Lines are counted from 1 for error messages; empty lines, including the one after the final
    // newline, are skipped.
    const QList<QByteArray> lines = dump.toByteArray().split('\n');
    int number = 0;
    for (const QByteArray &raw : lines) {
        ++number;
        if (raw.isEmpty())
            continue;
        // The header is split like an item line, so "page" is its kind and N its name; a later
        // header overrides an earlier one.
        if (raw.startsWith("page ")) {
            ItemLine header;
            QList<double> size;
            if (!splitItemLine(raw, header) || !readNumbers(header.value("size"), size) || size.size() != 2)
                malformed(number, raw, "no page size");
            page.number = header.name.toInt();
            page.sizeMm = QSizeF(size[0], size[1]);
            continue;
        }
        // Tested before item lines because its four blanks also begin like an item's two; mid(6)
        // skips the prefix to the quoted text.
        if (raw.startsWith("    | ")) {
            QByteArray text;
            if (page.items.isEmpty() || !unquoteDumpText(raw.mid(6), text))
                malformed(number, raw, "a wrapped line without its text");
            page.items.last().lines.append(text);
            continue;
        }
        ItemLine line;
        // Anything else must be an item indented by two blanks.
        if (!raw.startsWith("  ") || !splitItemLine(raw, line))
            malformed(number, raw, "not an item");
        page.items.append(readItem(line, number, raw));
    }
    return page;
}

} // namespace dockit::report
