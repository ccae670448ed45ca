#pragma once

#include "dockit/report/PageFind.h"
#include "dockit/report/PageModel.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>

#include <optional>

namespace dockit::report {

// The pages of one job one below the other, scrolled through as one long strip: the wheel,
// the arrows and the scroll bar go on from one page into the next; Ctrl+wheel zooms.
// Pages are drawn at the screen's device pixel ratio, so text and bars stay sharp on
// high-density screens; only the pages in view are drawn, and the last few are kept.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // How the zoom follows the window: a fixed zoom, the page width, or the whole page.
    enum class Fit { None, Width, Page };

    // The view reads the pages from the list it is given, which outlives it.
    explicit PageView(const QList<Page> &pages, QWidget *parent = nullptr);

    // The list has grown at its end.
    void pagesAdded();

    int currentPage() const { return m_current; }
    // Brings the page's top into view.
    void goToPage(int index);
    // Page Up: to the top of the current page when it is scrolled into, else the page before.
    void pageUp();

    // 1.0 shows the page at its size on paper (96 pixels an inch).
    double zoom() const { return m_zoom; }
    Fit fit() const { return m_fit; }
    void setZoom(double zoom);
    void setFit(Fit fit);
    void zoomIn();
    void zoomOut();

    // Marks a drawn item and scrolls it into view; nullopt takes the mark away.
    void setHighlight(std::optional<FoundText> found);

signals:
    void currentPageChanged(int index);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pxPerMm() const;
    QRect pageRect(int index) const;
    void relayout();
    void applyFit();
    void updateCurrentFromScroll();
    void placeAt(int y, int x);
    void setCurrent(int index);
    QImage pageImage(int index);

    const QList<Page> &m_pages;
    QList<int> m_tops; // each page's top in the strip, in pixels at the current zoom
    int m_stripWidth = 0;
    int m_current = 0;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Width;
    std::optional<FoundText> m_highlight;
    QCache<int, QImage> m_images;
    bool m_placing = false;
    double m_imagesScale = 0.0; // the zoom times pixel ratio the kept images were drawn at
};

} // namespace dockit::report
