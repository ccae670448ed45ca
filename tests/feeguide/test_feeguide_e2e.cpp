/*
 * End-to-end tests of the feeguide program, run through a Desk. Each test writes host input files
 * into the desk, presses one or more buttons with desk.press, and then checks the exit code,
 * standard error and the PDFs left behind. The PDFs are inspected with pageCount, pageSizePoints,
 * scanBarcodes and pdfText. Page n of the printed job is matched against the nth record written.
 */
#include "e2e/Programs.h"

#include "FeeRecord.h"

#include <QRegularExpression>
#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;
using feeguide::testing::FeeRecord;

namespace {

// The cut line between the two copies lies 137.5 mm down the A4 page.
constexpr double kCutMm = 137.5;
// The bank copy's band starts at the cut and reaches the page bottom: 297 − 137.5 = 159.5 mm.
constexpr double kPageHeightMm = 297.0;

// The first record keeps its defaults and the second overrides its fields, so each page has its
// own barcode digits and depositor to tell the pages apart.
QList<FeeRecord> twoFeeRecords()
{
    FeeRecord first;
    FeeRecord second;
    second.guide = u"202700458000102"_s;
    second.digits = u"85670000003021504172027004580002000000000002"_s;
    second.checkDigits = u"2006"_s;
    second.amount = u"        302,15"_s;
    second.depositor = u"JOSÉ CARLOS PEREIRA"_s;
    return {first, second};
}

// Records are written one line each, in list order, which is the page order the print test relies
// on.
void writeFeeFile(const Desk &desk, const QList<FeeRecord> &records)
{
    QList<QByteArray> lines;
    for (const FeeRecord &record : records)
        lines.append(record.line());
    desk.writeLines(u"Mirtoorvalenha.txt"_s, lines);
}

// 595.3 × 841.9 points is A4 (210 mm × 72 / 25.4 ≈ 595.3). The same digits must scan in both bands
// of a page, once for each copy.
TEST(FeeguideE2E, PrintButtonLeavesOnePdfWhoseBarcodesScanAndEndsTheProgram)
{
    Desk desk;
    const QList<FeeRecord> records = twoFeeRecords();
    writeFeeFile(desk, records);
    const Finished run = desk.press(u"feeguide"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // ASSERT stops the test here so the later lines never open a PDF that was not produced.
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    ASSERT_EQ(pageCount(pdf), 2);
    const QSizeF a4 = pageSizePoints(pdf);
    EXPECT_NEAR(a4.width(), 595.3, 1.0);
    EXPECT_NEAR(a4.height(), 841.9, 1.0);
    for (int page = 1; page <= 2; ++page) {
        const QString digits = records[page - 1].digits;
        EXPECT_EQ(scanBarcodes(pdf, page, 0, kCutMm), digits) << "taxpayer copy, page " << page;
        EXPECT_EQ(scanBarcodes(pdf, page, kCutMm, kPageHeightMm - kCutMm), digits) << "bank copy, page " << page;
        EXPECT_TRUE(pdfText(pdf, page).contains(records[page - 1].depositor));
    }
}

TEST(FeeguideE2E, NothingIsPressedAfterThePrintButtonEndedTheProgram)
{
    Desk desk;
    writeFeeFile(desk, twoFeeRecords());
    // Button2 comes after Button1 has ended the program, so the run fails with a message, and the
    // job PDF from Button1 is the only file left.
    const Finished run = desk.press(u"feeguide"_s, u"Button1,Button2"_s);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.standardError.contains("Button2 não foi pressionado: o programa já terminou"));
    EXPECT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
}

TEST(FeeguideE2E, CollectionsPreviewIsKeptAsAPdfWithItsTotalAndCountRows)
{
    Desk desk;
    // The 88888888 row carries the total, 1.847,35 + 612,40 = 2.459,75, and the 99999999 row
    // carries the count of 2 records.
    desk.writeLines(u"MIRTOARR.TXT"_s,
                    {"00457100" "1" "001" "0237" "     1.847,35" "20270302" "20270303" "PGE-2027/004518 JSOUZA",
                     "00461203" "2" "003" "0341" "       612,40" "20270302" "20270303" "PGE-2026/011872 MLIMA",
                     "88888888" " " "   " "    " "     2.459,75" "20270302" "20270303",
                     "99999999" " " "   " "    " "            2" "20270302" "20270303"});
    const Finished run = desk.press(u"feeguide"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});

    const QString text = pdfText(desk.pdfPath(u"preview-0001.pdf"_s));
    EXPECT_TRUE(text.contains(u"ARRECADAÇÃO DO DIA"_s));
    EXPECT_TRUE(text.contains(u"02/03/2027"_s));
    EXPECT_TRUE(text.contains(u"00461203"_s));
    static const QRegularExpression total(u"TOTAL\\s+2\\.459,75"_s);
    // Requiring the newline after 2 keeps a longer count such as 20 from matching.
    static const QRegularExpression count(u"GUIAS\\s+2\\n"_s);
    EXPECT_TRUE(text.contains(total)) << text.toStdString();
    EXPECT_TRUE(text.contains(count)) << text.toStdString();
}

// Column of the first occurrence of the text within its own line.
qsizetype columnOf(const QString &text, const QString &what)
{
    const qsizetype at = text.indexOf(what);
    // With no newline before the match, lastIndexOf gives −1, so the line starts at 0. For
    // example, in "AB\nxxC", C is at 5, the newline at 2, so its column is 5 − 3 = 2.
    return at < 0 ? -1 : at - (text.lastIndexOf(u'\n', at) + 1);
}

TEST(FeeguideE2E, StatementPreviewIsALetterPageOfTheLinesAsWritten)
{
    Desk desk;
    desk.writeLines(u"Demonstr.txt"_s, {"004571001PGE-2027/004518  2019.7.004512-8",
                                        "PARCELA  VENCIMENTO        VALOR",
                                        "  001    15/01/2027     1.847,35"});
    const Finished run = desk.press(u"feeguide"_s, u"Button3"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"preview-0001.pdf"_s);
    // 612 points is the width of a US Letter page, 8.5 inches at 72 points each.
    EXPECT_NEAR(pageSizePoints(pdf).width(), 612.0, 1.0);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"DEMONSTRATIVO"_s));
    EXPECT_TRUE(text.contains(u"PGE-2027/004518"_s));
    // Drawn in a fixed-pitch font, the host's spaces keep each value under its heading.
    EXPECT_EQ(columnOf(text, u"15/01/2027"_s), columnOf(text, u"VENCIMENTO"_s)) << text.toStdString();
}

} // namespace
