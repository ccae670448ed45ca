#include "dockit/report/PageRenderer.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/Fonts.h"

#include <QPaintDevice>
#include <QPainter>

namespace dockit::report {
namespace {

constexpr double kMmPerInch = 25.4;
// A box outline is given in device pixels of the desk's 300-dpi printers.
constexpr double kOutlinePixelMm = kMmPerInch / 300.0;
// A picture that is not stretched prints at the 96 dpi it was drawn for.
constexpr double kPictureDpi = 96.0;

Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A stretched one-bit picture (a barcode) is drawn as black rectangles, one for each run of
// black pixels over rows that are alike: its edges stay sharp at every resolution, on
// paper, in the PDF and when a bank's scanner reads a rasterised page.
void paintOneBitPicture(QPainter &painter, const QImage &picture, const QRectF &target)
{
    const double sx = target.width() / picture.width();
    const double sy = target.height() / picture.height();
    const QRgb black = qRgb(0, 0, 0);
    const auto isBlack = [&](int x, int y) { return picture.pixel(x, y) == (black | 0xff000000); };
    painter.fillRect(target, Qt::white);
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
            painter.fillRect(QRectF(target.left() + x * sx, target.top() + top * sy, (end - x) * sx,
                                    (bottom - top) * sy),
                             Qt::black);
            x = end;
        }
        top = bottom;
    }
}

} // namespace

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
            if (item.opaque)
                painter.fillRect(rect, Qt::white);
            painter.setPen(Qt::black);
            painter.setFont(toQFont(item.font));
            int flags = int(toQt(item.align)) | Qt::AlignTop;
            flags |= Qt::TextDontClip;
            if (item.wrap)
                flags |= Qt::TextWordWrap;
            painter.drawText(rect, flags, fromCp1252(item.text));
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
                const QSizeF natural(item.image.width() * kMmPerInch / kPictureDpi * pxPerMm,
                                     item.image.height() * kMmPerInch / kPictureDpi * pxPerMm);
                painter.save();
                painter.setClipRect(rect);
                painter.drawImage(QRectF(rect.topLeft(), natural), item.image);
                painter.restore();
            }
            break;
        }
        }
    }
    painter.restore();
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
