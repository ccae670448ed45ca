/*
 * End-to-end tests that run the depositpay program in a fresh Desk and check the PDF it leaves in
 * the print folder, read through pdfinfo and pdftotext. The input is depositpay.txt, built from
 * fixed-width nine-line release blocks. One test shows that two records make one job of two A4
 * pages, each page holding both copies of its own record. The other shows that a missing input
 * file ends with exit code 5, its message on standard error, and no PDF.
 */
#include "e2e/Programs.h"

#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// Nine lines of 250 columns: header text at 11, name at line 2 column 1, box 04's heading at
// line 4 column 67.
QList<QByteArray> release(const QByteArray &name)
{
    // Every line is padded to 250 columns so that replace() overwrites fixed positions instead of
    // growing the line. For example, replace(10, 28, ...) puts the 28-character heading at index
    // 10, which is column 11.
    QList<QByteArray> lines(9, QByteArray(250, ' '));
    lines[0].replace(10, 28, "PROCURADORIA GERAL DO ESTADO");
    lines[1].replace(0, name.size(), name);
    lines[3].replace(66, 33, "04 - DOCUMENTO DE ORIGEM CERTIDAO");
    return lines;
}

TEST(DepositpayE2E, PrintsEighteenLinesOnceAsTwoA4Pages)
{
    Desk desk;
    // Two nine-line blocks are concatenated into eighteen lines, and the test expects each block
    // on its own page of a single job-0001.pdf.
    desk.writeLines(u"depositpay.txt"_s, release("MARIA APARECIDA DOS SANTOS") + release("COMERCIAL ARAUJO LTDA"));
    const Finished run = desk.press(u"depositpay"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    EXPECT_EQ(pageCount(pdf), 2);
    const QSizeF a4 = pageSizePoints(pdf);
    EXPECT_NEAR(a4.width(), 595.3, 1.0);
    EXPECT_NEAR(a4.height(), 841.9, 1.0);
    const QString first = pdfText(pdf, 1);
    EXPECT_EQ(first.count(u"MARIA APARECIDA DOS SANTOS"_s), 2) << "both copies";
    EXPECT_TRUE(first.contains(u"CORTAR AQUI"_s));
    EXPECT_TRUE(first.contains(u"1. VIA - BANCO"_s));
    EXPECT_TRUE(first.contains(u"2 . VIA - CONTRIBUINTE"_s));
    // The second record must not leak onto the first page.
    EXPECT_FALSE(first.contains(u"COMERCIAL ARAUJO LTDA"_s));
    EXPECT_EQ(pdfText(pdf, 2).count(u"COMERCIAL ARAUJO LTDA"_s), 2);
}

TEST(DepositpayE2E, MissingFileSaysSoAndLeavesNoPdf)
{
    Desk desk;
    const Finished run = desk.press(u"depositpay"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 5) << "an error box is not a success";
    EXPECT_TRUE(run.standardError.contains("File not found.\n"));
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

} // namespace
