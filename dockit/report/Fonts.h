#pragma once

#include "dockit/report/PageModel.h"

#include <QFont>
#include <QList>

namespace dockit::report {

// The Qt font of a template font. Hinting is off so that text widths scale with the
// resolution: the width measured for a page is the width printed on every device.
QFont toQFont(const FontSpec &face);

// Whether a code-page-1252 byte is a printable character: not a control character and not
// one of the five bytes the code page leaves undefined.
bool isPrintable(char byte);

// A code-page-1252 text as it is drawn: one character for each byte, where a byte that is no
// printable character (a TAB, any other control character, a byte the code page leaves
// undefined) is a blank one column wide; no TAB is expanded.
QString drawnText(QByteArrayView cp1252);

// The printed width of a code-page-1252 text in millimetres. Measured once per font and text
// until forgetMeasures(): labels repeat on every page.
double textWidthMm(const FontSpec &face, QByteArrayView text);

// Forgets the widths and ink boxes measured so far, once the runs that needed them are over,
// so that what a run keeps does not depend on the runs before it.
void forgetMeasures();

// The vertical measures of a line of text in a font, in millimetres.
struct LineMetricsMm
{
    double ascent = 0.0;      // from the top of the line to its baseline
    double descent = 0.0;     // from the baseline to the bottom of the line
    double lineSpacing = 0.0; // from one baseline to the next
};
LineMetricsMm lineMetricsMm(const FontSpec &face);

// The box the glyphs of a one-line text cover, in millimetres from the start of the line at
// the top of its line box. Empty for a text of spaces. Measured once per font and text, too.
QRectF inkRectMm(const FontSpec &face, QByteArrayView text);

// A text broken into lines at word boundaries within `widthMm`, without the spaces at the
// breaks. A single word wider than `widthMm` makes a line of its own, unless `breakWords`:
// then it is broken where the width ends.
QList<QByteArray> wrapLines(const FontSpec &face, QByteArrayView text, double widthMm, bool breakWords = false);

} // namespace dockit::report
