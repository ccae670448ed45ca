/*
 * Tests for Report and CompositeReport: each builds a report from an XML template, hooks lambdas
 * onto its run and band events, runs it into a RecordingSink and checks the names, texts and
 * positions of what lands on each page. The lambdas capture local counters and the report itself
 * by reference, so those must outlive the run. feedRows installs the basic row feed; several tests
 * copy the std::function it set and call it from a wrapping lambda, so the row feed still runs
 * before their own extra step.
 */
#include "support/Fixtures.h"

#include "dockit/report/CompositeReport.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;
using dockit::testing::dumpPages;
using dockit::testing::findItem;
using dockit::testing::namesOn;
using dockit::testing::textOf;

namespace {

// Runs any Printable into a fresh sink and hands back its pages; the job's info is copied out only
// when the caller passes somewhere to put it.
QList<Page> runToPages(Printable &job, JobInfo *info = nullptr)
{
    RecordingSink sink;
    job.run(sink);
    if (info)
        *info = sink.job();
    return sink.takePages();
}

// Keeps the parsed Report on the heap so tests can pass it around as *report; "test" is simply the
// name given to parseTemplate.
std::unique_ptr<Report> reportOf(const QByteArray &xml)
{
    return std::make_unique<Report>(parseTemplate(xml, u"test"_s));
}

// Rows numbered 0..count-1 into the label "Cell", counted by the report's own cursor.
void feedRows(Report &report, int count, int &index)
{
    // Resetting here, not at setup, lets a second run of the same report start again from row 0; a
    // test that replaces onBeforePrint must reset index itself.
    report.onBeforePrint = [&index] { index = 0; };
    // index advances even on the final call, so count 3 sees index 0, 1, 2 with more true, then 3
    // with more false, leaving index at 4.
    report.onNeedData = [&report, &index, count](bool &more) {
        more = index < count;
        if (more)
            report.element(u"Cell").setCaption(QByteArray::number(index));
        ++index;
    };
}

// Shared by the first two tests: Totals starts disabled, and Sheet and Foot get their captions
// only from event handlers.
const QByteArray kHeaderAndRows = R"(<report name="Rows" title="Lista de Teste">
  <page size="A4" top="10" bottom="187" left="10" right="10"/>
  <band name="Header" kind="pageheader" height="10">
    <sysdata name="PageNo" data="pagenumber" left="0" top="0" height="5" caption="Folha "/>
    <text name="Sheet" left="50" top="0" height="5"/>
  </band>
  <band name="Row" kind="detail" height="10"><text name="Cell" left="1" top="1" height="5"/></band>
  <band name="Totals" kind="detail" height="10" enabled="false"><text name="Total" left="1" top="1" height="5" caption="TOTAL"/></band>
  <band name="Footer" kind="pagefooter" height="10"><text name="Foot" left="0" top="0" height="5"/></band>
</report>)";

TEST(ReportBands, StartPageAndBandEventsRunWherePagesAndBandsPrint)
{
    auto report = reportOf(kHeaderAndRows);
    int index = 0;
    feedRows(*report, 3, index);
    int sheets = 0;
    // Replaces the reset that feedRows set, so it must reset index too, along with sheets.
    report->onBeforePrint = [&] { index = 0; sheets = 0; };
    report->onStartPage = [&] { report->element(u"Sheet").setCaption("sheet " + QByteArray::number(++sheets)); };
    ReportBand &totals = report->band(u"Totals");
    // The totals band shows after row 1 only: enabled by need-data, disabled after it prints.
    const auto rows = report->onNeedData;
    report->onNeedData = [&](bool &more) {
        rows(more);
        // After the second call has fed row 1, index is 2, so Totals is enabled right then and
        // prints after that row; the first and third calls leave index at 1 and 3, so it stays
        // off.
        totals.setEnabled(index == 2);
    };
    // Also switches Totals off once it has printed, so it prints once for each time it is enabled.
    totals.afterPrint = [&] { totals.setEnabled(false); };
    int footers = 0;
    // The bool is ignored; only the caption change matters, and footers counts how often the
    // footer printed.
    report->band(u"Footer").beforePrint = [&](bool &) {
        report->element(u"Foot").setCaption("footer " + QByteArray::number(++footers));
    };

    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(namesOn(pages[0]), (QStringList{u"PageNo"_s, u"Sheet"_s, u"Cell"_s, u"Cell"_s, u"Total"_s, u"Cell"_s,
                                              u"Foot"_s}));
    EXPECT_EQ(textOf(pages[0], u"Sheet"), u"sheet 1"_s) << "start-page runs before the header prints";
    EXPECT_EQ(textOf(pages[0], u"Foot"), u"footer 1"_s);
}

TEST(ReportBands, ANewPageForcedFromNeedDataNeverLeavesABlankPage)
{
    auto report = reportOf(kHeaderAndRows);
    int index = 0;
    feedRows(*report, 5, index);
    const auto rows = report->onNeedData;
    // A new page before every row: the first row still opens page 1.
    report->onNeedData = [&](bool &more) {
        rows(more);
        // newPage is asked for after every feed, the final no-row call included, yet five rows
        // must give five pages, not six: a page requested with nothing left to print is never
        // made.
        report->newPage();
    };
    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), 5);
    for (const Page &page : pages)
        EXPECT_EQ(namesOn(page), (QStringList{u"PageNo"_s, u"Sheet"_s, u"Cell"_s, u"Foot"_s}));
    EXPECT_EQ(textOf(pages[4], u"Cell"), u"4"_s);
}

// A new page forced from a detail band's after-print takes effect only when another band
// prints after it: the last row never leaves a page with the header alone. A summary switched
// on during the run prints once, after the last row.
TEST(ReportBands, ANewPageForcedAfterARowWaitsForTheNextBand)
{
    const QByteArray xml = R"(<report name="Forced">
      <page size="A4" top="10" bottom="10" left="10" right="10"/>
      <band name="Header" kind="pageheader" height="10"><text name="Head" left="0" top="0" height="5" caption="H"/></band>
      <band name="Row" kind="detail" height="10"><text name="Cell" left="1" top="1" height="5"/></band>
      <band name="Totals" kind="summary" height="10" enabled="false"><text name="Total" left="1" top="1" height="5" caption="T"/></band>
    </report>)";
    // rowsPerPage holds one entry per expected page; a 0 is a page that carries only the header
    // and the summary.
    struct Case
    {
        const char *what;
        bool totals;
        QList<int> rowsPerPage;
    };
    const Case cases[] = {
        {"nothing follows the last break", false, {2, 2}},
        {"the summary follows it", true, {2, 2, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto report = reportOf(xml);
        int index = 0;
        feedRows(*report, 4, index);
        ReportBand &totals = report->band(u"Totals");
        // Keeps feedRows's reset and also switches the summary off, so each run starts with it
        // disabled.
        const auto before = report->onBeforePrint;
        report->onBeforePrint = [&] {
            before();
            totals.setEnabled(false);
        };
        int printed = 0;
        // Rows 2 and 4 each ask for a new page. With four rows, the first case gives pages of 2
        // and 2; in the second, row 4 also enables the summary, which follows the pending break
        // onto a third page with no rows.
        report->band(u"Row").afterPrint = [&] {
            if (++printed % 2 == 0)
                report->newPage();
            if (printed == 4 && c.totals)
                totals.setEnabled(true);
        };
        const QList<Page> pages = runToPages(*report);
        // The page dump goes into the failure message so that a wrong page count shows what was
        // laid out.
        ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << dumpPages(pages).toStdString();
        for (qsizetype i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(namesOn(pages[i]).count(u"Cell"_s), c.rowsPerPage[i]);
            // Every page, including one that holds only the summary, must open with the page
            // header.
            EXPECT_EQ(namesOn(pages[i]).first(), u"Head"_s);
        }
        EXPECT_EQ(namesOn(pages.last()).count(u"Total"_s), c.totals ? 1 : 0);
    }
}

// A run laid out twice gives the same pages: every run starts at page 1 with a fresh
// cursor (issue 10: a page number kept from the preview's run would number the print on).
TEST(ReportBands, ASecondRunOfOneReportPrintsTheSamePages)
{
    const QByteArray xml = R"(<report name="Twice">
      <page size="A4" top="10" bottom="247" left="10" right="10"/>
      <band name="Title" kind="title" height="10"><text name="Heading" left="0" top="0" height="5" caption="TITLE"/></band>
      <band name="Header" kind="pageheader" height="5">
        <sysdata name="PageNo" data="pagenumber" left="0" top="0" height="5"/>
      </band>
      <band name="Row" kind="detail" height="10"><text name="Cell" left="1" top="1" height="5"/></band>
    </report>)";
    // With top 10 and bottom 247 on A4 the body is 40 mm: page 1 holds title 10 + header 5 + 2
    // rows, later pages header 5 + 3 rows, so 6 rows give 2, 3 and 1 rows over 3 pages.
    auto report = reportOf(xml);
    int index = 0;
    feedRows(*report, 6, index);
    const QString first = dumpPages(runToPages(*report));
    EXPECT_EQ(dumpPages(runToPages(*report)), first);
    EXPECT_EQ(first.count(u"page "_s), 3);
    EXPECT_TRUE(first.contains(u"text Heading"_s));
}

TEST(ReportBands, SubDetailBandsPrintAfterEachDetailRow)
{
    const QByteArray xml = R"(<report name="Master">
      <band name="Row" kind="detail" height="10"><text name="Cell" left="0" top="0" height="5"/></band>
      <band name="Each" kind="subdetail" height="5"><text name="Note" left="0" top="0" height="5" caption="note"/></band>
      <band name="Items" kind="subdetail" height="5"><text name="Item" left="0" top="0" height="5"/></band>
    </report>)";
    auto report = reportOf(xml);
    int index = 0;
    feedRows(*report, 2, index);
    // Row n has n + 1 items.
    int item = 0;
    // After row 0 is fed index is 1, so only item 0 passes item <= 0; after row 1 index is 2 and
    // items 0 and 1 pass. The call that fails still advances item.
    report->band(u"Items").needData = [&](bool &more) {
        more = item <= index - 1;
        if (more)
            report->element(u"Item").setCaption("item " + QByteArray::number(item));
        ++item;
    };
    // Without this reset item would be 2 when row 1 starts, and row 1 would get no items; the
    // expected list shows the reset happens before Items asks for data. Each has no need-data
    // handler and prints once per row.
    report->band(u"Row").afterPrint = [&] { item = 0; };
    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(namesOn(pages[0]), (QStringList{u"Cell"_s, u"Note"_s, u"Item"_s, u"Cell"_s, u"Note"_s, u"Item"_s,
                                              u"Item"_s}));
}

// A case for the parameterised test below; printed is the space-joined name list, and PrintTo
// makes gtest report a case by its name.
struct EmptyRunCase
{
    const char *name;
    QByteArray xml;
    bool needData;   // the form answers need-data, with no row
    int pages;       // pages the run makes
    const char *printed; // the names on the first page
    friend void PrintTo(const EmptyRunCase &c, std::ostream *os) { *os << c.name; }
};

class EmptyRuns : public ::testing::TestWithParam<EmptyRunCase>
{
};

TEST_P(EmptyRuns, PrintWhatTheTemplateAsks)
{
    auto report = reportOf(GetParam().xml);
    // With needData the handler says at once that there is no row; without it the report has no
    // need-data handler at all.
    if (GetParam().needData)
        report->onNeedData = [](bool &more) { more = false; };
    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), GetParam().pages);
    // Cases that expect no page have no first page to inspect.
    if (!pages.isEmpty()) {
        EXPECT_EQ(namesOn(pages[0]).join(u' '), QString::fromLatin1(GetParam().printed));
    }
}

// Without a need-data handler a title or a detail prints once, even one taller than A4; with a
// handler that gives no row, a page appears only under printifempty and only when there are page
// bands, whose names are the only ones printed. The last argument names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyRuns,
    ::testing::Values(
        EmptyRunCase{"NoNeedDataPrintsTheTitleOnce",
                     R"(<report name="R"><band name="T" kind="title" height="250"><text name="A" left="0" top="0" height="5" caption="REQUERIMENTO"/></band></report>)",
                     false, 1, "A"},
        EmptyRunCase{"NoNeedDataPrintsTheDetailOnce",
                     R"(<report name="R"><band name="D" kind="detail" height="300"><text name="A" left="0" top="0" height="5" caption="TERMO"/></band></report>)",
                     false, 1, "A"},
        EmptyRunCase{"NoRowMakesNoPage",
                     R"(<report name="R"><band name="H" kind="pageheader" height="5"><text name="A" left="0" top="0" height="5" caption="H"/></band>
                        <band name="D" kind="detail" height="5"/></report>)",
                     true, 0, ""},
        EmptyRunCase{"PrintIfEmptyPrintsThePageBands",
                     R"(<report name="R" printifempty="true"><band name="H" kind="pageheader" height="5"><text name="A" left="0" top="0" height="5" caption="H"/></band>
                        <band name="D" kind="detail" height="5"><text name="C" left="0" top="0" height="5" caption="C"/></band>
                        <band name="F" kind="pagefooter" height="5"><text name="Z" left="0" top="0" height="5" caption="F"/></band></report>)",
                     true, 1, "A Z"},
        EmptyRunCase{"PrintIfEmptyWithOnlyADetailMakesNoPage",
                     R"(<report name="R" printifempty="true"><band name="D" kind="detail" height="5"><text name="C" left="0" top="0" height="5" caption="C"/></band></report>)",
                     true, 0, ""}),
    [](const ::testing::TestParamInfo<EmptyRunCase> &info) { return std::string(info.param.name); });

TEST(ReportBands, ElementsOutsideTheirBandDoNotPrint)
{
    // The band is 199.5 mm wide and 30 mm high; BeyondTheEdge starts past that width and FarBelow
    // far below that height, so only Inside lies within the band.
    const QByteArray xml = R"(<report name="R">
      <page size="A4" left="10" right="0.5"/>
      <band name="H" kind="title" height="30" width="199.5">
        <text name="Inside" left="10" top="10" height="5" caption="NOME"/>
        <text name="BeyondTheEdge" left="239.2" top="1" height="5" caption="DATA :"/>
        <text name="FarBelow" left="10" top="1398.1" height="5" caption="old wording"/>
      </band>
    </report>)";
    auto report = reportOf(xml);
    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(namesOn(pages[0]), QStringList{u"Inside"_s});
}

TEST(ReportBands, AMemoPrintsItsLinesOneUnderTheOther)
{
    const QByteArray xml = R"(<report name="R">
      <band name="T" kind="title" height="50">
        <memo name="QRMemo5" left="10" top="20" width="100" height="4.8" font="Arial 10">
          <line>PROCURADORIA</line><line></line><line>Rua Um, 100</line>
        </memo>
      </band>
    </report>)";
    auto report = reportOf(xml);
    const QList<Page> pages = runToPages(*report);
    ASSERT_EQ(pages.size(), 1);
    // Every item drawn is taken, so the three expected entries must be the memo's lines and
    // nothing else.
    QList<const DrawnItem *> lines;
    for (const DrawnItem &item : pages[0].items)
        lines.append(&item);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0]->text, "PROCURADORIA");
    EXPECT_EQ(lines[1]->text, "");
    EXPECT_EQ(lines[2]->text, "Rua Um, 100");
    // There is no page element here, so the expected 10 mm added to the memo's top of 20 is the
    // default top margin.
    EXPECT_NEAR(lines[0]->rectMm.top(), 10.0 + 20.0, 0.05);
    // Arial 10 lines stand about 4 mm apart, the blank one kept.
    EXPECT_NEAR(lines[2]->rectMm.top() - lines[0]->rectMm.top(), 2 * (lines[1]->rectMm.top() - lines[0]->rectMm.top()), 0.01);
    EXPECT_NEAR(lines[1]->rectMm.top() - lines[0]->rectMm.top(), 4.0, 0.5);
}

// The two reports ask for different papers and margins; the composite must print both on its own
// Letter paper while keeping each report's top margin, 10 and 20.
const QByteArray kFirstPage = R"(<report name="TFPed1" title="Pedido">
  <page size="A4 small" top="10" left="10" right="15"/>
  <band name="B" kind="title" height="200"><text name="QRnome" left="0" top="0" height="5"/></band>
</report>)";
const QByteArray kSecondPage = R"(<report name="TFPed2">
  <page size="Letter" top="20"/>
  <band name="B" kind="detail" height="100"><text name="QRnome" left="0" top="0" height="5" caption="design"/></band>
</report>)";

TEST(CompositeReports, JoinTheListedReportsIntoOneJobOnTheCompositesPaper)
{
    auto first = reportOf(kFirstPage);
    auto second = reportOf(kSecondPage);
    // The first page fills the second page's labels as it starts, as the request forms do.
    int starts = 0;
    // Fills the second report's label from the first's as the first starts, so both pages must
    // show the same "run n" caption.
    first->onBeforePrint = [&] {
        ++starts;
        first->element(u"QRnome").setCaption("run " + QByteArray::number(starts));
        second->element(u"QRnome").setCaption(first->element(u"QRnome").caption());
    };
    PageSetup letter;
    letter.paperName = u"Letter"_s;
    letter.paperSizeMm = QSizeF(215.9, 279.4);
    CompositeReport composite(u"Pedido de Parcelamento"_s, letter);
    int lists = 0;
    // Called once per job; two reports and two pages on each job, with lists ending at 2, show the
    // list is refilled from empty each time rather than added to.
    composite.onAddReports = [&] {
        ++lists;
        composite.addReport(*first);
        composite.addReport(*second);
    };

    // The second job checks that a rerun starts both reports afresh, with new captions and no
    // pages left over from the first job.
    for (int job = 1; job <= 2; ++job) {
        JobInfo info;
        const QList<Page> pages = runToPages(composite, &info);
        EXPECT_EQ(info.title, u"Pedido de Parcelamento"_s);
        EXPECT_EQ(info.page.paperName, u"Letter"_s);
        ASSERT_EQ(pages.size(), 2) << "the list is emptied before each job: two reports, two pages";
        EXPECT_EQ(pages[0].sizeMm, QSizeF(215.9, 279.4));
        EXPECT_EQ(pages[1].sizeMm, QSizeF(215.9, 279.4));
        // Each report keeps its own margins.
        EXPECT_NEAR(findItem(pages[0], u"QRnome")->rectMm.top(), 10.0, 1e-9);
        EXPECT_NEAR(findItem(pages[1], u"QRnome")->rectMm.top(), 20.0, 1e-9);
        const QByteArray expected = "run " + QByteArray::number(job);
        EXPECT_EQ(findItem(pages[0], u"QRnome")->text, expected);
        EXPECT_EQ(findItem(pages[1], u"QRnome")->text, expected) << "each job runs the first report afresh";
    }
    EXPECT_EQ(lists, 2);
}

} // namespace
