#include "dockit/report/TextFit.h"

#include "dockit/report/Fonts.h"

#include <algorithm>

namespace dockit::report {
namespace {

// Smaller type than this is no longer read on a printed form: a text that still does not
// fit is condensed instead.
constexpr double kSmallestPointSize = 4.0;
constexpr double kPointSizeStep = 0.25;
constexpr double kScaleStep = 0.02;
constexpr double kSmallestScale = 0.1;
// A row condensed further is hard to read: it continues on further lines instead.
constexpr double kLeastRowScale = 0.8;
// Measuring is done in floating point: a line that fits within this is taken as fitting.
constexpr double kSlackMm = 1e-6;

double lineStart(const DrawnItem &item, double advanceMm)
{
    switch (item.align) {
    case Align::Left:
        break;
    case Align::Right:
        return item.rectMm.right() - advanceMm;
    case Align::Center:
        return item.rectMm.center().x() - advanceMm / 2.0;
    }
    return item.rectMm.left();
}

double widestLineMm(const FontSpec &font, const QList<QByteArray> &lines)
{
    double widest = 0.0;
    for (const QByteArray &line : lines)
        widest = std::max(widest, textWidthMm(font, line));
    return widest;
}

// The height that `count` lines take: the first line's ascent and descent, and one line
// spacing for each further line.
double heightOfLines(const FontSpec &font, qsizetype count)
{
    const LineMetricsMm metrics = lineMetricsMm(font);
    return metrics.ascent + metrics.descent + double(std::max<qsizetype>(count, 1) - 1) * metrics.lineSpacing;
}

} // namespace

Room roomOnPage(const PageSetup &page, const QRectF &designMm)
{
    const double paperWidth = page.pageSizeMm().width();
    Room room{page.leftMm, paperWidth - page.rightMm};
    if (designMm.left() >= 0.0)
        room.leftMm = std::min(room.leftMm, designMm.left());
    if (designMm.right() <= paperWidth)
        room.rightMm = std::max(room.rightMm, designMm.right());
    return room;
}

void fitLine(DrawnItem &item, bool sizeToText, Room room)
{
    QRectF &r = item.rectMm;
    const double natural = textWidthMm(item.font, item.text);
    // Only ink counts: blanks at either end take room but print nothing, so a row padded with
    // blanks to its width, or an amount right-justified with blanks before it, is never
    // condensed for them.
    const QRectF ink = inkRectMm(item.font, item.text);
    // The text stands at its anchor (its left edge, right edge or centre); its ink reaches so
    // far before and after the anchor at its natural width.
    double anchor = r.left();
    double share = 0.0; // of the text's width that lies before the anchor
    switch (item.align) {
    case Align::Left:
        break;
    case Align::Right:
        anchor = r.right();
        share = 1.0;
        break;
    case Align::Center:
        anchor = r.center().x();
        share = 0.5;
        break;
    }
    const double inkBefore = ink.isEmpty() ? 0.0 : share * natural - ink.left();
    const double inkAfter = ink.isEmpty() ? 0.0 : ink.right() - share * natural;
    const double roomLeft = sizeToText ? room.leftMm : r.left();
    const double roomRight = sizeToText ? room.rightMm : r.right();
    // A text whose anchor lies outside its room is not the text's to fit: the page leaves it out.
    double scale = 1.0;
    if (inkBefore > 0.0 && anchor - inkBefore < roomLeft - kSlackMm && anchor > roomLeft)
        scale = std::min(scale, (anchor - roomLeft) / inkBefore);
    if (inkAfter > 0.0 && anchor + inkAfter > roomRight + kSlackMm && anchor < roomRight)
        scale = std::min(scale, (roomRight - anchor) / inkAfter);
    item.xScale = scale;
    if (sizeToText) {
        const double width = natural * item.xScale;
        r.setLeft(lineStart(item, width));
        r.setWidth(width);
    }
    item.lines.clear();
    item.inkMm = inkBoxMm(item);
}

void fitRow(DrawnItem &item, bool sizeToText, Room room)
{
    const QRectF design = item.rectMm;
    fitLine(item, sizeToText, room);
    if (item.xScale >= kLeastRowScale)
        return;
    double width = design.width();
    if (sizeToText) {
        switch (item.align) {
        case Align::Left:
            width = room.rightMm - design.left();
            break;
        case Align::Right:
            width = design.right() - room.leftMm;
            break;
        case Align::Center:
            width = 2.0 * std::min(design.center().x() - room.leftMm, room.rightMm - design.center().x());
            break;
        }
    }
    item.xScale = 1.0;
    item.lines = wrapLines(item.font, item.text, width, true);
    QRectF &r = item.rectMm;
    r = QRectF(design.topLeft(), QSizeF(width, std::max(design.height(), heightOfLines(item.font, item.lines.size()))));
    if (sizeToText && item.align == Align::Right)
        r.moveRight(design.right());
    else if (sizeToText && item.align == Align::Center)
        r.moveLeft(design.center().x() - width / 2.0);
    item.inkMm = inkBoxMm(item);
    // An accent over a capital of the first line may rise above the line: the box holds it.
    r = r.united(item.inkMm);
}

void fitWrapped(DrawnItem &item)
{
    const QRectF &r = item.rectMm;
    const double smallest = std::min(item.font.pointSize, kSmallestPointSize);
    FontSpec font = item.font;
    QList<QByteArray> lines = wrapLines(font, item.text, r.width());
    const auto fits = [&] {
        return heightOfLines(font, lines.size()) <= r.height() + kSlackMm
            && widestLineMm(font, lines) <= r.width() + kSlackMm;
    };
    while (!fits() && font.pointSize > smallest) {
        font.pointSize = std::max(smallest, font.pointSize - kPointSizeStep);
        lines = wrapLines(font, item.text, r.width());
    }
    // At the smallest size the text is condensed until its lines fit the box's height; a
    // box lower than one line holds the whole text on one line.
    double scale = 1.0;
    while (lines.size() > 1 && heightOfLines(font, lines.size()) > r.height() + kSlackMm
           && scale > kSmallestScale) {
        scale = std::max(kSmallestScale, scale - kScaleStep);
        lines = wrapLines(font, item.text, r.width() / scale);
    }
    const double widest = widestLineMm(font, lines);
    if (widest * scale > r.width() + kSlackMm && widest > 0.0)
        scale = r.width() / widest;
    item.font = font;
    item.lines = std::move(lines);
    item.xScale = scale;
    item.inkMm = inkBoxMm(item);
}

QRectF inkBoxMm(const DrawnItem &item)
{
    const QList<QByteArray> lines = item.lines.isEmpty() ? QList<QByteArray>{item.text} : item.lines;
    const double spacing = lineMetricsMm(item.font).lineSpacing;
    QRectF box;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF ink = inkRectMm(item.font, lines[i]);
        if (ink.isEmpty())
            continue;
        const double advance = textWidthMm(item.font, lines[i]) * item.xScale;
        const double start = lineStart(item, advance);
        const double top = item.rectMm.top() + double(i) * spacing;
        box = box.united(QRectF(start + ink.left() * item.xScale, top + ink.top(), ink.width() * item.xScale, ink.height()));
    }
    return box;
}

} // namespace dockit::report
