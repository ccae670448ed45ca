#include "dockit/report/PageRenderer.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/Fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <limits>

namespace dockit::report {

namespace {

// A picture that is not stretched prints at the 96 dpi it was drawn for.
constexpr double kPictureDpi = 96.0;

// A stretched one-bit picture (a barcode) is drawn as black rectangles, one for each run of
// black pixels over rows that are alike: its edges stay sharp at every resolution, on
// paper, in the PDF and when a bank's scanner reads a rasterised page.
void paintOneBitPicture(QPainter &painter, const QImage &picture, const QRectF &target)
{
    const double sx = target.width() / picture.width();
    const double sy = target.height() / picture.height();
    const QRgb black = qRgb(0, 0, 0);
    const auto isBlack = [&](int x, int y) { return picture.pixel(x, y) == black; };
    painter.fillRect(target, Qt::white);
    QList<QRectF> bars;
    const qsizetype rowBytes = (picture.width() + 7) / 8;
    for (int top = 0; top < picture.height();) {
        int bottom = top + 1;
        while (bottom < picture.height()
               && std::equal(picture.constScanLine(top), picture.constScanLine(top) + rowBytes,
                             picture.constScanLine(bottom)))
            ++bottom;
        for (int x = 0; x < picture.width();) {
            if (!isBlack(x, top)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < picture.width() && isBlack(end, top))
                ++end;
            bars.append(QRectF(target.left() + x * sx, target.top() + top * sy, (end - x) * sx, (bottom - top) * sy));
            x = end;
        }
        top = bottom;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(bars.constData(), int(bars.size()));
    painter.restore();
}

// A line of text laid out once for a font, a text and a resolution, and drawn as its glyph
// runs on every page it appears on: most labels read the same page after page, so the
// shaping and the line layout are done once per job instead of once per page.
struct ShapedText
{
    QList<QGlyphRun> runs;
    double widthPx = 0.0;
};

struct ShapeKey
{
    FontSpec font;
    QByteArray text;
    int dpi;
    friend bool operator==(const ShapeKey &, const ShapeKey &) = default;
};

size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.dpi);
}

constexpr qsizetype kShapeCacheLimit = 4096;

QHash<ShapeKey, ShapedText> g_shaped;

const ShapedText &shaped(const FontSpec &font, const QByteArray &text, QPaintDevice *device)
{
    ShapeKey key{font, text, device->logicalDpiY()};
    const auto found = g_shaped.constFind(key);
    if (found != g_shaped.constEnd())
        return *found;
    QTextLayout layout(drawnText(text), toQFont(font), device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 4.0);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedText result{layout.glyphRuns(), line.naturalTextWidth()};
    // Row texts of a long listing seldom repeat: the cache is bounded, not kept whole.
    if (g_shaped.size() >= kShapeCacheLimit)
        g_shaped.clear();
    return *g_shaped.insert(std::move(key), std::move(result));
}

// One line of a text at `top`, placed in the item's box by its alignment and condensed by
// its horizontal scale.
void paintLine(QPainter &painter, const DrawnItem &item, const QByteArray &line, const QRectF &rect, double top)
{
    if (line.isEmpty())
        return;
    const ShapedText &text = shaped(item.font, line, painter.device());
    const double width = text.widthPx * item.xScale;
    QPointF origin(rect.left(), top);
    if (item.align == Align::Right)
        origin.rx() += rect.width() - width;
    else if (item.align == Align::Center)
        origin.rx() += (rect.width() - width) / 2.0;
    if (item.xScale == 1.0) {
        for (const QGlyphRun &run : text.runs)
            painter.drawGlyphRun(origin, run);
        return;
    }
    painter.save();
    painter.translate(origin);
    painter.scale(item.xScale, 1.0);
    for (const QGlyphRun &run : text.runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}

} // namespace

QRectF pictureRectMm(const DrawnItem &item)
{
    if (item.stretch)
        return item.rectMm;
    return QRectF(item.rectMm.topLeft(), QSizeF(item.image.width() * kMmPerInch / kPictureDpi,
                                                item.image.height() * kMmPerInch / kPictureDpi));
}

void paintPage(QPainter &painter, const Page &page)
{
    // From here on millimetres of the page model become pixels of the device.
    const double pxPerMm = painter.device()->logicalDpiX() / kMmPerInch;
    const auto toDevice = [pxPerMm](const QRectF &mm) {
        return QRectF(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);

    for (const DrawnItem &item : page.items) {
        const QRectF rect = toDevice(item.rectMm);
        switch (item.kind) {
        case DrawnItem::Kind::Box: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, item.outlinePx * kOutlinePixelMm * pxPerMm));
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(item.filled ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(rect);
            break;
        }
        case DrawnItem::Kind::Text: {
            if (!item.backgroundMm.isEmpty())
                painter.fillRect(toDevice(item.backgroundMm), Qt::white);
            painter.setPen(Qt::black);
            if (item.lines.isEmpty()) {
                paintLine(painter, item, item.text, rect, rect.top());
                break;
            }
            const double spacing = lineMetricsMm(item.font).lineSpacing * pxPerMm;
            for (qsizetype i = 0; i < item.lines.size(); ++i)
                paintLine(painter, item, item.lines[i], rect, rect.top() + double(i) * spacing);
            break;
        }
        case DrawnItem::Kind::Image: {
            if (item.image.isNull())
                break;
            if (item.stretch && item.image.depth() == 1) {
                paintOneBitPicture(painter, item.image, rect);
            } else if (item.stretch) {
                painter.drawImage(rect, item.image);
            } else {
                painter.save();
                painter.setClipRect(rect);
                painter.drawImage(toDevice(pictureRectMm(item)), item.image);
                painter.restore();
            }
            break;
        }
        }
    }
    painter.restore();
}

void forgetShapedTexts()
{
    g_shaped = {};
}

QImage renderPageImage(const Page &page, double dpi)
{
    const double pxPerMm = dpi / kMmPerInch;
    QImage image(qRound(page.sizeMm.width() * pxPerMm), qRound(page.sizeMm.height() * pxPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterY(qRound(dpi / kMmPerInch * 1000.0));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page);
    return image;
}

} // namespace dockit::report
