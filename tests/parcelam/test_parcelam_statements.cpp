/*
 * Tests parcelam's balance statement, the two line-by-line statements, the three petitions and the
 * launcher buttons that print them. Each test writes input files into a host folder and reads the
 * result back as drawn pages. Helpers build fixed-column input lines. Each test builds a form,
 * runs its QuickRep1 report through runToPages and checks the texts, counts and positions of named
 * items. Recorders catch message boxes and print or preview jobs. Some tests run one form twice,
 * which checks that every run reads its file afresh.
 */
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "parcelam/BalanceStatement.h"
#include "parcelam/Launcher.h"
#include "parcelam/Petitions.h"
#include "parcelam/Statement.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

// ---- balance statement ----------------------------------------------------------------------

QByteArray balanceHeader(const QString &debtUfir = u"12.345,67"_s, const QString &debtCurrency = u"98.765,43"_s)
{
    // Header fields start at columns 1, 9, 23, 93, 103, 123, 143 and 163, and the line is padded
    // to 182. The debt in Ufir (103) and in currency (123) can be overridden, so tests can feed
    // odd values into the debt text.
    return columns({{1, u"Judicial"_s}, {9, u"  200512345678"_s}, {23, u"COMERCIAL ALVORADA LTDA"_s},
                    {93, u"10/03/2026"_s}, {103, debtUfir}, {123, debtCurrency}, {143, u"100,00"_s},
                    {163, u"95,00"_s}})
        .leftJustified(182, ' ');
}

QByteArray balanceTotals(const QString &paid = u"1.000,00"_s)
{
    // A totals line starts with "@@". Its values start at columns 3, 23, 43, 73, 93 and 113, and
    // the line is padded to 132. The paid amount at 113 can be overridden.
    return columns({{1, u"@@"_s}, {3, u"      123.456.789,01"_s}, {23, u"           12.345,00"_s},
                    {43, u"      135.801,01"_s}, {73, u"11.345,67"_s}, {93, u"90.000,00"_s}, {113, paid}})
        .leftJustified(132, ' ');
}

QByteArray instalment(int n)
{
    // Each row is 80 characters: two 10-character dates, then n, "1,00" and "101,00", each
    // right-justified in 20. The first date's month is n%12+1, so n=1 gives "10/02/2020" and n=12
    // gives "10/01/2020".
    return QByteArray("10/%1/2020").replace("%1", QByteArray::number(n % 12 + 1).rightJustified(2, '0'))
           + "11/01/2020" + QByteArray::number(n).rightJustified(20, ' ') + QByteArray("1,00").rightJustified(20, ' ')
           + QByteArray("101,00").rightJustified(20, ' ');
}

TEST(BalanceTexts, AreComposedFromTheLeadingValueOfEachField)
{
    using namespace parcelam::balance;
    // Each case pairs a text built by one of the three parcelam::balance builders with its exact
    // expected bytes.
    struct Case
    {
        const char *what;
        QByteArray text;
        QByteArray expected;
    };
    // Each field contributes only its leading value, cut at the first blank. A field that starts
    // with a blank contributes nothing. The line "columns past a short line read as blanks" cuts
    // the totals at 100 characters, so the paid amount at 113 is blank and the currency at 93
    // keeps only 93 to 100, "90.000,0". The debt text is cut or padded to 65 characters, and the
    // balance text is cut at 98.
    const Case cases[] = {
        {"debt text, padded to 65", debtText(balanceHeader()),
         QByteArray("em Ufir  12.345,67 (*)   e   em  Moeda   R$  98.765,43").leftJustified(65, ' ')},
        {"instalment text, padded to 60", instalmentText(balanceHeader()),
         QByteArray("100,00  Outras Parcelas : 95,00").leftJustified(60, ' ')},
        {"balance text ends with one blank", balanceText(balanceHeader(), balanceTotals()),
         "12.345,67 (*)  -  1.000,00 (**) =  UFIR  11.345,67   /  R$  90.000,00 "},
        {"a right-aligned value contributes nothing", debtText(balanceHeader(u"   12.345,67"_s)),
         QByteArray("em Ufir   (*)   e   em  Moeda   R$  98.765,43").leftJustified(65, ' ')},
        {"a value ends at its first blank", debtText(balanceHeader(u"12.345 UFIR"_s)),
         QByteArray("em Ufir  12.345 (*)   e   em  Moeda   R$  98.765,43").leftJustified(65, ' ')},
        {"columns past a short line read as blanks", balanceText(balanceHeader(), balanceTotals().left(100)),
         "12.345,67 (*)  -   (**) =  UFIR  11.345,67   /  R$  90.000,0 "},
        {"the header alone, without debt", debtText("Judicial"),
         QByteArray("em Ufir   (*)   e   em  Moeda   R$  ").leftJustified(65, ' ')},
        {"the debt text is cut at 65", debtText(balanceHeader(u"11111111111111111111"_s, u"22222222222222222222"_s)),
         "em Ufir  11111111111111111111 (*)   e   em  Moeda   R$  222222222"},
        {"the balance text is cut at 98",
         balanceText(balanceHeader(u"11111111111111111111"_s), balanceTotals(u"33333333333333333333"_s).replace(72, 40, QByteArray(40, '4'))),
         "11111111111111111111 (*)  -  33333333333333333333 (**) =  UFIR  44444444444444444444   /  R$  4444"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text.toStdString(), c.expected.toStdString()) << c.what;
}

struct BalanceStatement : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    // Every balance test feeds the form through SALDOPDC.TXT.
    void write(const QList<QByteArray> &lines) const { host.writeLines(u"SALDOPDC.TXT"_s, lines); }
};

// Rows are numbered from 1, so instalments(60) holds rows 1 to 60.
QList<QByteArray> instalments(int count)
{
    QList<QByteArray> lines;
    for (int n = 1; n <= count; ++n)
        lines.append(instalment(n));
    return lines;
}

// 34 rows fit under the 92.6 mm header; a new page also starts after every 60th printed row,
// counted across the pages the engine breaks by itself.
TEST_F(BalanceStatement, BreaksAfterEverySixtyRowsCountedAcrossPages)
{
    // 130 rows lie between the header and the totals. Page 1 takes 34 rows. The 60-row break ends
    // page 2 after 26 more, since 34 + 26 = 60. Pages 3 and 4 repeat that, reaching 120, and page
    // 5 takes the last 10 with the totals.
    write(QList<QByteArray>{balanceHeader()} + instalments(130) + QList<QByteArray>{balanceTotals()});
    parcelam::TForm4 form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 5);
    const int rows[] = {34, 26, 34, 26, 10};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(countOn(pages[i], u"QRVenc"), rows[i]);
        EXPECT_EQ(textOf(pages[i], u"QRSysData1"), QString::number(i + 1));
        EXPECT_EQ(textOf(pages[i], u"QRCert"), u"  200512345678"_s);
        EXPECT_EQ(textOf(pages[i], u"QRDebped").trimmed(), u"em Ufir  12.345,67 (*)   e   em  Moeda   R$  98.765,43"_s);
        EXPECT_EQ(countOn(pages[i], u"QRTotg1"), i == 4 ? 1 : 0);
    }
    // "121" is the number in the first row of the last page, which holds rows 121 to 130.
    EXPECT_EQ(textOf(pages[4], u"QRValparc").trimmed(), u"121"_s);
    EXPECT_EQ(textOf(pages[4], u"QRDataem"), u"10/03/2026,"_s);
    EXPECT_EQ(textOf(pages[4], u"QRTotg1"), u"12.345,67 (*)  -  1.000,00 (**) =  UFIR  11.345,67   /  R$  90.000,00 "_s);
    // Running the same form again must give identical pages, so a run keeps no row count or
    // position from the one before.
    EXPECT_EQ(dumpPages(runToPages(form.QuickRep1)), dumpPages(pages)) << "a second run lists the file again";
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Issue 19: the break after the 60th row left a last page with the header alone when no
// band followed.
TEST_F(BalanceStatement, TheSixtiethRowBreaksOnlyWhenABandFollowsIssue19)
{
    struct Case
    {
        const char *what;
        QList<QByteArray> after;
        int pages;
        int totalsOnLast;
    };
    // With 60 rows alone, the pages are 34 and 26 and no empty page follows. When the totals
    // follow, the 60th row's break pushes them onto a third page of their own.
    const Case cases[] = {
        {"nothing follows", {}, 2, 0},
        {"the totals follow", {balanceTotals()}, 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(QList<QByteArray>{balanceHeader()} + instalments(60) + c.after);
        parcelam::TForm4 form;
        const QList<Page> pages = runToPages(form.QuickRep1);
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_EQ(countOn(pages.last(), u"QRTotg1"), c.totalsOnLast);
        // The last page holds either 26 rows and no totals, or the totals alone.
        EXPECT_EQ(countOn(pages.last(), u"QRVenc") + countOn(pages.last(), u"QRTotg1"), c.totalsOnLast ? 1 : 26);
    }
}

TEST_F(BalanceStatement, ANinetyEightLineEndsTheListingAndTheTotalsStillShow)
{
    // The third row begins with "98", which ends the listing. Only rows 1, 2 and the "98" row
    // print. The totals line further down is still read, and the row after it does not print.
    QByteArray last = instalment(3);
    last.replace(0, 2, "98");
    write({balanceHeader(), instalment(1), instalment(2), last, instalment(4), balanceTotals(), instalment(6)});
    parcelam::TForm4 form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(countOn(pages[0], u"QRVenc"), 3);
    const dockit::report::DrawnItem *lastRow = nullptr;
    for (const dockit::report::DrawnItem &item : pages[0].items) {
        if (item.name == u"QRVenc")
            lastRow = &item;
    }
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->text.left(2), "98");
    // QRValparct prints totals columns 3 to 22 with its leading blanks.
    EXPECT_EQ(textOf(pages[0], u"QRValparct"), u"      123.456.789,01"_s);
    EXPECT_EQ(countOn(pages[0], u"QRTotg1"), 1);
}

// Issue 19: the "(**)" after the total of instalment values covered its last digit.
TEST_F(BalanceStatement, TheMarkAfterTheTotalOfInstalmentsLeavesItWholeIssue19)
{
    write({balanceHeader(), instalment(1), balanceTotals()});
    parcelam::TForm4 form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    const dockit::report::DrawnItem *total = findItem(pages[0], u"QRValparct");
    const dockit::report::DrawnItem *mark = findItem(pages[0], u"QRLabel32");
    ASSERT_NE(total, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(total->text, "      123.456.789,01");
    // The total's inked area must not touch the mark's rectangle, so no digit is covered. The page
    // dump shows the layout when it fails.
    EXPECT_FALSE(total->inkMm.intersects(mark->rectMm)) << dumpPage(pages[0]).toStdString();
}

TEST_F(BalanceStatement, AFileWithoutRowsGivesNoPageAndNoMessage)
{
    // An empty file and a header without rows both give no page and show no message box.
    for (const QList<QByteArray> &lines : {QList<QByteArray>{}, QList<QByteArray>{balanceHeader()}}) {
        write(lines);
        parcelam::TForm4 form;
        EXPECT_TRUE(runToPages(form.QuickRep1).isEmpty());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---- instalment and debt statements ---------------------------------------------------------

struct StatementCase
{
    // Names the test instance and is what PrintTo shows.
    const char *name;
    QString file;
    // A factory, so each test and each run builds a new form.
    std::function<std::unique_ptr<dockit::ReportForm>()> create;
    QString title;
    friend void PrintTo(const StatementCase &c, std::ostream *os) { *os << c.name; }
};

// Runs the same tests for both the instalment and the debt statement, each with its own file and
// title.
class Statements : public ::testing::TestWithParam<StatementCase>
{
protected:
    HostFolder host;
    BoxRecorder boxes;
};

TEST_P(Statements, PrintEveryLineUnchangedUnderTheDatedHeader)
{
    QList<QByteArray> lines{"12/03/2026 ignored"};
    lines.append("   CDA 200512345678   1.234,56");
    // 300 characters, of which only the first 250, all 'A', print.
    lines.append(QByteArray(250, 'A') + QByteArray(50, 'B'));
    // 60 more lines force at least a second page.
    for (int n = 0; n < 60; ++n)
        lines.append("linha " + QByteArray::number(n));
    host.writeLines(GetParam().file, lines);
    const auto form = GetParam().create();
    const QList<Page> pages = runToPages(form->QuickRep1);
    // The checks below assume at least two pages, so a single-page run stops the test here.
    ASSERT_GE(pages.size(), 2);
    for (const Page &page : pages) {
        EXPECT_EQ(textOf(page, u"QRdatacab"), u"12/03/2026"_s);
        EXPECT_EQ(textOf(page, u"QRLabel4"), GetParam().title);
    }
    EXPECT_EQ(textOf(pages[0], u"QRcert"), u"   CDA 200512345678   1.234,56"_s) << "leading blanks print";
    // A fixed-width font keeps the file's columns aligned on the page.
    EXPECT_EQ(findItem(pages[0], u"QRcert")->font.family, u"Courier New"_s);
    int rows = 0;
    for (const Page &page : pages) {
        for (const dockit::report::DrawnItem &item : page.items) {
            // The second row is the 300-character line.
            if (item.name == u"QRcert" && ++rows == 2)
                EXPECT_EQ(item.text, QByteArray(250, 'A')) << "a line keeps its first 250 characters";
        }
    }
    EXPECT_EQ(rows, 62);
}

TEST_P(Statements, AFileOfOneLineOrNoneGivesNoPage)
{
    // A file with only the header date line gives no page and shows no box. A missing file also
    // gives no page, but shows exactly one "File not found." box.
    host.writeLines(GetParam().file, {"12/03/2026"});
    EXPECT_TRUE(runToPages(GetParam().create()->QuickRep1).isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    QFile::remove(host.vestran() + u'/' + GetParam().file);
    EXPECT_TRUE(runToPages(GetParam().create()->QuickRep1).isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
}

// The name lambda names each instance after its form, for example
// Forms/Statements.PrintEveryLine.../TForm8.
INSTANTIATE_TEST_SUITE_P(
    Forms, Statements,
    ::testing::Values(StatementCase{"TFDemparc", u"demonst.TXT"_s,
                                    [] { return std::make_unique<parcelam::TFDemparc>(); },
                                    u"DEMONSTRATIVO DO PARCELAMENTO "_s},
                      StatementCase{"TForm8", u"HISTORIC.TXT"_s, [] { return std::make_unique<parcelam::TForm8>(); },
                                    u"DEMONSTRATIVO DA DÍVIDA"_s}),
    [](const ::testing::TestParamInfo<StatementCase> &info) { return std::string(info.param.name); });

// ---- petitions --------------------------------------------------------------------------------

QByteArray suspensionLine(const QString &party)
{
    // The certificate starts at 19, the party at 33, the instalments at 103, the process at 105,
    // the date at 130, the court at 185 and the execution number at 225. The suspension shows only
    // the first 24 characters of the execution number.
    return columns({{19, u"  200512345678"_s}, {33, party}, {103, u"12"_s}, {105, u"E-04/123.456/2015"_s},
                    {130, u"Niterói, 10 de março de 2026"_s}, {185, u"1ª VARA DE FAZENDA PÚBLICA"_s},
                    {225, u"0012345-67.2016.8.19.0001"_s}});
}

// Every field of Parcsusp.txt filled to its last column.
QByteArray planCancelledLine(const QString &party)
{
    // Every field here starts one column before its suspension counterpart. The execution number
    // at 224 has 26 characters, and the petitions print its first 25.
    return columns({{19, u"  200512345678"_s}, {33, party.leftJustified(71, u'P')}, {104, u"E-04/123.456/2015"_s},
                    {129, u"Niterói, 10 de março de 2026"_s.leftJustified(55, u'D')},
                    {184, u"1ª VARA DE FAZENDA PÚBLICA"_s}, {224, u"0012345-67.2016.8.19.00019"_s}});
}

struct Petitions : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    // Forwards its arguments to the form's constructor, since TForm7 takes the continuation flag.
    // It expects one page and returns the first, or a default page if none was printed.
    template <typename Form, typename... Args>
    Page printOnePage(Args &&...args)
    {
        Form form(std::forward<Args>(args)...);
        const QList<Page> pages = runToPages(form.QuickRep1);
        EXPECT_EQ(pages.size(), 1);
        return pages.value(0);
    }
};

struct Expected
{
    const char16_t *name;
    QString text;
};

// Checks each pair in order, naming the item when its text differs.
void expectTexts(const Page &page, std::initializer_list<Expected> expected)
{
    for (const Expected &e : expected)
        EXPECT_EQ(textOf(page, e.name), e.text) << QStringView(e.name).toString().toStdString();
}

TEST_F(Petitions, TheSuspensionPrintsTheLastLinesValues)
{
    // Both lines are filled. The suspension must print the second line's values, so the last line
    // wins.
    host.writeLines(u"Parcjreq.txt"_s, {suspensionLine(u"FIRST LINE LTDA"_s), suspensionLine(u"JOSÉ DA SILVA"_s)});
    const Page page = printOnePage<parcelam::TForm6>();
    // The party field spans columns 33 to 102, so the name prints blank-padded to 70.
    expectTexts(page, {{u"QRcert", u"  200512345678"_s},
                       {u"QRemp", u"JOSÉ DA SILVA"_s.leftJustified(70)},
                       {u"QRparc", u"12"_s},
                       {u"QRproc", u"E-04/123.456/2015"_s.leftJustified(25)},
                       {u"QRdata", u"Niterói, 10 de março de 2026"_s.leftJustified(55)},
                       {u"QRvara", u"1ª VARA DE FAZENDA PÚBLICA"_s.leftJustified(40)},
                       {u"QRfisc", u"0012345-67.2016.8.19.0001"_s.left(24)}});
}

// Issue 19: the continuation petition lost the execution number's last character, the
// extinction petition the end of the place and date and of the party.
TEST_F(Petitions, BothPetitionsOfACancelledPlanPrintWholeFieldsIssue19)
{
    host.writeLines(u"Parcsusp.txt"_s, {planCancelledLine(u"FIRST"_s), planCancelledLine(u"JOSÉ DA SILVA"_s)});
    const QString party = u"JOSÉ DA SILVA"_s.leftJustified(71, u'P');
    const QString placeAndDate = u"Niterói, 10 de março de 2026"_s.leftJustified(55, u'D');
    const QString execution = u"0012345-67.2016.8.19.0001"_s;
    // The extinction petition (TFPeticao) reads the same line, but its items are named with
    // different capitals.
    expectTexts(printOnePage<parcelam::TForm7>(QByteArray(" ")),
                {{u"QRcert", u"  200512345678"_s}, {u"QRemp", party}, {u"QRdata", placeAndDate},
                 {u"QRproc", u"E-04/123.456/2015"_s.leftJustified(25)},
                 {u"QRLVara", u"1ª VARA DE FAZENDA PÚBLICA"_s.leftJustified(40)}, {u"QRfisc", execution}});
    expectTexts(printOnePage<parcelam::TFPeticao>(),
                {{u"QRCert", u"  200512345678"_s}, {u"QREmp", party}, {u"QRdata", placeAndDate},
                 {u"QRVara", u"1ª VARA DE FAZENDA PÚBLICA"_s.leftJustified(40)}, {u"QRFisc", execution}});
}

TEST_F(Petitions, TheContinuationFlagXShortensTheRequest)
{
    host.writeLines(u"Parcsusp.txt"_s, {planCancelledLine(u"JOSÉ"_s)});
    struct Case
    {
        QByteArray flag;
        QString lit1;
        QString lit2;
        QString lit3;
    };
    // Only an uppercase "X" shortens the request. Lit1 then ends with a period and Lit2 and Lit3
    // print nothing. "0" and a lowercase "x" both give the full three-part request.
    const Case cases[] = {
        {"X", u"a Vossa  Excelência o PROSSEGUIMENTO DO FEITO."_s, {}, {}},
        {"0", u"a Vossa  Excelência o PROSSEGUIMENTO DO FEITO,   "_s, u"apresentando  em "_s,
         u"anexo o   débito   já consolidado,   após abatimento das parcelas efetuadas. "_s},
        {"x", u"a Vossa  Excelência o PROSSEGUIMENTO DO FEITO,   "_s, u"apresentando  em "_s,
         u"anexo o   débito   já consolidado,   após abatimento das parcelas efetuadas. "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag.constData());
        parcelam::TForm7 form(c.flag);
        // Each form runs twice, so the second run must not keep the first run's literals.
        for (int run = 0; run < 2; ++run) {
            const QList<Page> pages = runToPages(form.QuickRep1);
            ASSERT_EQ(pages.size(), 1);
            EXPECT_EQ(textOf(pages[0], u"QRLit1"), c.lit1);
            EXPECT_EQ(textOf(pages[0], u"QRLit2"), c.lit2);
            EXPECT_EQ(textOf(pages[0], u"QRLit3"), c.lit3);
            EXPECT_EQ(textOf(pages[0], u"QRLit1B"), QString()) << "the hidden twin never prints";
        }
    }
}

TEST_F(Petitions, AnEmptyFilePrintsOnePetitionWithEmptyFields)
{
    // The files exist but are empty, which is different from missing.
    host.write(u"Parcjreq.txt"_s, {});
    host.write(u"Parcsusp.txt"_s, {});
    const Page suspension = printOnePage<parcelam::TForm6>();
    // Each petition still prints one page with its fixed labels, fields blank, and no box.
    EXPECT_EQ(textOf(suspension, u"QRLabel3"), u"EXECUÇÃO FISCAL N. "_s);
    for (const char16_t *name : {u"QRcert", u"QRemp", u"QRfisc", u"QRdata"})
        EXPECT_EQ(textOf(suspension, name), QString()) << QStringView(name).toString().toStdString();
    EXPECT_EQ(textOf(printOnePage<parcelam::TForm7>(QByteArray("X")), u"QRfisc"), QString());
    EXPECT_EQ(textOf(printOnePage<parcelam::TFPeticao>(), u"QRFisc"), QString());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---- the launcher's buttons ------------------------------------------------------------------

// A judicial case with every gate open; `flag` in control column 31, `mode` in column 51.
QByteArray controlLine(char flag, char mode)
{
    // Index 30 is column 31, the continuation flag, and index 50 is column 51, the output mode.
    QByteArray line = QByteArray("Judicial2  200512345678" "11111111111").leftJustified(100, ' ');
    line[30] = flag;
    line[50] = mode;
    line[99] = '2';
    return line;
}

TEST(LauncherButtons, EachDocumentPrintsOrPreviewsAndTheButtonComesBack)
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;
    // Every file the six buttons read is written, so each press has data to print.
    host.writeLines(u"SALDOPDC.TXT"_s, {balanceHeader(), instalment(1), balanceTotals()});
    host.writeLines(u"demonst.TXT"_s, {"10/03/2026", "linha"});
    host.writeLines(u"HISTORIC.TXT"_s, {"10/03/2026", "linha"});
    host.writeLines(u"Parcjreq.txt"_s, {suspensionLine(u"JOSÉ"_s)});
    host.writeLines(u"Parcsusp.txt"_s, {planCancelledLine(u"JOSÉ"_s)});
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        // Flag '1' is not 'X', so the continuation petition gets its full request.
        host.writeLines(u"PARAM01.txt"_s, {controlLine('1', mode)});
        parcelam::TForm1 launcher;
        const auto &ui = launcher.ui;
        const struct
        {
            QAbstractButton *button;
            QString title;
        } presses[] = {
            {ui.Botao6, u"Demonstrativo do Parcelamento"_s}, {ui.Botao7, u"Demonstrativo da Dívida"_s},
            {ui.Botao11, u"Petição de Suspensão"_s},         {ui.Botao12, u"Petição de Prosseguimento"_s},
            {ui.Botao13, u"Demonstrativo do Saldo"_s},       {ui.Botao14, u"Petição de Extinção"_s},
        };
        // Each press must produce exactly one job with its title, of the kind the mode asks for,
        // with one page, and must return the button and the cursor to normal.
        for (const auto &press : presses) {
            output.jobs.clear();
            press.button->click();
            ASSERT_EQ(output.jobs.size(), 1) << press.title.toStdString();
            EXPECT_EQ(output.jobs[0].title, press.title);
            EXPECT_EQ(output.jobs[0].kind, mode == 'P' ? RecordedJob::Kind::Print : RecordedJob::Kind::Preview);
            EXPECT_EQ(output.jobs[0].pages.size(), 1);
            EXPECT_TRUE(press.button->isEnabled());
            EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

TEST(LauncherButtons, TheContinuationPetitionFollowsControlColumn31)
{
    HostFolder host;
    RecordingOutput output;
    host.writeLines(u"Parcsusp.txt"_s, {planCancelledLine(u"JOSÉ"_s)});
    // 'X' must leave QRLit3 empty and '0' must fill it, showing that the launcher passes column 31
    // on to the form.
    for (const char flag : {'X', '0'}) {
        SCOPED_TRACE(std::string("flag ") + flag);
        output.jobs.clear();
        host.writeLines(u"PARAM01.txt"_s, {controlLine(flag, 'P')});
        parcelam::TForm1 launcher;
        launcher.ui.Botao12->click();
        ASSERT_EQ(output.jobs.size(), 1);
        EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRLit3").isEmpty(), flag == 'X');
    }
}

TEST(LauncherButtons, AMissingFileIsAnErrorBoxAndTheButtonComesBack)
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;
    // None of the six buttons' files exists, so every press must show exactly one "File not
    // found." box.
    host.writeLines(u"PARAM01.txt"_s, {controlLine(' ', 'P')});
    parcelam::TForm1 launcher;
    const auto &ui = launcher.ui;
    for (QAbstractButton *button : {ui.Botao6, ui.Botao7, ui.Botao11, ui.Botao12, ui.Botao13, ui.Botao14}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.boxes.clear();
        button->click();
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
    // Jobs may still be recorded, but none may hold a page.
    for (const RecordedJob &job : output.jobs)
        EXPECT_TRUE(job.pages.isEmpty()) << job.title.toStdString() << ": no page from a file that is not there";
}

} // namespace
