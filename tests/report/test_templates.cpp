#include "dockit/report/Report.h"
#include "dockit/report/Template.h"
#include "dockit/report/TemplateError.h"

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

QString loadError(const QByteArray &xml)
{
    try {
        parseTemplate(xml, u"Broken.xml"_s);
    } catch (const TemplateError &e) {
        return e.message();
    }
    return u"loaded"_s;
}

struct BrokenCase
{
    const char *name;
    QByteArray body; // inside <report name="R">, on line 2
    const char *message;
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
    const QList<ElementTemplate> &e = design->bands[0].elements;
    EXPECT_EQ(design->page.pageSizeMm(), QSizeF(279.4, 215.9));
    EXPECT_EQ(design->page.leftMm, 20.0);
    EXPECT_EQ(design->bands[0].kind, BandKind::Title);
    EXPECT_EQ(e[1].rectMm, QRectF(5, 6, 7, 8));
    EXPECT_EQ(e[1].font, (FontSpec{u"Courier New"_s, 9.0, true, false, false}));
    EXPECT_EQ(e[1].align, Align::Right);
    EXPECT_EQ(e[1].caption, "Taxa  ");
    EXPECT_EQ(e[1].unaccentedCaption, "Acrescimo");
    EXPECT_EQ(e[2].caption, "Outra");
}

} // namespace

namespace {

TEST(Templates, FormBindingANameTheTemplateLacksFailsAtOnce)
{
    Report report(parseTemplate("<report name=\"R\"><band name=\"B\"><text name=\"T\"/></band></report>", u"R.xml"_s));
    try {
        report.element(u"QRNome1");
        FAIL() << "no error";
    } catch (const TemplateError &e) {
        EXPECT_EQ(e.message(), u"Template R.xml: has no element named \"QRNome1\""_s);
    }
}

} // namespace
