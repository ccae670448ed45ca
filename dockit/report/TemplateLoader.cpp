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
    AttributeReader(const QString &source, qint64 line, QString element, const Attributes &attributes)
        : m_source(source), m_line(line), m_element(std::move(element)), m_attributes(attributes)
    {
    }

    [[noreturn]] void fail(const QString &message) const
    {
        throw TemplateError(m_source, m_line, m_element, message);
    }

    bool has(QStringView key) const { return m_attributes.hasAttribute(key.toString()); }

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

    FontSpec font(QStringView key, const FontSpec &fallback) const
    {
        if (!has(key)) {
            m_used.insert(key.toString());
            return fallback;
        }
        const QString value = text(key);
        QStringList words = value.split(u' ', Qt::SkipEmptyParts);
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
    mutable QSet<QString> m_used;
};

class Parser
{
public:
    Parser(const QByteArray &xml, const QString &source) : m_xml(xml), m_source(source) {}

    std::shared_ptr<ReportTemplate> parse()
    {
        auto report = std::make_shared<ReportTemplate>();
        report->source = m_source;
        if (!m_xml.readNextStartElement())
            fail(u"no report element"_s);
        if (m_xml.name() != u"report")
            fail(u"the root element must be <report>, not <%1>"_s.arg(m_xml.name()));
        const AttributeReader root = reader(m_xml.name().toString());
        report->name = root.required(u"name");
        report->title = root.text(u"title", report->name);
        m_defaultFont = root.font(u"font", FontSpec{});
        report->printIfEmpty = root.flag(u"printifempty", false);
        root.checkAllUsed();

        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"page")
                readPage(report->page);
            else if (m_xml.name() == u"band")
                report->bands.append(readBand());
            else
                fail(u"unknown element <%1>"_s.arg(m_xml.name()));
        }
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return report;
    }

private:
    [[noreturn]] void fail(const QString &message) const
    {
        throw TemplateError(m_source, m_xml.lineNumber(), QString(), message);
    }

    AttributeReader reader(const QString &tag)
    {
        m_attributes = m_xml.attributes();
        const QString element = m_attributes.hasAttribute(u"name"_s)
            ? u"<%1 name=\"%2\">"_s.arg(tag, m_attributes.value(u"name"_s))
            : u"<%1>"_s.arg(tag);
        return AttributeReader(m_source, m_xml.lineNumber(), element, m_attributes);
    }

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
            QPageLayout::Portrait);
        page.topMm = a.millimetres(u"top", page.topMm);
        page.bottomMm = a.millimetres(u"bottom", page.bottomMm);
        page.leftMm = a.millimetres(u"left", page.leftMm);
        page.rightMm = a.millimetres(u"right", page.rightMm);
        a.checkAllUsed();
        m_xml.skipCurrentElement();
    }

    BandTemplate readBand()
    {
        BandTemplate band;
        const AttributeReader a = reader(u"band"_s);
        band.name = a.required(u"name");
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
        while (m_xml.readNextStartElement())
            band.elements.append(readElement());
        return band;
    }

    ElementTemplate readElement()
    {
        static const QHash<QString, ElementTemplate::Kind> kinds = {
            {u"box"_s, ElementTemplate::Kind::Box},
            {u"text"_s, ElementTemplate::Kind::Text},
            {u"image"_s, ElementTemplate::Kind::Image},
            {u"sysdata"_s, ElementTemplate::Kind::SysData},
            {u"memo"_s, ElementTemplate::Kind::Memo},
        };
        const QString tag = m_xml.name().toString();
        const AttributeReader a = reader(tag);
        if (!kinds.contains(tag))
            a.fail(u"unknown element <%1>"_s.arg(tag));

        ElementTemplate e;
        e.font = m_defaultFont;
        if (a.has(u"like")) {
            const QString twin = a.text(u"like");
            const auto found = m_elements.constFind(twin);
            if (found == m_elements.constEnd())
                a.fail(u"like=\"%1\" names no earlier element"_s.arg(twin));
            e = *found;
            if (e.kind != kinds.value(tag))
                a.fail(u"like=\"%1\" names an element of another kind"_s.arg(twin));
        }
        e.kind = kinds.value(tag);
        e.name = a.required(u"name");
        e.line = int(m_xml.lineNumber());
        e.rectMm = QRectF(a.millimetres(u"left", 0.0), a.millimetres(u"top", 0.0),
                          a.millimetres(u"width", 0.0), a.millimetres(u"height", 0.0));

        switch (e.kind) {
        case ElementTemplate::Kind::Box: {
            e.outlinePx = a.millimetres(u"outline", e.outlinePx);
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
            if (a.has(u"caption"))
                e.caption = toCp1252(a.text(u"caption"));
            if (a.has(u"unaccented"))
                e.unaccentedCaption = toCp1252(a.text(u"unaccented"));
            readTextLook(a, e);
            e.autoSize = a.flag(u"autosize", e.autoSize);
            e.wrap = a.flag(u"wrap", e.wrap);
            if (e.kind == ElementTemplate::Kind::SysData) {
                e.sysData = a.choice<ElementTemplate::SysData>(
                    u"data", {{u"pagenumber", ElementTemplate::SysData::PageNumber}, {u"date", ElementTemplate::SysData::Date}},
                    e.sysData);
            }
            break;
        case ElementTemplate::Kind::Image:
            if (a.has(u"src")) {
                e.imageSource = a.text(u"src");
                e.image = QImage(e.imageSource);
                if (e.image.isNull())
                    a.fail(u"picture \"%1\" cannot be read"_s.arg(e.imageSource));
            }
            e.stretch = a.flag(u"stretch", e.stretch);
            break;
        }
        a.checkAllUsed();
        claimName(e.name, a);
        if (e.kind == ElementTemplate::Kind::Memo)
            e.lines = readMemoLines(a);
        else
            m_xml.skipCurrentElement();
        m_elements.insert(e.name, e);
        return e;
    }

    // How a text or a memo looks: font, alignment, background, and whether it prints.
    static void readTextLook(const AttributeReader &a, ElementTemplate &e)
    {
        e.font = a.font(u"font", e.font);
        e.align = a.choice<Align>(u"align", {{u"left", Align::Left}, {u"right", Align::Right}, {u"center", Align::Center}},
                                  e.align);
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
            lines.append(toCp1252(m_xml.readElementText()));
        }
        return lines;
    }

    void claimName(const QString &name, const AttributeReader &a)
    {
        if (m_names.contains(name))
            a.fail(u"the name \"%1\" is used twice"_s.arg(name));
        m_names.insert(name);
    }

    QXmlStreamReader m_xml;
    QString m_source;
    Attributes m_attributes;
    FontSpec m_defaultFont;
    QSet<QString> m_names;
    QHash<QString, ElementTemplate> m_elements;
};

} // namespace

std::shared_ptr<const ReportTemplate> parseTemplate(const QByteArray &xml, const QString &source)
{
    return Parser(xml, source).parse();
}

std::shared_ptr<const ReportTemplate> loadTemplate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(path, 0, QString(), u"cannot be read: "_s + file.errorString());
    return parseTemplate(file.readAll(), path);
}

} // namespace dockit::report
