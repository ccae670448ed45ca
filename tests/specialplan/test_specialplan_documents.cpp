/*
 * Tests the specialplan documents by writing fixed-column text files into a host folder, running
 * each report to a list of pages and checking the texts and counts of named drawn items. Line
 * builders such as saldoHeader and certificateLine place field values at given columns through
 * columns(), so a test can shift or truncate one field and see the effect. The fixtures pair a
 * HostFolder with a BoxRecorder, which collects message-box texts such as "File not found.".
 * TFDemparc is built on a TFResumo, so the statement's sheet numbers continue from that summary's.
 * The launcher reads PARAM01.txt, whose mode byte chooses print or preview.
 */
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "specialplan/BalanceStatement.h"
#include "specialplan/Launcher.h"
#include "specialplan/Petitions.h"
#include "specialplan/Statement.h"

#include <QAbstractButton>
#include <QFile>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

// The texts of every item of that name, page after page.
QStringList textsOf(const QList<Page> &pages, QStringView name)
{
    // Texts are collected in page order, and within a page in the order of page.items, so a field
    // repeated per row yields one entry per row.
    QStringList texts;
    for (const Page &page : pages) {
        for (const dockit::report::DrawnItem &item : page.items) {
            // Only exact name matches count, and the raw bytes are decoded as Windows-1252 so
            // accented captions compare equal to the QString literals.
            if (item.name == name)
                texts.append(dockit::records::fromCp1252(item.text));
        }
    }
    return texts;
}

// A control line for specialplan with every button open, in output mode `mode`.
QByteArray controlLine(char mode)
{
    // Layout: 'T' at offset 0, 38 blanks, the 17-character process number at 39 to 55, '1' at 56,
    // eight '1' flags at 57 to 64 and the mode byte at 65, which makes 66 bytes so far.
    QByteArray line = "T" + QByteArray(38, ' ') + "0012345-67.2010.8" + "1" + "11111111" + mode;
    // Padding to 100 bytes makes offset 99 exist, so the last byte can be set without growing the
    // line.
    line = line.leftJustified(100, ' ');
    line[99] = '4';
    return line;
}

// ---- balance statement ----------------------------------------------------------------------

QByteArray saldoHeader(const QString &certificate, const QString &debtUfir = u"12.345,67"_s)
{
    // Debt text draws on the fields at 105, 115 and 135, instalment text on 155 and 175; the date
    // at 95 and the process number at 198 feed their own items.
    return columns({{1, u"##"_s}, {3, u"ESPECIAL"_s}, {11, certificate}, {25, u"COMERCIAL ALVORADA LTDA"_s},
                    {95, u"10/03/2026"_s}, {105, u"01/02/2026"_s}, {115, debtUfir}, {135, u"98.765,43"_s},
                    {155, u"100,00"_s}, {175, u"95,00"_s}, {198, u"0001234-56.2020.8.26.0100"_s}});
}

QByteArray saldoInstalment(int n)
{
    // The month cycles from n % 12 + 1, so n = 12 gives 10/01/2020; the value column carries n
    // itself right-justified to 20, which lets tests check row order.
    const QString due = u"10/%1/2020"_s.arg(n % 12 + 1, 2, 10, QChar(u'0'));
    return columns({{1, u"DT"_s}, {3, due}, {13, u"11/01/2020"_s}, {23, QString::number(n).rightJustified(20)},
                    {43, u"1,00"_s.rightJustified(20)}, {63, u"101,00"_s.rightJustified(20)}});
}

QByteArray saldoTotals(const QString &paidUfir = u"1.000,00"_s)
{
    // Amounts sit in 20-wide fields from columns 3, 23, 43, 73, 93 and 113, and padding to 250
    // bytes leaves blanks after the value at 113.
    return columns({{1, u"@@"_s}, {3, u"123.456.789,01"_s.rightJustified(20)}, {23, u"12.345,00"_s.rightJustified(20)},
                    {43, u"135.801,01"_s.rightJustified(20)}, {73, u"11.345,67"_s}, {93, u"90.000,00"_s},
                    {113, paidUfir}})
        .leftJustified(250, ' ');
}

TEST(BalanceTexts, AreComposedFromTheLeadingWordOfEachField)
{
    using namespace specialplan::saldo;
    // Twenty '4's fill a 20-wide field with no blank; overwriting the 40 bytes from offset 72
    // fills the fields at columns 73 and 93 the same way, so every amount of the balance text is
    // 20 characters.
    const QByteArray twenty(20, '4');
    QByteArray wideTotals = saldoTotals(QString::fromLatin1(twenty));
    wideTotals.replace(72, 40, QByteArray(40, '4'));
    struct Case
    {
        const char *what;
        QByteArray text;
        QByteArray expected;
    };
    // For the cut: 20 + 9 + 20 + 15 + 20 + 9 = 93 characters come before the last amount, so only
    // 5 of its 20 digits fit within 98. A full field has no blank to keep, which is why "(**)"
    // then follows with no space.
    const Case cases[] = {
        {"a word keeps its first blank", leadingWord("12,34   56"), "12,34 "},
        {"a field without a blank is its word", leadingWord("1234"), "1234"},
        {"a right-aligned field gives one blank", leadingWord("     1234"), " "},
        {"an empty field gives nothing", leadingWord(""), ""},
        {"debt text", debtText(saldoHeader(u"200512345678"_s)), "01/02/2026  em Ufir 12.345,67 e em Moeda R$ 98.765,43 "},
        {"a right-aligned amount leaves its blank", debtText(saldoHeader(u"1"_s, u"   12.345,67"_s)),
         "01/02/2026  em Ufir  e em Moeda R$ 98.765,43 "},
        {"instalment text", instalmentText(saldoHeader(u"1"_s)), "100,00  Outras Parcelas : 95,00 "},
        {"balance text", balanceText("12.345,67 ", saldoTotals()),
         "12.345,67  (*)  -  1.000,00 (**) =   UFIR  11.345,67   /  R$  90.000,00 "},
        {"the balance text is cut at 98", balanceText(twenty, wideTotals),
         twenty + " (*)  -  " + twenty + "(**) =   UFIR  " + twenty + "  /  R$  " + QByteArray(5, '4')},
        {"a header line too short for its amounts", debtText("##"), "  em Ufir e em Moeda R$ "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text.toStdString(), c.expected.toStdString()) << c.what;
}

struct BalanceStatement : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    // Each test writes SALDOPDC.TXT through this before building and running a TFsaldo, so the
    // form finds that file.
    void write(const QList<QByteArray> &lines) const { host.writeLines(u"SALDOPDC.TXT"_s, lines); }
};

QList<QByteArray> saldoInstalments(int from, int count)
{
    QList<QByteArray> lines;
    // Rows run from n = from to from + count - 1, so saldoInstalments(51, 2) continues the
    // numbering of a preceding saldoInstalments(1, 50).
    for (int n = from; n < from + count; ++n)
        lines.append(saldoInstalment(n));
    return lines;
}

// 43 instalment rows fit under the 87.3 mm header.
TEST_F(BalanceStatement, EachStatementStartsAPageOfItsOwnNumberedFromOne)
{
    // The first statement has 50 instalments: 43 fill page 1, and the other 7 plus the totals fall
    // on page 2. The second statement has 2 rows and its totals on page 3, whose number restarts
    // at 1. The unmarked line after the first header must not end that statement.
    write(QList<QByteArray>{saldoHeader(u"200500000001"_s), "lines of other kinds are skipped"}
          + saldoInstalments(1, 50) + QList<QByteArray>{saldoTotals(), saldoHeader(u"200500000002"_s)}
          + saldoInstalments(51, 2) + QList<QByteArray>{saldoTotals()});
    specialplan::TFsaldo form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 3);
    struct Expected
    {
        QString certificate;
        QString page;
        int instalments;
        int totals;
    };
    const Expected expected[] = {{u"200500000001"_s, u"1"_s, 43, 0},
                                 {u"200500000001"_s, u"2"_s, 7, 1},
                                 {u"200500000002"_s, u"1"_s, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(textOf(pages[i], u"QRCert").trimmed(), expected[i].certificate);
        EXPECT_EQ(textOf(pages[i], u"QRPagc"), expected[i].page);
        EXPECT_EQ(countOn(pages[i], u"QRVenc"), expected[i].instalments);
        EXPECT_EQ(countOn(pages[i], u"QRTotg1"), expected[i].totals);
        EXPECT_EQ(countOn(pages[i], u"QRpag") + countOn(pages[i], u"QRLabel37"), 0) << "the sheet caption is hidden";
        // The date from column 95 is shown followed by a comma.
        EXPECT_EQ(textOf(pages[i], u"QRDataem"), u"10/03/2026,"_s);
        // The process number is 25 characters, but only columns 198 to 221 are read, so its final
        // digit is dropped.
        EXPECT_EQ(textOf(pages[i], u"Qrprocjud"), u"0001234-56.2020.8.26.010"_s) << "columns 198-221";
    }
    QStringList values;
    // Values 1 to 52, in the same right-justified form the builder wrote, show that rows of both
    // statements keep file order across the three pages.
    for (int n = 1; n <= 52; ++n)
        values.append(QString::number(n).rightJustified(20));
    EXPECT_EQ(textsOf(pages, u"QRValparc"), values) << "rows in file order";
    // Page 3 is the second statement's totals page, and its header and totals carry the same
    // amounts as the first, so these texts match the BalanceTexts cases.
    EXPECT_EQ(textOf(pages[2], u"QRDebped"), u"01/02/2026  em Ufir 12.345,67 e em Moeda R$ 98.765,43 "_s);
    EXPECT_EQ(textOf(pages[2], u"QRParc"), u"100,00  Outras Parcelas : 95,00 "_s);
    EXPECT_EQ(textOf(pages[2], u"QRTotg1"), u"12.345,67  (*)  -  1.000,00 (**) =   UFIR  11.345,67   /  R$  90.000,00 "_s);
    EXPECT_EQ(dumpPages(runToPages(form.QuickRep1)), dumpPages(pages))
        << "issue 17: a second run numbers its pages from 1 again";
    // No message box appears while the file exists.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(BalanceStatement, RowsCarryTheHeaderThatWentBeforeThem)
{
    struct Case
    {
        const char *what;
        QList<QByteArray> lines;
        QStringList certificates; // page by page; empty: the template's header
        QStringList pageNumbers;
        QList<int> instalments;
    };
    // The two headers differ only in certificate, so each page's QRCert shows which header it
    // belongs to.
    const QByteArray a = saldoHeader(u"AAAA"_s);
    const QByteArray b = saldoHeader(u"BBBB"_s);
    // A totals line closes a statement, and a later instalment opens a new page under the same
    // header, numbered 1 again. Instalments before any header print under the template's own
    // header. A header followed directly by another is replaced by it and gives no page of its
    // own.
    const Case cases[] = {
        {"a header and its totals alone", {a, saldoTotals()}, {u"AAAA"_s}, {u"1"_s}, {0}},
        {"an instalment after the totals starts the statement again", {a, saldoTotals(), saldoInstalment(1)},
         {u"AAAA"_s, u"AAAA"_s}, {u"1"_s, u"1"_s}, {0, 1}},
        {"instalments before any header", {saldoInstalment(1), a, saldoInstalment(2)},
         {u""_s, u"AAAA"_s}, {u"1"_s, u"1"_s}, {1, 1}},
        {"a header followed by a header", {a, b, saldoInstalment(1)}, {u"BBBB"_s}, {u"1"_s}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.lines);
        specialplan::TFsaldo form;
        const QList<Page> pages = runToPages(form.QuickRep1);
        // The page count is asserted first so that the indexing into the expected lists below
        // stays in range.
        ASSERT_EQ(pages.size(), c.certificates.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(textOf(pages[i], u"QRCert").trimmed(), c.certificates[i]);
            EXPECT_EQ(textOf(pages[i], u"QRPagc"), c.pageNumbers[i]);
            EXPECT_EQ(countOn(pages[i], u"QRVenc"), c.instalments[i]);
        }
    }
}

TEST_F(BalanceStatement, FilesWithoutInstalmentsOrTotalsGiveNoPage)
{
    // An empty file, a header with neither instalments nor totals, and lines with no recognised
    // marker each produce nothing; "D T" differs from the DT marker by its blank.
    const QList<QList<QByteArray>> files = {{}, {saldoHeader(u"A"_s)}, {"no marker", "D T"}};
    for (const QList<QByteArray> &lines : files) {
        write(lines);
        specialplan::TFsaldo form;
        EXPECT_TRUE(runToPages(form.QuickRep1).isEmpty());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // Only the missing file raises a box; a file that exists but has nothing to print gives no
    // box.
    QFile::remove(host.vestran() + u"/SALDOPDC.TXT"_s);
    specialplan::TFsaldo missing;
    EXPECT_TRUE(runToPages(missing.QuickRep1).isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
}

// The decision of issue 17: a balance text wider than its box is centred and condensed to
// the band, every character kept.
TEST_F(BalanceStatement, AWideBalanceTextIsCentredAndCondensedToTheBand)
{
    const QString twenty(20, u'8');
    QByteArray totals = saldoTotals(twenty);
    totals.replace(72, 40, QByteArray(40, '8'));
    // Twenty-digit amounts in the header's Ufir field and in all three totals fields push the
    // composed balance text to its 98-character cut.
    write({saldoHeader(u"A"_s, twenty), totals});
    specialplan::TFsaldo form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    const dockit::report::DrawnItem *balance = findItem(pages[0], u"QRTotg1");
    ASSERT_NE(balance, nullptr);
    // Every character up to the 98-character limit is kept rather than clipped.
    EXPECT_EQ(balance->text.size(), 98);
    // The text stays centred on its box, 5.0 + 86.8 + 14.3 = 106.1 mm, while its ink is condensed
    // to lie within 5 to 200 mm, with 0.05 mm slack for rounding.
    EXPECT_NEAR(balance->rectMm.center().x(), 5.0 + 86.8 + 28.6 / 2, 0.1);
    EXPECT_GE(balance->inkMm.left(), 5.0 - 0.05);
    EXPECT_LE(balance->inkMm.right(), 200.0 + 0.05);
}

// ---- instalment statement and summary ---------------------------------------------------------

QByteArray certificateLine(int n)
{
    // The fields are 14 wide: the zero-padded number at 1 to 14, the notice at 15 to 22, and four
    // right-justified amounts from 23, 37, 51 and 65.
    return columns({{1, QString::number(n).rightJustified(14, u'0')}, {15, u"AIIM0001"_s}, {23, u"1.000,00"_s.rightJustified(14)},
                    {37, u"200,00"_s.rightJustified(14)}, {51, u"50,00"_s.rightJustified(14)},
                    {65, u"1.250,00"_s.rightJustified(14)}});
}

QByteArray statementHeader(const QString &currency)
{
    // The taxpayer number at column 108 is written so that a test can confirm it is never printed;
    // the currency mark at 193 selects the values heading.
    return columns({{1, u"PROC 2026/0001"_s}, {38, u"COMERCIAL ALVORADA LTDA"_s}, {108, u"12.345.678/0001-90"_s},
                    {126, u"ICMS"_s}, {145, u"31/12/2026"_s}, {155, u"Lei 4.246/2002"_s}, {193, currency}});
}

TEST(StatementRows, AreSetInTheColumnsOfTheirHeadings)
{
    struct Case
    {
        const char *what;
        QByteArray line;
        QByteArray row;
    };
    // row() separates its five fields with 6, 10, 8, 3 and 4 blanks, and an absent field adds
    // nothing. A short line keeps the 14 digits, 6 blanks, the four characters "  AI" and then 25
    // blanks; an empty line is the 31 gap blanks alone.
    const Case cases[] = {
        {"a certificate", certificateLine(7),
         "00000000000007      AIIM0001                1.000,00                200,00            50,00          1.250,00"},
        {"a total: its caption where certificate and notice stand",
         columns({{1, u"@@TOTAL GERAL"_s}, {23, u"3.000,00"_s.rightJustified(14)}, {37, u"600,00"_s.rightJustified(14)},
                  {51, u"150,00"_s.rightJustified(14)}, {65, u"3.750,00"_s.rightJustified(14)}}),
         "TOTAL GERAL                                 3.000,00                600,00           150,00          3.750,00"},
        {"a short line shifts nothing it does not have", "00000000000007  AI",
         QByteArray("00000000000007      ") + "  AI" + QByteArray(10 + 8 + 3 + 4, ' ')},
        {"an empty line", "", QByteArray(6 + 10 + 8 + 3 + 4, ' ')},
    };
    for (const Case &c : cases)
        EXPECT_EQ(specialplan::demparc::row(c.line).toStdString(), c.row.toStdString()) << c.what;
    // The caption "TOTAL GERAL" spans the certificate and notice columns, so the amounts of totals
    // and of certificates land at the same offset.
    EXPECT_EQ(specialplan::demparc::row(cases[0].line).indexOf("1.000,00"),
              specialplan::demparc::row(cases[1].line).indexOf("3.000,00"))
        << "totals under the same headings";
}

struct Statements : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    void write(int summaryLines, const QByteArray &header, int certificates) const
    {
        // With summaryLines = 0 an empty Demo1pdc.txt is still written, alongside the header and
        // certificate rows in Demo2pdc.TXT.
        QList<QByteArray> summary;
        for (int n = 1; n <= summaryLines; ++n)
            summary.append("PARCELA " + QByteArray::number(n).rightJustified(3, '0') + "   VENCIMENTO 10/01/2027");
        host.writeLines(u"Demo1pdc.txt"_s, summary);
        QList<QByteArray> statement{header};
        for (int n = 1; n <= certificates; ++n)
            statement.append(certificateLine(n));
        host.writeLines(u"Demo2pdc.TXT"_s, statement);
    }
};

TEST_F(Statements, TheHeadingOfValuesSaysRealOnlyForRealExactly)
{
    struct Case
    {
        QString mark;
        QString heading;
    };
    // Only the exact mark "Real" switches the heading. Every other spelling, all-caps included,
    // falls back to the UFIR heading, which ends in a blank that the REAL heading lacks.
    const Case cases[] = {{u"Real"_s, u"VALORES EM REAL CALCULADOS EM :"_s},
                          {u"REAL"_s, u"VALORES EM UFIR CALCULADOS EM : "_s},
                          {u"real"_s, u"VALORES EM UFIR CALCULADOS EM : "_s},
                          {u"Rea"_s, u"VALORES EM UFIR CALCULADOS EM : "_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        write(1, statementHeader(c.mark), 1);
        specialplan::TFResumo summary;
        // The statement is built on this summary, and the summary's sheet count sets where the
        // statement's numbering starts.
        specialplan::TFDemparc statement(summary);
        const QList<Page> pages = runToPages(statement.QuickRep1);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(textOf(pages[0], u"QRLabel7"), c.heading);
        EXPECT_EQ(countOn(pages[0], u"QRLabel7B"), 0);
        EXPECT_EQ(textOf(pages[0], u"QRProcadm").trimmed(), u"PROC 2026/0001"_s);
        EXPECT_EQ(textOf(pages[0], u"QRLei").trimmed(), u"Lei 4.246/2002"_s);
        EXPECT_EQ(textOf(pages[0], u"QRNatureza").trimmed(), u"ICMS"_s);
        EXPECT_EQ(textOf(pages[0], u"QRDatacalc"), u"31/12/2026"_s);
        // The whole dump is searched, so the taxpayer number must appear in no item on the page.
        EXPECT_FALSE(dumpPages(pages).contains(u"12.345.678/0001-90"_s)) << "the taxpayer number has no place";
    }
}

// The summary's sheets are 1..k, the statement's k+1 on; every run numbers afresh (issue 17:
// a second run of the statement numbered on from the first).
TEST_F(Statements, SheetsGoOnFromTheSummaryAndEveryRunNumbersAfresh)
{
    // 44 summary lines and 39 statement rows fill a page.
    write(50, statementHeader(u"UFIR"_s), 80);
    specialplan::TFResumo summary;
    specialplan::TFDemparc statement(summary);
    // The 50 summary lines give sheets 1 and 2; the 80 rows at 39 per page give three statement
    // sheets, numbered 3 to 5 after the summary.
    const QList<Page> summaryPages = runToPages(summary.QuickRep1);
    EXPECT_EQ(textsOf(summaryPages, u"QRfolha"), (QStringList{u"1"_s, u"2"_s}));
    const QList<Page> statementPages = runToPages(statement.QuickRep1);
    EXPECT_EQ(textsOf(statementPages, u"QRfolha"), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
    // Rerunning the statement first and then the summary, in reverse order, still reproduces both
    // numberings.
    EXPECT_EQ(dumpPages(runToPages(statement.QuickRep1)), dumpPages(statementPages));
    EXPECT_EQ(dumpPages(runToPages(summary.QuickRep1)), dumpPages(summaryPages));
    EXPECT_EQ(textsOf(summaryPages, u"QRcert").first(), u"PARCELA 001   VENCIMENTO 10/01/2027"_s);
    // There is one QRcert per certificate row across all statement pages.
    EXPECT_EQ(textsOf(statementPages, u"QRcert").size(), 80);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Statements, EmptyAndMissingFiles)
{
    // host.write with no content leaves an empty file, which differs from a missing one.
    host.write(u"Demo1pdc.txt"_s, {});
    host.write(u"Demo2pdc.TXT"_s, {});
    specialplan::TFResumo summary;
    specialplan::TFDemparc statement(summary);
    const QList<Page> summaryPages = runToPages(summary.QuickRep1);
    ASSERT_EQ(summaryPages.size(), 1) << "an empty file is one empty row";
    EXPECT_EQ(textOf(summaryPages[0], u"QRfolha"), u"1"_s);
    EXPECT_TRUE(runToPages(statement.QuickRep1).isEmpty()) << "a header without rows";
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Now the statement's file holds a Real header and one row, while the summary's file is
    // removed.
    write(0, statementHeader(u"Real"_s), 1);
    QFile::remove(host.vestran() + u"/Demo1pdc.txt"_s);
    specialplan::TFResumo unread;
    specialplan::TFDemparc alone(unread);
    // Only the summary raises "File not found."; with no summary sheets to count, the statement's
    // single sheet is 1.
    EXPECT_TRUE(runToPages(unread.QuickRep1).isEmpty());
    EXPECT_EQ(textsOf(runToPages(alone.QuickRep1), u"QRfolha"), QStringList{u"1"_s})
        << "without a summary sheet the statement starts at 1";
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
}

// ---- petitions -------------------------------------------------------------------------------

struct Petitions : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;
};

QByteArray suspension(const QString &suit, const QString &count)
{
    // The suit is in columns 1 to 18, the certificate in 19 to 32 and the count in 103 to 104, and
    // the form reads only those two count columns, so "123" prints as "12".
    return columns({{1, suit}, {19, u"200500000001"_s}, {33, u"COMERCIAL ALVORADA LTDA"_s}, {103, count},
                    {105, u"PA 2026/0001"_s}, {125, u"Teskova, 10 de março de 2026"_s},
                    {180, u"11 VARA DE FAZENDA PUBLICA DA CAPITAL"_s}});
}

TEST_F(Petitions, EveryLineIsAPetitionOnAPageOfItsOwn)
{
    host.writeLines(u"PDCJSUSP.txt"_s, {suspension(u"SUIT 1"_s, u"12"_s), suspension(u"SUIT 2"_s, u"123"_s),
                                        suspension(u"SUIT 3"_s, u"6"_s)});
    specialplan::TForm6 form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 3);
    // The suit is read as all 18 columns, trailing blanks included.
    EXPECT_EQ(textsOf(pages, u"QRfisc"), (QStringList{u"SUIT 1            "_s, u"SUIT 2            "_s, u"SUIT 3            "_s}));
    EXPECT_EQ(textsOf(pages, u"QRparc"), (QStringList{u"12"_s, u"12"_s, u"6 "_s})) << "a count is two columns";
    EXPECT_EQ(textOf(pages[0], u"QRvara"), u"11 VARA DE FAZENDA PUBLICA DA CAPITAL"_s);
    EXPECT_EQ(textOf(pages[0], u"QRdata").trimmed(), u"Teskova, 10 de março de 2026"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel6"), u"O ESTADO DO TESKOVA,  nos  autos  da   EXECUÇÂO"_s);
    EXPECT_EQ(dumpPages(runToPages(form.QuickRep1)), dumpPages(pages)) << "a second run prints the same rows";
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Petitions, AShortContinuationLineLeavesTheCourtEmpty)
{
    // PDCJPROS.txt has wider fields: a 23-character suit at 1, the certificate at 25, the process
    // at 109, the date at 129 and the court at 184.
    const QByteArray full = columns({{1, u"0001234-56.2020.8.26.01"_s}, {25, u"200500000001"_s}, {39, u"COMERCIAL ALVORADA LTDA"_s},
                                     {109, u"PA 2026/0001"_s}, {129, u"Teskova, 10 de março de 2026"_s},
                                     {184, u"11 VARA DE FAZENDA PUBLICA"_s}});
    // Cutting at 183 characters ends the second line just before the court column, so only that
    // field is missing.
    host.writeLines(u"PDCJPROS.txt"_s, {full, full.left(183)});
    specialplan::TForm7 form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(textOf(pages[0], u"QRLVara"), u"11 VARA DE FAZENDA PUBLICA"_s);
    EXPECT_EQ(textOf(pages[1], u"QRLVara"), u""_s);
    // The certificate still reads its 14 columns, 25 to 38, including the two blanks after it.
    EXPECT_EQ(textOf(pages[1], u"QRcert"), u"200500000001  "_s);
}

TEST_F(Petitions, AnEmptyFileIsOnePetitionWithEmptyFieldsAMissingOneNone)
{
    // The empty file yields one petition with empty data fields and its fixed captions still
    // drawn. No PDCJSUSP.txt is written here, so TForm6 gives no page and raises the only box.
    host.write(u"PDCJPROS.txt"_s, {});
    specialplan::TForm7 empty;
    const QList<Page> pages = runToPages(empty.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRemp"), u""_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel21"), u"a Vossa  Excelência o PROSSEGUIMENTO DO FEITO."_s);
    specialplan::TForm6 missing;
    EXPECT_TRUE(runToPages(missing.QuickRep1).isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
}

// ---- the launcher's buttons -------------------------------------------------------------------

TEST(SpecialplanButtons, EachButtonProducesItsDocumentsByTheOutputMode)
{
    using Kind = RecordedJob::Kind;
    struct Case
    {
        const char *button;
        char mode;
        QList<Kind> jobs;
        QStringList titles;
    };
    // Button4 yields two jobs, the summary and then the statement; the control line's mode byte
    // chooses Print for 'P' and Preview for 'W'.
    const Case cases[] = {
        {"Button4", 'P', {Kind::Print, Kind::Print}, {u"Resumo do Parcelamento"_s, u"Demonstrativo do Parcelamento"_s}},
        {"Button4", 'W', {Kind::Preview, Kind::Preview}, {u"Resumo do Parcelamento"_s, u"Demonstrativo do Parcelamento"_s}},
        {"Button6", 'P', {Kind::Print}, {u"Petição de Suspensão"_s}},
        {"Button7", 'W', {Kind::Preview}, {u"Petição de Prosseguimento"_s}},
        {"Button11", 'P', {Kind::Print}, {u"Demonstrativo do Saldo"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + c.mode);
        // A fresh host, box recorder and output are made in each case, so jobs and boxes from one
        // button never carry into the next.
        HostFolder host;
        BoxRecorder boxes;
        RecordingOutput output;
        host.writeLines(u"PARAM01.txt"_s, {controlLine(c.mode)});
        host.writeLines(u"Demo1pdc.txt"_s, {"RESUMO"});
        host.writeLines(u"Demo2pdc.TXT"_s, {statementHeader(u"UFIR"_s), certificateLine(1)});
        host.writeLines(u"PDCJSUSP.txt"_s, {suspension(u"SUIT"_s, u"12"_s)});
        // A single short line is enough for the continuation petition to produce its one page.
        host.writeLines(u"PDCJPROS.txt"_s, {"0001234"});
        host.writeLines(u"SALDOPDC.TXT"_s, {saldoHeader(u"A"_s), saldoInstalment(1), saldoTotals()});
        specialplan::TForm1 launcher;
        auto *button = launcher.findChild<QAbstractButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_EQ(output.jobs.size(), c.jobs.size());
        for (qsizetype i = 0; i < output.jobs.size(); ++i) {
            EXPECT_EQ(output.jobs[i].kind, c.jobs[i]);
            EXPECT_EQ(output.jobs[i].title, c.titles[i]);
            EXPECT_EQ(output.jobs[i].pages.size(), 1);
        }
        // The button is enabled again once its documents are produced.
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

// A missing file is the error box; the sequence ends as always, and the summary of a pair
// still prints when only the statement's file is missing.
TEST(SpecialplanButtons, AMissingFileIsAnErrorBoxAndTheButtonComesBack)
{
    HostFolder host;
    BoxRecorder boxes;
    RecordingOutput output;
    // Only the control file and the summary's file exist, so every document except the summary has
    // a missing file.
    host.writeLines(u"PARAM01.txt"_s, {controlLine('P')});
    host.writeLines(u"Demo1pdc.txt"_s, {"RESUMO"});
    specialplan::TForm1 launcher;
    for (QAbstractButton *button : {launcher.ui.Button4, launcher.ui.Button6, launcher.ui.Button7, launcher.ui.Button11}) {
        button->click();
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
    // There are four boxes, one per button, and five jobs: Button4's summary with its page, then
    // four jobs with no pages, so a missing file still produces an empty job.
    EXPECT_EQ(boxes.texts(), QStringList(4, u"File not found."_s));
    ASSERT_EQ(output.jobs.size(), 5);
    EXPECT_EQ(output.jobs[0].pages.size(), 1) << "the summary";
    for (qsizetype i = 1; i < output.jobs.size(); ++i)
        EXPECT_TRUE(output.jobs[i].pages.isEmpty());
}

} // namespace
