#include "support/Fixtures.h"

#include "dockit/records/IoError.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;
using dockit::testing::findItem;
using dockit::testing::namesOn;

namespace {

// A small listing: a title on the first page, a header on every page, rows, a summary and
// a footer, on a page with 100 mm between the margins.
const QByteArray kListing = R"(<report name="Listing" font="Arial 10">
  <page size="A4" top="10" bottom="187" left="10" right="10"/>
  <band name="Title" kind="title" height="20">
    <text name="Heading" left="0" top="0" height="5" caption="LISTING"/>
  </band>
  <band name="Header" kind="pageheader" height="10">
    <sysdata name="PageNo" data="pagenumber" left="0" top="0" height="5" caption="Page : "/>
  </band>
  <band name="Row" kind="detail" height="10">
    <box name="Frame" left="0" top="0" width="100" height="10"/>
    <text name="Cell" left="1" top="1" width="50" height="5"/>
  </band>
  <band name="Total" kind="summary" height="10">
    <text name="Sum" left="0" top="0" height="5" caption="END"/>
  </band>
  <band name="Footer" kind="pagefooter" height="10">
    <text name="Foot" left="0" top="0" height="5" caption="foot"/>
  </band>
</report>)";

// Runs a report over `rows` rows, the cell showing the row number.
struct Rows
{
    Rows(const QByteArray &xml, int rows, bool numberRows = true)
        : report(parseTemplate(xml, u"test"_s)), count(rows)
    {
        report.onBeforePrint = [this] {
            log << u"before"_s;
            index = 0;
        };
        report.onNeedData = [this, numberRows](bool &more) {
            more = index < count;
            log << (more ? u"row %1"_s.arg(index) : u"no row"_s);
            if (more && numberRows)
                report.element(u"Cell").setCaption(QByteArray::number(index));
            ++index;
        };
        report.onAfterPrint = [this] { log << u"after"_s; };
    }

    QList<Page> run()
    {
        RecordingSink sink;
        report.run(sink);
        return sink.takePages();
    }

    Report report;
    int count;
    int index = 0;
    QStringList log;
};

TEST(ReportRun, RaisesItsEventsInOrder)
{
    Rows rows(kListing, 2);
    rows.report.band(u"Row").beforePrint = [&](bool &) { rows.log << u"band"_s; };
    rows.run();
    EXPECT_EQ(rows.log, (QStringList{u"before"_s, u"row 0"_s, u"band"_s, u"row 1"_s, u"band"_s, u"no row"_s,
                                     u"after"_s}));
}

TEST(ReportRun, NoFirstRowMakesNoPage)
{
    Rows rows(kListing, 0);
    EXPECT_TRUE(rows.run().isEmpty());
    EXPECT_EQ(rows.log, (QStringList{u"before"_s, u"no row"_s, u"after"_s}));
}

TEST(ReportRun, BandsThatDoNotFitStartANewPage)
{
    // 100 mm of body less a 10 mm footer: page 1 holds title 20 + header 10 + 6 rows,
    // later pages header 10 + 8 rows; the summary goes where there is room.
    Rows rows(kListing, 15);
    const QList<Page> pages = rows.run();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].items.count(), 1 + 1 + 6 * 2 + 1);
    EXPECT_EQ(pages[1].items.count(), 1 + 8 * 2 + 1);
    EXPECT_EQ(namesOn(pages[2]), (QStringList{u"PageNo"_s, u"Frame"_s, u"Cell"_s, u"Sum"_s, u"Foot"_s}));
    EXPECT_EQ(namesOn(pages[0]).mid(0, 2), (QStringList{u"PageNo"_s, u"Heading"_s}))
        << "the title follows the page header on the first page";
    EXPECT_FALSE(findItem(pages[1], u"Heading")) << "the title prints on the first page only";

    for (const Page &page : pages) {
        EXPECT_EQ(findItem(page, u"PageNo")->text, "Page : " + QByteArray::number(page.number));
        EXPECT_NEAR(findItem(page, u"Foot")->rectMm.top(), 100.0, 1e-9) << "the footer sits on the bottom margin";
    }
    // Rows follow each other from the top margin of the body.
    EXPECT_NEAR(pages[1].items[1].rectMm.top(), 20.0, 1e-9);
    EXPECT_NEAR(pages[1].items[3].rectMm.top(), 30.0, 1e-9);
}

TEST(ReportRun, BandTallerThanThePageGetsAPageOfItsOwn)
{
    const QByteArray xml = R"(<report name="Tall">
      <page size="A4" top="10" bottom="10"/>
      <band name="Row" kind="detail" height="300"><text name="Cell" left="0" top="0" height="5"/></band>
    </report>)";
    Rows rows(xml, 3);
    const QList<Page> pages = rows.run();
    ASSERT_EQ(pages.size(), 3);
    for (const Page &page : pages)
        EXPECT_EQ(page.items.size(), 1);
}

TEST(ReportRun, DisabledElementsDoNotPrintUntilEnabledAgain)
{
    Rows rows(kListing, 3);
    ReportElement &frame = rows.report.element(u"Frame");
    rows.report.band(u"Row").beforePrint = [&](bool &) { frame.setEnabled(rows.index != 2); };
    const QList<Page> pages = rows.run();
    EXPECT_EQ(namesOn(pages[0]).count(u"Frame"_s), 2);
    EXPECT_THROW(rows.report.element(u"NoSuchLabel"), dockit::Error);
}

struct SizeCase
{
    const char *name;
    const char *align;
    const char *autosize;
    double left;  // expected, mm on the page
    double right; // expected
    friend void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }
};

class AutoSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(AutoSize, LabelsKeepTheirEdgeOrCentre)
{
    const QByteArray xml = QByteArray(R"(<report name="Sizes" font="Courier New 10">
      <page size="A4" top="0" bottom="0" left="0" right="0"/>
      <band name="Row" kind="detail" height="10">
        <text name="Cell" left="20" top="0" width="40" height="5" caption="12345" align=")")
        + GetParam().align + "\" autosize=\"" + GetParam().autosize + R"("/>
      </band></report>)";
    Rows rows(xml, 1, false);
    const QList<Page> pages = rows.run();
    const DrawnItem *cell = findItem(pages.at(0), u"Cell");
    ASSERT_TRUE(cell);
    EXPECT_NEAR(cell->rectMm.left(), GetParam().left, 0.05);
    EXPECT_NEAR(cell->rectMm.right(), GetParam().right, 0.05);
}

// Courier New 10 pt: 6 points per character, 5 characters = 30 pt = 10.58 mm.
INSTANTIATE_TEST_SUITE_P(Cases, AutoSize,
                         ::testing::Values(SizeCase{"Left", "left", "true", 20.0, 30.58},
                                           SizeCase{"Right", "right", "true", 49.42, 60.0},
                                           SizeCase{"Centre", "center", "true", 34.71, 45.29},
                                           SizeCase{"FixedSize", "right", "false", 20.0, 60.0}),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

TEST(ReportRun, EmptyCaptionShrinksToNothingAtItsEdge)
{
    const QByteArray xml = R"(<report name="Empty">
      <band name="Row" kind="detail" height="10">
        <text name="Cell" left="20" top="0" width="40" height="5" align="right"/>
      </band></report>)";
    Rows rows(xml, 1, false);
    rows.report.element(u"Cell").setCaption("");
    const QList<Page> pages = rows.run();
    const DrawnItem *cell = findItem(pages.at(0), u"Cell");
    EXPECT_NEAR(cell->rectMm.width(), 0.0, 1e-9);
    EXPECT_NEAR(cell->rectMm.right(), 10.0 + 60.0, 1e-9);
}

} // namespace

namespace {

// Issue 11: a wrapping text stays in its box. It wraps at the box's width, is set smaller
// while its lines would not fit the box's height, and is condensed as well once it is as
// small as print is still read. Courier New: 0.6 em a character, lines of about 1.13 em.
struct WrapCase
{
    const char *name;
    QByteArray caption;
    double width;
    double height;
    QList<QByteArray> lines;
    double pointSize; // expected; the size found steps down by quarter points
    bool condensed;
    friend void PrintTo(const WrapCase &c, std::ostream *os) { *os << c.name; }
};

class Wrapping : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(Wrapping, StaysInsideItsBoxAndPrintsEveryCharacter)
{
    const WrapCase &c = GetParam();
    const QByteArray xml = R"(<report name="Wrap" font="Courier New 10">
      <band name="Row" kind="detail" height="20">
        <text name="Cell" left="20" top="0" width=")" + QByteArray::number(c.width) + R"(" height=")"
        + QByteArray::number(c.height) + R"(" wrap="true" align="right"/>
      </band></report>)";
    Rows rows(xml, 1, false);
    rows.report.element(u"Cell").setCaption(c.caption);
    const DrawnItem cell = *findItem(rows.run().at(0), u"Cell");

    EXPECT_EQ(cell.rectMm, QRectF(30.0, 10.0, c.width, c.height)) << "the box keeps its place and size";
    EXPECT_EQ(cell.lines, c.lines);
    EXPECT_NEAR(cell.font.pointSize, c.pointSize, 1e-9);
    EXPECT_EQ(cell.xScale < 1.0, c.condensed);
    const QRectF inside = cell.rectMm.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    EXPECT_TRUE(inside.contains(cell.inkMm)) << "ink " << cell.inkMm.left() << " " << cell.inkMm.top() << " "
                                             << cell.inkMm.right() << " " << cell.inkMm.bottom();
    EXPECT_NEAR(cell.inkMm.right(), cell.rectMm.right(), 0.3) << "right-aligned lines end at the box's edge";
}

// Characters of 2.12 mm at 10 pt: "SAO JOSE DOS" fills 25.4 mm of a 26 mm box.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(WrapCase{"OneLine", "SAO JOSE", 26, 9, {"SAO JOSE"}, 10.0, false},
                      WrapCase{"TwoLinesFitTheHeight", "SAO JOSE DOS PINHAIS", 26, 9, {"SAO JOSE DOS", "PINHAIS"}, 10.0, false},
                      // Two lines need 9 mm: at 6 pt the 20 characters fit one line of 25.4 mm.
                      WrapCase{"SmallerToFitOneLine", "SAO JOSE DOS PINHAIS", 26, 4.5, {"SAO JOSE DOS PINHAIS"}, 6.0, false},
                      // 26 characters of one word fit 26 mm at 4.5 pt.
                      WrapCase{"LongWordSetSmaller", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26, 4.5, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, 4.5, false},
                      // At 4 pt the word is 22 mm wide: condensed into 10 mm rather than cut.
                      WrapCase{"CondensedBelowTheSmallestSize", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, 4.5, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, 4.0, true}),
    [](const ::testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.name); });

// Issue 11: a one-line text that would pass its room is condensed to fit, never cut. A text
// sized to its text may reach the page's margins; a text of fixed size stays in its box.
struct CondenseCase
{
    const char *name;
    const char *align;
    const char *autosize;
    double left;
    double width;
    double expectedLeft;
    double expectedRight;
    friend void PrintTo(const CondenseCase &c, std::ostream *os) { *os << c.name; }
};

class Condensing : public ::testing::TestWithParam<CondenseCase>
{
};

TEST_P(Condensing, KeepsTheWholeTextWithinItsRoom)
{
    const CondenseCase &c = GetParam();
    const QByteArray xml = QByteArray(R"(<report name="Room" font="Courier New 10">
      <page size="A4" top="10" bottom="10" left="10" right="10"/>
      <band name="Row" kind="detail" height="10">
        <text name="Cell" top="0" height="5" caption="ABCDEFGHIJKLMNOPQRSTUVWXYZ1234" left=")")
        + QByteArray::number(c.left) + R"(" width=")" + QByteArray::number(c.width) + R"(" align=")" + c.align
        + R"(" autosize=")" + c.autosize + R"("/>
      </band></report>)";
    Rows rows(xml, 1, false);
    const DrawnItem cell = *findItem(rows.run().at(0), u"Cell");
    const double natural = 30 * 25.4 * 6 / 72; // 30 characters of 6 points
    EXPECT_EQ(cell.text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    // The ink fills the room; the box may pass it by the blank side of the last glyph.
    EXPECT_NEAR(cell.rectMm.left(), c.expectedLeft, 0.2);
    EXPECT_NEAR(cell.rectMm.right(), c.expectedRight, 0.2);
    EXPECT_NEAR(cell.xScale, (c.expectedRight - c.expectedLeft) / natural, 0.01);
    // A centred text stays centred on its advance: its ink may lean to one side by a bearing.
    EXPECT_LE(cell.inkMm.right(), c.expectedRight + 0.06);
    EXPECT_GE(cell.inkMm.left(), c.expectedLeft - 0.06);
    EXPECT_LE(cell.inkMm.right(), 200.01) << "never past the margin";
    EXPECT_GE(cell.inkMm.left(), 9.99) << "never past the margin";
    EXPECT_GT(cell.inkMm.width(), c.expectedRight - c.expectedLeft - 1.0) << "condensed no further than the room";
}

// Blanks print no ink: a row the host padded with blanks past the margin, or an amount it
// right-justified with blanks, keeps its full width, so every row of a fixed-pitch listing
// keeps one pitch and its columns stay under their headings. Only ink that would pass the
// room condenses a text.
TEST(Condensing, BlanksAtTheOuterEndOfATextNeverCount)
{
    struct Case
    {
        const char *name;
        QByteArray caption;
        const char *align;
        const char *autosize;
        double left;
        double width;
        double scale;
    };
    const QByteArray row = "14/03/2019  INSCRICAO EM DIVIDA ATIVA" + QByteArray(213, ' '); // 250 columns
    const Case cases[] = {
        {"a row padded past the margin", row, "left", "true", 20, 165, 1.0},
        {"an amount right-justified in its box", QByteArray(12, ' ') + "1.234,56", "right", "false", 50, 20, 1.0},
        {"trailing blanks in a right-aligned text do count", "1.234,56" + QByteArray(12, ' '), "right", "false", 50,
         20, 0.475},
        {"the ink itself passing the margin", QByteArray(100, 'W') + QByteArray(60, ' '), "left", "true", 20, 165, 0.80},
    };
    for (const Case &c : cases) {
        const QByteArray xml = QByteArray(R"(<report name="Room" font="Courier New 10">
          <page size="A4" top="10" bottom="10" left="10" right="10"/>
          <band name="Row" kind="detail" height="10">
            <text name="Cell" top="0" height="5" left=")")
            + QByteArray::number(c.left) + R"(" width=")" + QByteArray::number(c.width) + R"(" align=")" + c.align
            + R"(" autosize=")" + c.autosize + R"("/>
          </band></report>)";
        Rows rows(xml, 1, false);
        rows.report.element(u"Cell").setCaption(c.caption);
        const DrawnItem cell = *findItem(rows.run().at(0), u"Cell");
        EXPECT_NEAR(cell.xScale, c.scale, 0.01) << c.name;
        EXPECT_LE(cell.inkMm.right(), 200.01) << c.name;
    }
}

// The page is 210 mm wide with margins of 10 mm; the text is 63.5 mm wide.
INSTANTIATE_TEST_SUITE_P(Cases, Condensing,
                         ::testing::Values(CondenseCase{"LeftToTheRightMargin", "left", "true", 150, 20, 160, 200},
                                           CondenseCase{"RightToTheLeftMargin", "right", "true", 0, 20, 10, 30},
                                           CondenseCase{"CentreBetweenTheMargins", "center", "true", 170, 20, 180, 200},
                                           CondenseCase{"FixedSizeInItsBox", "left", "false", 20, 30, 30, 60}),
                         [](const ::testing::TestParamInfo<CondenseCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A row of a listing is condensed to 80 % at the least; a longer one continues on further
// lines at its natural width, and its band grows to hold them: the rows after it move down,
// and the page breaks where the grown band no longer fits.
TEST(GrowingRows, ALongRowContinuesOnLinesAndThePageBreaksForThem)
{
    const QByteArray xml = R"(<report name="Rows" font="Courier New 10">
      <page size="A4" top="10" bottom="10" left="10" right="10"/>
      <band name="Row" kind="detail" height="5">
        <text name="Cell" left="0" top="0" width="100" height="4.2" grow="true"/>
      </band></report>)";
    // 190 mm between the margins hold 89 characters of 2.117 mm.
    const QList<QByteArray> texts = {"SHORT", QByteArray(100, 'C'), QByteArray(200, 'W'), "SHORT",
                                     QByteArray(3000, 'L'), QByteArray(3000, 'M')};
    int index = 0;
    Rows rows(xml, 0, false);
    rows.report.onBeforePrint = [&] { index = 0; };
    rows.report.onNeedData = [&](bool &more) {
        more = index < texts.size();
        if (more)
            rows.report.element(u"Cell").setCaption(texts[index++]);
    };
    const QList<Page> pages = rows.run();
    ASSERT_EQ(pages.size(), 2) << "the second row of 3,000 characters no longer fits the first page";
    const QList<DrawnItem> &first = pages[0].items;
    ASSERT_EQ(first.size(), 5);
    EXPECT_NEAR(first[1].xScale, 190.0 / (100 * 2.117), 0.01) << "condensed: 90 % is still easy to read";
    EXPECT_TRUE(first[1].lines.isEmpty());
    EXPECT_EQ(first[2].xScale, 1.0);
    EXPECT_EQ(first[2].lines, (QList<QByteArray>{QByteArray(89, 'W'), QByteArray(89, 'W'), QByteArray(22, 'W')}));
    EXPECT_GE(first[3].rectMm.top(), first[2].inkMm.bottom()) << "the next row stands under the last line";
    ASSERT_EQ(pages[1].items.size(), 1);
    const DrawnItem &longest = pages[1].items.at(0);
    EXPECT_EQ(longest.lines.join(), QByteArray(3000, 'M')) << "every character, in order";
    EXPECT_EQ(longest.rectMm.top(), 10.0) << "at the top of the new page";
    for (const Page &page : pages)
        EXPECT_LE(page.items.last().inkMm.bottom(), 287.0) << "above the bottom margin";
    for (const Page &page : pages) {
        for (const DrawnItem &item : page.items)
            EXPECT_LE(item.inkMm.right(), 200.01);
    }
}

} // namespace

namespace {

// A label's white background hides a box's outline under its glyphs, but never another
// text's letters: over the descenders of the line above it has none, and they print whole.
TEST(Backgrounds, HideOutlinesButNeverAnotherTextsLetters)
{
    const QByteArray xml = R"(<report name="Lines" font="Arial 12">
      <page size="A4" top="10" bottom="10" left="10" right="10"/>
      <band name="Band" kind="title" height="40">
        <text name="Above" left="0" top="0" height="5.3" caption="objeto de execução fiscal"/>
        <text name="Below" left="0" top="4.2" height="5.3" caption="VARA DA FAZENDA PÚBLICA"/>
        <box name="Frame" left="100" top="20" width="50" height="10" fill="none"/>
        <text name="OnTheFrame" left="110" top="17.5" height="5.3" caption="CERTIDÃO"/>
      </band></report>)";
    Rows rows(xml, 1, false);
    const QList<Page> pages = rows.run();
    ASSERT_EQ(pages.size(), 1);
    const Page &page = pages[0];
    const DrawnItem *above = findItem(page, u"Above");
    const DrawnItem *below = findItem(page, u"Below");
    ASSERT_TRUE(above && below);
    ASSERT_TRUE(above->inkMm.intersects(below->inkMm)) << "the descenders of j and ç reach the capitals below";
    EXPECT_TRUE(below->backgroundMm.isEmpty());
    const DrawnItem *label = findItem(page, u"OnTheFrame");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->backgroundMm, label->inkMm) << "the frame's edge stops under the label's glyphs";
}

} // namespace
