/*
 * Lays every page of a growing list out as one vertical strip and shows the part the scroll bars
 * select. relayout() turns page sizes and the zoom into each page's top in m_tops and sets the
 * scroll ranges. pageRect() maps a page into viewport pixels by subtracting the scroll values and
 * centring it in the strip. Zoom changes go through setZoom(), which keeps the reading place; a
 * fit mode recomputes the zoom from the viewport on each resize. Moves the code makes go through
 * placeAt(), so only the clerk's own scrolling recomputes the current page, and drawn pages are
 * cached per zoom and pixel ratio.
 */
#include "dockit/report/PageView.h"

#include "dockit/report/PageRenderer.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace dockit::report {
namespace {

// The screen shows a page at its size on paper at 96 pixels an inch (zoom 1.0).
constexpr double kScreenDpi = 96.0;
// Around and between the pages, in pixels of the screen.
constexpr int kMargin = 12;
constexpr int kGap = 12;
// How far one arrow step moves the strip, in screen pixels, for both scroll bars.
constexpr int kArrowStep = 40;
// The stops zoomIn and zoomOut step through, sorted ascending. The first and last also bound every
// zoom setZoom accepts, fitted zooms included.
constexpr std::array kZoomSteps{0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// The pages kept drawn, in kilobytes.
constexpr int kKeptImagesKb = 96 * 1024;

} // namespace

PageView::PageView(const QList<Page> &pages, QWidget *parent) : QAbstractScrollArea(parent), m_pages(pages)
{
    // The cache cost of each image is its size in kilobytes (see pageImage), so this caps kept
    // images at about 96 MB rather than at a number of pages.
    m_images.setMaxCost(kKeptImagesKb);
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Always there: a scroll bar that came and went would change the width a fit depends on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    relayout();
}

void PageView::pagesAdded()
{
    // With a fit on and no layout yet, the first pages of a run are the first chance to measure,
    // so the fit is applied now. Later pages only extend the strip and keep the zoom that fit
    // chose.
    if (m_fit != Fit::None && m_tops.isEmpty())
        applyFit();
    else
        relayout();
    viewport()->update();
}

double PageView::pxPerMm() const
{
    // Millimetres on paper to pixels of the screen, at the zoom.
    return kScreenDpi / kMmPerInch * m_zoom;
}

void PageView::relayout()
{
    const double scale = pxPerMm();
    // Rebuilt from scratch each time, so tops always match the current zoom and the whole list.
    m_tops.clear();
    m_tops.reserve(m_pages.size());
    int y = kMargin;
    int widest = 0;
    for (const Page &page : m_pages) {
        m_tops.append(y);
        // Each page height is rounded on its own, so every top is a whole pixel and the strip is
        // the sum of the rounded heights plus gaps.
        y += qRound(page.sizeMm.height() * scale) + kGap;
        widest = std::max(widest, qRound(page.sizeMm.width() * scale));
    }
    // The last gap is taken back and the bottom margin added. For example, two pages about 1123
    // pixels tall give tops 12 and 1147, y ends at 2282, and the height is 2282.
    const int height = y - kGap + kMargin;
    m_stripWidth = widest + 2 * kMargin;
    const QSize view = viewport()->size();
    // The range is the strip minus what the viewport shows; a strip shorter than the window gets a
    // range of zero rather than a negative one.
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(kArrowStep);
    horizontalScrollBar()->setRange(0, std::max(0, m_stripWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(kArrowStep);
}

QRect PageView::pageRect(int index) const
{
    const QSizeF sizeMm = m_pages.at(index).sizeMm;
    const QSize size(qRound(sizeMm.width() * pxPerMm()), qRound(sizeMm.height() * pxPerMm()));
    // In a window wider than the widest page, pages are centred in the window instead of the
    // strip.
    const int stripWidth = std::max(m_stripWidth, viewport()->width());
    return QRect(QPoint((stripWidth - size.width()) / 2 - horizontalScrollBar()->value(),
                        m_tops.at(index) - verticalScrollBar()->value()),
                 size);
}

void PageView::goToPage(int index)
{
    if (m_pages.isEmpty())
        return;
    // Out-of-range indices, such as the last page plus one from Page Down, land on the first or
    // last page.
    index = std::clamp(index, 0, int(m_pages.size()) - 1);
    // The strip's top margin stays above the page, so its edge is not flush with the window top.
    placeAt(m_tops.at(index) - kMargin, horizontalScrollBar()->value());
    setCurrent(index);
}

void PageView::pageUp()
{
    if (m_tops.isEmpty())
        return;
    // True once the view has scrolled below the current page's top margin line. Page Up then
    // returns to that top; exactly at it, Page Up goes to the page before, which goToPage clamps
    // at the first page.
    const bool insideCurrent = m_tops.at(m_current) - kMargin < verticalScrollBar()->value();
    goToPage(insideCurrent ? m_current : m_current - 1);
}

void PageView::placeAt(int y, int x)
{
    // A move made here sets the current page itself; only the clerk's scrolling finds it.
    m_placing = true;
    // Setting a bar calls scrollContentsBy before returning, and that is where m_placing is read.
    verticalScrollBar()->setValue(y);
    horizontalScrollBar()->setValue(x);
    m_placing = false;
}

void PageView::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    // Emitted only on a real change, so the window's title and thumbnail selection are not
    // refreshed for nothing.
    emit currentPageChanged(index);
}

void PageView::updateCurrentFromScroll()
{
    if (m_tops.isEmpty())
        return;
    const QScrollBar *bar = verticalScrollBar();
    // At the very bottom the last page is current, even when it is too short for its top to reach
    // the window's middle. A maximum of zero means the strip fits the window, so this case is
    // skipped.
    if (bar->maximum() > 0 && bar->value() == bar->maximum()) {
        setCurrent(int(m_tops.size()) - 1);
        return;
    }
    // The page that holds the middle of the window.
    const int middle = bar->value() + viewport()->height() / 2;
    // Finds the last top at or above the middle. Tops 12 and 1147 with the middle at 1200 give
    // page 1; a middle above the first top gives -1, which is raised to 0.
    const auto after = std::upper_bound(m_tops.cbegin(), m_tops.cend(), middle);
    setCurrent(std::max(0, int(after - m_tops.cbegin()) - 1));
}

void PageView::scrollContentsBy(int, int)
{
    // Every scroll repaints the whole viewport, since page positions all shift.
    viewport()->update();
    if (!m_placing)
        updateCurrentFromScroll();
}

void PageView::setZoom(double zoom)
{
    m_fit = Fit::None;
    // A fitted zoom is clamped too, so a tiny window never drives the zoom below 0.25.
    zoom = std::clamp(zoom, kZoomSteps.front(), kZoomSteps.back());
    // The place in the current page stays in view across the change.
    const int page = m_current;
    double within = 0.0;
    if (!m_tops.isEmpty()) {
        // A height of at least 1 keeps a page rounded to zero pixels from dividing by zero.
        const int height = std::max(1, pageRect(page).height());
        // The fraction of the current page scrolled past, at the old zoom. Scrolled 300 pixels
        // into a 1123-pixel page gives about 0.27, and after relayout the view lands 0.27 of the
        // new page height below that page's top.
        within = double(verticalScrollBar()->value() + kMargin - m_tops.at(page)) / height;
    }
    m_zoom = zoom;
    relayout();
    if (!m_tops.isEmpty())
        placeAt(m_tops.at(page) - kMargin + qRound(within * pageRect(page).height()), horizontalScrollBar()->value());
    viewport()->update();
    emit zoomChanged();
}

void PageView::setFit(Fit fit)
{
    m_fit = fit;
    applyFit();
}

void PageView::applyFit()
{
    const Fit fit = m_fit;
    // No fit, or no pages to measure: only the layout and scroll ranges are redone.
    if (fit == Fit::None || m_pages.isEmpty()) {
        relayout();
        emit zoomChanged();
        return;
    }
    // The largest width and the largest height over all pages, possibly from different pages, so
    // that every page fits.
    QSizeF largestMm;
    for (const Page &page : m_pages)
        largestMm = largestMm.expandedTo(page.sizeMm);
    const double perMmAtOne = kScreenDpi / kMmPerInch;
    // The zoom at which the widest page fills the viewport width less the two margins.
    const double byWidth = (viewport()->width() - 2.0 * kMargin) / (largestMm.width() * perMmAtOne);
    const double byHeight = (viewport()->height() - 2.0 * kMargin) / (largestMm.height() * perMmAtOne);
    setZoom(fit == Fit::Width ? byWidth : std::min(byWidth, byHeight));
    // setZoom cleared the fit, so it is put back here and announced again, letting listeners show
    // the fit mode instead of a fixed percentage.
    m_fit = fit;
    emit zoomChanged();
}

void PageView::zoomIn()
{
    // The small offset skips the step the zoom already sits on. At 0.5 the next step is 0.67; a
    // fitted 0.62 also goes to 0.67; past the last step the zoom stays at 4.0.
    const auto next = std::upper_bound(kZoomSteps.cbegin(), kZoomSteps.cend(), m_zoom + 0.005);
    setZoom(next == kZoomSteps.cend() ? kZoomSteps.back() : *next);
}

void PageView::zoomOut()
{
    // Finds the first step at or above the zoom, then goes one step back. At 0.5 this finds 0.5
    // and steps to 0.33; at the lowest step the zoom stays there.
    const auto below = std::lower_bound(kZoomSteps.cbegin(), kZoomSteps.cend(), m_zoom - 0.005);
    setZoom(below == kZoomSteps.cbegin() ? kZoomSteps.front() : *(below - 1));
}

void PageView::setHighlight(std::optional<FoundText> found)
{
    m_highlight = found;
    // A match on a page the layout does not hold yet is only stored; no scrolling is done for it.
    if (found && found->page < m_tops.size()) {
        // The item's place in the strip, a third down the window.
        const QRectF itemMm = m_pages.at(found->page).items.at(found->item).rectMm;
        const int itemTop = m_tops.at(found->page) + qRound(itemMm.top() * pxPerMm());
        const int left = horizontalScrollBar()->value();
        const int itemLeft = pageRect(found->page).left() + left + qRound(itemMm.left() * pxPerMm());
        // The horizontal scroll is kept when the item's left edge is already in view; otherwise
        // the item goes to the left edge, with the margin before it.
        const bool inView = itemLeft >= left && itemLeft < left + viewport()->width();
        // placeAt is used so this move does not recompute the current page; setCurrent sets it
        // explicitly right after.
        placeAt(itemTop - viewport()->height() / 3, inView ? left : itemLeft - kMargin);
        setCurrent(found->page);
    }
    viewport()->update();
}

QImage PageView::pageImage(int index)
{
    const double ratio = viewport()->devicePixelRatioF();
    const double scale = m_zoom * ratio;
    // Images are drawn for the zoom times the pixel ratio. When either changes, every kept image
    // has the wrong size, so the cache is emptied.
    if (scale != m_imagesScale) {
        m_images.clear();
        m_imagesScale = scale;
    }
    if (QImage *kept = m_images.object(index))
        return *kept;
    // Drawn at the screen's real pixels; the ratio makes the painter place it at its size.
    QImage image = renderPageImage(m_pages.at(index), kScreenDpi * scale);
    image.setDevicePixelRatio(ratio);
    // The cost in kilobytes matches kKeptImagesKb. As with any QCache, an image whose cost exceeds
    // the whole limit is not kept.
    m_images.insert(index, new QImage(image), int(image.sizeInBytes() / 1024));
    return image;
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (m_tops.isEmpty())
        return;
    const int top = verticalScrollBar()->value() + event->rect().top();
    // Starts at the last page whose top is at or above the first dirty line, because that page can
    // reach down into the dirty area.
    const int first = std::max(0, int(std::upper_bound(m_tops.cbegin(), m_tops.cend(), top) - m_tops.cbegin()) - 1);
    for (int index = first; index < m_pages.size(); ++index) {
        const QRect rect = pageRect(index);
        // Pages lie in order down the strip, so the first one starting below the dirty area ends
        // the loop.
        if (rect.top() > event->rect().bottom())
            break;
        if (!rect.intersects(event->rect()))
            continue;
        // A translucent shadow offset 3 pixels right and down, drawn before the page so it shows
        // only beyond the page's edges.
        painter.fillRect(rect.translated(3, 3), QColor(0, 0, 0, 80));
        painter.drawImage(rect.topLeft(), pageImage(index));
        if (m_highlight && m_highlight->page == index) {
            const QRectF itemMm = m_pages.at(index).items.at(m_highlight->item).rectMm;
            const QRectF mark(rect.left() + itemMm.left() * pxPerMm(), rect.top() + itemMm.top() * pxPerMm(),
                              itemMm.width() * pxPerMm(), itemMm.height() * pxPerMm());
            painter.setPen(QPen(QColor(230, 120, 0), 2));
            painter.setBrush(QColor(255, 220, 0, 90));
            // Grown by a pixel on each side, so the 2-pixel pen frames the item's text instead of
            // covering its edge.
            painter.drawRect(mark.adjusted(-1, -1, 1, 1));
        }
    }
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fit follows the new viewport size; a fixed zoom only needs new scroll ranges and page
    // steps.
    if (m_fit != Fit::None)
        applyFit();
    else
        relayout();
}

void PageView::wheelEvent(QWheelEvent *event)
{
    // Zooms by one step per wheel event, whatever the size of the delta. The event is accepted, so
    // Ctrl+wheel does not also scroll.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace dockit::report
