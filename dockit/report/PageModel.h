#pragma once

#include <QByteArray>
#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace dockit::report {

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
    friend size_t qHash(const FontSpec &font, size_t seed = 0)
    {
        return qHashMulti(seed, font.family, font.pointSize, font.bold, font.italic, font.underline);
    }
};

enum class Align { Left, Right, Center };

inline constexpr double kMmPerInch = 25.4;

// A box outline is given in device pixels of the desk's 300-dpi printers.
inline constexpr double kOutlinePixelMm = kMmPerInch / 300.0;

// The paper, orientation and margins of a report, in millimetres.
struct PageSetup
{
    QString paperName = QStringLiteral("A4");
    QSizeF paperSizeMm{210.0, 297.0}; // portrait width x height
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double topMm = 10.0;
    double bottomMm = 10.0;
    double leftMm = 10.0;
    double rightMm = 10.0;

    QSizeF pageSizeMm() const
    {
        return orientation == QPageLayout::Portrait ? paperSizeMm : paperSizeMm.transposed();
    }

    // The whole sheet for a printer or a PDF writer: the pages are drawn edge to edge, their
    // margins already laid out in them.
    QPageLayout sheetLayout() const
    {
        return QPageLayout(QPageSize(paperSizeMm, QPageSize::Millimeter, paperName), orientation, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    }
};

// One thing drawn on a page, at its place on the page in millimetres, named after the
// template element that drew it.
struct DrawnItem
{
    enum class Kind { Box, Text, Image };

    Kind kind = Kind::Text;
    QString name;
    QRectF rectMm;

    // Box
    double outlinePx = 1.0; // pen width in device pixels
    bool filled = true;
    QColor fill = Qt::white;

    // Text: code-page-1252 bytes, turned into Unicode only when drawn.
    QByteArray text;
    FontSpec font;
    Align align = Align::Left;
    bool opaque = true;
    bool wrap = false;
    // The lines of a wrapping text, top to bottom, one baseline distance apart; a text that
    // does not wrap prints `text` on one line.
    QList<QByteArray> lines;
    // Horizontal scale of the glyphs: below 1 where a text is condensed to fit its room.
    double xScale = 1.0;
    // Where the glyphs are.
    QRectF inkMm;
    // Where an opaque text's white background is drawn, hiding what lies under it: the box of
    // its glyphs, or its whole box over a rule line; empty where it would hide nothing.
    QRectF backgroundMm;

    // Image
    QImage image;
    // Where the picture comes from: its resource path, or what a picture made at run time
    // shows (a barcode and its digits).
    QString picture;
    bool stretch = false;
};

struct Page
{
    int number = 0; // 1-based within its job
    QSizeF sizeMm;
    QList<DrawnItem> items;
};

} // namespace dockit::report
