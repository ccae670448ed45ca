#pragma once

#include "dockit/report/PageModel.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

namespace dockit::report {

// The pages of a job as small pictures with their numbers, for the preview's side panel.
// A picture is drawn only when a view asks for it, so a long listing costs only the
// thumbnails in sight.
class PageThumbnails : public QAbstractListModel
{
    Q_OBJECT

public:
    // The model reads the pages from the list it is given, which outlives it.
    PageThumbnails(const QList<Page> &pages, QSize boxSize, QObject *parent = nullptr);

    // The list has grown at its end.
    void pagesAdded();
    // Pictures are drawn for a screen of this pixel ratio.
    void setDevicePixelRatio(double ratio);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QPixmap picture(int row) const;

    const QList<Page> &m_pages;
    QSize m_box;
    double m_ratio = 1.0;
    int m_rows = 0;
    mutable QCache<int, QPixmap> m_pictures;
};

} // namespace dockit::report
