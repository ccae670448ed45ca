/*
 * Tests the two statement printouts that TForm1 starts. Button7 prints the amnesty statements: the
 * host's statement from demoani.TXT and the joined-certificate statement from Demo2ani.TXT.
 * Button8 prints the court-order statement from Demprec.TXT. Each test writes fixed-column lines
 * into the host folder with columns() and either presses a button after start() or runs one
 * statement form straight to pages. It then checks the jobs recorded in output (by title and
 * sheet-number footers), the drawn texts and any message boxes that Desk collected.
 */
#include "DeskCase.h"

#include "anistia/AmnestyStatement.h"
#include "anistia/CourtOrderStatement.h"

#include <QFile>

using namespace dockit::testing;
using namespace anistia::testing;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

// ---- amnesty statements (Button7) --------------------------------------------------------

// A header line of Demo2ani.TXT with the given person kind (column 193).
QByteArray joinedHeader(char personKind = '1')
{
    // The columns are padded to 192 characters, so the appended person kind becomes the 193rd,
    // 1-based column that the statement reads.
    QByteArray line = columns({{1, u"2015.01.123456-7 / ANIS"_s}, {38, u"COMÉRCIO SÃO JOÃO LTDA"_s},
                               {108, u"12.345.678/0001-90"_s}, {126, u"ICMS"_s}, {145, u"30/11/2015"_s},
                               {155, u"Anistia Lei nº 7.158/2015"_s}})
                          .leftJustified(192, ' ');
    return line + personKind;
}

// A certificate line: certificate, columns 15-22 filled, the four amounts.
QByteArray certificateLine(const QString &certificate, const QString &tax = u"1.000,00"_s)
{
    // Each amount is right-justified to 14, so the four amounts fill columns 23-36, 37-50, 51-64
    // and 65-78 exactly, with no gaps between them.
    return columns({{1, certificate}, {15, u"XXXXXXXX"_s}, {23, tax.rightJustified(14)}, {37, u"200,00"_s.rightJustified(14)},
                    {51, u"100,00"_s.rightJustified(14)}, {65, u"1.300,00"_s.rightJustified(14)}});
}

// The host's statement: a first line that is not printed, then `rows` numbered rows.
QList<QByteArray> hostStatement(int rows)
{
    // The placeholder first line is the one the statement skips. Numbering the rows from 1 lets
    // the tests check which row prints first and which prints last.
    QList<QByteArray> lines{"NOT PRINTED"};
    for (int row = 1; row <= rows; ++row)
        lines << "ROW " + QByteArray::number(row);
    return lines;
}

// The joined statement also has a `QRLabel4`, in its page header.
const QStringList kStatementFooters{u"QRfolha"_s, u"QRLabel4"_s};

// Desk provides host, output, boxes and start(). The fixture only adds the press of Button7 on a
// new launcher.
struct AmnestyStatements : Desk
{
    void pressButton7(const QByteArray &law, char type, char mode)
    {
        // start() runs before the launcher is built, so the law code, certificate type and mode
        // are already set when the click handler runs.
        start(law, type, mode);
        anistia::TForm1 launcher;
        launcher.ui.Button7->click();
        // Unlike the deposit launcher, this button stays enabled after a press, so several presses
        // in one test are possible.
        EXPECT_TRUE(launcher.ui.Button7->isEnabled());
    }
};

// Under law code 15 with joined certificates: the host's statement twice, then the joined
// statement twice, its sheets following the host's.
TEST_F(AmnestyStatements, LawFifteenWithJoinedCertificatesPrintsBothTwiceSheetsFollowing)
{
    // Sixty rows are enough to push the host's statement onto a second sheet, which is where its
    // footers "1,2" come from.
    host.writeLines(u"demoani.TXT"_s, hostStatement(60));
    host.writeLines(u"Demo2ani.TXT"_s, {joinedHeader(), certificateLine(u"20051234567812"_s)});
    pressButton7("15", '3', 'P');
    const std::string host = "Demonstrativo da Anistia";
    const std::string joined = "Demonstrativo das Certidões Reunidas";
    // Each job is named by its title and its footer values. The host's statement takes sheets 1
    // and 2, so both joined copies continue at sheet 3.
    EXPECT_EQ(jobsWithFooters(kStatementFooters),
              (std::vector<std::string>{host + " 1,2", host + " 1,2", joined + " 3", joined + " 3"}));
    ASSERT_EQ(output.jobs.size(), 4);
    QStringList rows;
    for (const Page &page : output.jobs[0].pages)
        rows << textsOf(page, u"QRcert");
    // Gathering QRcert over every page of the first job shows that all 60 rows survive the page
    // break and that the placeholder line is dropped.
    ASSERT_EQ(rows.size(), 60);
    EXPECT_EQ(rows.first(), u"ROW 1"_s) << "line 1 is not printed";
    EXPECT_EQ(rows.last(), u"ROW 60"_s);
    // No message box is expected when both files are present.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(AmnestyStatements, LawCodeAndCertificateTypeChooseTheListings)
{
    host.writeLines(u"demoani.TXT"_s, hostStatement(2));
    host.writeLines(u"Demo2ani.TXT"_s, {joinedHeader(), certificateLine(u"20051234567812"_s)});
    struct Case
    {
        QByteArray law;
        char type;
        char mode;
        std::vector<std::string> jobs;
    };
    const std::string host = "Demonstrativo da Anistia";
    const std::string joined = "Demonstrativo das Certidões Reunidas";
    // Law 15 prints the host's statement, and type 'C' adds the joined one. Laws 12 and 11 print
    // only the joined statement, and law 14 prints nothing. Lower-case 'b' acts like '1'. Mode 'P'
    // gives two copies of each listing, 'W' gives one, and 'X' gives none.
    const Case cases[] = {
        {"15", '1', 'P', {host + " 1", host + " 1"}},
        {"15", 'C', 'W', {host + " 1", joined + " 2"}},
        {"12", '4', 'P', {joined + " 2", joined + " 2"}},
        {"11", '8', 'W', {joined + " 2"}},
        {"14", '2', 'P', {}},
        {"15", 'b', 'P', {host + " 1", host + " 1"}},
        {"15", '3', 'X', {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.law.toStdString() + ' ' + c.type + ' ' + c.mode);
        pressButton7(c.law, c.type, c.mode);
        EXPECT_EQ(jobsWithFooters(kStatementFooters), c.jobs);
        // Mode 'W' must make every job a preview; the other modes must make every job a print job.
        for (const RecordedJob &job : output.jobs)
            EXPECT_EQ(job.kind, c.mode == 'W' ? RecordedJob::Kind::Preview : RecordedJob::Kind::Print);
    }
}

// A statement whose file is missing shows the error box and is not produced; the other one is,
// its sheets numbered as when it prints alone.
TEST_F(AmnestyStatements, AMissingFileLeavesOutItsListingOnly)
{
    // Only the joined file exists. The missing host file raises one error box, and the joined
    // statement still prints twice, numbered 2 as when it prints alone.
    host.writeLines(u"Demo2ani.TXT"_s, {joinedHeader()});
    pressButton7("15", '3', 'P');
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_EQ(jobsWithFooters(kStatementFooters),
              (std::vector<std::string>{"Demonstrativo das Certidões Reunidas 2", "Demonstrativo das Certidões Reunidas 2"}));

    // The reverse case: the host file is present and the joined file is deleted. The host's
    // statement prints alone and is numbered 1.
    host.writeLines(u"demoani.TXT"_s, hostStatement(1));
    QFile::remove(host.vestran() + u"/Demo2ani.TXT"_s);
    pressButton7("15", '3', 'P');
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_EQ(jobsWithFooters(kStatementFooters),
              (std::vector<std::string>{"Demonstrativo da Anistia 1", "Demonstrativo da Anistia 1"}));
}

TEST_F(AmnestyStatements, HostStatementKeepsTheFirst250CharactersOfALine)
{
    // A 300-character row is cut, and only the first 250 characters print.
    host.writeLines(u"demoani.TXT"_s, {"NOT PRINTED", QByteArray(300, 'A')});
    anistia::TFDemparc statement;
    const QList<Page> pages = runToPages(statement.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textsOf(pages[0], u"QRcert"), QStringList{QString(250, u'A')});

    // A one-line file has only the skipped line. One page still prints, with the state heading and
    // page number 1 but no rows.
    host.writeLines(u"demoani.TXT"_s, {"ONLY LINE"});
    anistia::TFDemparc empty;
    const QList<Page> emptyPages = runToPages(empty.QuickRep1);
    ASSERT_EQ(emptyPages.size(), 1) << "the header and footer print without rows";
    EXPECT_TRUE(textsOf(emptyPages[0], u"QRcert").isEmpty());
    EXPECT_EQ(textOf(emptyPages[0], u"QRLabel3"), u"ESTADO DO TESKOVA"_s);
    EXPECT_EQ(textOf(emptyPages[0], u"QRLabel4"), u"1"_s);
}

TEST_F(AmnestyStatements, JoinedRowsKeepTheColumnsOfTheHeadings)
{
    // A line starting with "@@" drops that prefix, and its label is padded to the 20-character
    // certificate column.
    const QByteArray totals = columns({{1, u"@@TOTAL GERAL"_s}, {23, u"2.000,00"_s.rightJustified(14)},
                                       {37, u"400,00"_s.rightJustified(14)}, {51, u"200,00"_s.rightJustified(14)},
                                       {65, u"2.600,00"_s.rightJustified(14)}});
    // A line starting with "@@@@" keeps one "@" in the printed text.
    const QByteArray atCaption = columns({{1, u"@@@@CAPTION"_s}, {23, u"1,00"_s.rightJustified(14)}});
    // The short "2006" line has no amounts, yet its row still carries the 6+8+3+4 blanks that sit
    // between the columns.
    host.writeLines(u"Demo2ani.TXT"_s, {joinedHeader(), certificateLine(u"20051234567812"_s), totals, atCaption,
                                        "2006"});
    anistia::TFDemani statement(nullptr);
    const QList<Page> pages = runToPages(statement.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    const QString amounts = u"      1.000,00"_s + QString(8, u' ') + u"        200,00"_s + QString(3, u' ')
                            + u"        100,00"_s + QString(4, u' ') + u"      1.300,00"_s;
    EXPECT_EQ(textsOf(pages[0], u"QRcert"),
              (QStringList{u"20051234567812"_s + QString(6, u' ') + amounts,
                           u"TOTAL GERAL"_s.leftJustified(20) + u"      2.000,00"_s + QString(8, u' ') + u"        400,00"_s
                               + QString(3, u' ') + u"        200,00"_s + QString(4, u' ') + u"      2.600,00"_s,
                           u"@CAPTION"_s + QString(11, u' ') + u"          1,00"_s + QString(15, u' '),
                           u"2006"_s + QString(6 + 8 + 3 + 4, u' ')}));
    // 91 = 20 (the certificate and 6 blanks) + 4×14 (the amounts) + 8 + 3 + 4 (the gaps).
    EXPECT_EQ(textsOf(pages[0], u"QRcert")[0].size(), 91);
    EXPECT_EQ(textOf(pages[0], u"QRProcadm").trimmed(), u"2015.01.123456-7 / ANIS"_s);
    EXPECT_EQ(textOf(pages[0], u"QRDevedor").trimmed(), u"COMÉRCIO SÃO JOÃO LTDA"_s);
    EXPECT_EQ(textOf(pages[0], u"QRNatureza").trimmed(), u"ICMS"_s);
    EXPECT_EQ(textOf(pages[0], u"QRDatacalc"), u"30/11/2015"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLei"), u"Anistia Lei nº 7.158/2015"_s);
    // With person kind '1', the debtor heading keeps its trailing blank.
    EXPECT_EQ(textOf(pages[0], u"QRLabel5"), u"DEVEDOR "_s);
    // The joined statement numbers its first sheet 2 even when it is run on its own.
    EXPECT_EQ(textOf(pages[0], u"QRfolha"), u"2"_s);
}

TEST_F(AmnestyStatements, CoResponsiblePersonKindsRetitleTheDebtor)
{
    // Only kinds '3' and '4' change the heading; '1', '2' and a blank all keep "DEVEDOR ".
    for (char kind : {'1', '2', '3', '4', ' '}) {
        SCOPED_TRACE(kind);
        host.writeLines(u"Demo2ani.TXT"_s, {joinedHeader(kind)});
        anistia::TFDemani statement(nullptr);
        const QList<Page> pages = runToPages(statement.QuickRep1);
        ASSERT_EQ(pages.size(), 1) << "a header line only: one page, no rows";
        EXPECT_TRUE(textsOf(pages[0], u"QRcert").isEmpty());
        EXPECT_EQ(textOf(pages[0], u"QRLabel5"), kind == '3' || kind == '4' ? u"CORRESPONSÁVEL"_s : u"DEVEDOR "_s);
    }
}

TEST_F(AmnestyStatements, EachCopyOfALongJoinedStatementCountsItsSheetsAgain)
{
    // Eighty rows fill three sheets, and each of the two copies numbers them 2, 3 and 4 again.
    QList<QByteArray> lines{joinedHeader()};
    for (int row = 0; row < 80; ++row)
        lines << certificateLine(u"2005%1"_s.arg(row, 10, 10, QChar(u'0')));
    host.writeLines(u"Demo2ani.TXT"_s, lines);
    pressButton7("12", '7', 'P');
    const std::string joined = "Demonstrativo das Certidões Reunidas";
    EXPECT_EQ(jobsWithFooters(kStatementFooters), (std::vector<std::string>{joined + " 2,3,4", joined + " 2,3,4"}));
}

// ---- court-order statements (Button8) ----------------------------------------------------

QByteArray courtOrderHeader(char personKind = '1')
{
    // The court-order header holds the name at column 1, the person kind at column 71 and the
    // document number from column 72.
    return columns({{1, u"COMÉRCIO SÃO JOÃO LTDA"_s}, {71, QString(QLatin1Char(personKind))}, {72, u"12.345.678/0001-90"_s}});
}

QByteArray law11Processes(int count)
{
    QByteArray line;
    for (int process = 1; process <= count; ++process)
        line += QByteArray("PROC-") + QByteArray::number(process).rightJustified(11, '0');
    return line;
}

QByteArray law11Credit(int n)
{
    // n % 10 varies only the last digit of the 12-character field at columns 4-15; row 0 gives
    // "000000012340".
    return columns({{1, u"TJT"_s}, {4, u"00000001234%1"_s.arg(n % 10)}, {16, u"15/03/2010"_s}, {26, u"12.345.678/0001-90"_s},
                    {44, u"80.000,00"_s.rightJustified(18)}});
}

struct CourtOrderStatements : Desk
{
    void pressButton8(const QByteArray &law, char mode)
    {
        // Every court-order press passes certificate type '5'; only the law code and the mode
        // vary.
        start(law, '5', mode);
        anistia::TForm1 launcher;
        launcher.ui.Button8->click();
        EXPECT_TRUE(launcher.ui.Button8->isEnabled());
    }
};

TEST_F(CourtOrderStatements, LawElevenPrintsTwiceEachCopyNumberedFromOne)
{
    // Fourteen processes fill the fields QRP1 through QRPE, and sixty credits spread the statement
    // over two sheets.
    QList<QByteArray> lines{courtOrderHeader(), law11Processes(14)};
    for (int row = 0; row < 60; ++row)
        lines << law11Credit(row);
    host.writeLines(u"Demprec.TXT"_s, lines);
    const std::string title = "Demonstrativo do Precatório";
    pressButton8("11", 'P');
    EXPECT_EQ(jobsWithFooters({u"QRfolha"_s}), (std::vector<std::string>{title + " 1,2", title + " 1,2"}));
    ASSERT_EQ(output.jobs.size(), 2);
    const Page &first = output.jobs[0].pages[0];
    EXPECT_EQ(textOf(first, u"QRP1"), u"PROC-00000000001"_s);
    EXPECT_EQ(textOf(first, u"QRPE"), u"PROC-00000000014"_s);
    EXPECT_EQ(textOf(first, u"qrProc"), u"PROCESSOS  Anis :"_s);
    EXPECT_EQ(textOf(first, u"QRtipo"), u"CNPJ"_s);
    // The credit row is printed with a leading blank and fixed gaps between the court, number,
    // date, document and amount.
    EXPECT_EQ(textsOf(first, u"QRcert").first(), u" TJT"_s + QString(10, u' ') + u"000000012340"_s + QString(16, u' ')
                                                     + u"15/03/2010"_s + QString(10, u' ') + u"12.345.678/0001-90"_s
                                                     + QString(10 + 9, u' ') + u"80.000,00"_s);

    struct Case
    {
        QByteArray law;
        char mode;
        std::vector<std::string> jobs;
    };
    // A blank mode prints two copies, like 'P'. Laws 13 and 15 produce no court-order statement.
    const Case cases[] = {
        {"11", 'W', {title + " 1,2"}},
        {"11", ' ', {title + " 1,2", title + " 1,2"}},
        {"13", 'P', {}},
        {"15", 'P', {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.law.toStdString() + " mode " + c.mode);
        pressButton8(c.law, c.mode);
        EXPECT_EQ(jobsWithFooters({u"QRfolha"_s}), c.jobs);
    }
}

TEST_F(CourtOrderStatements, LawElevenHeaderFromWhatTheFileHolds)
{
    // Person kind '2' gives the heading "CPF". With three processes, only QRP1 to QRP3 are filled,
    // and the "@@" total row prints with a leading blank.
    host.writeLines(u"Demprec.TXT"_s, {courtOrderHeader('2'), law11Processes(3), columns({{1, u"@@TOTAL"_s}})});
    anistia::TFDEMPREC statement;
    const QList<Page> pages = runToPages(statement.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRtipo"), u"CPF"_s);
    EXPECT_EQ(textOf(pages[0], u"QRP3"), u"PROC-00000000003"_s);
    EXPECT_EQ(textOf(pages[0], u"QRP4"), QString());
    EXPECT_EQ(textOf(pages[0], u"qrProc"), u"PROCESSOS  Anis :"_s);
    EXPECT_EQ(textsOf(pages[0], u"QRcert"), QStringList{u" TOTAL"_s});

    // With only the header line, the process heading becomes the singular form, and the process
    // fields stay empty.
    host.writeLines(u"Demprec.TXT"_s, {courtOrderHeader()});
    anistia::TFDEMPREC alone;
    const QList<Page> headerOnly = runToPages(alone.QuickRep1);
    ASSERT_EQ(headerOnly.size(), 1);
    EXPECT_EQ(textOf(headerOnly[0], u"qrProc"), u"PROCESSO   Anis: "_s);
    EXPECT_EQ(textOf(headerOnly[0], u"QRP1"), QString()) << "a missing line prints nothing";
    EXPECT_EQ(textOf(headerOnly[0], u"QRDevedor").trimmed(), u"COMÉRCIO SÃO JOÃO LTDA"_s);
}

TEST(CourtOrderRows, RebuildEachKindOfLineIntoItsColumns)
{
    const QByteArray credit = columns({{1, u"TJT"_s}, {4, u"000000012345"_s}, {16, u"12345/2010 "_s}, {27, u"15/03/2010"_s},
                                       {37, u"80.000,00"_s.rightJustified(22)}, {59, u"2.400,00"_s.rightJustified(22)},
                                       {81, u"77.600,00"_s.rightJustified(22)}});
    // Under law 12 a credit line is rebuilt into a row 114 characters wide, with a single blank
    // before each 22-wide amount.
    const QByteArray row = anistia::courtOrderRowLaw12(credit);
    EXPECT_EQ(row.size(), 114);
    EXPECT_EQ(row, " TJT    000000012345 12345/2010    15/03/2010 " + QByteArray("80.000,00").rightJustified(22) + ' '
                       + QByteArray("2.400,00").rightJustified(22) + ' ' + QByteArray("77.600,00").rightJustified(22));
    // A "##" line prints its text without the prefix, cut to 130 characters.
    EXPECT_EQ(anistia::courtOrderRowLaw12("##" + QByteArray(200, 'x')), QByteArray(130, 'x'));
    // A bare "@@" line becomes 17 blanks, the same spacing row that follows a total.
    EXPECT_EQ(anistia::courtOrderRowLaw12("@@"), QByteArray(17, ' '));
    // In a law-12 total, the 37-character label and the three-character field are kept, the three
    // characters appear a second time, and the dash runs are replaced by fixed blank gaps before
    // each number.
    const QByteArray totals = "@@" + QByteArray("TOTAL").leftJustified(37, '.') + "ABC" + QByteArray(14, '1')
                              + QByteArray(5, '-') + QByteArray(17, '2') + QByteArray(5, '-') + QByteArray(17, '3');
    EXPECT_EQ(anistia::courtOrderRowLaw12(totals),
              QByteArray("TOTAL").leftJustified(37, '.') + "ABC" + QByteArray(5, ' ') + "ABC" + QByteArray(14, '1')
                  + QByteArray(4, ' ') + QByteArray(17, '2') + QByteArray(8, ' ') + QByteArray(17, '3'));
    // With a short line, the blanks of the missing fields follow the text, so the text stays at
    // the left.
    EXPECT_EQ(anistia::courtOrderRow("TJ"), " TJ" + QByteArray(10 + 16 + 10 + 10, ' ')) << "a short line shifts left";
}

TEST_F(CourtOrderStatements, LawTwelveHeaderTotalsAndSpacingRows)
{
    QByteArray processes1, processes2;
    for (int process = 1; process <= 6; ++process) {
        // Each process is a 36-character field ("P1-" plus 33), six per line. The second line
        // ("P2-") fills the fields ending in QRPC.
        processes1 += QByteArray("P1-") + QByteArray::number(process).leftJustified(33, ' ');
        processes2 += QByteArray("P2-") + QByteArray::number(process).leftJustified(33, ' ');
    }
    const QByteArray totals = "@@" + QByteArray("TOTAL").leftJustified(98, ' ');
    // The fourth line holds two 22-wide totals, which go to QRTproc and QRTComp.
    host.writeLines(u"Demprec.TXT"_s, {courtOrderHeader('2'), processes1, processes2,
                                       QByteArray("150.000,00").rightJustified(22) + QByteArray("120.000,00").rightJustified(22),
                                       "##free text", totals, "##after"});
    pressButton8("12", 'P');
    ASSERT_EQ(output.jobs.size(), 2);
    // The second copy's page is checked, and its QRSysData1 of "1" shows that each copy restarts
    // its numbering.
    const Page &page = output.jobs[1].pages[0];
    EXPECT_EQ(textOf(page, u"QRP6").trimmed(), u"P1-6"_s);
    EXPECT_EQ(textOf(page, u"QRPC").trimmed(), u"P2-6"_s);
    EXPECT_EQ(textOf(page, u"QRTproc").trimmed(), u"150.000,00"_s);
    EXPECT_EQ(textOf(page, u"QRTComp").trimmed(), u"120.000,00"_s);
    EXPECT_EQ(textOf(page, u"QRtipo"), u"DATA CERT. "_s) << "person kind 2 leaves the date heading";
    EXPECT_EQ(textOf(page, u"QRSysData1"), u"1"_s);
    const QStringList rows = textsOf(page, u"QRcert");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], u"free text"_s);
    EXPECT_TRUE(rows[1].startsWith(u"TOTAL"_s));
    // The total row is followed by a 17-blank row before the next text row.
    EXPECT_EQ(rows[2], QString(17, u' ')) << "a blank line follows every total";
    EXPECT_EQ(rows[3], u"after"_s);
}

// The widest credit row stays on the paper, every character of it.
TEST_F(CourtOrderStatements, TheWidestCreditRowStaysOnThePaper)
{
    const QByteArray credit = columns({{1, u"TJT"_s}, {4, u"000000012345"_s}, {16, u"12345/2010 "_s}, {27, u"15/03/2010"_s},
                                       {37, u"80.000.000,00"_s.rightJustified(22)}, {59, u"2.400.000,00"_s.rightJustified(22)},
                                       {81, u"77.600.000,00"_s.rightJustified(22)}});
    // Three empty lines stand in the header rows, so the fifth line is read as a credit with the
    // largest amounts.
    host.writeLines(u"Demprec.TXT"_s, {courtOrderHeader(), "", "", "", credit});
    anistia::TFDEMPREC1 statement;
    const QList<Page> pages = runToPages(statement.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    const dockit::report::DrawnItem *row = findItem(pages[0], u"QRcert");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->text.endsWith("77.600.000,00"));
    // The right edge of the ink must stay within 210 mm, the width of an A4 sheet.
    EXPECT_LE(row->inkMm.right(), 210.0);
}

TEST_F(CourtOrderStatements, AMissingFileShowsTheErrorBoxAndPrintsNothing)
{
    // The missing-file case is checked under both laws that print a statement.
    for (const QByteArray law : {"11", "12"}) {
        SCOPED_TRACE(law.toStdString());
        pressButton8(law, 'P');
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        EXPECT_EQ(pagesPrinted(), 0);
    }
}

} // namespace
