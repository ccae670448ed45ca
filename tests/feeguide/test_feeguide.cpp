/*
 * Tests the feeguide launcher by what its buttons leave behind: each test writes host files
 * through the fixture's HostFolder, clicks one button on a freshly built TForm1, then reads the
 * pages of the jobs held by RecordingOutput and finds drawn items by their names. BoxRecorder
 * holds any message box a press shows, so a test can check that none appeared or read its text.
 * The three preview helpers each build a new launcher, click one button and return the last job's
 * pages; pressing the print button ends the run, which the tests read from
 * Application::endRequested.
 */
#include "support/Fixtures.h"

#include "FeeRecord.h"
#include "dockit/barcode/Interleaved2of5.h"
#include "dockit/records/Cp1252.h"
#include "feeguide/Launcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

// Failures show texts as text.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace dockit::testing;
using namespace Qt::StringLiterals;
using dockit::report::DrawnItem;
using feeguide::testing::FeeRecord;

namespace {

// The fee document's band starts at the page's left and top margins.
constexpr double kFeeLeftMm = 20.0;
// Positions are compared within this margin, in millimetres: an expected left of 20.0 + 20.1 =
// 40.1 passes for any value from 40.05 to 40.15.
constexpr double kToleranceMm = 0.05;

// Each TEST_F gets its own instance, so the host folder, the recorded jobs and the captured boxes
// start empty in every test.
struct FeeGuide : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;

    // Writes one 517-column line per record, in list order; the first record becomes the first
    // line, and so the first page.
    void writeFeeFile(const QList<FeeRecord> &records) const
    {
        QList<QByteArray> lines;
        for (const FeeRecord &record : records)
            lines.append(record.line());
        host.writeLines(u"Mirtoorvalenha.txt"_s, lines);
    }

    // Presses the display button of the fee documents and gives the pages it shows.
    QList<dockit::report::Page> previewFeeDocuments()
    {
        // A new launcher for each call, so no state of an earlier press carries over; Button2 is
        // the display button of the fee documents.
        feeguide::TForm1 launcher;
        launcher.ui.Button2->click();
        // Exactly one job per call: a test that calls this more than once must clear output.jobs
        // between calls, or this expectation fails on the second.
        EXPECT_EQ(output.jobs.size(), 1);
        // With no job recorded the test gets an empty list, and its own page-count assertion
        // fails, instead of reading past the end.
        return output.jobs.isEmpty() ? QList<dockit::report::Page>{} : output.jobs.constLast().pages;
    }
};

// ---------------------------------------------------------------------------------------
// Fee payment document

struct FieldCase
{
    // The item names on the first and the second copy; both must show the same expected text.
    QStringView copy1;
    QStringView copy2;
    QString expected;
};

TEST_F(FeeGuide, EachFieldPrintsItsColumnsOnBothCopies)
{
    const FeeRecord record;
    writeFeeFile({record});
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 1);
    const dockit::report::Page &page = pages[0];

    // Expected texts for the default FeeRecord. The 44 digits split into four groups of 11, each
    // followed by one character of checkDigits "9308": "85680000018" then "9", "47350417202" then
    // "3", "70045710010" then "0", "00000000001" then "8". Padded fields keep their width: the
    // action shows five trailing spaces to fill 20 columns.
    const FieldCase cases[] = {
        {u"QRGuiah1", u"QRGuiah2", u"202700457100101"_s},
        {u"QRParc1", u"QRParc2", u"101"_s}, // the guide number's last three characters
        {u"QRdata1", u"QRDATA2", u"15/03/2027"_s},
        {u"QRP1", u"QRP1B", u"85680000018"_s},
        {u"QRD1", u"QRD1B", u"9"_s},
        {u"QRP2", u"QRP2B", u"47350417202"_s},
        {u"QRD2", u"QRD2B", u"3"_s},
        {u"QRP3", u"QRP3B", u"70045710010"_s},
        {u"QRD3", u"QRD3B", u"0"_s},
        {u"QRP4", u"QRP4B", u"00000000001"_s},
        {u"QRD4", u"QRD4B", u"8"_s},
        {u"QRNosso1", u"QRNosso2", u"027004571001000000000001"_s}, // columns 63-86 of the number
        {u"QRJuizo1", u"QRJuizo2", u"3ª V.CÍVEL"_s},
        {u"QRCOMARCA1", u"QRCOMARCA2", u"SÃO JOSÉ DOS PINHAIS"_s},
        {u"QRacao1", u"QRacao2", u"EXECUÇÃO FISCAL     "_s},
        // Columns 166-176 hold "20197004512": year, the digit in column 170, sequence.
        {u"QRProc1", u"QRProc2", u"2019/004512-7"_s},
        {u"QRAutor1", u"QRAutor2", record.plaintiff.leftJustified(69)},
        {u"QReu1", u"QReu2", record.defendant.leftJustified(67)},
        {u"QRdepos1", u"QRdepos2", record.depositor.leftJustified(69)},
        {u"QRCNPJ1", u"QRCNPJ2", u"123.456.789-09"_s},
        {u"QRProcadm1", u"QRProcadm2", u"PGE-2027/004518 "_s},
        {u"QRTot1", u"QRTot2", u"      1.847,35"_s},
        {u"QRHonor1", u"QRhonor2", u"      1.847,35"_s},
        {u"QRTotorvalenha1", u"QRTotorvalenha2", u"      1.847,35"_s},
        {u"QRinf1", u"QRinf1b", u"DATA DE EMISSÃO :  05/01/2012"_s},
        {u"QRinf2", u"QRinf2b", u""_s},
        {u"QROperador1", u"QROperador2", u"JSOUZA"_s},
        {u"QRDoc1", u"QRDoc2", u"0004571001"_s},
    };
    // Every field is checked on both copies, and a failure names the item that differs.
    for (const FieldCase &c : cases) {
        EXPECT_EQ(textOf(page, c.copy1), c.expected) << c.copy1.toString().toStdString();
        EXPECT_EQ(textOf(page, c.copy2), c.expected) << c.copy2.toString().toStdString();
    }
    // Every unread column of the line holds '~', so a '~' in any drawn text means that item read
    // outside its own columns.
    for (const DrawnItem &item : page.items)
        EXPECT_FALSE(item.text.contains('~')) << item.name.toStdString() << " prints a column nobody reads";
    // A valid record shows no message box at all.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FeeGuide, EachLineIsOnePageWithBothCopies)
{
    // Three records that differ only in the last digit of the guide, so the order of the pages can
    // be told from it.
    FeeRecord first, second, third;
    second.guide = u"202700457100102"_s;
    third.guide = u"202700457100103"_s;
    writeFeeFile({first, second, third});
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Rebuilds the guide of record i + 1: for i = 2 this gives "202700457100103".
        const QString guide = u"20270045710010%1"_s.arg(i + 1);
        EXPECT_EQ(textOf(pages[i], u"QRGuiah1"), guide);
        EXPECT_EQ(textOf(pages[i], u"QRGuiah2"), guide);
        EXPECT_EQ(textOf(pages[i], u"QRLabel42"), u"1. VIA - CONTRIBUINTE "_s);
        EXPECT_EQ(textOf(pages[i], u"QRLabel179"), u"2. VIA - BANCO "_s);
        // Every page of the fee document is A4, 210 by 297 mm.
        EXPECT_EQ(pages[i].sizeMm, QSizeF(210.0, 297.0));
    }
}

TEST_F(FeeGuide, BarcodeIsTheLinesNumberOnBothCopiesAndTheClipboardIsLeftAlone)
{
    // Something is put on the clipboard first, so the test can show the preview leaves it as it
    // was.
    QGuiApplication::clipboard()->setText(u"the clerk's note"_s);
    const FeeRecord record;
    writeFeeFile({record});
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 1);

    // The expected image is rendered from the record's 44 digits as CP1252 bytes; pinning its
    // width at 405 makes a change in the renderer fail here rather than in the comparison below.
    const QImage expected = dockit::barcode::renderInterleaved2of5(dockit::records::toCp1252(record.digits));
    ASSERT_EQ(expected.width(), 405);
    // Both copies carry the same barcode, stretched into a box of 113.8 by 13.2 mm.
    for (const QStringView name : {u"QRImage3", u"QRImage5"}) {
        const DrawnItem *image = findItem(pages[0], name);
        ASSERT_NE(image, nullptr) << name.toString().toStdString();
        EXPECT_EQ(image->image, expected) << name.toString().toStdString();
        EXPECT_TRUE(image->stretch);
        EXPECT_NEAR(image->rectMm.width(), 113.8, kToleranceMm);
        EXPECT_NEAR(image->rectMm.height(), 13.2, kToleranceMm);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"the clerk's note"_s);
}

struct NoBarcodeCase
{
    const char *name;
    QByteArray line;
};

TEST_F(FeeGuide, NumberThatIsNotAnEvenCountOfDigitsPrintsNoBarcodeAndTheRunGoesOn)
{
    FeeRecord odd, letters;
    // 43 digits; line() pads the field to 44 columns with a space.
    odd.digits = u"8568000001847350417202700457100100000000000"_s; // 43 digits and a space
    // 44 characters, the last of them the letter O instead of a digit.
    letters.digits = u"8568000001847350417202700457100100000000000O"_s;
    const NoBarcodeCase cases[] = {
        {"odd count of digits", odd.line()},
        {"a letter among the digits", letters.line()},
        {"line ends before the number", FeeRecord().line().left(42)},
    };
    for (const NoBarcodeCase &c : cases) {
        // Each bad line is followed by a good one, so the test shows the run goes on to the next
        // record.
        host.writeLines(u"Mirtoorvalenha.txt"_s, {c.line, FeeRecord().line()});
        const QList<dockit::report::Page> pages = previewFeeDocuments();
        // Cleared so the next call's one-job expectation holds.
        output.jobs.clear();
        ASSERT_EQ(pages.size(), 2) << c.name;
        EXPECT_TRUE(findItem(pages[0], u"QRImage3")->image.isNull()) << c.name;
        EXPECT_TRUE(findItem(pages[0], u"QRImage5")->image.isNull()) << c.name;
        EXPECT_EQ(textOf(pages[0], u"QRGuiah1"), u"202700457100101"_s) << c.name;
        // The second page, from a valid line, still gets its barcode.
        EXPECT_FALSE(findItem(pages[1], u"QRImage3")->image.isNull()) << c.name << ": the next line has its barcode";
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Texts made of words wrap inside their designed width; numbers, amounts and dates size
// themselves to their text and keep the edge of their alignment.
TEST_F(FeeGuide, TextsWrapAtTheirWidthAndNumbersKeepTheirEdge)
{
    // The wrapping items are checked by their left edge and width; the band starts 20 mm from the
    // page edge, so QRCOMARCA1 should start at 20.0 + 20.1 = 40.1 mm.
    FeeRecord record;
    writeFeeFile({record});
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 1);

    struct Wrapping
    {
        QStringView name;
        double leftMm;
        double widthMm;
    };
    const Wrapping wrapping[] = {
        {u"QRCOMARCA1", 20.1, 26.7}, {u"QRCOMARCA2", 21.2, 16.9}, {u"QRJuizo2", 3.2, 13.5},
        {u"QRacao2", 49.7, 26.7},    {u"QRAutor1", 4.0, 97.1},    {u"QReu1", 4.0, 97.1},
        {u"QReu2", 4.0, 55.8},       {u"QRdepos1", 4.0, 55.8},    {u"QRdepos2", 4.0, 55.8},
        {u"QRinf1b", 4.2, 77.0},
    };
    for (const Wrapping &w : wrapping) {
        const DrawnItem *item = findItem(pages[0], w.name);
        ASSERT_NE(item, nullptr) << w.name.toString().toStdString();
        EXPECT_TRUE(item->wrap) << w.name.toString().toStdString();
        EXPECT_NEAR(item->rectMm.left(), kFeeLeftMm + w.leftMm, kToleranceMm) << w.name.toString().toStdString();
        EXPECT_NEAR(item->rectMm.width(), w.widthMm, kToleranceMm) << w.name.toString().toStdString();
    }

    struct RightEdge
    {
        QStringView name;
        double rightMm;
    };
    // Right-aligned items keep their right edge whatever their text's length: QRTot1 should end at
    // 20.0 + 184.1 = 204.1 mm.
    const RightEdge rightAligned[] = {
        {u"QRTot1", 184.1},   {u"QRTot2", 183.3},   {u"QRhonor2", 59.3}, {u"QRCNPJ2", 183.4},
        {u"QRGuiah2", 183.4}, {u"QRNosso2", 183.9}, {u"QRDoc2", 186.3},  {u"QRParc1", 185.5},
    };
    for (const RightEdge &r : rightAligned) {
        const DrawnItem *item = findItem(pages[0], r.name);
        ASSERT_NE(item, nullptr) << r.name.toString().toStdString();
        EXPECT_FALSE(item->wrap) << r.name.toString().toStdString();
        EXPECT_EQ(item->align, dockit::report::Align::Right) << r.name.toString().toStdString();
        EXPECT_NEAR(item->rectMm.right(), kFeeLeftMm + r.rightMm, kToleranceMm) << r.name.toString().toStdString();
    }
}

// Issue 11: the cut line ends inside the right margin at its own size, and "Nome do
// Depositante" stands below its box's top border as the other captions of the rows do.
TEST_F(FeeGuide, CutLineEndsInsideThePaperAndCaptionsClearTheirBorders)
{
    writeFeeFile({FeeRecord()});
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 1);
    const DrawnItem *cut = findItem(pages[0], u"QRLabel11");
    ASSERT_NE(cut, nullptr);
    // A scale of 1.0 means the cut line is drawn at its own size, not squeezed to fit.
    EXPECT_EQ(cut->xScale, 1.0);
    // On a page 210 mm wide, the ink must end between 198 and 200 mm: inside the 10 mm right
    // margin, yet close to it.
    EXPECT_LE(cut->inkMm.right(), 210.0 - 10.0);
    EXPECT_GT(cut->inkMm.right(), 210.0 - 12.0) << "the line still runs across the page";
    // Each "Nome do Depositante" caption is paired with the box it sits in.
    for (const auto &[caption, box] : {std::pair(u"QRLabel15"_s, u"QRShap8"_s), std::pair(u"QRLabel49"_s, u"QRShape13"_s)}) {
        const DrawnItem *text = findItem(pages[0], caption);
        const DrawnItem *frame = findItem(pages[0], box);
        ASSERT_TRUE(text && frame);
        EXPECT_EQ(textOf(pages[0], caption), u"Nome do Depositante"_s);
        // Both the caption's rectangle and its ink must stand at least 0.5 mm below the box's top
        // border.
        EXPECT_GE(text->rectMm.top() - frame->rectMm.top(), 0.5) << caption.toStdString();
        EXPECT_GT(text->inkMm.top() - frame->rectMm.top(), 0.5) << caption.toStdString();
    }
}

TEST_F(FeeGuide, EmptyFileIsOnePageOfEmptyFields)
{
    // An empty file still makes one page: its fields are empty, QRinf1b keeps its fixed caption
    // with no date after it, and no barcode is drawn.
    host.write(u"Mirtoorvalenha.txt"_s, "");
    const QList<dockit::report::Page> pages = previewFeeDocuments();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRGuiah1"), QString());
    EXPECT_EQ(textOf(pages[0], u"QRDATA2"), QString());
    EXPECT_EQ(textOf(pages[0], u"QRinf1b"), u"DATA DE EMISSÃO :  "_s);
    EXPECT_TRUE(findItem(pages[0], u"QRImage3")->image.isNull());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Launcher

TEST_F(FeeGuide, PrintButtonPrintsEveryRecordThenEndsTheProgram)
{
    FeeRecord second;
    second.guide = u"202700457100102"_s;
    // Two records, so the single print job must hold two pages.
    writeFeeFile({FeeRecord(), second});
    feeguide::TForm1 launcher;
    launcher.ui.Button1->click();

    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Print);
    EXPECT_EQ(output.jobs[0].pages.size(), 2);
    EXPECT_TRUE(dockit::platform::Application::endRequested());
    // The button stays enabled and no cursor is set on the window while printing.
    EXPECT_TRUE(launcher.ui.Button1->isEnabled()) << "no button is disabled on the way";
    EXPECT_FALSE(launcher.testAttribute(Qt::WA_SetCursor)) << "no busy cursor on the way";
}

TEST_F(FeeGuide, PrintButtonEndsTheProgramEvenWhenTheFileIsMissing)
{
    // No fee file is written: the press shows "File not found.", still records one job with no
    // pages, and still asks the program to end.
    feeguide::TForm1 launcher;
    launcher.ui.Button1->click();
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_TRUE(output.jobs[0].pages.isEmpty());
    EXPECT_TRUE(dockit::platform::Application::endRequested());
}

TEST_F(FeeGuide, DisplayButtonsPreviewAndTheProgramRunsOn)
{
    writeFeeFile({FeeRecord()});
    // One line of each file the other two display buttons read, so each of them has one page to
    // show.
    host.writeLines(u"Demonstr.txt"_s, {"004571001", "  001    15/01/2027"});
    host.writeLines(u"MIRTOARR.TXT"_s, {"0045710010010237     1.847,352027030220270303"});
    feeguide::TForm1 launcher;
    const std::pair<QAbstractButton *, QString> presses[] = {
        {launcher.ui.Button2, u"Guia de Recolhimento de Honorários"_s},
        {launcher.ui.Button3, u"Demonstrativo da Guia"_s},
        {launcher.ui.Button4, u"Arrecadação do Dia"_s},
    };
    // Each press must add a preview job named after its document; the program keeps running and
    // shows no box.
    for (const auto &[button, report] : presses) {
        button->click();
        ASSERT_FALSE(output.jobs.isEmpty());
        const RecordedJob &job = output.jobs.constLast();
        EXPECT_EQ(job.kind, RecordedJob::Kind::Preview) << report.toStdString();
        EXPECT_EQ(job.title, report) << "the job is named after its document";
        EXPECT_EQ(job.pages.size(), 1) << report.toStdString();
        EXPECT_TRUE(button->isEnabled()) << report.toStdString();
    }
    EXPECT_EQ(output.jobs.size(), 3);
    EXPECT_FALSE(dockit::platform::Application::endRequested());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FeeGuide, MissingFileShowsTheErrorAndAPreviewWithoutPages)
{
    // With the file missing, the display button shows the error and then an empty preview, but
    // unlike the print button it leaves the program running.
    feeguide::TForm1 launcher;
    launcher.ui.Button2->click();
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_TRUE(output.jobs[0].pages.isEmpty());
    EXPECT_FALSE(dockit::platform::Application::endRequested());
}

// Where the Tab key goes from that widget.
QWidget *nextTabStop(QWidget *widget)
{
    // Follows the focus chain and skips every widget whose focus policy lacks the Tab bit; it
    // returns the first widget that has it.
    QWidget *next = widget->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

TEST_F(FeeGuide, LauncherIsTheDesignedWindow)
{
    feeguide::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"MIRTO ORVALENHA "_s);
    EXPECT_TRUE(launcher.property("maximised").toBool());
    EXPECT_EQ(launcher.ui.Label1->text(), u"EMISSÃO    MIRTO"_s);
    EXPECT_EQ(launcher.ui.Button1->text(), u"IMPRIMIR"_s);
    EXPECT_EQ(launcher.ui.Button2->text(), u"EXIBIR"_s);
    EXPECT_EQ(launcher.ui.Button3->text(), u"DEMONSTRATIVO"_s);
    EXPECT_EQ(launcher.ui.Button4->text(), u"ARRECADAÇÃO"_s);
    EXPECT_EQ(launcher.ui.BitBtn1->text(), u"&SAÍDA"_s);
    EXPECT_EQ(launcher.ui.BitBtn1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    // The tab order runs exit, Button1 to Button4, and back to exit.
    EXPECT_EQ(nextTabStop(launcher.ui.BitBtn1), launcher.ui.Button1);
    EXPECT_EQ(nextTabStop(launcher.ui.Button1), launcher.ui.Button2);
    EXPECT_EQ(nextTabStop(launcher.ui.Button2), launcher.ui.Button3);
    EXPECT_EQ(nextTabStop(launcher.ui.Button3), launcher.ui.Button4);
    EXPECT_EQ(nextTabStop(launcher.ui.Button4), launcher.ui.BitBtn1);
    launcher.show();
    // The exit button hides the window.
    launcher.ui.BitBtn1->click();
    EXPECT_FALSE(launcher.isVisible());
}

// ---------------------------------------------------------------------------------------
// Guide statement

QList<dockit::report::Page> previewStatement(const RecordingOutput &output)
{
    // A free function rather than a fixture member, so it takes the recording to read from;
    // Button3 is the statement button.
    feeguide::TForm1 launcher;
    launcher.ui.Button3->click();
    return output.jobs.isEmpty() ? QList<dockit::report::Page>{} : output.jobs.constLast().pages;
}

// Demonstr.txt, line 1: guide 1-9, administrative process 10-25, judicial process 27-46,
// situation 116-126, issue date 127-136.
QByteArray statementHeading()
{
    // 136 columns of '~', with each field written at its zero-based offset: column 26 is left as
    // '~' between the administrative and the judicial process.
    QByteArray line(136, '~');
    line.replace(0, 9, "004571001");
    line.replace(9, 16, "PGE-2027/004518 ");
    line.replace(26, 20, "2019.7.004512-8     ");
    line.replace(115, 11, "EM ABERTO  ");
    line.replace(126, 10, "05/03/2027");
    return line;
}

TEST_F(FeeGuide, StatementFirstLineHeadsItAndEveryOtherLinePrintsAsWritten)
{
    // The rows cover an accented line in CP1252, an empty line, an ordinary row and a copy of the
    // heading, so each must print byte for byte as written.
    const QList<QByteArray> rows = {
        dockit::records::toCp1252(u"HONORÁRIOS ADVOCATÍCIOS"),
        "",
        "  001    15/01/2027  0004571001     1.847,35  PAGA   ",
        // A row is never read as a heading, whatever its columns hold.
        statementHeading(),
    };
    // The heading goes first; every line after it is a row.
    host.writeLines(u"Demonstr.txt"_s, QList<QByteArray>{statementHeading()} + rows);
    const QList<dockit::report::Page> pages = previewStatement(output);
    ASSERT_EQ(pages.size(), 1);
    const dockit::report::Page &page = pages[0];

    EXPECT_EQ(textOf(page, u"Guia"), u"004571001"_s);
    EXPECT_EQ(textOf(page, u"Procadm"), u"PGE-2027/004518 "_s);
    EXPECT_EQ(textOf(page, u"Procjud"), u"2019.7.004512-8     "_s);
    EXPECT_EQ(textOf(page, u"Situacao"), u"EM ABERTO  "_s);
    EXPECT_EQ(textOf(page, u"Dataemi"), u"05/03/2027"_s);
    EXPECT_EQ(textOf(page, u"QRLabel3"), u"DEMONSTRATIVO"_s);

    // Collects the detail rows in the order they were drawn and compares them as raw bytes.
    QList<QByteArray> printed;
    for (const DrawnItem &item : page.items) {
        if (item.name == u"Det") {
            printed.append(item.text);
            EXPECT_EQ(item.font.family, u"Courier New"_s);
        }
    }
    EXPECT_EQ(printed, rows);
    // The statement is on Letter paper, 215.9 by 279.4 mm.
    EXPECT_EQ(page.sizeMm, QSizeF(215.9, 279.4));
}

TEST_F(FeeGuide, StatementHeadingPrintsOnTheFirstPageOnly)
{
    QList<QByteArray> lines{statementHeading()};
    // Rows are numbered with three zero-padded digits: i = 7 gives "  007    15/01/2027".
    for (int i = 1; i <= 40; ++i)
        lines.append(u"  %1    15/01/2027"_s.arg(i, 3, 10, QLatin1Char('0')).toLatin1());
    host.writeLines(u"Demonstr.txt"_s, lines);
    const QList<dockit::report::Page> pages = previewStatement(output);
    // Forty rows fill more than one page; the heading fields and the title are absent from the
    // second, so textOf gives a null string there.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(textOf(pages[0], u"Guia"), u"004571001"_s);
    EXPECT_TRUE(textOf(pages[1], u"Guia").isNull());
    EXPECT_TRUE(textOf(pages[1], u"QRLabel3").isNull());
    const qsizetype rows = namesOn(pages[0]).count(u"Det"_s) + namesOn(pages[1]).count(u"Det"_s);
    EXPECT_EQ(rows, 40);
}

TEST_F(FeeGuide, StatementWithItsHeadingAloneMakesNoPage)
{
    // A heading with no rows after it makes no page and shows no box.
    host.writeLines(u"Demonstr.txt"_s, {statementHeading()});
    EXPECT_TRUE(previewStatement(output).isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Collections report

QList<dockit::report::Page> previewCollections(const RecordingOutput &output)
{
    feeguide::TForm1 launcher;
    // Button4 shows the collections report.
    launcher.ui.Button4->click();
    return output.jobs.isEmpty() ? QList<dockit::report::Page>{} : output.jobs.constLast().pages;
}

QStringList rowsOn(const QList<dockit::report::Page> &pages)
{
    QStringList rows;
    for (const dockit::report::Page &page : pages) {
        for (const DrawnItem &item : page.items) {
            // Only detail rows are collected, decoded from CP1252 so they compare as text.
            if (item.name == u"Det")
                rows.append(dockit::records::fromCp1252(item.text));
        }
    }
    return rows;
}

// MIRTOARR.TXT: guide or marker 1-8, origin 9, quota 10-12, bank 13-16, amount 17-29,
// collection and deposit dates 30-45, complement 46-70. The marker rows shift the fields
// after their word: the total row its amount one place, the count row everything seven
// places and its amount nine.
TEST_F(FeeGuide, CollectionRowsAreComposedByKind)
{
    struct RowCase
    {
        const char *kind;
        QByteArray line;
        QString text;
    };
    // A marker row of 8s prints TOTAL and one of 9s prints GUIAS, neither printing its complement;
    // a marker short of one digit prints as an ordinary row; a row that stops after its amount
    // still prints, with a trailing space.
    const RowCase cases[] = {
        {"ordinary", "00457100" "1" "001" "0237" "     1.847,35" "20060102" "20060103" "PGE-2027/004518 JSOUZA   ",
         u"   00457100        1       001         0237            1.847,35 PGE-2027/004518 JSOUZA   "_s},
        {"total", "88888888" "1" "001" "0237" "    15.307,29" "20060102" "20060103" "NEVER PRINTED",
         u"   TOTAL           1       001         0237            15.307,29"_s},
        {"count", "99999999" "1" "001" "0237" "            6" "20060102" "20060103" "NEVER PRINTED",
         u"   GUIAS                  1       001         0237                     6"_s},
        {"near-miss marker", "8888888 " "1" "001" "0237" "    15.307,29" "20060102" "20060103" "PGE",
         u"   8888888         1       001         0237           15.307,29 PGE"_s},
        {"short ordinary", "00461203" "2" "003" "0341" "       612,40",
         u"   00461203        2       003         0341              612,40 "_s},
    };
    QList<QByteArray> lines;
    QStringList expected;
    for (const RowCase &c : cases) {
        lines.append(c.line);
        expected.append(c.text);
    }
    host.writeLines(u"MIRTOARR.TXT"_s, lines);
    const QList<dockit::report::Page> pages = previewCollections(output);
    ASSERT_EQ(pages.size(), 1);
    const QStringList rows = rowsOn(pages);
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << cases[i].kind;
    EXPECT_EQ(findItem(pages[0], u"Det")->font.family, u"Courier New"_s);
}

TEST_F(FeeGuide, CollectionHeadingIsDatedByTheFirstRowOnEveryPage)
{
    // The first row is dated 2006 and the 59 after it 2007; the heading on both pages must show
    // the first row's dates, turned from YYYYMMDD into DD/MM/YYYY: "20060102" gives "02/01/2006".
    QList<QByteArray> lines{"00457100" "1" "001" "0237" "     1.847,35" "20060102" "20060103"};
    for (int i = 0; i < 59; ++i)
        lines.append("00461203" "2" "003" "0341" "       612,40" "20071130" "20071201");
    host.writeLines(u"MIRTOARR.TXT"_s, lines);
    const QList<dockit::report::Page> pages = previewCollections(output);
    ASSERT_EQ(pages.size(), 2);
    for (const dockit::report::Page &page : pages) {
        EXPECT_EQ(textOf(page, u"DiaArrec"), u"02/01/2006"_s);
        EXPECT_EQ(textOf(page, u"DiaDep"), u"03/01/2006"_s);
        EXPECT_EQ(textOf(page, u"RLLabel9"), u"VALOR PAGO"_s);
        // The page-number item shows the number of the page it is on.
        EXPECT_EQ(textOf(page, u"RLSystemInfo1"), QString::number(page.number));
    }
    // All 60 rows print across the two pages.
    EXPECT_EQ(rowsOn(pages).size(), 60);
}

TEST_F(FeeGuide, CollectionFirstRowWithoutDatesLeavesTheSlashes)
{
    // The first row stops after its amount at column 29, so the heading's dates are only their two
    // slashes.
    host.writeLines(u"MIRTOARR.TXT"_s, {"00457100" "1" "001" "0237" "     1.847,35",
                                        "00461203" "2" "003" "0341" "       612,40" "20071130" "20071201"});
    const QList<dockit::report::Page> pages = previewCollections(output);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"DiaArrec"), u"//"_s);
    EXPECT_EQ(textOf(pages[0], u"DiaDep"), u"//"_s);
}

} // namespace
