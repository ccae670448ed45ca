// parcelam's appearance letter, responsibility term and guarantee offer.
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "parcelam/AppearanceLetter.h"
#include "parcelam/GuaranteeOffer.h"
#include "parcelam/Launcher.h"
#include "parcelam/ResponsibilityTerm.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

struct Expected
{
    const char16_t *name;
    QString text; // null: nothing prints
};

void expectTexts(const Page &page, std::initializer_list<Expected> expected)
{
    // Checks each pair in order. The failure message carries the item's name, so a mismatch among
    // many checks in one call still says which item differed.
    for (const Expected &e : expected)
        EXPECT_EQ(textOf(page, e.name), e.text) << QStringView(e.name).toString().toStdString();
}

// Builds a new form of the given type and runs its QuickRep1 report. It expects exactly one page
// and returns the first. When the run gives no page, value(0) returns a default Page, so the
// caller's text checks fail instead of indexing out of range.
template <typename Form>
Page printOnePage()
{
    Form form;
    const QList<Page> pages = runToPages(form.QuickRep1);
    EXPECT_EQ(pages.size(), 1);
    return pages.value(0);
}

// The name is filled with 'N' to exactly 70 characters, the width from column 1 to the address at
// 71. A field read one column short or long then shows a missing or stray 'N'.
const QString kName = u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s.leftJustified(70, u'N');
// Carries accented characters, so the text only matches if the letters survive the file's
// encoding. It is padded with 'D' to each file's date width.
const QString kPlaceAndDate = u"Niterói, 10 de março de 2026"_s;

// Comparec.txt line 1, with the first value of the process number from column 237 on.
QByteArray letterLine1(const QString &firstProcess)
{
    // Each pair places a value at a 1-based start column, and every filler ends exactly where the
    // next field starts. For example, the address at 71 plus 90 characters reaches 161, where the
    // district begins. A field read off by one column picks up a neighbour's letter.
    return columns({{1, kName}, {71, u"AVENIDA RIO BRANCO, 156"_s.leftJustified(90, u'E')}, {161, u"CENTRO"_s.leftJustified(30, u'B')},
                    {191, u"24020-071 "_s}, {201, u"NITERÓI"_s.leftJustified(34, u'M')}, {235, u"TK"_s}, {237, firstProcess}});
}

// Comparec.txt line 2: process 1-25, certificate 26-39, place and date 40-84.
QByteArray letterLine2()
{
    // The certificate keeps two leading blanks, so the expected text also proves that leading
    // blanks are not trimmed.
    return columns({{1, u"0012345-67.2016.8.19.0001"_s}, {26, u"  200512345678"_s}, {40, kPlaceAndDate.leftJustified(45, u'D')}});
}

// Each test gets its own host folder to write the input files into and a recorder of message
// boxes. Tests then assert that no box was shown, or exactly which one.
struct Letters : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;
};

TEST_F(Letters, TheLetterTakesItsProcessFromLineTwoOrElseFromTheEndOfLineOne)
{
    const QString firstProcess = u"E-04/123.456/2015"_s.leftJustified(46, u'F');
    struct Case
    {
        const char *what;
        QList<QByteArray> lines;
        QString process;
        QString certificate;
        QString date;
    };
    const Case cases[] = {
        {"two lines", {letterLine1(firstProcess), letterLine2(), "a third line"}, u"0012345-67.2016.8.19.0001"_s,
         u"  200512345678"_s, kPlaceAndDate.leftJustified(45, u'D')},
        // Of columns 237-282 only 237-250 arrive: the line is cut to 250 characters.
        {"one line", {letterLine1(firstProcess)}, firstProcess.left(14), {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is rewritten before each case's new form is built, so nothing from the previous
        // case can carry over.
        host.writeLines(u"Comparec.txt"_s, c.lines);
        expectTexts(printOnePage<parcelam::TForm12>(),
                    {{u"QRNome", kName},
                     {u"QRmun", u"NITERÓI"_s.leftJustified(34, u'M')},
                     {u"QREst", u"TK"_s},
                     {u"QRProcesso", c.process},
                     {u"QRCertidao", c.certificate},
                     {u"QRdata", c.date}});
    }
    // Neither case shows a message box: a one-line file is valid input, not an error.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The letter is specialplan's with this office's heading and the certificate in its wording.
TEST_F(Letters, TheLetterIsSpecialplansWithTheCertificateInItsWording)
{
    // An empty first process leaves columns 237 onward blank. This test only looks at the heading,
    // the wording and the layout.
    host.writeLines(u"Comparec.txt"_s, {letterLine1({}), letterLine2()});
    const Page page = printOnePage<parcelam::TForm12>();
    const QStringList names = namesOn(page);
    // The presence of QRImage2 and the absence of QRImage1 show which of the two heading images
    // this letter draws.
    EXPECT_TRUE(names.contains(u"QRImage2"_s));
    EXPECT_FALSE(names.contains(u"QRImage1"_s));
    EXPECT_TRUE(textOf(page, u"QRLabel10").startsWith(u"PROCURADORIA DA DÍVIDA ATIVA  - "_s));
    // The heading must run past the fixed prefix, meaning a unit code was appended to it.
    EXPECT_GT(textOf(page, u"QRLabel10").size(), QStringView(u"PROCURADORIA DA DÍVIDA ATIVA  - ").size()) << "the unit code";
    expectTexts(page, {{u"QRLabel1", u"COMPARECIMENTO"_s},
                       {u"QRLabel23", u"relacionado,  referente a certidão"_s},
                       {u"QRLabel7", u",sob pena de cancelamento do mesmo."_s}});
    const auto *certificate = findItem(page, u"QRCertidao");
    ASSERT_NE(certificate, nullptr);
    const auto *wording = findItem(page, u"QRLabel23");
    // The certificate's top must be within 0.5 mm of the wording label's top, so the number reads
    // as part of that sentence.
    EXPECT_NEAR(certificate->rectMm.top(), wording->rectMm.top(), 0.5) << "on the wording's line";
}

// Assunres.txt line 1: instalments 1-30, company 31-100, certificate 101-116, amount 117-138,
// place and date 139-193; line 2: co-obligor 1-68, CPF 69-82, address 83-150, judicial process
// 151-175.
QByteArray termLine1()
{
    // The amount is right-justified in 22 columns, so QRValor must keep its leading blanks to
    // match.
    return columns({{1, u"24 (VINTE E QUATRO)"_s.leftJustified(30, u'P')}, {31, kName}, {101, u"200512345678/01C"_s},
                    {117, u"1.234.567,89"_s.rightJustified(22, u' ')}, {139, kPlaceAndDate.leftJustified(55, u'D')}});
}

QByteArray termLine2(const QString &judicialProcess)
{
    return columns({{1, u"JOSÉ DA SILVA"_s.leftJustified(68, u'J')}, {69, u"123.456.789-01"_s},
                    {83, u"RUA DAS FLORES 12"_s.leftJustified(68, u'A')}, {151, judicialProcess}});
}

TEST_F(Letters, TheTermTakesItsCertificateAndJudicialProcess)
{
    struct Case
    {
        const char *what;
        QByteArray line2;
        QString judicialProcess;
    };
    const Case cases[] = {
        {"line 2 whole", termLine2(u"0012345-67.2016.8.19.0001"_s), u"0012345-67.2016.8.19.0001"_s},
        {"line 2 of 150 characters", termLine2({}), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.writeLines(u"Assunres.txt"_s, {termLine1(), c.line2});
        expectTexts(printOnePage<parcelam::TFTerm123>(),
                    {{u"QRparc", u"24 (VINTE E QUATRO)"_s.leftJustified(30, u'P')},
                     {u"QRempresa", kName},
                     {u"QRProcesso", u"200512345678/01C"_s},
                     {u"QRValor", u"1.234.567,89"_s.rightJustified(22, u' ')},
                     {u"QRData", kPlaceAndDate.leftJustified(55, u'D')},
                     {u"QRnome", u"JOSÉ DA SILVA"_s.leftJustified(68, u'J')},
                     {u"QRCpf", u"123.456.789-01"_s},
                     {u"QRend", u"RUA DAS FLORES 12"_s.leftJustified(68, u'A')},
                     {u"QRproc", c.judicialProcess},
                     {u"QRLabel22", u"sendo o crédito do Estado representado pela  Certidão   de   Dívida  Ativa nº "_s}});
    }
}

// Garantia.txt line 1: "PF" in columns 171-172 for an individual, or the state inscription;
// the administrative process 199-223. Line 2: place and date 84-138.
QByteArray guaranteeLine1(const QString &inscription)
{
    // The inscription is blank-padded to 10 characters, so "PF" occupies columns 171 and 172
    // followed by blanks up to 180. The CNPJ starts at 181, and the administrative process fills
    // 199 to 223 with 'R'.
    return columns({{1, kName}, {71, u"AVENIDA RIO BRANCO, 156"_s.leftJustified(70, u'E')}, {141, u"NITERÓI"_s.leftJustified(30, u'M')},
                    {171, inscription.leftJustified(10)}, {181, u"12.345.678/0001-90"_s}, {199, u"E-04/123.456/2015"_s.leftJustified(25, u'R')}});
}

QByteArray guaranteeLine2()
{
    // 83 'X' characters fill columns 1 to 83, so the place and date starts at column 84.
    return columns({{1, u"X"_s.repeated(83)}, {84, kPlaceAndDate.leftJustified(55, u'D')}});
}

// The guarantee's five tick-mark items. Every test here expects each of them to print nothing.
const char16_t *const kTickMarks[] = {u"QRX1", u"QRX2", u"QRX3", u"QRX4", u"QRX5"};

// Issue 19: a file of one line printed all five boxes ticked and the date's design text.
TEST_F(Letters, TheGuaranteesBoxesAndDatePrintNothingTheFileDoesNotGiveIssue19)
{
    struct Case
    {
        const char *what;
        QList<QByteArray> lines;
        QString date;
    };
    const Case cases[] = {
        {"two lines", {guaranteeLine1(u"1234567890"_s), guaranteeLine2()}, kPlaceAndDate.leftJustified(55, u'D')},
        {"one line", {guaranteeLine1(u"1234567890"_s)}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.writeLines(u"Garantia.txt"_s, c.lines);
        const Page page = printOnePage<parcelam::TFGarantia1>();
        for (const char16_t *mark : kTickMarks)
            EXPECT_EQ(textOf(page, mark), QString()) << QStringView(mark).toString().toStdString();
        // QRLabel11 must be drawn exactly once, so a duplicate drawn at the same place would be
        // caught.
        EXPECT_EQ(namesOn(page).count(u"QRLabel11"_s), 1);
        expectTexts(page, {{u"QRLabel11", u"("_s}, {u"QRLabel12", u")"_s}, {u"QRdata", c.date},
                           {u"QRproc", u"E-04/123.456/2015"_s.leftJustified(25, u'R')}});
    }
}

TEST_F(Letters, TheGuaranteeFollowsTheTaxpayerRule)
{
    struct Case
    {
        const char *what;
        QString inscription;
        QString caption;
        QString inscriptionCaption;
        QString inscriptionValue;
    };
    // A company's inscription gives the "CNPJ :" caption and shows the inscription with its
    // caption. "PF" switches the caption to "CPF :" and sets both inscription texts to a single
    // blank. QRcgc prints the number from column 181 in both cases.
    const Case cases[] = {
        {"a company", u"1234567890"_s, u"CNPJ :"_s, u"INSCRIÇÃO :"_s, u"1234567890"_s},
        {"an individual", u"PF"_s, u"CPF :"_s, u" "_s, u" "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.writeLines(u"Garantia.txt"_s, {guaranteeLine1(c.inscription), guaranteeLine2()});
        expectTexts(printOnePage<parcelam::TFGarantia1>(),
                    {{u"QRLitcp", c.caption},
                     {u"QRLabinscr", c.inscriptionCaption},
                     {u"QRinsc", c.inscriptionValue},
                     {u"QRcgc", u"12.345.678/0001-90"_s}});
    }
}

// The guarantee reads its file at every run: printing again from the preview shows what the
// file holds then.
TEST_F(Letters, TheGuaranteeReadsItsFileAtEveryRun)
{
    host.writeLines(u"Garantia.txt"_s, {guaranteeLine1(u"PF"_s), guaranteeLine2()});
    // One form is run twice, so the second run must see the rewritten file.
    parcelam::TFGarantia1 form;
    EXPECT_EQ(textOf(runToPages(form.QuickRep1).value(0), u"QRLitcp"), u"CPF :"_s);
    host.writeLines(u"Garantia.txt"_s, {guaranteeLine1(u"1234567890"_s)});
    const Page again = runToPages(form.QuickRep1).value(0);
    expectTexts(again, {{u"QRLitcp", u"CNPJ :"_s}, {u"QRinsc", u"1234567890"_s}, {u"QRdata", {}}});
}

// ---- the launcher's buttons ------------------------------------------------------------------

// A judicial case with every gate open, the output mode in control column 51.
QByteArray controlLine(char mode)
{
    // The line is padded to 100 characters. Index 50 is column 51 (the output mode) and index 99
    // is column 100.
    QByteArray line = QByteArray("Judicial2  200512345678" "11111111111").leftJustified(100, ' ');
    line[50] = mode;
    line[99] = '2';
    return line;
}

// One launcher button to press, the title its job must carry, and a field whose text must equal
// kName.
struct Press
{
    QAbstractButton *button;
    QString title;
    const char16_t *field; // a field the host's file fills
};

// The three letter buttons. The guarantee is checked through QRnome, which prints its file's first
// field, kName.
QList<Press> pressesOf(const parcelam::TForm1 &launcher)
{
    const auto &ui = launcher.ui;
    return {{ui.Botao10, u"Carta de Comparecimento"_s, u"QRNome"},
            {ui.Botao8, u"Assunção de Responsabilidade"_s, u"QRempresa"},
            {ui.Botao9, u"Garantia"_s, u"QRnome"}};
}

TEST_F(Letters, EachButtonPrintsOrPreviewsOnePageAndComesBack)
{
    // Catches each print or preview job with its title, kind and pages, so a press can be checked
    // without a printer.
    RecordingOutput output;
    host.writeLines(u"Comparec.txt"_s, {letterLine1({}), letterLine2()});
    host.writeLines(u"Assunres.txt"_s, {termLine1(), termLine2(u"0012345-67.2016.8.19.0001"_s)});
    host.writeLines(u"Garantia.txt"_s, {guaranteeLine1(u"PF"_s), guaranteeLine2()});
    // 'P' must send each document to print and 'W' to preview.
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        host.writeLines(u"PARAM01.txt"_s, {controlLine(mode)});
        // A new launcher is built for each mode, after that mode's control file has been written.
        parcelam::TForm1 launcher;
        for (const Press &press : pressesOf(launcher)) {
            // Jobs are cleared before each press, so the size check counts only the job from this
            // button.
            output.jobs.clear();
            press.button->click();
            ASSERT_EQ(output.jobs.size(), 1) << press.title.toStdString();
            EXPECT_EQ(output.jobs[0].title, press.title);
            EXPECT_EQ(output.jobs[0].kind, mode == 'P' ? RecordedJob::Kind::Print : RecordedJob::Kind::Preview);
            ASSERT_EQ(output.jobs[0].pages.size(), 1);
            EXPECT_EQ(textOf(output.jobs[0].pages[0], press.field), kName);
            // After the click returns, the button must be enabled again and the cursor back to the
            // arrow.
            EXPECT_TRUE(press.button->isEnabled());
            EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
        }
    }
    // Lists the text of any box shown, so a failure names the message.
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

// Issue 19: a letter or a term whose file could not be read printed its template's texts; now
// the error box is all, as for the guarantee, and the button comes back.
TEST_F(Letters, AMissingFileIsAnErrorBoxAndNoPageIssue19)
{
    // Only the control file is written, so every letter file is missing.
    RecordingOutput output;
    host.writeLines(u"PARAM01.txt"_s, {controlLine('P')});
    parcelam::TForm1 launcher;
    for (const Press &press : pressesOf(launcher)) {
        SCOPED_TRACE(press.title.toStdString());
        // Boxes are cleared before each press, so each button must show exactly its own single
        // box.
        boxes.boxes.clear();
        output.jobs.clear();
        press.button->click();
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        // A job may still be recorded, but it must hold no page.
        for (const RecordedJob &job : output.jobs)
            EXPECT_TRUE(job.pages.isEmpty());
        EXPECT_TRUE(press.button->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
}

} // namespace
