/*
 * Runs the lumpsum program end to end through a Desk, which writes the host's files, presses a
 * button in the program and reports the exit code, standard error and the PDFs left behind. The
 * tests check a print's page count, page width, and the barcodes and digit line read back from the
 * PDF. They also check that a refused selector exits nonzero with its refusal on standard error,
 * that preview mode leaves one preview PDF, and that printing faults exit with code 5 and a
 * readable message.
 */
#include "e2e/Programs.h"
#include "support/PaymentRecord.h"

#include <QSizeF>


#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// The law number is fixed and fills exactly ten bytes, so the line is exactly 100 bytes and
// columns 51 and 100 sit at indexes 50 and 99.
QByteArray controlLine(char mode, char selector)
{
    QByteArray line = QByteArray("6.136/2011") + QByteArray(90, ' ');
    line[50] = mode;
    line[99] = selector;
    return line;
}

// The two copies of a page, above and below its middle, each read by zbar on its own.
QStringList scanCopies(const QString &pdf, int page)
{
    return {scanBarcodes(pdf, page, 0.0, 148.5), scanBarcodes(pdf, page, 148.5, 148.5)};
}

// Given to the second record so that page 2's barcode differs from page 1's and each page can be
// matched to its own record.
const QByteArray kSecondBarcode = "85670000055358201570000000001234567890123457";

TEST(LumpsumE2E, PrintsTwoPagesWhoseBarcodesScanAsTheirRecords)
{
    Desk desk;
    desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '1')});
    // Twelve lines: two records and two lines of a partial group.
    desk.writeLines(u"Velp.txt"_s,
                    linesOf({samplePaymentRecord(), samplePaymentRecord("SECOND").barcode(kSecondBarcode, "2158")})
                        << "partial" << "group");
    // Standard error is attached to a failing exit-code check so that a crash explains itself.
    const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    // The two trailing lines of the partial group make no page of their own: two records give two
    // pages.
    ASSERT_EQ(pageCount(pdf), 2);
    EXPECT_NEAR(pageSizePoints(pdf).width(), 595.0, 1.0);

    EXPECT_EQ(scanCopies(pdf, 1), QStringList(2, u"85660000188888101570000000001234567890123456"_s));
    EXPECT_EQ(scanCopies(pdf, 2), QStringList(2, QString::fromLatin1(kSecondBarcode)));

    // The digit line: each group of eleven followed by its check digit, in order.
    const QString text = pdfText(pdf, 2).simplified();
    EXPECT_TRUE(text.contains(u"85670000055 2 35820157000 1 00000012345 5 67890123457 8"_s)) << text.toStdString();
}

TEST(LumpsumE2E, RefusesAnAmnestyCase)
{
    Desk desk;
    desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '3')});
    desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
    const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s);
    EXPECT_NE(run.exitCode, 0);
    // toLocal8Bit turns the expected refusal into the bytes the program writes to standard error,
    // trailing newline included.
    EXPECT_TRUE(run.standardError.contains(QString(u" OPÇÃO SOLICITADA FOI ANISTIA\n"_s).toLocal8Bit()));
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

TEST(LumpsumE2E, PreviewModeLeavesOnePreviewPdf)
{
    Desk desk;
    desk.writeLines(u"PARAM01.txt"_s, {controlLine('W', '1')});
    desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
    const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});
}

TEST(LumpsumE2E, PrintingFaultsAreClearErrorBoxes)
{
    struct Fault
    {
        const char *name;
        QStringList environment;
        QByteArray message;
    };
    const Fault faults[] = {
        // No CUPS answers at that address: the box names the print server (issue 20).
        {"PrintServerDown", {u"DOCKIT_PRINT_DIR"_s, u"CUPS_SERVER=127.0.0.1:9"_s},
         "O servidor de impressão 127.0.0.1:9 não responde.\n"},
        {"FolderCannotBeWritten", {u"DOCKIT_PRINT_DIR=/proc/dockit-cannot-write-here"_s},
         "Não foi possível criar o arquivo /proc/dockit-cannot-write-here/job-0001.pdf"},
    };
    // Each fault runs on a fresh Desk, so a PDF left by an earlier fault cannot be counted against
    // the next.
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.name);
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '1')});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
        const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s, fault.environment);
        EXPECT_EQ(run.exitCode, 5) << run.standardError.constData();
        EXPECT_TRUE(run.standardError.contains(fault.message)) << run.standardError.constData();
        EXPECT_TRUE(desk.pdfs().isEmpty());
    }
}

} // namespace
