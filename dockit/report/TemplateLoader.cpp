/*
 * Turns an XML report template into a ReportTemplate, throwing TemplateError with the source, line
 * and, where known, the element at the first problem. Parser walks the document with one
 * QXmlStreamReader. Each element's attributes go through an AttributeReader, which notes every
 * attribute read so that any unread one is rejected as unknown. A template naming a base first
 * loads that file through readTemplateFile and copies it, then edits the copy with <change>,
 * <remove> and <add>. Parser keeps the names taken so far and each element's latest version, so
 * that names stay unique and `like` can copy an earlier element.
 */
#include "dockit/report/Template.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/TemplateError.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>

using namespace Qt::StringLiterals;

namespace dockit::report {

using records::toCp1252;
namespace {

using Attributes = QXmlStreamAttributes;

// A paper name the <page> size attribute may give, matched exactly and case-sensitively, with its
// sheet size in millimetres.
struct PaperSize
{
    QStringView name;
    QSizeF sizeMm;
};

constexpr PaperSize kPapers[] = {
    {u"A4", {210.0, 297.0}},
    {u"A4 small", {210.0, 297.0}}, // the printers' "A4 small": the same sheet, a wider unprintable rim
    {u"Letter", {215.9, 279.4}},
};

// Reads one element's attributes, failing with the template, line and element named.
class AttributeReader
{
public:
    // Holds references to the source and the attributes, so both must outlive the reader; the
    // element label and line are copied for error messages.
    AttributeReader(const QString &source, qint64 line, QString element, const Attributes &attributes)
        : m_source(source), m_line(line), m_element(std::move(element)), m_attributes(attributes)
    {
    }

    [[noreturn]] void fail(const QString &message) const
    {
        // Never returns, so the typed readers below need no return after a failed value.
        throw TemplateError(m_source, m_line, m_element, message);
    }

    // Does not mark the key as read: an attribute only tested with has() still fails checkAllUsed.
    bool has(QStringView key) const { return m_attributes.hasAttribute(key.toString()); }

    // Marks the key as read even when it is absent; a present but empty attribute gives an empty
    // string, not the fallback.
    QString text(QStringView key, const QString &fallback = {}) const
    {
        m_used.insert(key.toString());
        return has(key) ? m_attributes.value(key.toString()).toString() : fallback;
    }

    QString required(QStringView key) const
    {
        if (!has(key))
            fail(u"missing attribute \"%1\""_s.arg(key));
        return text(key);
    }

    double millimetres(QStringView key, double fallback) const
    {
        if (!has(key)) {
            m_used.insert(key.toString());
            return fallback;
        }
        bool ok = false;
        const double value = text(key).toDouble(&ok);
        if (!ok)
            fail(u"attribute \"%1\" is not a number: \"%2\""_s.arg(key, text(key)));
        return value;
    }

    // Only the exact words true, 1, false and 0 are accepted; "True" or "yes" fail.
    bool flag(QStringView key, bool fallback) const
    {
        if (!has(key)) {
            m_used.insert(key.toString());
            return fallback;
        }
        const QString value = text(key);
        if (value == u"true" || value == u"1")
            return true;
        if (value == u"false" || value == u"0")
            return false;
        fail(u"attribute \"%1\" must be true or false: \"%2\""_s.arg(key, value));
    }

    // The first pair whose word equals the attribute exactly gives the result; an absent attribute
    // gives the fallback.
    template <typename T>
    T choice(QStringView key, std::initializer_list<std::pair<QStringView, T>> values, T fallback) const
    {
        if (!has(key)) {
            m_used.insert(key.toString());
            return fallback;
        }
        const QString value = text(key);
        for (const auto &[word, result] : values) {
            if (value == word)
                return result;
        }
        fail(u"attribute \"%1\" has an unknown value \"%2\""_s.arg(key, value));
    }

    // Style words are peeled off the end, then the last remaining word is the size and the rest
    // the family. "Courier New 10 bold" gives bold, size 10, family "Courier New"; "10 bold" fails
    // because only one word remains.
    FontSpec font(QStringView key, const FontSpec &fallback) const
    {
        if (!has(key)) {
            m_used.insert(key.toString());
            return fallback;
        }
        const QString value = text(key);
        QStringList words = value.split(u' ', Qt::SkipEmptyParts);
        // Built from a fresh FontSpec, so a font attribute replaces the fallback as a whole
        // instead of adding to it.
        FontSpec font;
        while (!words.isEmpty()) {
            const QString &last = words.constLast();
            if (last == u"bold")
                font.bold = true;
            else if (last == u"italic")
                font.italic = true;
            else if (last == u"underline")
                font.underline = true;
            else
                break;
            words.removeLast();
        }
        bool ok = false;
        // With fewer than two words left `ok` stays false, so a missing family or size fails
        // below.
        if (words.size() >= 2)
            font.pointSize = words.takeLast().toDouble(&ok);
        if (!ok || font.pointSize <= 0)
            fail(u"font \"%1\" is not \"family size [bold] [italic] [underline]\""_s.arg(value));
        font.family = words.join(u' ');
        return font;
    }

    // Every attribute must have been read: an unknown one is a typing error in the template.
    void checkAllUsed() const
    {
        for (const auto &attribute : m_attributes) {
            if (!m_used.contains(attribute.name().toString()))
                fail(u"unknown attribute \"%1\""_s.arg(attribute.name()));
        }
    }

private:
    const QString &m_source;
    qint64 m_line;
    QString m_element;
    const Attributes &m_attributes;
    // Mutable so that the const read methods can record what they read.
    mutable QSet<QString> m_used;
};

// Declared ahead because Parser::inherit loads base templates through it.
std::shared_ptr<ReportTemplate> readTemplateFile(const QString &path, const QStringList &chain);

class Parser
{
public:
    // `chain`: the templates being read that led here, this one last, so that a template
    // which derives from itself, however indirectly, fails instead of reading on forever.
    Parser(const QByteArray &xml, const QString &source, QStringList chain)
        : m_xml(xml), m_source(source), m_chain(std::move(chain))
    {
    }

    // The base is copied in before the root's other attributes are read, so its title, font and
    // print flag become their fallbacks. Without a base the title defaults to the name. The report
    // font is kept as the starting font of every element read after it.
    std::shared_ptr<ReportTemplate> parse()
    {
        auto report = std::make_shared<ReportTemplate>();
        // Returns false both on a document without elements and on malformed XML.
        if (!m_xml.readNextStartElement())
            fail(u"no report element"_s);
        if (m_xml.name() != u"report")
            fail(u"the root element must be <report>, not <%1>"_s.arg(m_xml.name()));
        const AttributeReader root = reader(m_xml.name().toString());
        const QString name = root.required(u"name");
        const bool derived = root.has(u"base");
        if (derived)
            inherit(*report, root);
        report->source = m_source;
        report->name = name;
        report->title = root.text(u"title", derived ? report->title : name);
        report->font = root.font(u"font", report->font);
        m_defaultFont = report->font;
        report->printIfEmpty = root.flag(u"printifempty", report->printIfEmpty);
        root.checkAllUsed();

        // Each handler must consume its element up to its end tag, so that the next call lands on
        // the following child of <report>. A derived template cannot add bands, only edit the
        // base's.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"page")
                readPage(report->page);
            else if (!derived && m_xml.name() == u"band")
                report->bands.append(readBand());
            else if (derived && m_xml.name() == u"change")
                changeElement(*report);
            else if (derived && m_xml.name() == u"remove")
                removeElement(*report);
            else if (derived && m_xml.name() == u"add")
                addElements(*report);
            else if (derived)
                fail(u"unknown element <%1>: a template with a base holds <page>, <change>, <remove> and <add>"_s.arg(
                    m_xml.name()));
            else
                fail(u"unknown element <%1>"_s.arg(m_xml.name()));
        }
        // The loop above also ends on malformed XML; this tells that apart from a normal end.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return report;
    }

private:
    // Names no element, only the reader's current line.
    [[noreturn]] void fail(const QString &message) const
    {
        throw TemplateError(m_source, m_xml.lineNumber(), QString(), message);
    }

    // Every reader refers to this one copy, which the next reader() call overwrites, so a reader's
    // attributes must be read before another reader is made. The label shows the name when there
    // is one, as in <text name="Det">.
    AttributeReader reader(const QString &tag)
    {
        m_attributes = m_xml.attributes();
        const QString element = m_attributes.hasAttribute(u"name"_s)
            ? u"<%1 name=\"%2\">"_s.arg(tag, m_attributes.value(u"name"_s))
            : u"<%1>"_s.arg(tag);
        return AttributeReader(m_source, m_xml.lineNumber(), element, m_attributes);
    }

    // Each attribute falls back to the page's current value, so a derived template's <page>
    // changes only what it names, starting from its base. An absent size keeps the current paper
    // name, which must itself be in kPapers.
    void readPage(PageSetup &page)
    {
        const AttributeReader a = reader(u"page"_s);
        const QString size = a.text(u"size", page.paperName);
        bool known = false;
        for (const PaperSize &paper : kPapers) {
            if (paper.name == size) {
                page.paperName = size;
                page.paperSizeMm = paper.sizeMm;
                known = true;
            }
        }
        if (!known)
            a.fail(u"unknown paper size \"%1\""_s.arg(size));
        page.orientation = a.choice<QPageLayout::Orientation>(
            u"orientation", {{u"portrait", QPageLayout::Portrait}, {u"landscape", QPageLayout::Landscape}},
            page.orientation);
        page.topMm = a.millimetres(u"top", page.topMm);
        page.bottomMm = a.millimetres(u"bottom", page.bottomMm);
        page.leftMm = a.millimetres(u"left", page.leftMm);
        page.rightMm = a.millimetres(u"right", page.rightMm);
        a.checkAllUsed();
        // Any children of <page> are skipped unread.
        m_xml.skipCurrentElement();
    }

    BandTemplate readBand()
    {
        BandTemplate band;
        const AttributeReader a = reader(u"band"_s);
        band.name = a.required(u"name");
        // A band without a kind is a detail band; height and width default to 0 and enabled to
        // true.
        band.kind = a.choice<BandKind>(u"kind",
                                       {{u"title", BandKind::Title},
                                        {u"pageheader", BandKind::PageHeader},
                                        {u"detail", BandKind::Detail},
                                        {u"subdetail", BandKind::SubDetail},
                                        {u"summary", BandKind::Summary},
                                        {u"pagefooter", BandKind::PageFooter}},
                                       BandKind::Detail);
        band.heightMm = a.millimetres(u"height", 0.0);
        band.widthMm = a.millimetres(u"width", 0.0);
        band.enabled = a.flag(u"enabled", true);
        a.checkAllUsed();
        claimName(band.name, a);
        // Reads child elements until </band>, each claiming its own name.
        while (m_xml.readNextStartElement())
            band.elements.append(readElement());
        return band;
    }

    ElementTemplate readElement()
    {
        const QString tag = m_xml.name().toString();
        const AttributeReader a = reader(tag);
        if (!kinds().contains(tag))
            a.fail(u"unknown element <%1>"_s.arg(tag));

        ElementTemplate e;
        // Without `like`, the element starts from the report font; with `like` the copy below
        // replaces this.
        e.font = m_defaultFont;
        if (a.has(u"like")) {
            const QString twin = a.text(u"like");
            const auto found = m_elements.constFind(twin);
            if (found == m_elements.constEnd())
                a.fail(u"like=\"%1\" names no earlier element"_s.arg(twin));
            // The copy carries the earlier element's look; its name, line and position are set
            // afresh just below.
            e = *found;
            if (e.kind != kinds().value(tag))
                a.fail(u"like=\"%1\" names an element of another kind"_s.arg(twin));
        }
        e.kind = kinds().value(tag);
        e.name = a.required(u"name");
        e.line = int(m_xml.lineNumber());
        // Reset so that readLook's position fallbacks are 0 and a `like` copy never inherits its
        // twin's place.
        e.rectMm = QRectF();
        readLook(a, e);
        a.checkAllUsed();
        claimName(e.name, a);
        if (e.kind == ElementTemplate::Kind::Memo)
            e.lines = readMemoLines(a);
        else
            m_xml.skipCurrentElement();
        // Recorded only after it is read, so `like` can name only an element that comes before it
        // in the document; a later element under the same name would replace it.
        m_elements.insert(e.name, e);
        return e;
    }

    static const QHash<QString, ElementTemplate::Kind> &kinds()
    {
        // Built once, on first use.
        static const QHash<QString, ElementTemplate::Kind> byTag = {
            {u"box"_s, ElementTemplate::Kind::Box},
            {u"text"_s, ElementTemplate::Kind::Text},
            {u"image"_s, ElementTemplate::Kind::Image},
            {u"sysdata"_s, ElementTemplate::Kind::SysData},
            {u"memo"_s, ElementTemplate::Kind::Memo},
        };
        return byTag;
    }

    // Where the element lies and how it looks, from the attributes its kind takes; what the
    // attributes leave out stays as `e` has it.
    static void readLook(const AttributeReader &a, ElementTemplate &e)
    {
        // Each side falls back to the current rectangle, so a <change> giving only "left" keeps
        // top, width and height.
        e.rectMm = QRectF(a.millimetres(u"left", e.rectMm.left()), a.millimetres(u"top", e.rectMm.top()),
                          a.millimetres(u"width", e.rectMm.width()), a.millimetres(u"height", e.rectMm.height()));
        // Only the attributes of the element's kind are read, so checkAllUsed rejects the others,
        // such as "fill" on a text.
        switch (e.kind) {
        case ElementTemplate::Kind::Box: {
            e.outlinePx = a.millimetres(u"outline", e.outlinePx);
            // The fallback keeps the current state: a filled box stays filled in its colour and an
            // unfilled one stays unfilled. "none" turns the fill off; any other value must parse
            // as a QColor.
            const QString fill = a.text(u"fill", e.filled ? e.fill.name() : u"none"_s);
            e.filled = fill != u"none";
            if (e.filled) {
                e.fill = QColor::fromString(fill);
                if (!e.fill.isValid())
                    a.fail(u"fill \"%1\" is not a colour"_s.arg(fill));
            }
            break;
        }
        case ElementTemplate::Kind::Memo:
            readTextLook(a, e);
            break;
        case ElementTemplate::Kind::Text:
        case ElementTemplate::Kind::SysData:
            // Caption and unaccented caption are stored converted through toCp1252 and change only
            // when given.
            if (a.has(u"caption"))
                e.caption = toCp1252(a.text(u"caption"));
            if (a.has(u"unaccented"))
                e.unaccentedCaption = toCp1252(a.text(u"unaccented"));
            readTextLook(a, e);
            e.autoSize = a.flag(u"autosize", e.autoSize);
            e.wrap = a.flag(u"wrap", e.wrap);
            // "grow" is read for texts only; on a sysdata it is left unread and fails as unknown.
            if (e.kind == ElementTemplate::Kind::Text)
                e.grow = a.flag(u"grow", e.grow);
            if (e.kind == ElementTemplate::Kind::SysData) {
                e.sysData = a.choice<ElementTemplate::SysData>(
                    u"data", {{u"pagenumber", ElementTemplate::SysData::PageNumber}, {u"date", ElementTemplate::SysData::Date}},
                    e.sysData);
            }
            break;
        case ElementTemplate::Kind::Image:
            if (a.has(u"src")) {
                e.imageSource = a.text(u"src");
                // The picture is loaded while the template is parsed, so an unreadable file fails
                // here and not at printing.
                e.image = QImage(e.imageSource);
                if (e.image.isNull())
                    a.fail(u"picture \"%1\" cannot be read"_s.arg(e.imageSource));
            }
            e.stretch = a.flag(u"stretch", e.stretch);
            break;
        }
    }

    // ---- a template derived from a base ----

    // The base's page, bands and elements, its names taken: the derived template starts as
    // a copy of its base.
    void inherit(ReportTemplate &report, const AttributeReader &root)
    {
        const QString base = root.text(u"base");
        // The chain holds the path of every template being read on the way here. A based on B, and
        // B based on A, gives chain [A, B] when B's base A is checked, so it fails.
        if (m_chain.contains(base))
            root.fail(u"base \"%1\" derives from this template itself"_s.arg(base));
        // The derived report becomes a copy of the base's object.
        report = *readTemplateFile(base, m_chain);
        // The base's band and element names are taken so that added elements cannot reuse them,
        // and its elements can be named by `like`.
        for (const BandTemplate &band : std::as_const(report.bands)) {
            m_names.insert(band.name);
            for (const ElementTemplate &e : band.elements) {
                m_names.insert(e.name);
                m_elements.insert(e.name, e);
            }
        }
    }

    // Points into report.bands; derived templates never add or remove bands, so the pointer stays
    // valid during one edit.
    struct Place
    {
        BandTemplate *band;
        qsizetype index;
    };

    // Searches elements only, band by band in order, and returns the first match.
    static Place find(ReportTemplate &report, const QString &name, const AttributeReader &a)
    {
        for (BandTemplate &band : report.bands) {
            for (qsizetype i = 0; i < band.elements.size(); ++i) {
                if (band.elements[i].name == name)
                    return {&band, i};
            }
        }
        a.fail(u"the base has no element named \"%1\""_s.arg(name));
    }

    // <change name="X" .../>: the element keeps its kind, its place in the printing order and
    // every attribute the change does not name.
    void changeElement(ReportTemplate &report)
    {
        const AttributeReader a = reader(u"change"_s);
        // Edits the element in place, so the attributes not given keep their values as readLook
        // falls back to them.
        ElementTemplate &e = at(find(report, a.required(u"name"), a));
        e.line = int(m_xml.lineNumber());
        readLook(a, e);
        a.checkAllUsed();
        // Records the changed version so that a later `like` copies it.
        m_elements.insert(e.name, e);
        // On an empty <change> this consumes its end tag and returns false; a child element makes
        // it true.
        if (m_xml.readNextStartElement())
            a.fail(u"a change holds no elements"_s);
    }

    // <remove name="X"/>: the element no longer prints; its name is free again.
    void removeElement(ReportTemplate &report)
    {
        const AttributeReader a = reader(u"remove"_s);
        const QString name = a.required(u"name");
        a.checkAllUsed();
        const Place place = find(report, name, a);
        // The elements after it move up by one place.
        place.band->elements.removeAt(place.index);
        // Freed so that a later <add> can use the name again.
        m_names.remove(name);
        m_elements.remove(name);
        if (m_xml.readNextStartElement())
            a.fail(u"a remove holds no elements"_s);
    }

    // <add band="B"> puts its elements at the end of band B, <add before="X"> just before
    // element X, in the order written: they print after (over) or before (under) the others.
    void addElements(ReportTemplate &report)
    {
        const AttributeReader a = reader(u"add"_s);
        // Both present or both absent fails: exactly one of them must be given.
        if (a.has(u"band") == a.has(u"before"))
            a.fail(u"an add names either its band or the element its elements go before"_s);
        Place place{nullptr, 0};
        if (a.has(u"band")) {
            const QString bandName = a.text(u"band");
            for (BandTemplate &band : report.bands) {
                if (band.name == bandName)
                    place = {&band, band.elements.size()};
            }
            if (!place.band)
                a.fail(u"the base has no band named \"%1\""_s.arg(bandName));
        } else {
            place = find(report, a.text(u"before"), a);
        }
        a.checkAllUsed();
        while (m_xml.readNextStartElement())
            place.band->elements.insert(place.index++, readElement());
    }

    // No bounds check; a Place from find or addElements is in range.
    static ElementTemplate &at(const Place &place) { return place.band->elements[place.index]; }

    // How a text or a memo looks: font, alignment, background, and whether it prints.
    static void readTextLook(const AttributeReader &a, ElementTemplate &e)
    {
        e.font = a.font(u"font", e.font);
        e.align = a.choice<Align>(u"align", {{u"left", Align::Left}, {u"right", Align::Right}, {u"center", Align::Center}},
                                  e.align);
        // Stored as opaque and written as transparent, hence the double negation. An opaque
        // element without the attribute gets fallback false and stays opaque.
        e.opaque = !a.flag(u"transparent", !e.opaque);
        e.enabled = a.flag(u"enabled", e.enabled);
    }

    // A memo's lines are its <line> children, blank ones kept.
    QList<QByteArray> readMemoLines(const AttributeReader &a)
    {
        QList<QByteArray> lines;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"line")
                a.fail(u"a memo holds only <line> elements, not <%1>"_s.arg(m_xml.name()));
            if (!m_xml.attributes().isEmpty())
                a.fail(u"a memo's <line> takes no attributes"_s);
            // readElementText consumes the line through its end tag; an empty <line/> gives an
            // empty entry.
            lines.append(toCp1252(m_xml.readElementText()));
        }
        return lines;
    }

    // Names are unique across all bands and elements of the template, its base's included.
    void claimName(const QString &name, const AttributeReader &a)
    {
        if (m_names.contains(name))
            a.fail(u"the name \"%1\" is used twice"_s.arg(name));
        m_names.insert(name);
    }

    QXmlStreamReader m_xml;
    QString m_source;
    QStringList m_chain;
    // The attributes every AttributeReader of this parser refers to.
    Attributes m_attributes;
    // The report font, the starting font of each element not copied with `like`.
    FontSpec m_defaultFont;
    QSet<QString> m_names;
    // Each element's latest version by name, the source for `like`.
    QHash<QString, ElementTemplate> m_elements;
};

std::shared_ptr<ReportTemplate> readTemplateFile(const QString &path, const QStringList &chain)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(path, 0, QString(), u"cannot be read: "_s + file.errorString());
    // This path joins the chain before parsing, so its own descendants cannot name it as a base.
    return Parser(file.readAll(), path, chain + QStringList{path}).parse();
}

} // namespace

std::shared_ptr<const ReportTemplate> parseTemplate(const QByteArray &xml, const QString &source)
{
    // The source both labels errors and starts the chain, so a base naming it fails.
    return Parser(xml, source, {source}).parse();
}

std::shared_ptr<const ReportTemplate> loadTemplate(const QString &path)
{
    // Starts with an empty chain; readTemplateFile adds the path itself.
    return readTemplateFile(path, {});
}

} // namespace dockit::report
