#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace dockit::barcode {

// Interleaved 2 of 5 (ISO/IEC 16390) as printed on the payment documents.
// Digits go in pairs: the first digit of a pair is drawn in the bars, the second in the
// spaces between them. Narrow elements are 1 module wide, wide ones 3. The symbol has a
// start pattern (narrow bar, space, bar, space) and a stop pattern (wide bar, narrow space,
// narrow bar), and no quiet zone: 44 digits make 4 + 22 * 18 + 5 = 405 modules.
//
// Every function refuses anything but a non-empty, even count of ASCII digits '0'-'9':
// a document must never carry a barcode that does not say exactly what its text says.

// The symbol as module colours, left to right; true = bar.
std::optional<std::vector<bool>> tryEncodeInterleaved2of5(QByteArrayView digits);

// The symbol as one letter per element, 'n' narrow or 'w' wide; elements alternate bar,
// space, bar, ... starting with the first bar of the start pattern ("nnnn" ... "wnn").
std::optional<QByteArray> tryWidthPattern(QByteArrayView digits);

// One pixel column per module, heightPx rows, bars black on white. Format_Mono with the
// colour table {black, white} in that order, so a PDF writer keeps it at one bit per pixel.
// A null image when the digits do not encode or heightPx is not positive.
QImage renderInterleaved2of5(QByteArrayView digits, int heightPx = 70);

// How a page names the picture of a symbol ("i2of5 " and its digits), and the digits back
// from such a name (nothing for any other name).
QString symbolPictureName(QByteArrayView digits);
std::optional<QByteArray> digitsOfSymbolPicture(QStringView name);

} // namespace dockit::barcode
