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

TEST(ReportRun, WrappingLabelsGrowDownAndNeverCutAWord)
{
    const QByteArray xml = R"(<report name="Wrap" font="Courier New 10">
      <band name="Row" kind="detail" height="20">
        <text name="Cell" left="20" top="0" width="26" height="4" wrap="true" align="right"/>
      </band></report>)";
    Rows rows(xml, 1, false);
    ReportElement &cell = rows.report.element(u"Cell");

    cell.setCaption("SAO JOSE DOS PINHAIS"); // characters of 2.1 mm: "SAO JOSE DOS" fills 25.4 mm
    DrawnItem wrapped = *findItem(rows.run().at(0), u"Cell");
    EXPECT_NEAR(wrapped.rectMm.width(), 26.0, 1e-9);
    EXPECT_GT(wrapped.rectMm.height(), 7.0);
    EXPECT_LT(wrapped.rectMm.height(), 12.0);

    cell.setCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); // one word of 55 mm keeps its right edge
    DrawnItem wide = *findItem(rows.run().at(0), u"Cell");
    EXPECT_NEAR(wide.rectMm.width(), 26 * kMmPerInch * 6 / 72, 0.2);
    EXPECT_NEAR(wide.rectMm.right(), 10.0 + 46.0, 1e-6);
}

} // namespace
