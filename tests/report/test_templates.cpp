/*
 * Tests how report templates load from XML. Broken templates must fail with a TemplateError naming
 * the source, the line and the element. Valid ones must resolve `like` copies, paper size and
 * fonts. A template with a `base` attribute loads that file by path and applies its own `<page>`,
 * `<change>`, `<remove>` and `<add>` steps to a copy, leaving the base as it was. Bases that
 * cannot be read, or that lead back to the template, are load errors too.
 */
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"
#include "dockit/report/TemplateError.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

// Returns the TemplateError's message, or "loaded" when parsing succeeds. Any other exception type
// escapes and fails the test. The source name "Broken.xml" is what every expected message below
// begins with.
QString loadError(const QByteArray &xml)
{
    try {
        parseTemplate(xml, u"Broken.xml"_s);
    } catch (const TemplateError &e) {
        return e.message();
    }
    return u"loaded"_s;
}

// One broken template: a name for the test, the XML placed inside the root element, and the exact
// message expected.
struct BrokenCase
{
    const char *name;
    QByteArray body; // inside <report name="R">, on line 2
    const char *message;
    // Lets gtest print a failing case by its name rather than by the bytes of its fields.
    friend void PrintTo(const BrokenCase &c, std::ostream *os) { *os << c.name; }
};

class BrokenTemplates : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenTemplates, NameTheTemplateLineAndElement)
{
    const QByteArray xml = "<report name=\"R\">\n" + GetParam().body + "\n</report>";
    EXPECT_EQ(loadError(xml).toStdString(), GetParam().message);
}

// The name generator uses each case's name as the test name, so names must stay unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(
        BrokenCase{"UnknownAttribute", R"(<band name="B"><text name="T" lef="1"/></band>)",
                   R"(Template Broken.xml, line 2, element <text name="T">: unknown attribute "lef")"},
        BrokenCase{"UnknownElement", R"(<band name="B"><label name="T"/></band>)",
                   R"(Template Broken.xml, line 2, element <label name="T">: unknown element <label>)"},
        BrokenCase{"NotANumber", R"(<band name="B"><box name="X" left="1,5"/></band>)",
                   R"(Template Broken.xml, line 2, element <box name="X">: attribute "left" is not a number: "1,5")"},
        BrokenCase{"DuplicateName", R"(<band name="B"><box name="X"/><box name="X"/></band>)",
                   R"(Template Broken.xml, line 2, element <box name="X">: the name "X" is used twice)"},
        BrokenCase{"LikeUnknown", R"(<band name="B"><text name="T2" like="T1"/></band>)",
                   R"(Template Broken.xml, line 2, element <text name="T2">: like="T1" names no earlier element)"},
        BrokenCase{"BadFont", R"(<band name="B"><text name="T" font="Arial"/></band>)",
                   R"(Template Broken.xml, line 2, element <text name="T">: font "Arial" is not "family size [bold] [italic] [underline]")"},
        BrokenCase{"MissingName", R"(<band kind="detail"/>)",
                   R"(Template Broken.xml, line 2, element <band>: missing attribute "name")"},
        BrokenCase{"BadPaper", R"(<page size="A5"/>)",
                   R"(Template Broken.xml, line 2, element <page>: unknown paper size "A5")"},
        BrokenCase{"UnknownBandKind", R"(<band name="B" kind="group"/>)",
                   R"(Template Broken.xml, line 2, element <band name="B">: attribute "kind" has an unknown value "group")"},
        BrokenCase{"MemoHoldsOnlyLines", R"(<band name="B"><memo name="M"><text name="T"/></memo></band>)",
                   R"(Template Broken.xml, line 2, element <memo name="M">: a memo holds only <line> elements, not <text>)"},
        BrokenCase{"MissingPicture", R"(<band name="B"><image name="I" src=":/none.png"/></band>)",
                   R"(Template Broken.xml, line 2, element <image name="I">: picture ":/none.png" cannot be read)"}),
    [](const ::testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST(Templates, MalformedXmlIsALoadError)
{
    // An unclosed band is malformed XML. Only the prefix is checked, so the parser's own wording
    // after "line" is free to vary.
    EXPECT_TRUE(loadError("<report name=\"R\">\n<band name=\"B\">").startsWith(u"Template Broken.xml, line"_s));
}

TEST(Templates, LikeCopiesEverythingButNameAndPlace)
{
    const auto design = parseTemplate(R"(<report name="R" font="Arial 8">
      <page size="Letter" orientation="landscape" left="20"/>
      <band name="B" kind="title" height="5">
        <text name="A1" left="1" top="2" width="3" height="4" font="Courier New 9 bold" align="right" caption="Taxa  " unaccented="Acrescimo"/>
        <text name="A2" like="A1" left="5" top="6" width="7" height="8"/>
        <text name="A3" like="A1" caption="Outra"/>
      </band></report>)", u"R.xml"_s);
    // The three text elements of the one band, in document order: A1, then A2 and A3, which are
    // both `like="A1"`.
    const QList<ElementTemplate> &e = design->bands[0].elements;
    // Letter paper is 215.9 by 279.4 mm; landscape swaps the sides, giving 279.4 wide by 215.9
    // high.
    EXPECT_EQ(design->page.pageSizeMm(), QSizeF(279.4, 215.9));
    EXPECT_EQ(design->page.leftMm, 20.0);
    EXPECT_EQ(design->bands[0].kind, BandKind::Title);
    // A2 gives its own left, top, width and height, so its rectangle is its own and not A1's 1, 2,
    // 3, 4.
    EXPECT_EQ(e[1].rectMm, QRectF(5, 6, 7, 8));
    // Font, alignment and captions come from A1. The flags follow the font string's order: bold,
    // italic, underline.
    EXPECT_EQ(e[1].font, (FontSpec{u"Courier New"_s, 9.0, true, false, false}));
    EXPECT_EQ(e[1].align, Align::Right);
    // The caption keeps its two trailing spaces exactly as written.
    EXPECT_EQ(e[1].caption, "Taxa  ");
    EXPECT_EQ(e[1].unaccentedCaption, "Acrescimo");
    // A3 overrides only the caption; the rest is still copied from A1.
    EXPECT_EQ(e[2].caption, "Outra");
}

} // namespace

namespace {

TEST(Templates, FormBindingANameTheTemplateLacksFailsAtOnce)
{
    // The template has only "T", so asking the report for any other name must throw at the lookup
    // itself.
    Report report(parseTemplate("<report name=\"R\"><band name=\"B\"><text name=\"T\"/></band></report>", u"R.xml"_s));
    try {
        report.element(u"QRNome1");
        FAIL() << "no error";
    } catch (const TemplateError &e) {
        // This message has no line or element, since the lookup is not tied to a place in the XML.
        EXPECT_EQ(e.message(), u"Template R.xml: has no element named \"QRNome1\""_s);
    }
}

} // namespace

namespace {

// A base template in a file of its own, and templates derived from it.
class DerivedTemplates : public ::testing::Test
{
protected:
    // Writes the base template before each test; derived templates refer to it by absolute path.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        write(u"Base.xml"_s, R"(<report name="BASE" title="Carta" font="Arial 12">
  <page size="A4" top="10" left="15" right="10"/>
  <band name="B" kind="title" height="200">
    <image name="Emblem" left="86.8" top="4.5" width="15.1" height="19.1" src=":/dockit/emblem-54x70.png"/>
    <text name="Heading" left="61.4" top="24.3" width="72.8" height="5.3" font="Arial 11 bold" caption="ORVALENHA "/>
    <text name="Wording" left="18.0" top="151.3" width="167.0" height="5.0" caption="Parcelamento, a fim"/>
    <text name="Date" left="96.3" top="190.5" width="73.0" height="5.0"/>
  </band>
</report>)");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &xml) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    QByteArray derived(const QByteArray &body, const QByteArray &rootAttributes = {}) const
    {
        return "<report name=\"DERIVED\" base=\"" + path(u"Base.xml"_s).toUtf8() + "\"" + rootAttributes + ">\n"
               + body + "\n</report>";
    }

    // Lists the element names of the first band only, which is the one band Base.xml has.
    static QStringList names(const ReportTemplate &design)
    {
        QStringList names;
        for (const ElementTemplate &e : design.bands[0].elements)
            names << e.name;
        return names;
    }

    // Throws rather than return a reference when the name is absent, so a missing element fails
    // the test plainly.
    static const ElementTemplate &element(const ReportTemplate &design, QStringView name)
    {
        for (const ElementTemplate &e : design.bands[0].elements) {
            if (e.name == name)
                return e;
        }
        throw std::runtime_error("no element " + name.toString().toStdString());
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(DerivedTemplates, ChangeRemoveAndAddLeaveTheRestOfTheBaseAsItIs)
{
    // Emblem is removed and Emblem2 is added before Heading, so Emblem2 takes the first place.
    // Unit is added at the end of band B and copies Heading.
    const auto design = parseTemplate(derived(R"(
  <page left="10"/>
  <remove name="Emblem"/>
  <add before="Heading">
    <image name="Emblem2" left="97.4" top="16.9" width="14.8" height="21.4" src=":/dockit/emblem-54x70.png"/>
  </add>
  <change name="Wording" width="168.0" caption="Parcelamento,  a   fim"/>
  <add band="B">
    <text name="Certificate" left="85.7" top="155.6" width="29.9" height="5.0"/>
    <text name="Unit" like="Heading" left="61.4" top="30.7" font="Arial 10 bold" caption="PROCURADORIA"/>
  </add>)", R"( title="Carta 2")"), u"Derived.xml"_s);

    EXPECT_EQ(design->name, u"DERIVED"_s);
    EXPECT_EQ(design->title, u"Carta 2"_s);
    // The source is the name passed to parseTemplate, not the base's path.
    EXPECT_EQ(design->source, u"Derived.xml"_s);
    EXPECT_EQ(design->page.leftMm, 10.0);
    EXPECT_EQ(design->page.rightMm, 10.0) << "what the page does not change stays the base's";
    EXPECT_EQ(design->page.paperName, u"A4"_s);
    EXPECT_EQ(names(*design), (QStringList{u"Emblem2"_s, u"Heading"_s, u"Wording"_s, u"Date"_s, u"Certificate"_s, u"Unit"_s}));

    const ElementTemplate &wording = element(*design, u"Wording");
    // Only the width changes (167.0 to 168.0); left, top and height stay the base's.
    EXPECT_EQ(wording.rectMm, QRectF(18.0, 151.3, 168.0, 5.0));
    EXPECT_EQ(wording.caption, "Parcelamento,  a   fim");
    EXPECT_EQ(wording.font, (FontSpec{u"Arial"_s, 12.0}));

    EXPECT_EQ(element(*design, u"Certificate").font, (FontSpec{u"Arial"_s, 12.0})) << "the base's report font";
    const ElementTemplate &unit = element(*design, u"Unit");
    // `like` does not copy the place: Unit sets left and top, while width and height stay 0
    // instead of Heading's 72.8 and 5.3.
    EXPECT_EQ(unit.rectMm, QRectF(61.4, 30.7, 0, 0));
    // Unit's own font, Arial 10 bold, replaces the Arial 11 bold it would otherwise copy from
    // Heading.
    EXPECT_EQ(unit.font, (FontSpec{u"Arial"_s, 10.0, true}));
    EXPECT_EQ(unit.caption, "PROCURADORIA");
    EXPECT_FALSE(element(*design, u"Emblem2").image.isNull());

    // Reloads Base.xml from disk to show that deriving from it changed neither the file nor its
    // loaded form.
    const auto base = loadTemplate(path(u"Base.xml"_s));
    EXPECT_EQ(base->title, u"Carta"_s);
    EXPECT_EQ(names(*base), (QStringList{u"Emblem"_s, u"Heading"_s, u"Wording"_s, u"Date"_s}))
        << "the base is not changed by the templates derived from it";
}

TEST_F(DerivedTemplates, InheritTitleFontAndPrintIfEmptyUnlessTheySayOtherwise)
{
    // An empty body inherits the title, the report font, printIfEmpty being false, and the single
    // band.
    const auto same = parseTemplate(derived({}), u"Same.xml"_s);
    EXPECT_EQ(same->title, u"Carta"_s);
    EXPECT_EQ(same->font, (FontSpec{u"Arial"_s, 12.0}));
    EXPECT_FALSE(same->printIfEmpty);
    EXPECT_EQ(same->bands.size(), 1);

    // A font on the derived root applies to elements the derived template adds. The base's own
    // elements keep Arial 12.
    const auto other = parseTemplate(derived(R"(<add band="B"><text name="New"/></add>)", R"( font="Arial 10" printifempty="true")"),
                                     u"Other.xml"_s);
    EXPECT_TRUE(other->printIfEmpty);
    EXPECT_EQ(element(*other, u"New").font, (FontSpec{u"Arial"_s, 10.0}));
    EXPECT_EQ(element(*other, u"Wording").font, (FontSpec{u"Arial"_s, 12.0})) << "the base's elements keep their font";
}

TEST_F(DerivedTemplates, MistakesNameTheDerivedTemplateLineAndElement)
{
    struct Case
    {
        const char *what;
        QByteArray body;
        std::string message;
    };
    const Case cases[] = {
        {"change of an element the base lacks", R"(<change name="Nome" caption="x"/>)",
         R"(Template D.xml, line 2, element <change name="Nome">: the base has no element named "Nome")"},
        {"change with an attribute its kind lacks", R"(<change name="Emblem" caption="x"/>)",
         R"(Template D.xml, line 2, element <change name="Emblem">: unknown attribute "caption")"},
        {"removed name changed", "<remove name=\"Date\"/>\n<change name=\"Date\" left=\"1\"/>",
         R"(Template D.xml, line 3, element <change name="Date">: the base has no element named "Date")"},
        {"added name taken", R"(<add band="B"><text name="Date"/></add>)",
         R"(Template D.xml, line 2, element <text name="Date">: the name "Date" is used twice)"},
        {"add into no band", R"(<add band="Q"><text name="T"/></add>)",
         R"(Template D.xml, line 2, element <add>: the base has no band named "Q")"},
        {"add with both places", R"(<add band="B" before="Date"><text name="T"/></add>)",
         R"(Template D.xml, line 2, element <add>: an add names either its band or the element its elements go before)"},
        {"a band of its own", R"(<band name="C"/>)",
         R"(Template D.xml, line 2: unknown element <band>: a template with a base holds <page>, <change>, <remove> and <add>)"},
        {"change with children", R"(<change name="Date"><text name="T"/></change>)",
         R"(Template D.xml, line 2, element <change name="Date">: a change holds no elements)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseTemplate(derived(c.body), u"D.xml"_s);
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError &e) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
    }
}

TEST_F(DerivedTemplates, ABaseThatCannotBeReadOrThatLeadsBackIsALoadError)
{
    // A.xml and B.xml name each other as base, so loading A reaches B and then A again.
    write(u"A.xml"_s, "<report name=\"A\" base=\"" + path(u"B.xml"_s).toUtf8() + "\"/>");
    write(u"B.xml"_s, "<report name=\"B\" base=\"" + path(u"A.xml"_s).toUtf8() + "\"/>");
    const struct
    {
        const char *what;
        std::function<void()> load;
        QString message;
    } cases[] = {
        {"a loop of bases", [&] { loadTemplate(path(u"A.xml"_s)); },
         u"Template %1, line 1, element <report name=\"B\">: base \"%2\" derives from this template itself"_s.arg(
             path(u"B.xml"_s), path(u"A.xml"_s))},
        {"a missing base", [&] { parseTemplate("<report name=\"M\" base=\"" + path(u"Missing.xml"_s).toUtf8() + "\"/>", u"M.xml"_s); },
         u"Template %1: cannot be read: No such file or directory"_s.arg(path(u"Missing.xml"_s))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

} // namespace
