/*
 * Drives the built specialplan program end to end: each test gets a fresh Desk, copies in the
 * sample case, and may rewrite its control file PARAM01.txt or a data file. It then presses one or
 * more named buttons and reads back the exit code, standard error and the PDFs the run left.
 * Printing leaves job-NNNN.pdf files and preview mode leaves preview-NNNN.pdf files, numbered in
 * the order jobs come out, so comparing desk.pdfs() to a list checks both the count and the order
 * of jobs. Page count, page height in points and each page's extracted text then pin down each
 * job's content and paper.
 */
#include "e2e/Programs.h"

#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// The sample case with its control line asking for a law letter's request in an output mode.
void writeRequestCase(Desk &desk, char lawLetter, char mode)
{
    desk.copySample(u"specialplan"_s);
    // The law letter goes in column 1, followed by 64 blanks, so the mode lands in column 66; for
    // example 'R' and 'P' give a 66-character line.
    QByteArray control = QByteArray(1, lawLetter) + QByteArray(64, ' ') + mode;
    // Padding to 99 columns puts the program selector "4" in column 100.
    desk.writeLines(u"PARAM01.txt"_s, {control.leftJustified(99, ' ') + "4"});
}

// The two files each request leaves, printed or previewed.
const struct
{
    // 'P' prints and 'W' previews.
    char mode;
    // The file names the run must leave, in job order.
    QStringList pdfs;
} kTwoOutputs[] = {{'P', {u"job-0001.pdf"_s, u"job-0002.pdf"_s}}, {'W', {u"preview-0001.pdf"_s, u"preview-0002.pdf"_s}}};

TEST(SpecialplanE2E, SamplePrintsItsPaymentDocument)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    const Finished run = desk.press(u"specialplan"_s, u"Button1"_s);
    // Standard error is streamed into the failure message, so a refused or crashed run shows its
    // reason.
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    // ASSERT rather than EXPECT, because the lines after it open this file.
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    EXPECT_EQ(pageCount(pdf), 2) << "one page per payment record";
    EXPECT_TRUE(pdfText(pdf, 1).contains(u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s));
}

TEST(SpecialplanE2E, RefusesACaseMeantForAnotherProgram)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    // This has the same layout as a request control line, but with "3" in column 100 (1 + 98
    // blanks + 1) instead of the "4" specialplan expects. The run must therefore end non-zero,
    // name the requested option and create no job.
    QByteArray control = QByteArray("R") + QByteArray(98, ' ') + "3";
    desk.writeLines(u"PARAM01.txt"_s, {control});
    const Finished run = desk.press(u"specialplan"_s, u"Button1"_s);
    EXPECT_NE(run.exitCode, 0);
    // Standard error holds bytes, so the expected message is converted with toLocal8Bit before the
    // search.
    EXPECT_TRUE(run.standardError.contains(QString(u" OPÇÃO SOLICITADA FOI ANISTIA\n"_s).toLocal8Bit()));
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

// Law letter "R": the request as two single-page jobs, its first page then its second, both
// from the sample's PED6490.txt; previewed, the two previews come in the same order.
TEST(SpecialplanE2E, ResolutionRequestIsTwoSinglePageJobs)
{
    // Each mode gets its own Desk, so files from one mode cannot appear in the other's list.
    for (const auto &c : kTwoOutputs) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        Desk desk;
        writeRequestCase(desk, 'R', c.mode);
        const Finished run = desk.press(u"specialplan"_s, u"Button3"_s);
        EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        ASSERT_EQ(desk.pdfs(), c.pdfs);
        const QString first = desk.pdfPath(c.pdfs[0]);
        const QString second = desk.pdfPath(c.pdfs[1]);
        EXPECT_EQ(pageCount(first), 1);
        EXPECT_EQ(pageCount(second), 1);
        // 842 points is 297 mm at 72 points per inch (841.9), with 1 point of tolerance for
        // rounding.
        EXPECT_NEAR(pageSizePoints(first).height(), 842.0, 1.0) << "A4";
        const QString firstText = pdfText(first, 1).simplified();
        EXPECT_TRUE(firstText.contains(u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s)) << firstText.toStdString();
        EXPECT_TRUE(firstText.contains(u"188.888,10"_s)) << firstText.toStdString();
        const QString secondText = pdfText(second, 1).simplified();
        // The search includes the period that follows the amount in the extracted text.
        EXPECT_TRUE(secondText.contains(u"42.310,55."_s)) << secondText.toStdString();
        EXPECT_TRUE(secondText.contains(u"Teskova, 20 de dezembro de 2026"_s)) << secondText.toStdString();
    }
}

// Law letter "S": two jobs, each on Letter paper with the first page then the second; in
// preview mode two previews in the same order.
TEST(SpecialplanE2E, LawRequestIsTwoJobsOfBothPages)
{
    for (const auto &c : kTwoOutputs) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        Desk desk;
        writeRequestCase(desk, 'S', c.mode);
        const Finished run = desk.press(u"specialplan"_s, u"Button3"_s);
        EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        ASSERT_EQ(desk.pdfs(), c.pdfs);
        for (const QString &name : c.pdfs) {
            const QString pdf = desk.pdfPath(name);
            // ASSERT, because page 2 is read below and must exist.
            ASSERT_EQ(pageCount(pdf), 2) << name.toStdString();
            // 792 points is 11 inches at 72 points per inch.
            EXPECT_NEAR(pageSizePoints(pdf).height(), 792.0, 1.0) << "Letter";
            const QString first = pdfText(pdf, 1).simplified();
            EXPECT_TRUE(first.contains(u"188.888,10"_s)) << first.toStdString();
            EXPECT_TRUE(first.contains(u"12.450,00"_s)) << first.toStdString();
            const QString second = pdfText(pdf, 2).simplified();
            EXPECT_TRUE(second.contains(u"2005.001.12345-6"_s)) << second.toStdString();
            EXPECT_TRUE(second.contains(u"São João do Monte, 20 de dezembro de 2026"_s)) << second.toStdString();
        }
    }
}

// Law letter "E": four single-page jobs, the first page, the second, the first, the second.
TEST(SpecialplanE2E, SpecialRequestIsFourSinglePageJobs)
{
    Desk desk;
    writeRequestCase(desk, 'E', 'P');
    const Finished run = desk.press(u"specialplan"_s, u"Button3"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    const QStringList pdfs{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s, u"job-0004.pdf"_s};
    ASSERT_EQ(desk.pdfs(), pdfs);
    // Jobs 0 and 2 are the first page and jobs 1 and 3 the second; the process number is on both.
    for (int job = 0; job < 4; ++job) {
        const QString pdf = desk.pdfPath(pdfs[job]);
        ASSERT_EQ(pageCount(pdf), 1);
        const QString text = pdfText(pdf, 1).simplified();
        EXPECT_TRUE(text.contains(u"2009.001.000321-10"_s)) << text.toStdString();
        // Each text is one that only its own page carries, so a swapped order fails here.
        const QString onlyHere = job % 2 == 0 ? u"188.888,10"_s : u"JOSÉ ANTÔNIO PEREIRA"_s;
        EXPECT_TRUE(text.contains(onlyHere)) << job << ' ' << text.toStdString();
    }
}

// Law letter "U": two jobs of both pages on Letter paper, the special plan's title on page 1.
TEST(SpecialplanE2E, ComplementaryLawRequestIsTwoJobsOfBothPages)
{
    Desk desk;
    writeRequestCase(desk, 'U', 'P');
    const Finished run = desk.press(u"specialplan"_s, u"Button3"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    const QStringList pdfs{u"job-0001.pdf"_s, u"job-0002.pdf"_s};
    ASSERT_EQ(desk.pdfs(), pdfs);
    for (const QString &name : pdfs) {
        const QString pdf = desk.pdfPath(name);
        ASSERT_EQ(pageCount(pdf), 2);
        EXPECT_NEAR(pageSizePoints(pdf).height(), 792.0, 1.0) << "Letter";
        const QString first = pdfText(pdf, 1).simplified();
        EXPECT_TRUE(first.contains(u"PEDIDO DE PARCELAMENTO ESPECIAL - LEI COMPLEMENTAR FEDERAL 123"_s)) << first.toStdString();
        EXPECT_TRUE(first.contains(u"77.430,18"_s)) << first.toStdString();
        const QString second = pdfText(pdf, 2).simplified();
        EXPECT_TRUE(second.contains(u"São João do Monte, 20 de dezembro de 2026"_s)) << second.toStdString();
    }
}

// The last line poppler reads on a page: the footer's sheet number on a listing.
QString lastLine(const QString &pdf, int page)
{
    // Trimming first drops the trailing newline, so constLast() is the footer and not an empty
    // string; for example "...\n   3 \n" gives "3".
    return pdfText(pdf, page).trimmed().split(u'\n').constLast().trimmed();
}

// The summary's sheets 1..k, then the statement's from k+1, as two jobs (issue 17); every
// amount of a row that fills all 109 columns is read back whole from the paper.
TEST(SpecialplanE2E, InstalmentButtonPrintsTheSummaryThenTheStatementNumberedOn)
{
    // Button4 reads two data files written here in place of the sample's: the summary and the
    // statement.
    Desk desk;
    desk.copySample(u"specialplan"_s);
    QList<QByteArray> summary;
    for (int n = 1; n <= 50; ++n)
        summary.append("PARCELA " + QByteArray::number(n).rightJustified(2, '0') + "   10/01/2027   1.545,00");
    desk.writeLines(u"Demo1pdc.txt"_s, summary);
    // The process number is padded to 192 columns, so "Real" starts in column 193; the first sheet
    // is expected to show it as "VALORES EM REAL".
    QList<QByteArray> statement{QByteArray("2005.001.123456-7").leftJustified(192, ' ') + "Real"};
    // Four 14-character amounts. Only the last ends in 9, so a row cut short in its last column
    // loses the one string counted below.
    const QByteArray amounts = "111.111.111,11" "222.222.222,22" "333.333.333,33" "444.444.444,49";
    for (int n = 1; n <= 80; ++n)
        statement.append(QByteArray::number(n).rightJustified(14, '0') + "AIIM8888" + amounts);
    desk.writeLines(u"Demo2pdc.TXT"_s, statement);

    const Finished run = desk.press(u"specialplan"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
    const QString summaryPdf = desk.pdfPath(u"job-0001.pdf"_s);
    const QString statementPdf = desk.pdfPath(u"job-0002.pdf"_s);
    ASSERT_EQ(pageCount(summaryPdf), 2);
    // The 80 rows take three sheets.
    ASSERT_EQ(pageCount(statementPdf), 3);
    EXPECT_EQ(lastLine(summaryPdf, 1), u"1"_s);
    EXPECT_EQ(lastLine(summaryPdf, 2), u"2"_s);
    // The statement continues the summary's numbering, so its pages 1 to 3 show 3 to 5.
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(lastLine(statementPdf, page), QString::number(page + 2));
    const QString first = pdfText(statementPdf, 1);
    EXPECT_TRUE(first.contains(u"VALORES EM REAL CALCULADOS EM :"_s)) << first.toStdString();
    // 39 copies on the first statement sheet, one per row printed there. This fixes both the row
    // count of that sheet and that no row loses its final digit.
    EXPECT_EQ(first.count(u"444.444.444,49"_s), 39) << "the TOTAL column keeps its last digit";
    EXPECT_EQ(first.count(u"111.111.111,11"_s), 39);
}

// Two statements in the sample's balance file: each on its own page, each numbered from 1.
TEST(SpecialplanE2E, BalanceStatementStartsEachStatementOnANewPage)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    // Button11 runs on the sample's own balance file, with nothing rewritten.
    const Finished run = desk.press(u"specialplan"_s, u"Button11"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    ASSERT_EQ(pageCount(pdf), 2);
    const QString first = pdfText(pdf, 1).simplified();
    const QString second = pdfText(pdf, 2).simplified();
    // Both pages show "Pag: 1", which is how the test sees numbering restart with each statement.
    EXPECT_TRUE(first.contains(u"Pag: 1"_s)) << first.toStdString();
    EXPECT_TRUE(second.contains(u"Pag: 1"_s)) << second.toStdString();
    EXPECT_TRUE(first.contains(u"20050012345-6"_s)) << first.toStdString();
    EXPECT_TRUE(second.contains(u"20050054321-0"_s)) << second.toStdString();
    EXPECT_TRUE(first.contains(u"SALDO DEVEDOR CONFORME ART. 168 DO DECRETO 5/1975."_s));
    EXPECT_TRUE(second.contains(u"3.000,00 (*) - 900,00 (**) = UFIR 2.100,00 / R$ 3.087,00"_s)) << second.toStdString();
}

// One petition per line of its file, in file order.
TEST(SpecialplanE2E, PetitionsPrintOnePagePerLine)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    // Both buttons are pressed in one run, in the order listed; the suspension petitions come out
    // as the first job and the continuation as the second.
    const Finished run = desk.press(u"specialplan"_s, u"Button6,Button7"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
    const QString suspension = desk.pdfPath(u"job-0001.pdf"_s);
    ASSERT_EQ(pageCount(suspension), 2);
    EXPECT_TRUE(pdfText(suspension, 1).contains(u"0012345-67.2010"_s));
    EXPECT_TRUE(pdfText(suspension, 2).contains(u"0012399-11.2011"_s));
    EXPECT_TRUE(pdfText(suspension, 2).simplified().contains(u"SUSPENSÃO DA EXECUÇÃO"_s));
    const QString continuation = desk.pdfPath(u"job-0002.pdf"_s);
    ASSERT_EQ(pageCount(continuation), 1);
    EXPECT_TRUE(pdfText(continuation, 1).simplified().contains(u"PROSSEGUIMENTO DO FEITO."_s));
}

} // namespace
