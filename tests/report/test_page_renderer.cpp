// What the page renderer puts on paper where the page model alone does not say it all.
#include "dockit/report/Fonts.h"
#include "dockit/report/PageRenderer.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace dockit::report;

namespace {

// The box the red pixels of a rendered page cover.
QRect redArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

DrawnItem picture(const QRectF &boxMm, bool stretch)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Image;
    item.name = QStringLiteral("QRImage1");
    item.rectMm = boxMm;
    item.image = QImage(50, 58, QImage::Format_RGB32);
    item.image.fill(Qt::red);
    item.stretch = stretch;
    return item;
}

// At 96 dpi a picture's pixel is a pixel of the page: a picture keeps its 50 x 58 pixels from
// its box's top-left corner and is clipped where its box is smaller; only a stretched picture
// (the barcode) fills its box.
TEST(PageRenderer, APictureKeepsItsShapeUnlessItIsStretched)
{
    struct Case
    {
        const char *name;
        QRectF boxMm;
        bool stretch;
        QRect painted;
    };
    const double mmPerPx = kMmPerInch / 96.0;
    const Case cases[] = {
        {"box larger than the picture", QRectF(10 * mmPerPx, 20 * mmPerPx, 80 * mmPerPx, 90 * mmPerPx), false,
         QRect(10, 20, 50, 58)},
        {"box smaller than the picture", QRectF(10 * mmPerPx, 20 * mmPerPx, 30 * mmPerPx, 40 * mmPerPx), false,
         QRect(10, 20, 30, 40)},
        {"stretched to its box", QRectF(10 * mmPerPx, 20 * mmPerPx, 120 * mmPerPx, 30 * mmPerPx), true,
         QRect(10, 20, 120, 30)},
    };
    for (const Case &c : cases) {
        Page page;
        page.sizeMm = QSizeF(200 * mmPerPx, 200 * mmPerPx);
        page.items.append(picture(c.boxMm, c.stretch));
        EXPECT_EQ(redArea(renderPageImage(page, 96.0)), c.painted) << c.name;
        const QRectF drawn = pictureRectMm(page.items[0]).intersected(c.boxMm);
        EXPECT_EQ(QRectF(drawn.topLeft() / mmPerPx, drawn.size() / mmPerPx).toRect(), c.painted)
            << c.name << ": the page's dump says where the picture is drawn";
    }
}

} // namespace

// One byte is one column: a TAB or another control character in a host's row is a blank one
// column wide, never expanded to a tab stop, so the columns after it stay under their headings.
TEST(PageRenderer, AControlCharacterIsOneColumnWide)
{
    const FontSpec courier{QStringLiteral("Courier New"), 10.0, true};
    for (const char control : {'\t', '\x01', '\x7f'}) {
        const QByteArray row = QByteArray("  03  ") + control + "13/03/2016       1.234,03";
        const QByteArray blank = QByteArray("  03   13/03/2016       1.234,03");
        EXPECT_DOUBLE_EQ(textWidthMm(courier, row), textWidthMm(courier, blank)) << int(control);
        EXPECT_EQ(inkRectMm(courier, row), inkRectMm(courier, blank)) << int(control);
    }
}
