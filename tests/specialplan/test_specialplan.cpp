/*
 * Tests the specialplan launcher window, specialplan::TForm1, by writing fixed-column control and
 * request files into a host folder, building the window, and checking its labels, buttons, message
 * boxes and recorded print or preview jobs. ControlLine builds one 100-column control line from
 * named fields. The SpecialplanLauncher fixture holds the folder, the job recorder and the box
 * recorder that every test reads after building a window, and SpecialplanRequest adds the four
 * request files behind the request button. Each test writes its files before it builds a window.
 * Recorded jobs and boxes are cleared by hand between cases that share one fixture.
 */
#include "support/Fixtures.h"
#include "support/PaymentRecord.h"

#include "specialplan/Launcher.h"

#include "dockit/report/PreviewWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::platform::Application;
using namespace Qt::StringLiterals;

namespace {

// Exactly 38 bytes, so it fills columns 2-39 and the process starts at column 40.
const QByteArray kLawText = "Lei Complementar Federal 123/2006     "; // 38 columns
// Exactly 17 bytes, filling columns 40-56 so that the payment byte lands on column 57.
const QByteArray kProcess = "0012345-67.2010.8"; // 17 columns

// A control line for specialplan: law letter 1, law text 2-39, process 40-56, payment
// column 57, gates 58-65, output mode 66, program selector 100.
struct ControlLine
{
    // The defaults make a line the launcher accepts with nothing closed. 'T' is a known law
    // letter, '1' leaves Button1 open with no fee-waiver message, all-'1' gates leave every button
    // open, 'P' prints and selector '4' is not refused.
    char lawLetter = 'T';
    char payment = '1';
    QByteArray gates = "11111111";
    char mode = 'P';
    char selector = '4';

    QByteArray bytes() const
    {
        // QByteArray has an operator+ taking a leading char. The pieces are 1 + 38 + 17 + 1 + 8 +
        // 1 = 66 bytes, so the mode byte sits at column 66 (index 65).
        QByteArray line = lawLetter + kLawText + kProcess + payment + gates + mode;
        // Pads columns 67-100 with spaces. Index 99 is then column 100, the program selector.
        line = line.leftJustified(100, ' ');
        line[99] = selector;
        return line;
    }
};

// Shared by every test. The three members record what the launcher reads and shows, and they live
// for one test, so loops inside a test must clear them.
struct SpecialplanLauncher : ::testing::Test
{
    // Folder the launcher reads its control and data files from. vestran() gives its path for
    // direct file changes.
    HostFolder host;
    // Collects each print or preview job with its pages, in the order the launcher starts them.
    RecordingOutput output;
    // Collects message boxes. texts() gives their wording in order.
    BoxRecorder boxes;

    // Writes the given control lines and also Velp.txt with one payment record. Without that
    // record a Button1 click would have no page to print.
    void writeControl(const QList<QByteArray> &lines)
    {
        host.writeLines(u"PARAM01.txt"_s, lines);
        host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord("MARIA APARECIDA DOS SANTOS")}));
    }
};

// The nine document buttons whose enabled state the control line sets. Column 57 governs Button1
// and columns 58-65 govern the other eight, while the exit button BitBtn1 is not part of the list.
QList<QAbstractButton *> documentButtons(const specialplan::TForm1 &launcher)
{
    const auto &ui = launcher.ui;
    return {ui.Button1, ui.Button3, ui.Button4, ui.Button5, ui.Button6, ui.Button7, ui.Button9, ui.Button10, ui.Button11};
}

// Runs every selector once on a one-line file and once as the second of two lines, so a refusal
// must come from whichever line holds it.
TEST_F(SpecialplanLauncher, ProgramSelectorRefusesOtherProgramsOnEveryLine)
{
    struct Case
    {
        char selector;
        // A non-empty refusal is the single box expected, and it also means an end of the program
        // is requested.
        QString refusal; // empty: the program goes on
    };
    const Case cases[] = {
        {'1', u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s},
        {'2', u" OPÇÃO SOLICITADA FOI PARCELAMENTO COMUM"_s},
        {'3', u" OPÇÃO SOLICITADA FOI ANISTIA"_s},
        {'5', u" OPÇÃO SOLICITADA FOI VELP TAXAS DE SERVIÇOS"_s},
        {'6', u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"_s},
        {'4', {}},
        {' ', {}},
    };
    for (const bool onSecondLine : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string("selector ") + c.selector + (onSecondLine ? " on line 2" : " on line 1"));
            // The end-requested flag is process-wide and the box list belongs to the fixture, so
            // both are reset for each case.
            Application::reset();
            boxes.boxes.clear();
            ControlLine line;
            line.selector = c.selector;
            writeControl(onSecondLine ? QList<QByteArray>{ControlLine().bytes(), line.bytes()} : QList<QByteArray>{line.bytes()});
            specialplan::TForm1 launcher;
            // The end request is raised exactly when a refusal box appears. Selectors '4' and
            // blank raise neither.
            EXPECT_EQ(Application::endRequested(), !c.refusal.isEmpty());
            EXPECT_EQ(boxes.texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
            // Start-up goes on after a refusal: the first line still fills the window.
            EXPECT_EQ(launcher.ui.Processo->text(), QString::fromLatin1(kProcess));
        }
    }
}

// Letters match case-sensitively: lower-case 'r', 'X' and blank leave the designed law label in
// place. Every letter, known or not, is still kept and returned by lawLetter().
TEST_F(SpecialplanLauncher, LawLetterShowsTheLawTextOnlyWhenKnown)
{
    // The law label's designed text, trailing spaces included, which stays when column 1 holds no
    // known letter.
    const QString design = u"Res. SEF 6.490 / 2002                         "_s;
    const struct
    {
        char letter;
        bool known;
    } cases[] = {{'R', true}, {'S', true}, {'E', true}, {'T', true}, {'U', true}, {'X', false}, {'r', false}, {' ', false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("law letter ") + c.letter);
        ControlLine line;
        line.lawLetter = c.letter;
        writeControl({line.bytes()});
        specialplan::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Lei->text(), c.known ? QString::fromLatin1(kLawText) : design);
        EXPECT_EQ(launcher.ui.Processo->text(), QString::fromLatin1(kProcess));
        EXPECT_EQ(launcher.lawLetter(), QByteArray(1, c.letter));
    }
}

// Column 57: '0' closes Button1. Only upper-case 'G' shows the fee-waiver message. Every other
// byte keeps Button1 open and leaves the message label as a single space.
TEST_F(SpecialplanLauncher, PaymentColumnClosesTheButtonOrShowsTheFeeWaiver)
{
    const struct
    {
        char column57;
        bool enabled;
        QString message;
    } cases[] = {{'0', false, u" "_s}, {'G', true, u"GRATUIDADE DE HONORÁRIOS"_s}, {'g', true, u" "_s}, {'1', true, u" "_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("column 57 ") + c.column57);
        ControlLine line;
        line.payment = c.column57;
        writeControl({line.bytes()});
        specialplan::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Button1->isEnabled(), c.enabled);
        EXPECT_EQ(launcher.ui.Mensagem->text(), c.message);
    }
}

// First checks that an all-'1' gate field leaves all nine buttons open, then closes one gate
// column at a time.
TEST_F(SpecialplanLauncher, EachGateColumnClosesItsOwnButton)
{
    writeControl({ControlLine().bytes()});
    specialplan::TForm1 open;
    for (QAbstractButton *button : documentButtons(open))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    const struct
    {
        int column;
        QString button;
    } gates[] = {{58, u"Button3"_s}, {59, u"Button4"_s}, {60, u"Button5"_s}, {61, u"Button6"_s},
                 {62, u"Button7"_s}, {63, u"Button9"_s}, {64, u"Button10"_s}, {65, u"Button11"_s}};
    for (const auto &gate : gates) {
        SCOPED_TRACE(gate.column);
        ControlLine line;
        // Column 58 maps to gates[0], so column 65 maps to gates[7]. Only that byte becomes '0',
        // and Button1 stays open because column 57 keeps its default '1'.
        line.gates[gate.column - 58] = '0';
        writeControl({line.bytes()});
        specialplan::TForm1 launcher;
        for (QAbstractButton *button : documentButtons(launcher))
            EXPECT_EQ(button->isEnabled(), button->objectName() != gate.button) << button->objectName().toStdString();
    }
}

// Only upper-case 'W' switches to preview. Lower-case 'w' and any other byte show "P" and send the
// job to print.
TEST_F(SpecialplanLauncher, OnlyPreviewChangesTheOutputMode)
{
    const struct
    {
        char column66;
        QString shown;
        RecordedJob::Kind job;
    } cases[] = {{'W', u"W"_s, RecordedJob::Kind::Preview},
                 {'P', u"P"_s, RecordedJob::Kind::Print},
                 {'w', u"P"_s, RecordedJob::Kind::Print},
                 {'X', u"P"_s, RecordedJob::Kind::Print}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("column 66 ") + c.column66);
        output.jobs.clear();
        ControlLine line;
        line.mode = c.column66;
        writeControl({line.bytes()});
        specialplan::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Opct->text(), c.shown);
        // Button1 always gives one job of one page. That page names the person from Velp.txt,
        // whatever the mode.
        launcher.ui.Button1->click();
        ASSERT_EQ(output.jobs.size(), 1);
        EXPECT_EQ(output.jobs[0].kind, c.job);
        EXPECT_EQ(output.jobs[0].pages.size(), 1);
        EXPECT_EQ(textOf(output.jobs[0].pages[0], u"QRNome1").trimmed(), u"MARIA APARECIDA DOS SANTOS"_s);
    }
}

TEST_F(SpecialplanLauncher, OnlyTheFirstLineSetsLabelsGatesAndMode)
{
    ControlLine second;
    second.lawLetter = 'R';
    second.payment = 'G';
    second.gates = "00000000";
    second.mode = 'W';
    QByteArray secondBytes = second.bytes();
    secondBytes.replace(39, 17, "99999999999999999");
    writeControl({ControlLine().bytes(), secondBytes});
    specialplan::TForm1 launcher;
    EXPECT_EQ(launcher.lawLetter(), "T");
    EXPECT_EQ(launcher.ui.Processo->text(), QString::fromLatin1(kProcess));
    EXPECT_EQ(launcher.ui.Mensagem->text(), u" "_s);
    EXPECT_EQ(launcher.ui.Opct->text(), u"P"_s);
    for (QAbstractButton *button : documentButtons(launcher))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

// With no PARAM01.txt, no error box appears and every label keeps its designed text: Processo
// reads "Processo" and lawLetter() is empty. Button1 still prints.
TEST_F(SpecialplanLauncher, MissingControlFileOpensWithEverythingEnabledAndModeP)
{
    // Only Velp.txt is written, so the Button1 click below has a record to print.
    host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
    specialplan::TForm1 launcher;
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no I/O error box";
    EXPECT_EQ(launcher.ui.Opct->text(), u"P"_s);
    EXPECT_EQ(launcher.ui.Lei->text(), u"Res. SEF 6.490 / 2002                         "_s);
    EXPECT_EQ(launcher.ui.Processo->text(), u"Processo"_s);
    EXPECT_EQ(launcher.ui.Mensagem->text(), u" "_s);
    EXPECT_TRUE(launcher.lawLetter().isEmpty());
    for (QAbstractButton *button : documentButtons(launcher))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    launcher.ui.Button1->click();
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Print);
}

// An empty but present control file differs from a missing one only in Processo, which becomes
// empty instead of keeping "Processo".
TEST_F(SpecialplanLauncher, EmptyControlFileEmptiesTheProcessOnly)
{
    host.write(u"PARAM01.txt"_s, {});
    specialplan::TForm1 launcher;
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(launcher.ui.Processo->text(), QString());
    EXPECT_EQ(launcher.ui.Lei->text(), u"Res. SEF 6.490 / 2002                         "_s);
    EXPECT_EQ(launcher.ui.Opct->text(), u"P"_s);
    for (QAbstractButton *button : documentButtons(launcher))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

// Whatever bytes the control file holds, the window opens; lines whose column 100 names
// another program are refused, the others say nothing. A folder in the control file's place is
// no control file: the window opens as designed, without a box.
TEST_F(SpecialplanLauncher, StartsOnWhateverControlFile)
{
    // The fixed seed gives the same 60000 bytes on every run, so a failure can be repeated.
    QByteArray soup;
    QRandomGenerator random(1252);
    for (int i = 0; i < 60000; ++i)
        soup.append(char(random.bounded(256)));
    soup.replace('\x1A', 'z');
    host.write(u"PARAM01.txt"_s, soup);
    {
        specialplan::TForm1 launcher;
        // Random bytes may place a refused selector at column 100 of some line, so any box is
        // allowed as long as it is a refusal.
        for (const QString &box : boxes.texts())
            EXPECT_TRUE(box.startsWith(u" OPÇÃO SOLICITADA FOI "_s)) << box.toStdString();
    }
    boxes.boxes.clear();

    // The file is removed before mkpath puts a folder at the same path. The launcher must then act
    // as if no control file exists.
    QFile::remove(host.vestran() + u"/PARAM01.txt"_s);
    QDir().mkpath(host.vestran() + u"/PARAM01.txt"_s);
    specialplan::TForm1 launcher;
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(u' ').toStdString();
    EXPECT_EQ(launcher.ui.Opct->text(), u"P"_s);
    EXPECT_EQ(launcher.ui.Processo->text(), u"Processo"_s);
    EXPECT_TRUE(launcher.ui.Button1->isEnabled());
}

// Checks the static wording and window flags. The trailing spaces in captions are part of the
// expected text.
TEST_F(SpecialplanLauncher, IsTheDesignedWindow)
{
    writeControl({ControlLine().bytes()});
    specialplan::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"PARCELAMENTO ESPECIAL"_s);
    EXPECT_EQ(launcher.ui.TITULO->text(), u"Parcelamento Especial            "_s);
    EXPECT_EQ(launcher.ui.Label1->text(), u"Processo:"_s);
    EXPECT_EQ(launcher.ui.Label2->text(), u"Versão data:"_s);
    EXPECT_EQ(launcher.ui.Label3->text(), u"Opção:"_s);
    EXPECT_EQ(launcher.ui.Button3->text(), u"PEDIDO de Parcelamento           "_s);
    EXPECT_EQ(launcher.ui.Button11->text(), u"             Demonstrativo do Saldo                          "_s);
    EXPECT_EQ(launcher.ui.BitBtn1->text(), u"SAÍDA"_s);
    EXPECT_TRUE(launcher.property("maximised").toBool());
    EXPECT_FALSE(launcher.property("systemMenu").toBool());
    // The clock label's text must be 19 characters, the length of a day/month/year
    // hour:minute:second stamp.
    EXPECT_EQ(launcher.ui.a->text().size(), 19) << "day/month/year hour:minute:second";
}

// PED6490.txt: line 1 name 1-70, address 71-140, municipality 141-170; line 2 total debt 1-14,
// instalments 15-34, revenue 45-58, administrative process 59-74, date 75-99.
const QByteArray kIdentification = QByteArray("COMERCIAL ALVORADA LTDA").leftJustified(70, ' ')
                                   + QByteArray("RUA DAS FLORES 120").leftJustified(70, ' ') + "PORTO NOVO";
// Laid out as 14 debt bytes, 20 instalment bytes, 10 blanks for columns 35-44, 14 revenue bytes
// for 45-58, 16 process bytes for 59-74, then the date from column 75.
const QByteArray kRequest = QByteArray("    125.000,00") + QByteArray("24 (vinte e quatro)").leftJustified(20, ' ')
                            + QByteArray(10, ' ') + "     85.300,10" + "E-04/123456/2010" + "12 de maio de 2026";

// PED4246.txt line 2: total debt 1-22, instalments 23-25, gross monthly revenue 26-43,
// process 44-59, place and date 60-104.
const QByteArray kRequest4246 = QByteArray("            125.000,00") + "036" + "         85.300,10" + "2010.001.12345-6"
                                + "Porto Novo, 12 de maio de 2026";

// PED2705.txt line 1 goes on with the taxpayer number 171-188 and the registration 189-198;
// line 2: process 1-20, total debt 21-42, instalments 43-45, place and date 46-90, person
// responsible 91-158 and that person's CPF 159-172.
const QByteArray kIdentification2705 = kIdentification.leftJustified(170, ' ') + "12.345.678/0001-90" + "1234567890";
// 20 process bytes, a debt right-justified to 22, 3 instalment bytes, place and date padded to 45,
// person padded to 68, then 14 CPF bytes, so the CPF starts at column 159.
const QByteArray kRequest2705 = QByteArray("2010.001.000123-45  ") + QByteArray("125.000,00").rightJustified(22, ' ') + "060"
                                + QByteArray("Porto Novo, 12 de maio de 2026").leftJustified(45, ' ')
                                + QByteArray("JOSE DA SILVA").leftJustified(68, ' ') + "123.456.789-01";

// PED123.txt line 2: process 1-20, total debt 21-42, instalments 43-45, place and date 46-90.
const QByteArray kRequest123 = QByteArray("2010.001.000777-00  ") + QByteArray("98.765,43").rightJustified(22, ' ') + "120"
                               + "Porto Novo, 12 de maio de 2026";

// Adds the request files read by Button3, one per request layout, on top of the control and
// payment files.
struct SpecialplanRequest : SpecialplanLauncher
{
    // Writes a control line with the given law letter and mode, plus all four request files. Each
    // request file has a third line that no page is expected to show.
    void writeCase(char lawLetter, char mode)
    {
        ControlLine line;
        line.lawLetter = lawLetter;
        line.mode = mode;
        writeControl({line.bytes()});
        host.writeLines(u"PED6490.txt"_s, {kIdentification, kRequest, "ignored third line"});
        host.writeLines(u"PED4246.txt"_s, {kIdentification, kRequest4246, "ignored third line"});
        host.writeLines(u"PED2705.txt"_s, {kIdentification2705, kRequest2705, "ignored third line"});
        host.writeLines(u"PED123.txt"_s, {kIdentification, kRequest123, "ignored third line"});
    }
};

// One table of the request button's dispatch by law letter: the jobs it leaves, in order,
// each page by a name only that page carries.
TEST_F(SpecialplanRequest, DispatchByLawLetter)
{
    using Kind = RecordedJob::Kind;
    // One expected job: its kind and, for each page, the name of an item found only on that page.
    struct Job
    {
        Kind kind;
        QStringList pages;
    };
    // Each name marks one page, so the table tells pages apart without checking their text.
    const QString first6490 = u"QRlit"_s, second6490 = u"QRFaturamento"_s;
    const QString first4246 = u"QRmonta"_s, second4246 = u"QRproc"_s;
    const QString first2705 = u"QRParc"_s, second2705 = u"QRProcb"_s;
    const QString first123 = u"QRLinha1"_s, second123 = u"QRMemo2"_s;
    const struct
    {
        char letter;
        char mode;
        QList<Job> jobs;
    } cases[] = {
        {'R', 'P', {{Kind::Print, {first6490}}, {Kind::Print, {second6490}}}},
        {'R', 'W', {{Kind::Preview, {first6490}}, {Kind::Preview, {second6490}}}},
        {'S', 'P', {{Kind::Print, {first4246, second4246}}, {Kind::Print, {first4246, second4246}}}},
        {'S', 'W', {{Kind::Preview, {first4246, second4246}}, {Kind::Preview, {first4246, second4246}}}},
        {'E', 'P', {{Kind::Print, {first2705}}, {Kind::Print, {second2705}}, {Kind::Print, {first2705}}, {Kind::Print, {second2705}}}},
        {'E', 'W', {{Kind::Preview, {first2705}}, {Kind::Preview, {second2705}}, {Kind::Preview, {first2705}}, {Kind::Preview, {second2705}}}},
        {'T', 'P', {{Kind::Print, {first123, second123}}, {Kind::Print, {first123, second123}}}},
        {'T', 'W', {{Kind::Preview, {first123, second123}}, {Kind::Preview, {first123, second123}}}},
        {'U', 'P', {{Kind::Print, {first123, second123}}, {Kind::Print, {first123, second123}}}},
        {'U', 'W', {{Kind::Preview, {first123, second123}}, {Kind::Preview, {first123, second123}}}},
        {'u', 'P', {}},
        {'X', 'P', {}},
        {' ', 'W', {}},
    };
    // R gives two one-page jobs, S and T/U give two two-page jobs, and E gives four one-page jobs
    // alternating its two pages. Lower-case 'u', 'X' and blank give no job and no box.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("law letter ") + c.letter + " mode " + c.mode);
        output.jobs.clear();
        writeCase(c.letter, c.mode);
        specialplan::TForm1 launcher;
        launcher.ui.Button3->click();
        // An ASSERT stops the case here, so the page loop never indexes past the recorded jobs.
        ASSERT_EQ(output.jobs.size(), c.jobs.size());
        for (qsizetype i = 0; i < c.jobs.size(); ++i) {
            EXPECT_EQ(output.jobs[i].kind, c.jobs[i].kind);
            ASSERT_EQ(output.jobs[i].pages.size(), c.jobs[i].pages.size());
            for (qsizetype page = 0; page < c.jobs[i].pages.size(); ++page)
                EXPECT_NE(findItem(output.jobs[i].pages[page], c.jobs[i].pages[page]), nullptr) << i << ' ' << page;
        }
        // Whatever letter was chosen, the click must hand back the button and the arrow cursor
        // once its jobs are done.
        EXPECT_TRUE(launcher.ui.Button3->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

// Checks that each R page field takes its columns from PED6490.txt as laid out above
// kIdentification.
TEST_F(SpecialplanRequest, ResolutionPagesShowTheRequestFile)
{
    writeCase('R', 'P');
    specialplan::TForm1 launcher;
    launcher.ui.Button3->click();
    ASSERT_EQ(output.jobs.size(), 2);
    const dockit::report::Page &first = output.jobs[0].pages.at(0);
    const dockit::report::Page &second = output.jobs[1].pages.at(0);
    EXPECT_EQ(textOf(first, u"QRnome"), QString::fromLatin1(kIdentification.left(70)));
    EXPECT_EQ(textOf(first, u"QRend"), QString::fromLatin1(kIdentification.mid(70, 70)));
    EXPECT_EQ(textOf(first, u"QRmuni"), u"PORTO NOVO"_s);
    EXPECT_EQ(textOf(first, u"QRdiv"), u"    125.000,00"_s);
    EXPECT_EQ(textOf(first, u"QRlit"), u"24 (vinte e quatro) "_s);
    EXPECT_EQ(textOf(first, u"QRLabel3"), u"PEDIDO DE PARCELAMENTO - RESOLUÇÃO SEF N. 6490, DE 19.09.2002 (DO DE 20.09.2002)"_s);
    EXPECT_EQ(textOf(second, u"QRFaturamento"), u"     85.300,10."_s);
    EXPECT_EQ(textOf(second, u"QRProcadm"), u"E-04/123456/2010"_s);
    EXPECT_EQ(textOf(second, u"QRDataext"), u"12 de maio de 2026"_s);
    // The R second page carries this fixed caption regardless of the request file.
    EXPECT_EQ(textOf(second, u"QRLabel6"), u"Teskova, "_s);
}

TEST_F(SpecialplanRequest, ResolutionRevenueEndsWithAPeriodOnlyWhenLineTwoIsThere)
{
    const struct
    {
        const char *name;
        QList<QByteArray> file;
        QString revenue;
        QString debt;
    } cases[] = {
        {"blank revenue", {kIdentification, QByteArray("    125.000,00").leftJustified(74, ' ')}, QString(14, u' ') + u'.', u"    125.000,00"_s},
        {"short line 2", {kIdentification, "    125.000,00"}, u"."_s, u"    125.000,00"_s},
        {"one line", {kIdentification}, QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        output.jobs.clear();
        writeCase('R', 'P');
        // Replaces the PED6490.txt just written by writeCase with the case's own content.
        host.writeLines(u"PED6490.txt"_s, c.file);
        specialplan::TForm1 launcher;
        launcher.ui.Button3->click();
        ASSERT_EQ(output.jobs.size(), 2);
        // Checks emptiness first so that the "one line" case, which expects nothing, is also
        // covered.
        EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRdiv").isEmpty(), c.debt.isEmpty());
        if (!c.debt.isEmpty()) {
            EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRdiv"), c.debt);
        }
        const QString revenue = textOf(output.jobs[1].pages.at(0), u"QRFaturamento");
        EXPECT_EQ(revenue.isEmpty(), c.revenue.isEmpty()) << revenue.toStdString();
        if (!c.revenue.isEmpty()) {
            EXPECT_EQ(revenue, c.revenue);
        }
        EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRmuni"), u"PORTO NOVO"_s);
    }
}

// Issue 16: a missing request file left the busy cursor on and the request button disabled for
// the rest of the run. After the error box both come back, and nothing is printed.
TEST_F(SpecialplanRequest, MissingRequestFileGivesTheButtonBackIssue16)
{
    // Each law letter with a request layout is paired with the one file its request reads.
    const struct
    {
        char letter;
        QString file;
    } requests[] = {{'R', u"PED6490.txt"_s}, {'S', u"PED4246.txt"_s}, {'E', u"PED2705.txt"_s}, {'T', u"PED123.txt"_s}};
    for (const auto &request : requests) {
        for (const char mode : {'P', 'W'}) {
            SCOPED_TRACE(std::string("law letter ") + request.letter + " mode " + mode);
            boxes.boxes.clear();
            output.jobs.clear();
            writeCase(request.letter, mode);
            // Removes only the file this letter reads. The other request files stay in place.
            QFile::remove(host.vestran() + u'/' + request.file);
            specialplan::TForm1 launcher;
            launcher.ui.Button3->click();
            // One "File not found." box and no job. Even the first job of the pair must not be
            // recorded, and the button and cursor must come back.
            EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
            EXPECT_TRUE(output.jobs.isEmpty()) << "the first job stops, the second never starts";
            EXPECT_TRUE(launcher.ui.Button3->isEnabled());
            EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
        }
    }
}

// Law letter "S": each job holds both pages on Letter paper, each showing its file's values,
// and each job reads the file anew as it starts.
TEST_F(SpecialplanRequest, LawPagesShowTheRequestFileOnLetterPaper)
{
    // S pages are US Letter, 215.9 × 279.4 mm. Both jobs hold the same two pages with fields from
    // PED4246.txt.
    writeCase('S', 'P');
    specialplan::TForm1 launcher;
    launcher.ui.Button3->click();
    ASSERT_EQ(output.jobs.size(), 2);
    for (const RecordedJob &job : output.jobs) {
        ASSERT_EQ(job.pages.size(), 2);
        for (const dockit::report::Page &page : job.pages)
            EXPECT_EQ(page.sizeMm, QSizeF(215.9, 279.4));
        const dockit::report::Page &first = job.pages[0];
        const dockit::report::Page &second = job.pages[1];
        EXPECT_EQ(textOf(first, u"QRnome"), QString::fromLatin1(kIdentification.left(70)));
        EXPECT_EQ(textOf(first, u"QRmuni"), u"PORTO NOVO"_s);
        EXPECT_EQ(textOf(first, u"QRdiv"), u"            125.000,00"_s);
        EXPECT_EQ(textOf(first, u"QRparc"), u"036"_s);
        EXPECT_EQ(textOf(first, u"QRmonta"), u"         85.300,10"_s);
        EXPECT_EQ(textOf(second, u"QRproc"), u"2010.001.12345-6"_s);
        EXPECT_EQ(textOf(second, u"QRdata"), u"Porto Novo, 12 de maio de 2026"_s);
    }

    // A second press with a file of one line: new pages, the request fields as designed.
    output.jobs.clear();
    host.writeLines(u"PED4246.txt"_s, {kIdentification});
    launcher.ui.Button3->click();
    ASSERT_EQ(output.jobs.size(), 2);
    EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRmuni"), u"PORTO NOVO"_s);
    EXPECT_TRUE(textOf(output.jobs[0].pages.at(0), u"QRmonta").isEmpty());
    EXPECT_TRUE(textOf(output.jobs[0].pages.at(1), u"QRproc").isEmpty());
}

// A total of 20 characters, the longest the host writes, keeps to its box and leaves the
// "R$" before it whole, under every law letter whose first page prints one.
TEST_F(SpecialplanRequest, ALongTotalLeavesItsCurrencyWhole)
{
    // The 20-character total, right-justified to 22, fills the whole debt field of every layout
    // that is tried.
    const QByteArray total = QByteArray("2.222.222.222.222,22").rightJustified(22, ' ');
    struct Case
    {
        char lawLetter;
        const char16_t *currency;
        const char16_t *amount;
    };
    // Each letter pairs its first page's "R$" caption item with its amount item. S reads
    // PED4246.txt, while E and U read PED2705.txt and PED123.txt.
    for (const Case c : {Case{'S', u"QRLabel11", u"QRdiv"}, Case{'E', u"QRLabel2", u"QRVal"}, Case{'U', u"QRLabel15", u"QRVal"}}) {
        SCOPED_TRACE(c.lawLetter);
        writeCase(c.lawLetter, 'P');
        // Copies are edited so that the shared request constants stay unchanged for the other
        // tests. S keeps its debt at bytes 0-21 and the others at bytes 20-41.
        QByteArray request4246 = kRequest4246, request2705 = kRequest2705, request123 = kRequest123;
        host.writeLines(u"PED4246.txt"_s, {kIdentification, request4246.replace(0, 22, total)});
        host.writeLines(u"PED2705.txt"_s, {kIdentification2705, request2705.replace(20, 22, total)});
        host.writeLines(u"PED123.txt"_s, {kIdentification, request123.replace(20, 22, total)});
        output.jobs.clear();
        specialplan::TForm1 launcher;
        launcher.ui.Button3->click();
        ASSERT_FALSE(output.jobs.isEmpty());
        const dockit::report::Page &first = output.jobs[0].pages.at(0);
        const dockit::report::DrawnItem *currency = findItem(first, c.currency);
        const dockit::report::DrawnItem *amount = findItem(first, c.amount);
        ASSERT_TRUE(currency && amount);
        EXPECT_EQ(amount->text, total);
        // Neither the amount's ink nor its background box may cover the currency's ink.
        EXPECT_FALSE(amount->inkMm.intersects(currency->inkMm));
        EXPECT_FALSE(amount->backgroundMm.intersects(currency->inkMm));
        // Shrinking the amount sideways is allowed down to three quarters of its normal width.
        EXPECT_GE(amount->xScale, 0.75) << "still easy to read";
    }
}

// Law letter "E": "PF" in columns 171-172 marks a person: "CPF:" and no registration line;
// anything else, lower-case "pf" too, is a company with the template's captions.
TEST_F(SpecialplanRequest, SpecialRequestIdentifiesAPersonOrACompany)
{
    // For a person, the registration caption and value both become a single space. QRCnpj shows
    // all 18 columns as written, including the "PF " prefix.
    const struct
    {
        QByteArray number;
        QString label;
        QString registrationLabel;
        QString registration;
    } cases[] = {
        {"PF 123.456.789-01", u"CPF:"_s, u" "_s, u" "_s},
        {"12.345.678/0001-90", u"CNPJ :"_s, u"INSCRIÇÃO :"_s, u"1234567890"_s},
        {"pf 123.456.789-01", u"CNPJ :"_s, u"INSCRIÇÃO :"_s, u"1234567890"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number.constData());
        output.jobs.clear();
        writeCase('E', 'P');
        host.writeLines(u"PED2705.txt"_s, {kIdentification.leftJustified(170, ' ') + c.number.leftJustified(18, ' ') + "1234567890", kRequest2705});
        specialplan::TForm1 launcher;
        launcher.ui.Button3->click();
        ASSERT_EQ(output.jobs.size(), 4);
        const dockit::report::Page &first = output.jobs[0].pages.at(0);
        EXPECT_EQ(textOf(first, u"QRLabcpf"), c.label);
        EXPECT_EQ(textOf(first, u"QRCnpj"), QString::fromLatin1(c.number.leftJustified(18, ' ')));
        EXPECT_EQ(textOf(first, u"QRLabinscr"), c.registrationLabel);
        EXPECT_EQ(textOf(first, u"QRInscr"), c.registration);
    }
}

// E gives two copies of a two-job pair, jobs 0-1 and 2-3, each on A4 paper of 210 × 297 mm.
TEST_F(SpecialplanRequest, SpecialRequestPagesShowTheRequestFile)
{
    writeCase('E', 'P');
    specialplan::TForm1 launcher;
    launcher.ui.Button3->click();
    ASSERT_EQ(output.jobs.size(), 4);
    // pair is the index of each copy's first job, and its second page is the next job.
    for (const int pair : {0, 2}) {
        const dockit::report::Page &first = output.jobs[pair].pages.at(0);
        const dockit::report::Page &second = output.jobs[pair + 1].pages.at(0);
        EXPECT_EQ(first.sizeMm, QSizeF(210.0, 297.0));
        EXPECT_EQ(textOf(first, u"QRNome"), QString::fromLatin1(kIdentification.left(70)));
        EXPECT_EQ(textOf(first, u"QRMuni"), QString::fromLatin1(QByteArray("PORTO NOVO").leftJustified(30, ' ')));
        EXPECT_EQ(textOf(first, u"QRProca"), u"2010.001.000123-45  "_s);
        EXPECT_EQ(textOf(first, u"QRVal"), QString::fromLatin1(QByteArray("125.000,00").rightJustified(22, ' ')));
        EXPECT_EQ(textOf(first, u"QRParc"), u"060"_s);
        EXPECT_EQ(textOf(first, u"QRLabel96"), u"atualização monetária pela UFIR-TK, ou   outro   índice  que  venha   substituí-la, "_s);
        EXPECT_EQ(textOf(second, u"QRProcb"), u"2010.001.000123-45  "_s) << "copied from the first page";
        EXPECT_EQ(textOf(second, u"QRData"), QString::fromLatin1(QByteArray("Porto Novo, 12 de maio de 2026").leftJustified(45, ' ')));
        EXPECT_EQ(textOf(second, u"QRResp"), QString::fromLatin1(QByteArray("JOSE DA SILVA").leftJustified(68, ' ')));
        EXPECT_EQ(textOf(second, u"QRrespcpf"), u"123.456.789-01"_s);
    }
}

// Law letters "T" and "U": the letter's title, clause 2 and deadline whatever lines the file
// has (issue 16: with a one-line file "U" printed the wording of "T"); the instalment sentence
// and the date come from line 2.
TEST_F(SpecialplanRequest, ComplementaryLawRequestWordingByLawLetter)
{
    const QString sentence = u"(  120 )  parcelas  mensais    e  sucessivas,  de  acordo com o permitido naquele diploma legal."_s;
    const struct
    {
        char letter;
        bool twoLines;
        QString title;
        QString clause2;
        QString deadline;
    } cases[] = {
        {'T', true, u"PEDIDO DE PARCELAMENTO - LEI COMPLEMENTAR  FEDERAL 123 de 14.12.2006"_s,
         u"2. que esta ciente do conteúdo da Res. ORVALENHA n 2342/2007, e das consequências do inadimplimento "_s,
         u"30 de julho de 2007 e comprovar o pagamento até 5 de agosto de 2007;"_s},
        {'U', true, u"PEDIDO DE PARCELAMENTO ESPECIAL - LEI COMPLEMENTAR  FEDERAL 123 de 14.12.2006"_s,
         u"2. que esta ciente do conteúdo da Res. ORVALENHA n 2574/2009, e das consequências do inadimplimento"_s,
         u"30 de janeiro de 2009."_s},
        {'U', false, u"PEDIDO DE PARCELAMENTO ESPECIAL - LEI COMPLEMENTAR  FEDERAL 123 de 14.12.2006"_s,
         u"2. que esta ciente do conteúdo da Res. ORVALENHA n 2574/2009, e das consequências do inadimplimento"_s,
         u"30 de janeiro de 2009."_s},
    };
    // The title, clause 2 and deadline depend only on the letter. The one-line U case checks that
    // they do not depend on the file's length.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("law letter ") + c.letter + (c.twoLines ? " two lines" : " one line"));
        output.jobs.clear();
        writeCase(c.letter, 'P');
        if (!c.twoLines)
            host.writeLines(u"PED123.txt"_s, {kIdentification});
        specialplan::TForm1 launcher;
        launcher.ui.Button3->click();
        ASSERT_EQ(output.jobs.size(), 2);
        for (const RecordedJob &job : output.jobs) {
            // Each job holds two pages, and the first page is US Letter.
            ASSERT_EQ(job.pages.size(), 2) << "the first page's band, taller than the page, prints once";
            EXPECT_EQ(job.pages[0].sizeMm, QSizeF(215.9, 279.4));
            const dockit::report::Page &first = job.pages[0];
            EXPECT_EQ(textOf(first, u"QRPedlei"), c.title);
            EXPECT_EQ(textOf(first, u"QRres1"), c.clause2);
            EXPECT_EQ(textOf(first, u"QRPeriodo"), c.deadline);
            EXPECT_EQ(textOf(first, u"QRnome"), QString::fromLatin1(kIdentification.left(70)));
            EXPECT_EQ(textOf(first, u"QRLinha1").isEmpty(), !c.twoLines);
            if (c.twoLines) {
                EXPECT_EQ(textOf(first, u"QRLinha1"), sentence);
                EXPECT_EQ(textOf(first, u"QRProc"), u"2010.001.000777-00  "_s);
                EXPECT_EQ(textOf(first, u"QRVal"), QString::fromLatin1(QByteArray("98.765,43").rightJustified(22, ' ')));
                EXPECT_EQ(textOf(job.pages[1], u"QRdata"), u"Porto Novo, 12 de maio de 2026"_s);
            }
        }
    }
}

// Returns the visible top-level preview windows. Hidden previews are left out, so a closed preview
// no longer counts.
QList<dockit::report::PreviewWindow *> openPreviews()
{
    QList<dockit::report::PreviewWindow *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<dockit::report::PreviewWindow *>(widget); preview && preview->isVisible())
            open.append(preview);
    }
    return open;
}

// With someone at the screen the request's second preview opens when the first closes, and
// the button comes back after the last. Closing the launcher over the first preview ends the
// chain: no second preview opens behind a closed launcher.
TEST_F(SpecialplanRequest, PreviewsComeInTurnAndClosingTheLauncherEndsTheChain)
{
    // Uninstalling the recording output and turning off unattended mode makes Button3 open real
    // preview windows. The scope guard reinstalls the recorder when the test ends, even after a
    // failed ASSERT.
    writeCase('R', 'W');
    dockit::report::Output::install(nullptr);
    Application::setUnattended(false);
    const auto restore = qScopeGuard([this] { dockit::report::Output::install(&output); });
    {
        specialplan::TForm1 launcher;
        launcher.show();
        launcher.ui.Button3->click();
        QList<dockit::report::PreviewWindow *> open = openPreviews();
        ASSERT_EQ(open.size(), 1);
        // The button stays disabled while any preview of the request is still to be closed.
        EXPECT_FALSE(launcher.ui.Button3->isEnabled());
        open[0]->close();
        open = openPreviews();
        ASSERT_EQ(open.size(), 1) << "the second page's preview";
        EXPECT_FALSE(launcher.ui.Button3->isEnabled());
        open[0]->close();
        EXPECT_TRUE(openPreviews().isEmpty());
        EXPECT_TRUE(launcher.ui.Button3->isEnabled());
    }
    specialplan::TForm1 launcher;
    launcher.show();
    launcher.ui.Button3->click();
    ASSERT_EQ(openPreviews().size(), 1);
    // Closing the launcher while its first preview is open must close that preview and start no
    // second one.
    launcher.close();
    EXPECT_TRUE(openPreviews().isEmpty());
}

} // namespace
