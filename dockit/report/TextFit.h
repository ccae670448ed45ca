#pragma once

#include "dockit/report/PageModel.h"

namespace dockit::report {

// How far across the page a text may reach, in millimetres from the paper's left edge.
struct Room
{
    double leftMm = 0.0;
    double rightMm = 0.0;
};

// The room of a text sized to its text: the printable part of the paper, between the
// margins, widened to the text's design box where the design places it in a margin that is
// still paper.
Room roomOnPage(const PageSetup &page, const QRectF &designMm);

// A one-line text. Sized to its text when `sizeToText` (it keeps the edge or the centre of its
// alignment) and otherwise kept in its box; a text that would pass its room, or its box, is
// condensed to fit, never cut.
void fitLine(DrawnItem &item, bool sizeToText, Room room);

// A row of a listing (a text that grows): fitted as a one-line text as long as that condenses
// it to 80 % of its width at the least; a longer row continues on further lines under it, each
// at its natural width within the width the row had, and its box grows down to hold them.
void fitRow(DrawnItem &item, bool sizeToText, Room room);

// A wrapping text keeps its box: it breaks into lines at word boundaries within the box's
// width and is set smaller, down to a legible size, while its lines would not fit the box's
// height; below that size it is condensed as well.
void fitWrapped(DrawnItem &item);

// The box the glyphs of a laid-out text cover on the page, from the leftmost to the rightmost
// ink and from the top of its highest glyph to the bottom of its lowest; the spaces around a
// text are not part of it. Empty for a text without ink.
QRectF inkBoxMm(const DrawnItem &item);

} // namespace dockit::report
