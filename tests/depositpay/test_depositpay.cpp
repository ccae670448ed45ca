/*
 * Tests the deposit-release printout. The launcher reads depositpay.txt from the host folder, in
 * which each record is nine lines of 250 columns, and one press of Button1 sends a single print
 * job. Each complete record fills one A4 page that carries both a bank copy and a taxpayer copy of
 * every field. The fixture owns the host folder, the recorded output and the message boxes.
 * print() builds a new launcher, clicks it once, and returns the pages of the first job.
 */
#include "support/Fixtures.h"

#include "dockit/report/PageRenderer.h"

#include "depositpay/Launcher.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// Places texts at 1-based columns of a line, blanks between; the line is as long as its last text.
QByteArray columns(std::initializer_list<std::pair<int, QByteArray>> texts)
{
    QByteArray line;
    for (const auto &[start, text] : texts) {
        // leftJustified pads with blanks up to column start-1 and never truncates. For example,
        // {1,"ab"},{5,"c"} gives "ab  c"; a text that reaches past the next start pushes that next
        // text to the right.
        line = line.leftJustified(start - 1, ' ');
        line += text;
    }
    return line;
}

QByteArray full(const QByteArray &line)
{
    // Padding to 250 columns matches the width the host writes, so fields read near the end of a
    // line still find blanks.
    return line.leftJustified(250, ' ');
}

// The nine lines of one release, every line 250 columns wide, as the host writes them.
QList<QByteArray> release(const QByteArray &name)
{
    // The last three of the nine lines are blank, yet they still count toward the nine lines of a
    // record.
    return {
        full(columns({{1, "0000123456"}, {11, "PROCURADORIA GERAL DO ESTADO - DIVIDA ATIVA"}})),
        full(columns({{1, name}, {68, "1320456789"}, {78, "04014"}})),
        full(columns({{1, "RUA DAS PALMEIRAS, 1.245"}, {62, "RONDONOPOLIS"}, {96, "TK"}, {99, "78700-020"},
                      {109, "   045.318.927-06"}})),
        full(columns({{1, "LEVANTAMENTO DE DEPOSITO JUDICIAL"}, {46, "  2019.0004521"}, {62, "00001"},
                      {67, "04 - CERTIDAO DE DIVIDA ATIVA"}})),
        full(columns({{1, "     12.345,67     1.234,56       345,67"}, {111, "DEPOSITO JUDICIAL - EXECUCAO FISCAL"}})),
        full(columns({{1, "ALVARA 1.874/2025"}, {66, "DEPOSITADO EM 14/03/2024"}, {131, "RECOLHER ATE 30/06/2025"}})),
        full({}),
        full({}),
        full({}),
    };
}

struct Depositpay : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;

    // Presses the print button once on a new launcher and gives the printed pages.
    QList<dockit::report::Page> print()
    {
        depositpay::TForm1 launcher;
        launcher.ui.Button1->click();
        // The button is disabled after the press, so a second press on the same launcher does
        // nothing.
        EXPECT_FALSE(launcher.ui.Button1->isEnabled()) << "one print per program run";
        EXPECT_EQ(output.jobs.size(), 1);
        // When no job was recorded, an empty list is returned so that callers can test isEmpty()
        // without indexing.
        return output.jobs.isEmpty() ? QList<dockit::report::Page>() : output.jobs[0].pages;
    }
};

TEST_F(Depositpay, EighteenLinesPrintTwoPagesEachWithBothCopies)
{
    // Eighteen lines make two whole records, printed as two pages in one job.
    host.writeLines(u"depositpay.txt"_s, release("MARIA APARECIDA DOS SANTOS") + release("COMERCIAL ARAUJO LTDA"));
    const auto pages = print();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Print);
    const QStringList names{u"MARIA APARECIDA DOS SANTOS"_s, u"COMERCIAL ARAUJO LTDA"_s};
    for (int i = 0; i < 2; ++i) {
        const auto &page = pages[i];
        EXPECT_EQ(page.sizeMm, QSizeF(210.0, 297.0));
        EXPECT_EQ(textOf(page, u"QRNome1").trimmed(), names[i]);
        EXPECT_EQ(textOf(page, u"QRnome2").trimmed(), names[i]);
        EXPECT_EQ(textOf(page, u"QRLabel42"), u"1. VIA - BANCO "_s);
        EXPECT_EQ(textOf(page, u"QRLabel102"), u"2 . VIA - CONTRIBUINTE"_s);
        // Each record starts at the top margin of its own page.
        EXPECT_NEAR(findItem(page, u"QRShap1")->rectMm.top(), 10.0 + 2.1, 0.05);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Depositpay, EveryFieldReachesBothCopiesFromItsColumns)
{
    host.writeLines(u"depositpay.txt"_s, release("MARIA APARECIDA DOS SANTOS"));
    const auto pages = print();
    ASSERT_EQ(pages.size(), 1);
    struct Case
    {
        const char16_t *bankCopy;
        const char16_t *taxpayerCopy;
        QString text;
    };
    // Each text is padded to the width of its field, and the bank copy and the taxpayer copy must
    // show exactly the same string.
    const Case cases[] = {
        {u"QRfra1", u"QRfra2", u"PROCURADORIA GERAL DO ESTADO - DIVIDA ATIVA   "_s},
        {u"QRinsc1", u"QRinsc2", u"1320456789"_s},
        {u"QRrece1", u"QRrece2", u"04014"_s},
        {u"QRend1", u"QRend2", u"RUA DAS PALMEIRAS, 1.245"_s.leftJustified(61)},
        {u"QRmuni1", u"QRmuni2", u"RONDONOPOLIS"_s.leftJustified(34)},
        {u"QRunuf1", u"QRunuf2", u"TK"_s},
        {u"QRcepe1", u"QRcepe2", u"78700-020"_s},
        {u"QRcgce1", u"QRcgce2", u"   045.318.927-06"_s.leftJustified(18)},
        {u"QRnorc1", u"QRnorc2", u"LEVANTAMENTO DE DEPOSITO JUDICIAL"_s.leftJustified(45)},
        {u"QRndoc1", u"QRndoc2", u"  2019.0004521"_s},
        {u"QRpar1", u"QRpar2", u"00001"_s},
        {u"QRdoco1", u"QRdoco2", u"04 - CERTIDAO DE DIVIDA ATIVA"_s.leftJustified(34)},
        {u"QRfa51", u"QRfa52", u"DEPOSITO JUDICIAL - EXECUCAO FISCAL"_s.leftJustified(58)},
        {u"QRfa71", u"QRfa72", u"ALVARA 1.874/2025"_s.leftJustified(65)},
        {u"QRfa81", u"QRfa82", u"DEPOSITADO EM 14/03/2024"_s.leftJustified(65)},
        {u"QRfa91", u"QRfa92", u"RECOLHER ATE 30/06/2025"_s.leftJustified(55)},
        {u"QRdata1", u"QRdata2", u" ___  / ____ /_____"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(textOf(pages[0], c.bankCopy), c.text) << QStringView(c.bankCopy).toString().toStdString();
        EXPECT_EQ(textOf(pages[0], c.taxpayerCopy), c.text) << QStringView(c.taxpayerCopy).toString().toStdString();
    }
    // The registration keeps its right edge on the bank copy and its left edge on the other.
    EXPECT_NEAR(findItem(pages[0], u"QRinsc1")->rectMm.right(), 5.0 + 166.7 + 17.2, 0.05);
    EXPECT_NEAR(findItem(pages[0], u"QRinsc2")->rectMm.left(), 5.0 + 166.4, 0.05);
}

TEST_F(Depositpay, AmountBoxesAreEmptyWhateverLineFiveHolds)
{
    QList<QByteArray> lines = release("MARIA APARECIDA DOS SANTOS");
    // Line five is filled with seven amounts, and the ten amount boxes must still print empty.
    lines[4] = full(QByteArray("     98.765,43").repeated(7) + "  " + "INFORMACAO");
    host.writeLines(u"depositpay.txt"_s, lines);
    const auto pages = print();
    ASSERT_EQ(pages.size(), 1);
    for (const auto *amount : {u"QRvpri1", u"QRvmon1", u"QRvmor1", u"QRvmul1", u"QRvtot1", u"QRvpri2", u"QRvmon2",
                               u"QRvmor2", u"QRvmul2", u"QRvtot2"})
        EXPECT_EQ(textOf(pages[0], amount), u""_s) << QStringView(amount).toString().toStdString();
    for (const auto &item : pages[0].items)
        EXPECT_FALSE(item.text.contains("98.765,43")) << item.name.toStdString();
    EXPECT_EQ(textOf(pages[0], u"QRLabel36"), u"06 - VALOR PRINCIPAL"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel105"), u"10 - TOTAL A RECOLHER"_s);
}

// A short line takes only its own fields with it: the lines after it are still read in their
// own columns (the host's layout of nine lines of 250 columns, one field per line).
TEST_F(Depositpay, ShortLinesLeaveOnlyTheirOwnFieldsEmpty)
{
    QList<QByteArray> lines = release("MARIA APARECIDA DOS SANTOS");
    // Line one is cut to 10 characters and line four to 66, so the fields starting at columns 11
    // and 67 come out empty.
    lines[0] = "0000123456";
    lines[3] = lines[3].left(66);
    host.writeLines(u"depositpay.txt"_s, lines);
    const auto pages = print();
    ASSERT_EQ(pages.size(), 1);
    const auto &page = pages[0];
    for (const auto *emptied : {u"QRfra1", u"QRfra2", u"QRdoco1", u"QRdoco2"})
        EXPECT_EQ(textOf(page, emptied), u""_s) << QStringView(emptied).toString().toStdString();
    EXPECT_EQ(textOf(page, u"QRpar2"), u"00001"_s);
    EXPECT_EQ(textOf(page, u"QRnome2").trimmed(), u"MARIA APARECIDA DOS SANTOS"_s);
    EXPECT_EQ(textOf(page, u"QRfa51").trimmed(), u"DEPOSITO JUDICIAL - EXECUCAO FISCAL"_s);
}

TEST_F(Depositpay, CutLineIsInterruptedByItsCaption)
{
    host.writeLines(u"depositpay.txt"_s, release("MARIA APARECIDA DOS SANTOS"));
    const auto pages = print();
    ASSERT_EQ(pages.size(), 1);
    const QStringList names = namesOn(pages[0]);
    // The caption is drawn after the hyphens, so its box paints over them.
    ASSERT_LT(names.indexOf(u"QRLabel46"_s), names.indexOf(u"QRLabel50"_s)) << "the caption covers the hyphens";
    const auto *hyphens = findItem(pages[0], u"QRLabel46");
    const auto *caption = findItem(pages[0], u"QRLabel50");
    EXPECT_EQ(hyphens->text, QByteArray(157, '-'));
    EXPECT_EQ(caption->text, "CORTAR AQUI");
    EXPECT_TRUE(hyphens->rectMm.contains(caption->rectMm.center()));
    // The small capitals stand above the hyphens' ink; the caption's white box reaches down
    // over them and interrupts the row of hyphens across the caption's width.
    EXPECT_FALSE(caption->inkMm.intersects(hyphens->inkMm));
    // The page is rendered at 300 dpi; 300 / 25.4 ≈ 11.81 pixels per millimetre.
    const QImage paper = dockit::report::renderPageImage(pages[0], 300.0);
    const double pxPerMm = 300.0 / 25.4;
    const auto inkAlong = [&](double fromMm, double toMm, int row) {
        int black = 0;
        for (int x = qRound(fromMm * pxPerMm); x < qRound(toMm * pxPerMm); ++x)
            black += qGray(paper.pixel(x, row)) < 128 ? 1 : 0;
        return black;
    };
    // The rows where the hyphens print, found on the paper before the caption.
    QList<int> rows;
    // The pixel rows that hold hyphen ink in the 12 mm before the caption are the rows where the
    // hyphens print.
    for (int y = qRound(hyphens->rectMm.top() * pxPerMm); y < qRound(hyphens->rectMm.bottom() * pxPerMm); ++y) {
        if (inkAlong(caption->rectMm.left() - 12.0, caption->rectMm.left(), y) > 0)
            rows.append(y);
    }
    ASSERT_FALSE(rows.isEmpty());
    for (const int y : rows) {
        EXPECT_EQ(inkAlong(caption->rectMm.left(), caption->rectMm.right(), y), 0) << "no hyphen under the caption";
        EXPECT_GT(inkAlong(caption->rectMm.right(), caption->rectMm.right() + 12.0, y), 0) << "hyphens after it";
    }
}

TEST_F(Depositpay, FilesWithoutACompleteRecordPrintNoPage)
{
    const QList<QByteArray> eight = release("MARIA APARECIDA DOS SANTOS").mid(0, 8);
    // Neither an empty file nor eight CRLF-ended lines of one record yields a page, and neither
    // raises a box.
    for (const QByteArray &content : {QByteArray(), eight.join("\r\n") + "\r\n"}) {
        host.write(u"depositpay.txt"_s, content);
        // Clearing the jobs keeps print()'s check for exactly one job true on the second pass,
        // since an incomplete file still records one job with no pages.
        output.jobs.clear();
        EXPECT_TRUE(print().isEmpty());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Depositpay, MissingFileShowsTheErrorBoxAndKeepsTheButtonDisabled)
{
    // Even with no file, print() expects one recorded job; that job has no pages.
    EXPECT_TRUE(print().isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
}

TEST_F(Depositpay, LauncherIsTheDesignedWindow)
{
    depositpay::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"Form1"_s);
    // Checks the launcher's window title, geometry, label and button captions.
    EXPECT_EQ(launcher.geometry(), QRect(192, 107, 696, 480));
    EXPECT_EQ(launcher.ui.Label1->text(), u"VELP LEVANTAMENTO JUDICIAL"_s);
    EXPECT_EQ(launcher.ui.Button1->text(), u"IMPRIMIR"_s);
    EXPECT_EQ(launcher.ui.BitBtn1->text(), u"SAÍDA"_s);
    launcher.show();
    // Pressing BitBtn1 closes the window, so it is no longer visible.
    launcher.ui.BitBtn1->click();
    EXPECT_FALSE(launcher.isVisible());
}

} // namespace
