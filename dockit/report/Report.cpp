#include "dockit/report/Report.h"

#include "dockit/report/Fonts.h"
#include "dockit/report/Output.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/ReportDate.h"
#include "dockit/report/TemplateError.h"
#include "dockit/report/TextFit.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace dockit::report {

ReportElement::ReportElement(const ElementTemplate &design)
    : m_design(&design), m_caption(design.caption), m_enabled(design.enabled)
{
}

Report::Report(std::shared_ptr<const ReportTemplate> design) : m_design(std::move(design))
{
    for (const BandTemplate &band : m_design->bands) {
        auto &state = m_bands.emplace_back(std::make_unique<ReportBand>(band));
        for (const ElementTemplate &element : band.elements) {
            auto &owned = m_elements.emplace_back(std::make_unique<ReportElement>(element));
            m_byName.insert(element.name, owned.get());
            state->m_elements.push_back(owned.get());
        }
    }
}

ReportElement &Report::element(QStringView name)
{
    ReportElement *found = m_byName.value(name.toString());
    if (!found)
        throw TemplateError(m_design->source, 0, QString(), u"has no element named \"%1\""_s.arg(name));
    return *found;
}

ReportBand &Report::band(QStringView name)
{
    for (const auto &band : m_bands) {
        if (band->name() == name)
            return *band;
    }
    throw TemplateError(m_design->source, 0, QString(), u"has no band named \"%1\""_s.arg(name));
}

namespace {

qint64 g_pagesLaidOut = 0;

} // namespace

qint64 Report::pagesLaidOut()
{
    return g_pagesLaidOut;
}

// Lays bands into pages from top to bottom: a band that does not fit on the rest of the page
// starts a new one, and a band taller than a whole page gets a page of its own.
class PageLayout
{
public:
    PageLayout(Report &report, PageSink &sink, const PageSetup &setup)
        : m_report(report), m_sink(sink), m_setup(setup)
    {
        double footers = 0.0;
        for (const auto &band : report.m_bands) {
            if (band->design().kind == BandKind::PageFooter && band->isEnabled())
                footers += band->design().heightMm;
        }
        m_bodyBottom = m_setup.pageSizeMm().height() - m_setup.bottomMm - footers;
        m_bandWidthMm = m_setup.pageSizeMm().width() - m_setup.leftMm - m_setup.rightMm;
    }

    // The bands of one row: its detail bands, then its sub-detail bands, each as often as
    // its own need-data answers a sub-row.
    void printRow()
    {
        printBands(BandKind::Detail);
        for (const auto &band : m_report.m_bands) {
            if (band->design().kind != BandKind::SubDetail || !band->isEnabled())
                continue;
            if (!band->needData) {
                printBand(*band);
                continue;
            }
            bool more = false;
            band->needData(more);
            while (more) {
                printBand(*band);
                more = false;
                band->needData(more);
            }
        }
    }

    void printBands(BandKind kind)
    {
        for (const auto &band : m_report.m_bands) {
            if (band->design().kind == kind)
                printBand(*band);
        }
    }

    // The first page begins with the first row, or with a run that prints even when empty.
    void startFirstPage() { startPage(); }

    // Whether the report has bands that print without a row: title, header, summary, footer.
    bool hasPageBands() const
    {
        for (const auto &band : m_report.m_bands) {
            const BandKind kind = band->design().kind;
            if (kind != BandKind::Detail && kind != BandKind::SubDetail)
                return true;
        }
        return false;
    }

    void finish()
    {
        if (m_page)
            finishPage();
    }

private:
    static constexpr double kEpsilonMm = 1e-6;
    // One pixel of a 72-dpi screen: no device draws a line thinner.
    static constexpr double kThinnestLineMm = kMmPerInch / 72.0;

    void printBand(ReportBand &band)
    {
        if (!band.isEnabled())
            return;
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(print);
        if (!print)
            return;
        if (std::exchange(m_report.m_newPageRequested, false) && m_page && m_hasBody)
            finishPage();
        if (!m_page)
            startPage();
        const double height = heightOf(band);
        if (m_hasBody && m_y + height > m_bodyBottom + kEpsilonMm) {
            finishPage();
            startPage();
        }
        place(band, m_y);
        m_y += height;
        m_hasBody = true;
        if (band.afterPrint)
            band.afterPrint();
    }

    // A band is as high as its design, and higher where a row of it continues on further lines.
    double heightOf(const ReportBand &band) const
    {
        double height = band.design().heightMm;
        for (const ReportElement *element : band.m_elements) {
            const ElementTemplate &design = element->design();
            if (!design.grow || !element->isEnabled() || outsideBand(band, design))
                continue;
            DrawnItem item = textItem(design, QPointF(m_setup.leftMm, 0.0));
            item.text = element->caption();
            fitRow(item, design.autoSize, roomOnPage(m_setup, item.rectMm));
            height = std::max(height, band.design().heightMm + item.rectMm.height() - design.rectMm.height());
        }
        return height;
    }

    void startPage()
    {
        ++m_report.m_pageNumber;
        m_page.emplace();
        m_page->number = m_report.m_pageNumber;
        m_page->sizeMm = m_setup.pageSizeMm();
        m_y = m_setup.topMm;
        m_hasBody = false;
        if (m_report.onStartPage)
            m_report.onStartPage();
        // The page header heads every page; on the first page the title follows it.
        placeAtTop(BandKind::PageHeader);
        if (m_page->number == 1 && placeAtTop(BandKind::Title))
            m_hasBody = true;
    }

    void finishPage()
    {
        double y = m_bodyBottom;
        for (const auto &band : m_report.m_bands) {
            if (band->design().kind == BandKind::PageFooter && placeFixed(*band, y))
                y += band->design().heightMm;
        }
        m_sink.addPage(std::move(*m_page));
        m_page.reset();
        ++g_pagesLaidOut;
    }

    bool placeAtTop(BandKind kind)
    {
        bool placed = false;
        for (const auto &band : m_report.m_bands) {
            if (band->design().kind == kind && placeFixed(*band, m_y)) {
                m_y += band->design().heightMm;
                placed = true;
            }
        }
        return placed;
    }

    bool placeFixed(ReportBand &band, double topMm)
    {
        if (!band.isEnabled())
            return false;
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(print);
        if (!print)
            return false;
        place(band, topMm);
        if (band.afterPrint)
            band.afterPrint();
        return true;
    }

    // Whether an element lies outside its band: the design keeps such leftovers, and they
    // never print.
    bool outsideBand(const ReportBand &band, const ElementTemplate &element) const
    {
        const double width = band.design().widthMm > 0.0 ? band.design().widthMm : m_bandWidthMm;
        return element.rectMm.left() >= width || element.rectMm.top() >= band.design().heightMm;
    }

    void place(const ReportBand &band, double topMm)
    {
        const QPointF origin(m_setup.leftMm, topMm);
        for (const ReportElement *element : band.m_elements) {
            if (!element->isEnabled() || outsideBand(band, element->design()))
                continue;
            if (element->design().kind == ElementTemplate::Kind::Memo) {
                placeMemo(element->design(), origin);
                continue;
            }
            append(draw(*element, origin));
        }
    }

    // A memo's lines stand one under the other, each sized to its text like a label.
    void placeMemo(const ElementTemplate &memo, QPointF origin)
    {
        const double lineMm = lineMetricsMm(memo.font).lineSpacing;
        for (qsizetype i = 0; i < memo.lines.size(); ++i) {
            DrawnItem item = textItem(memo, origin);
            item.text = memo.lines.at(i);
            item.rectMm.moveTop(item.rectMm.top() + double(i) * lineMm);
            item.rectMm.setHeight(lineMm);
            fitLine(item, true, roomOnPage(m_setup, item.rectMm));
            append(std::move(item));
        }
    }

    void append(DrawnItem &&item)
    {
        if (item.kind == DrawnItem::Kind::Text && item.opaque)
            item.backgroundMm = background(item);
        m_page->items.append(std::move(item));
    }

    // An opaque label hides what was drawn under its glyphs, but never another text's
    // letters: its white background is the box of its glyphs, and a label whose glyphs meet
    // another text's letters (a descender of the line above) has none. Where its whole box
    // lies over rule lines only (a row of hyphens or underscores, a cut line), the box is
    // white, so the rule stops under the label ("CORTAR AQUI" across a cut line). Where the
    // label hides nothing, its background changes nothing on the paper and is left out.
    QRectF background(const DrawnItem &item) const
    {
        if (item.inkMm.isEmpty())
            return {};
        if (hidesRulesOnly(item.rectMm) && coversInk(item.rectMm))
            return item.rectMm.united(item.inkMm);
        if (meetsLetters(item.inkMm))
            return {};
        return coversInk(item.inkMm) ? item.inkMm : QRectF();
    }

    // Whether the ink of a text drawn so far, other than a rule line, reaches into `rect`.
    bool meetsLetters(const QRectF &rect) const
    {
        return std::any_of(m_page->items.cbegin(), m_page->items.cend(), [&rect](const DrawnItem &earlier) {
            return earlier.kind == DrawnItem::Kind::Text && earlier.inkMm.intersects(rect) && !isRule(earlier.text);
        });
    }

    // Whether everything drawn so far inside `rect` is a text made of rule characters.
    bool hidesRulesOnly(const QRectF &rect) const
    {
        for (const DrawnItem &earlier : m_page->items) {
            const QRectF drawn = earlier.kind == DrawnItem::Kind::Text ? earlier.inkMm : earlier.rectMm;
            if (!drawn.intersects(rect))
                continue;
            if (earlier.kind != DrawnItem::Kind::Text || !isRule(earlier.text))
                return false;
        }
        return true;
    }

    static bool isRule(QByteArrayView text)
    {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || c == '_' || c == ' '; });
    }

    // Whether anything drawn so far on the page shows inside `rect`: a text, a picture, a
    // box's outline or a box filled with another colour than the white of the paper.
    bool coversInk(const QRectF &rect) const
    {
        if (rect.isEmpty())
            return false;
        for (const DrawnItem &earlier : m_page->items) {
            if (earlier.kind == DrawnItem::Kind::Text) {
                if (earlier.inkMm.intersects(rect))
                    return true;
                continue;
            }
            if (!earlier.rectMm.intersects(rect))
                continue;
            if (earlier.kind != DrawnItem::Kind::Box)
                return true;
            if (earlier.filled && earlier.fill != Qt::white)
                return true;
            // The outline lies on the box's edges; a screen or a coarse printer draws it at
            // least a pixel wide, so a label this close to an edge may cover part of it.
            const double edge = std::max(earlier.outlinePx * kOutlinePixelMm, kThinnestLineMm);
            const QRectF inside = earlier.rectMm.adjusted(edge, edge, -edge, -edge);
            if (!inside.contains(rect))
                return true;
        }
        return false;
    }

    static DrawnItem textItem(const ElementTemplate &design, QPointF origin)
    {
        DrawnItem item;
        item.kind = DrawnItem::Kind::Text;
        item.name = design.name;
        item.rectMm = design.rectMm.translated(origin);
        item.font = design.font;
        item.align = design.align;
        item.opaque = design.opaque;
        return item;
    }

    DrawnItem draw(const ReportElement &element, QPointF origin) const
    {
        const ElementTemplate &design = element.design();
        DrawnItem item;
        item.name = design.name;
        item.rectMm = design.rectMm.translated(origin);
        switch (design.kind) {
        case ElementTemplate::Kind::Box:
            item.kind = DrawnItem::Kind::Box;
            item.outlinePx = design.outlinePx;
            item.filled = design.filled;
            item.fill = design.fill;
            break;
        case ElementTemplate::Kind::Image:
            item.kind = DrawnItem::Kind::Image;
            if (element.picture().isNull()) {
                item.image = design.image;
                item.picture = design.imageSource;
            } else {
                item.image = element.picture();
                item.picture = element.pictureSource();
            }
            item.stretch = design.stretch;
            break;
        case ElementTemplate::Kind::Text:
        case ElementTemplate::Kind::SysData:
        case ElementTemplate::Kind::Memo: // placed line by line, never drawn whole
            item = textItem(design, origin);
            item.text = element.caption();
            if (design.kind == ElementTemplate::Kind::SysData)
                item.text += systemValue(design.sysData);
            item.wrap = design.wrap;
            if (design.wrap)
                fitWrapped(item);
            else if (design.grow)
                fitRow(item, design.autoSize, roomOnPage(m_setup, item.rectMm));
            else
                fitLine(item, design.autoSize, roomOnPage(m_setup, item.rectMm));
            break;
        }
        return item;
    }

    QByteArray systemValue(ElementTemplate::SysData data) const
    {
        switch (data) {
        case ElementTemplate::SysData::PageNumber:
            return QByteArray::number(m_page->number);
        case ElementTemplate::SysData::Date:
            return reportDate().toString(u"dd/MM/yyyy").toLatin1();
        }
        return {};
    }

    Report &m_report;
    PageSink &m_sink;
    PageSetup m_setup;
    std::optional<Page> m_page;
    double m_y = 0.0;
    double m_bodyBottom = 0.0;
    double m_bandWidthMm = 0.0; // a band without a width of its own spans the margins
    bool m_hasBody = false;
};

void Report::run(PageSink &sink)
{
    sink.beginJob(JobInfo{title(), m_design->page});
    layOut(sink, m_design->page);
    sink.endJob();
}

void Report::runInto(PageSink &sink, const PageSetup &paper)
{
    PageSetup setup = m_design->page;
    setup.paperName = paper.paperName;
    setup.paperSizeMm = paper.paperSizeMm;
    setup.orientation = paper.orientation;
    layOut(sink, setup);
}

void Report::layOut(PageSink &sink, const PageSetup &setup)
{
    m_pageNumber = 0;
    m_progress = 0;
    m_newPageRequested = false;
    if (onBeforePrint)
        onBeforePrint();
    // A form that answers no need-data has one row: its detail bands print once.
    bool more = true;
    if (onNeedData) {
        more = false;
        onNeedData(more);
    }
    PageLayout layout(*this, sink, setup);
    if (more) {
        layout.startFirstPage();
        while (more) {
            layout.printRow();
            if (!onNeedData)
                break;
            more = false;
            onNeedData(more);
        }
        layout.printBands(BandKind::Summary);
    } else if (m_design->printIfEmpty && layout.hasPageBands()) {
        layout.startFirstPage();
        layout.printBands(BandKind::Summary);
    }
    layout.finish();
    if (onAfterPrint)
        onAfterPrint();
}

void Printable::print()
{
    Output::current().print(*this);
}

void Printable::preview(std::function<void()> whenClosed)
{
    Output::current().preview(*this, std::move(whenClosed));
}

} // namespace dockit::report
