/*
 * Redraws page dumps as images. readPage parses a page's dump lines and rebuilds barcode pictures
 * from the digits the dump records. drawDumpedPage renders that page. drawDumpedPageMarked renders
 * it as well and outlines the item behind each flagged line, using itemOfLine to map each dump
 * line to an index into the parsed page's items. sideBySide places two images under captions on a
 * grey canvas.
 */
#include "PagePictures.h"

#include "dockit/barcode/Interleaved2of5.h"
#include "dockit/report/PageDump.h"
#include "dockit/report/PageRenderer.h"

#include <QPainter>

namespace dockit::pages {
namespace {

report::Page readPage(const QList<QByteArray> &lines)
{
    report::Page page = report::readPageDump(lines.join('\n'));
    for (report::DrawnItem &item : page.items) {
        // When digitsOfSymbolPicture yields digits, the item's image is replaced by a freshly
        // rendered Interleaved 2 of 5 symbol; other items keep their image.
        if (const auto digits = barcode::digitsOfSymbolPicture(item.picture))
            item.image = barcode::renderInterleaved2of5(*digits);
    }
    return page;
}

// Which item of the page each line of its dump belongs to: -1 for the page line, the item's
// index for its line and the wrapped lines under it.
QList<qsizetype> itemOfLine(const QList<QByteArray> &lines)
{
    QList<qsizetype> items;
    qsizetype item = -1;
    for (const QByteArray &line : lines) {
        // A two-space indent starts the next item, while "    | " continues the one above. "page",
        // "  text", "    | a", "  box" map to -1, 0, 0, 1. These indices go to page.items.at, so
        // they must count items in the order the page was parsed.
        if (line.startsWith("  ") && !line.startsWith("    | "))
            ++item;
        items.append(line.startsWith("page ") ? -1 : item);
    }
    return items;
}

QRectF markedArea(const report::DrawnItem &item)
{
    QRectF area = item.rectMm;
    // Joining the ink keeps glyphs that run past the item's rectangle inside the mark; an empty
    // ink rectangle leaves just the rectangle.
    if (!item.inkMm.isEmpty())
        area = area.united(item.inkMm);
    return area;
}

} // namespace

QImage drawDumpedPage(const QList<QByteArray> &lines, double dpi)
{
    return report::renderPageImage(readPage(lines), dpi);
}

QImage drawDumpedPageMarked(const QList<QByteArray> &lines, const QList<bool> &changed, const QColor &colour,
                            double dpi)
{
    const report::Page page = readPage(lines);
    QImage image = report::renderPageImage(page, dpi);
    const QList<qsizetype> items = itemOfLine(lines);
    // Millimetres times dpi / kMmPerInch give pixels on the rendered image.
    const double pxPerMm = dpi / report::kMmPerInch;
    QPainter painter(&image);
    QPen pen(colour);
    // The pen is at least 2 px wide; at 200 dpi it is 4 px.
    pen.setWidthF(std::max(2.0, dpi / 50.0));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Stops at the shorter of the two lists, so extra flags are ignored.
    for (qsizetype i = 0; i < lines.size() && i < changed.size(); ++i) {
        if (!changed[i])
            continue;
        // A changed page line, such as a different size, frames the whole image, inset so the pen
        // stays on it.
        if (items[i] < 0) {
            painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
            continue;
        }
        const QRectF mm = markedArea(page.items.at(items[i]));
        const QRectF px(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm);
        // The 3 px margin keeps the frame off the item's own edges.
        painter.drawRect(px.adjusted(-3, -3, 3, 3));
    }
    return image;
}

QImage sideBySide(const QImage &left, const QString &leftCaption, const QImage &right, const QString &rightCaption)
{
    constexpr int kGap = 24;
    constexpr int kCaption = 36;
    // Gaps sit left, between and right, with a caption row plus gaps above and below. Two 850 by
    // 1100 images give 1772 by 1184.
    const QSize size(left.width() + right.width() + 3 * kGap,
                     std::max(left.height(), right.height()) + kCaption + 2 * kGap);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&picture);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kGap, kGap, left.width(), kCaption), Qt::AlignLeft | Qt::AlignVCenter, leftCaption);
    painter.drawText(QRect(2 * kGap + left.width(), kGap, right.width(), kCaption), Qt::AlignLeft | Qt::AlignVCenter,
                     rightCaption);
    // A null image leaves its area grey but keeps its caption. Its width is 0, so the right image
    // moves against the left gap.
    if (!left.isNull())
        painter.drawImage(kGap, kGap + kCaption, left);
    if (!right.isNull())
        painter.drawImage(2 * kGap + left.width(), kGap + kCaption, right);
    return picture;
}

} // namespace dockit::pages
