#include "dockit/report/Report.h"

#include "dockit/report/Fonts.h"
#include "dockit/report/Output.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/TemplateError.h"
#include "dockit/report/TextFit.h"

#include <QDate>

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
        BandState state{&band, {}, {}};
        for (const ElementTemplate &element : band.elements) {
            auto &owned = m_elements.emplace_back(std::make_unique<ReportElement>(element));
            m_byName.insert(element.name, owned.get());
            state.elements.push_back(owned.get());
        }
        m_bands.push_back(std::move(state));
    }
}

ReportElement &Report::element(QStringView name)
{
    ReportElement *found = m_byName.value(name.toString());
    if (!found)
        throw TemplateError(m_design->source, 0, QString(), u"has no element named \"%1\""_s.arg(name));
    return *found;
}

void Report::setBandBeforePrint(QStringView band, std::function<void(bool &)> handler)
{
    for (BandState &state : m_bands) {
        if (state.design->name == band) {
            state.beforePrint = std::move(handler);
            return;
        }
    }
    throw TemplateError(m_design->source, 0, QString(), u"has no band named \"%1\""_s.arg(band));
}

// Lays bands into pages from top to bottom: a band that does not fit on the rest of the page
// starts a new one, and a band taller than a whole page gets a page of its own.
class PageLayout
{
public:
    PageLayout(Report &report, PageSink &sink)
        : m_report(report), m_sink(sink), m_setup(report.design().page)
    {
        double footers = 0.0;
        for (const auto &band : report.m_bands) {
            if (band.design->kind == BandKind::PageFooter)
                footers += band.design->heightMm;
        }
        m_bodyBottom = m_setup.pageSizeMm().height() - m_setup.bottomMm - footers;
    }

    void printBands(BandKind kind)
    {
        for (auto &band : m_report.m_bands) {
            if (band.design->kind == kind)
                printBand(band);
        }
    }

    void finish()
    {
        if (m_page)
            finishPage();
    }

private:
    static constexpr double kEpsilonMm = 1e-6;
    // One pixel of a 72-dpi screen: no device draws a line thinner.
    static constexpr double kThinnestLineMm = 25.4 / 72.0;

    void printBand(Report::BandState &band)
    {
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(print);
        if (!print)
            return;
        if (!m_page)
            startPage();
        if (m_hasBody && m_y + band.design->heightMm > m_bodyBottom + kEpsilonMm) {
            finishPage();
            startPage();
        }
        place(band, m_y);
        m_y += band.design->heightMm;
        m_hasBody = true;
    }

    void startPage()
    {
        ++m_report.m_pageNumber;
        m_page.emplace();
        m_page->number = m_report.m_pageNumber;
        m_page->sizeMm = m_setup.pageSizeMm();
        m_y = m_setup.topMm;
        m_hasBody = false;
        // The page header heads every page; on the first page the title follows it.
        placeAtTop(BandKind::PageHeader);
        if (m_page->number == 1 && placeAtTop(BandKind::Title))
            m_hasBody = true;
    }

    void finishPage()
    {
        double y = m_bodyBottom;
        for (auto &band : m_report.m_bands) {
            if (band.design->kind == BandKind::PageFooter && placeFixed(band, y))
                y += band.design->heightMm;
        }
        m_sink.addPage(std::move(*m_page));
        m_page.reset();
    }

    bool placeAtTop(BandKind kind)
    {
        bool placed = false;
        for (auto &band : m_report.m_bands) {
            if (band.design->kind == kind && placeFixed(band, m_y)) {
                m_y += band.design->heightMm;
                placed = true;
            }
        }
        return placed;
    }

    bool placeFixed(Report::BandState &band, double topMm)
    {
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(print);
        if (print)
            place(band, topMm);
        return print;
    }

    void place(const Report::BandState &band, double topMm)
    {
        const QPointF origin(m_setup.leftMm, topMm);
        for (const ReportElement *element : band.elements) {
            if (!element->isEnabled())
                continue;
            DrawnItem item = draw(*element, origin);
            // An opaque label hides what was drawn under its glyphs; where nothing was, its
            // white background changes nothing on the paper and is left out of the page.
            if (item.kind == DrawnItem::Kind::Text && item.opaque)
                item.opaque = coversInk(item.inkMm);
            m_page->items.append(std::move(item));
        }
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
            item.image = element.picture().isNull() ? design.image : element.picture();
            item.stretch = design.stretch;
            break;
        case ElementTemplate::Kind::Text:
        case ElementTemplate::Kind::SysData:
            item.kind = DrawnItem::Kind::Text;
            item.text = element.caption();
            if (design.kind == ElementTemplate::Kind::SysData)
                item.text += systemValue(design.sysData);
            item.font = design.font;
            item.align = design.align;
            item.opaque = design.opaque;
            item.wrap = design.wrap;
            if (design.wrap)
                fitWrapped(item);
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
            return QDate::currentDate().toString(u"dd/MM/yyyy").toLatin1();
        }
        return {};
    }

    Report &m_report;
    PageSink &m_sink;
    PageSetup m_setup;
    std::optional<Page> m_page;
    double m_y = 0.0;
    double m_bodyBottom = 0.0;
    bool m_hasBody = false;
};

void Report::run(PageSink &sink)
{
    m_pageNumber = 0;
    m_progress = 0;
    sink.beginJob(JobInfo{m_design->name, m_design->page});
    if (onBeforePrint)
        onBeforePrint();
    bool more = false;
    if (onNeedData)
        onNeedData(more);
    if (more) {
        PageLayout layout(*this, sink);
        while (more) {
            layout.printBands(BandKind::Detail);
            more = false;
            onNeedData(more);
        }
        layout.printBands(BandKind::Summary);
        layout.finish();
    }
    if (onAfterPrint)
        onAfterPrint();
    sink.endJob();
}

void Printable::print()
{
    Output::current().print(*this);
}

void Printable::preview()
{
    Output::current().preview(*this);
}

} // namespace dockit::report
