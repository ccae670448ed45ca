#pragma once

#include "dockit/report/PageModel.h"

#include <QFont>

namespace dockit::report {

// The Qt font of a template font. Hinting is off so that text widths scale with the
// resolution: the width measured for a page is the width printed on every device.
QFont toQFont(const FontSpec &face);

// The printed width of a code-page-1252 text in millimetres. Measured once per font and text
// for the whole program: labels repeat on every page.
double textWidthMm(const FontSpec &face, QByteArrayView text);

// The distance from one line of text to the next.
double lineHeightMm(const FontSpec &face);

// The size of a text wrapped at word boundaries within `widthMm`; wider than `widthMm` only
// when a single word is.
QSizeF wrappedTextSizeMm(const FontSpec &face, QByteArrayView text, double widthMm);

} // namespace dockit::report
