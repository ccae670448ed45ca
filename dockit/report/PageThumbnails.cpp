/*
 * Serves the preview's side panel a list model of page numbers and small page pictures. The pages
 * come from a list owned elsewhere that only grows at its end. The row count trails that list
 * until pagesAdded() announces the new rows, so views only see rows they were told of. Pictures
 * are drawn on demand through renderPageImage and kept in a cache keyed by row. A change of screen
 * pixel ratio drops every kept picture and asks views to fetch them again.
 */
#include "dockit/report/PageThumbnails.h"

#include "dockit/report/PageRenderer.h"

#include <QPainter>

namespace dockit::report {
namespace {

// Each picture is inserted with the default cost of one, so this is a count of kept pictures, not
// a size in bytes.
constexpr int kKeptPictures = 400;

} // namespace

PageThumbnails::PageThumbnails(const QList<Page> &pages, QSize boxSize, QObject *parent)
    : QAbstractListModel(parent), m_pages(pages), m_box(boxSize)
{
    m_pictures.setMaxCost(kKeptPictures);
}

void PageThumbnails::pagesAdded()
{
    const int rows = int(m_pages.size());
    // Rows only ever grow; when the list has not passed the rows already shown there is nothing to
    // announce.
    if (rows <= m_rows)
        return;
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

void PageThumbnails::setDevicePixelRatio(double ratio)
{
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    // Pictures drawn for the old ratio would have the wrong pixel count, so all are dropped and
    // every row's decoration is requested again.
    m_pictures.clear();
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1), {Qt::DecorationRole});
}

int PageThumbnails::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant PageThumbnails::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole:
        return picture(index.row());
    case Qt::SizeHintRole:
        // The thumbnail box grown by 8 by 24 pixels, leaving room around the picture and for the
        // number text.
        return m_box + QSize(8, 24);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QPixmap PageThumbnails::picture(int row) const
{
    if (const QPixmap *kept = m_pictures.object(row))
        return *kept;
    // The resolution that fits the whole page in the box, in the screen's real pixels.
    const QSizeF sizeMm = m_pages.at(row).sizeMm;
    // The smaller of the two fits wins. For example, a page 8.27 by 11.69 inches in the 110 by 150
    // box gives about 13.3 by width and 12.8 by height, so 12.8 dpi: the height limits it.
    const double dpi = std::min(m_box.width() / (sizeMm.width() / kMmPerInch),
                                m_box.height() / (sizeMm.height() / kMmPerInch));
    // Multiplied by the ratio, so a screen at 2.0 gets twice the pixels. The ratio set on the
    // pixmap below makes it still lay out at the box size.
    QImage image = renderPageImage(m_pages.at(row), dpi * m_ratio);
    // A thin edge shows where a white page ends against the panel.
    QPainter edge(&image);
    edge.setPen(QPen(Qt::gray, 0));
    edge.drawRect(image.rect().adjusted(0, 0, -1, -1));
    edge.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(m_ratio);
    // The cache takes ownership of the heap copy it is given; the pixmap returned is a separate
    // value the caller keeps even if the cache later evicts its entry.
    m_pictures.insert(row, new QPixmap(pixmap));
    return pixmap;
}

} // namespace dockit::report
