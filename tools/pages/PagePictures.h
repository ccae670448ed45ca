#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace dockit::pages {

// One page of a dump drawn again, as the printer would draw it, at `dpi`: the page's lines as
// a dump writes them (its "page" line first). Pictures made at run time (barcodes) are made
// again from what the dump says they show.
QImage drawDumpedPage(const QList<QByteArray> &lines, double dpi);

// The same page with the items of the flagged lines boxed in `colour`: what changed.
QImage drawDumpedPageMarked(const QList<QByteArray> &lines, const QList<bool> &changed, const QColor &colour,
                            double dpi);

// Two pictures side by side under their captions, on a grey ground.
QImage sideBySide(const QImage &left, const QString &leftCaption, const QImage &right, const QString &rightCaption);

} // namespace dockit::pages
