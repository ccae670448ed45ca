// specialplan's appearance letter, responsibility term and guarantee proposal.
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/PageSink.h"
#include "specialplan/AppearanceLetter.h"
#include "specialplan/GuaranteeProposal.h"
#include "specialplan/Launcher.h"
#include "specialplan/ResponsibilityTerm.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

// One form item's name with the text it must show.
struct Expected
{
    const char16_t *name;
    QString text; // null: nothing prints
};

// Compares each listed item's text on the page and streams the item name into any failure, so the
// report says which field differs.
void expectTexts(const Page &page, std::initializer_list<Expected> expected)
{
    for (const Expected &e : expected)
        EXPECT_EQ(textOf(page, e.name), e.text) << QStringView(e.name).toString().toStdString();
}

// Renders a form's QuickRep1 into a RecordingSink, so the page is captured without a printer, and
// expects exactly one page.
template <typename Form>
Page printOnePage()
{
    Form form;
    dockit::report::RecordingSink sink;
    form.QuickRep1.run(sink);
    QList<Page> pages = sink.takePages();
    EXPECT_EQ(pages.size(), 1);
    // value(0) returns an empty Page when nothing was rendered, so later lookups fail as
    // assertions instead of indexing past the list.
    return pages.value(0);
}

// Comparec.txt, every field filled to its last column.
const QString kName = u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s.leftJustified(70, u'N');
// Any field read past its last column would pick up a character of the next field and fail its
// comparison.
const QString kAddress = u"AVENIDA RIO BRANCO, 156 SALA 1201"_s.leftJustified(90, u'E');
const QString kDistrict = u"CENTRO"_s.leftJustified(30, u'B');
const QString kMunicipality = u"SÃO JOÃO DO MERITI"_s.leftJustified(34, u'M');
const QString kPlaceAndDate = u"Niterói, 10 de março de 2026"_s;

QByteArray letterLine1() {
    // Name is in columns 1-70, address 71-160, district 161-190, postal code 191-200, municipality
    // 201-234 and state 235-236, so the line is 236 characters long.
    return columns({{1, kName}, {71, kAddress}, {161, kDistrict}, {191, u"24020-071"_s}, {201, kMunicipality}, {235, u"TK"_s}});
}
QByteArray letterLine2()
{
    // The process is in columns 1-20. Columns 21-31 hold text that no field shows. The place and
    // date fill columns 32-76.
    return columns({{1, u"E-04/123.456/2015   "_s}, {21, u"NOT READ   "_s}, {32, kPlaceAndDate.leftJustified(45, u'D')}});
}

struct Letters : ::testing::Test
{
    // The folder the forms read their files from.
    HostFolder host;
    // Records every message box, so tests can require that none appeared.
    BoxRecorder boxes;
};

TEST_F(Letters, TheLetterTakesLineOneAndLineTwo)
{
    // Line 1 longer than 250 characters is cut; a third line is read and left.
    host.writeLines(u"Comparec.txt"_s, {letterLine1() + QByteArray(40, 'X'), letterLine2(), "a third line"});
    const Page page = printOnePage<specialplan::TForm12>();
    expectTexts(page, {{u"QRNome", kName},
                       {u"QRende", kAddress},
                       {u"QRBairro", kDistrict},
                       {u"QRCep", u"24020-071 "_s},
                       {u"QRmun", kMunicipality},
                       {u"QREst", u"TK"_s},
                       {u"QRProcesso", u"E-04/123.456/2015   "_s},
                       {u"QRdata", kPlaceAndDate.leftJustified(45, u'D')},
                       {u"QRLabel1", u"COMPARECIMENTO"_s}});
    // Only the start of the fixed wording is checked.
    EXPECT_TRUE(textOf(page, u"QRLabel20").startsWith(u"Solicitamos o seu comparecimento urgente na "_s));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Assunres.txt: the plan on line 1, the co-obligor on line 2.
QByteArray termLine1()
{
    // Plan is in columns 1-30, name 31-100, process 101-120, amount 121-142 (right-justified) and
    // place and date 143-197.
    return columns({{1, u"24 (VINTE E QUATRO)"_s.leftJustified(30, u'P')}, {31, kName}, {101, u"E-04/123.456/2015"_s.leftJustified(20, u'R')},
                    {121, u"1.234.567,89"_s.rightJustified(22, u' ')}, {143, kPlaceAndDate.leftJustified(55, u'D')}});
}

TEST_F(Letters, TheTermTakesThePlanAndItsCoObligor)
{
    struct Case
    {
        const char *what;
        QByteArray line2;
        QString name;
        QString cpf;
        QString address;
    };
    const Case cases[] = {
        {"whole line 2", columns({{1, u"JOSÉ DA SILVA"_s.leftJustified(68, u'J')}, {69, u"123.456.789-01"_s}, {83, u"RUA DAS FLORES 12"_s.leftJustified(68, u'A')}}),
         u"JOSÉ DA SILVA"_s.leftJustified(68, u'J'), u"123.456.789-01"_s, u"RUA DAS FLORES 12"_s.leftJustified(68, u'A')},
        {"line 2 shorter than 69", "JOSE DA SILVA", u"JOSE DA SILVA"_s, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.writeLines(u"Assunres.txt"_s, {termLine1(), c.line2});
        expectTexts(printOnePage<specialplan::TFTerm2075e>(),
                    {{u"QRparc", u"24 (VINTE E QUATRO)"_s.leftJustified(30, u'P')},
                     {u"QRempresa", kName},
                     {u"QRProcesso", u"E-04/123.456/2015"_s.leftJustified(20, u'R')},
                     {u"QRValor", u"1.234.567,89"_s.rightJustified(22, u' ')},
                     {u"QRData", kPlaceAndDate.leftJustified(55, u'D')},
                     {u"QRnome", c.name},
                     {u"QRCpf", c.cpf},
                     {u"QRend", c.address}});
    }
}

// The host writes the amount right-justified in its 22 columns: with its leading blanks it
// reached into ", cujo", whose white background hid its cents.
TEST_F(Letters, TheTermsAmountAndProcessEndBeforeTheWordingAfterThem)
{
    // Only columns 31 onward are filled. The process fills all 20 of its columns, and the amount
    // carries 12 leading blanks (22 − 10).
    host.writeLines(u"Assunres.txt"_s,
                    {columns({{31, kName}, {101, u"2009.001.000321-1088"_s}, {121, u"188.888,10"_s.rightJustified(22, u' ')}})});
    const Page page = printOnePage<specialplan::TFTerm2075e>();
    const struct
    {
        const char16_t *before;
        const char16_t *field;
        const char16_t *after;
    } lines[] = {{u"QRLabel15", u"QRValor", u"QRLabel18"}, {u"QRLabel22", u"QRProcesso", u"QRLabel25"}};
    for (const auto &line : lines) {
        const auto *before = findItem(page, line.before);
        const auto *field = findItem(page, line.field);
        const auto *after = findItem(page, line.after);
        ASSERT_TRUE(before && field && after);
        // The field's ink must start no further left than the label before it ends, and end no
        // further right than the label after it starts.
        EXPECT_LE(before->inkMm.right(), field->inkMm.left()) << QStringView(line.field).toString().toStdString();
        EXPECT_LE(field->inkMm.right(), after->inkMm.left()) << QStringView(line.field).toString().toStdString();
    }
}

// GARANTIA.TXT line 1: "PF" in columns 171-172 for a natural person, or a registration.
QByteArray guaranteeLine1(const QString &registration, const QString &taxpayer)
{
    // Name is in columns 1-70, address 71-140, municipality 141-170, registration 171-180,
    // taxpayer number 181-198 and process 199-218.
    return columns({{1, kName}, {71, u"AVENIDA RIO BRANCO, 156"_s.leftJustified(70, u'E')}, {141, u"NITERÓI"_s.leftJustified(30, u'M')},
                    {171, registration.leftJustified(10)}, {181, taxpayer.leftJustified(18)}, {199, u"E-04/123.456/2015"_s.leftJustified(20, u'R')}});
}

TEST_F(Letters, TheGuaranteeNamesAPersonByCpfAndACompanyByCnpjAndRegistration)
{
    struct Case
    {
        const char *what;
        QString registration;
        QString taxpayer;
        QString taxpayerCaption;
        QString registrationCaption;
        QString registrationValue;
    };
    const Case cases[] = {
        {"a company", u"1234567890"_s, u"12.345.678/0001-90"_s, u"CNPJ :"_s, u"INSCRIÇÃO :"_s, u"1234567890"_s},
        {"a natural person", u"PF"_s, u"123.456.789-01"_s, u"CPF"_s, {}, {}},
        {"lower-case pf is a company", u"pf"_s, u"123.456.789-01"_s, u"CNPJ :"_s, u"INSCRIÇÃO :"_s, u"pf        "_s},
    };
    // Columns 1-83 of line 2 have no effect: they would not name the process or the date.
    const QByteArray line2 = columns({{1, u"E-99/999.999/2099"_s.leftJustified(83, u'Z')}, {84, kPlaceAndDate.leftJustified(55, u'D')}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.writeLines(u"GARANTIA.TXT"_s, {guaranteeLine1(c.registration, c.taxpayer), line2});
        expectTexts(printOnePage<specialplan::TFGarantia>(),
                    {{u"QRnome", kName},
                     {u"QRmuni", u"NITERÓI"_s.leftJustified(30, u'M')},
                     {u"QRLabcpf", c.taxpayerCaption},
                     {u"QRcgc", c.taxpayer.leftJustified(18)},
                     {u"QRLabinscr", c.registrationCaption},
                     {u"QRinsc", c.registrationValue},
                     {u"QRproc", u"E-04/123.456/2015"_s.leftJustified(20, u'R')},
                     {u"QRdata", kPlaceAndDate.leftJustified(55, u'D')},
                     {u"QRLabel11", u"["_s},
                     {u"QRLabel12", u"]"_s}});
    }
}

// Without line 2 the letter has no process and no date, the term no co-obligor, the proposal
// no date: those fields print nothing.
TEST_F(Letters, AFileOfOneLineLeavesLineTwosFieldsEmpty)
{
    host.writeLines(u"Comparec.txt"_s, {letterLine1()});
    host.writeLines(u"Assunres.txt"_s, {termLine1()});
    host.writeLines(u"GARANTIA.TXT"_s, {guaranteeLine1(u"PF"_s, u"123.456.789-01"_s)});
    const Page letter = printOnePage<specialplan::TForm12>();
    expectTexts(letter, {{u"QRNome", kName}, {u"QRProcesso", {}}, {u"QRdata", {}}});
    const Page term = printOnePage<specialplan::TFTerm2075e>();
    expectTexts(term, {{u"QRempresa", kName}, {u"QRnome", {}}, {u"QRCpf", {}}, {u"QRend", {}}});
    const Page guarantee = printOnePage<specialplan::TFGarantia>();
    expectTexts(guarantee, {{u"QRnome", kName}, {u"QRproc", u"E-04/123.456/2015"_s.leftJustified(20, u'R')}, {u"QRdata", {}}});
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---- the launcher's buttons ------------------------------------------------------------------

// Gates all open; the output mode in column 66, the program selector "4".
QByteArray controlLine(char mode)
{
    // For example, controlLine('W') is 100 characters: 'T' in column 1, eight 1s in columns 58-65,
    // 'W' in 66 and '4' in 100.
    QByteArray line = QByteArray("T").leftJustified(57, ' ') + "11111111" + mode;
    return line.leftJustified(99, ' ') + "4";
}

struct Press
{
    QAbstractButton *button;
    QString title;
    const char16_t *field; // a field the host's file fills
};

// Pairs the launcher's three buttons with the job title each must give.
QList<Press> pressesOf(const specialplan::TForm1 &launcher)
{
    const auto &ui = launcher.ui;
    return {{ui.Button5, u"Carta de Comparecimento"_s, u"QRNome"},
            {ui.Button9, u"Assunção de Responsabilidade"_s, u"QRempresa"},
            {ui.Button10, u"Proposta de Garantia"_s, u"QRnome"}};
}

TEST_F(Letters, EachButtonPrintsOrPreviewsOnePageAndComesBack)
{
    RecordingOutput output;
    host.writeLines(u"Comparec.txt"_s, {letterLine1(), letterLine2()});
    host.writeLines(u"Assunres.txt"_s, {termLine1()});
    host.writeLines(u"GARANTIA.TXT"_s, {guaranteeLine1(u"PF"_s, u"123.456.789-01"_s)});
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        // The control line for this mode is written before this mode's launcher is built.
        host.writeLines(u"PARAM01.txt"_s, {controlLine(mode)});
        specialplan::TForm1 launcher;
        for (const Press &press : pressesOf(launcher)) {
            // Cleared before each press, so each press checks only the job it made.
            output.jobs.clear();
            press.button->click();
            ASSERT_EQ(output.jobs.size(), 1) << press.title.toStdString();
            EXPECT_EQ(output.jobs[0].title, press.title);
            EXPECT_EQ(output.jobs[0].kind, mode == 'P' ? RecordedJob::Kind::Print : RecordedJob::Kind::Preview);
            ASSERT_EQ(output.jobs[0].pages.size(), 1);
            EXPECT_EQ(textOf(output.jobs[0].pages[0], press.field), kName);
            // After the click the button is enabled again and the cursor is back to the arrow.
            EXPECT_TRUE(press.button->isEnabled());
            EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
        }
    }
    // The texts of any boxes shown are joined into the failure message.
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

// Issue 17: a missing file shows the error box, and the page still prints its wording with
// every field empty.
TEST_F(Letters, AMissingFileIsAnErrorBoxAndThePageWithEmptyFieldsIssue17)
{
    RecordingOutput output;
    // Only the control file is written, so none of the three forms finds its data file.
    host.writeLines(u"PARAM01.txt"_s, {controlLine('P')});
    specialplan::TForm1 launcher;
    // Index-aligned with pressesOf: the letter, then the term, then the proposal. Each entry gives
    // the fixed label with its text and the fields that must print nothing.
    const struct
    {
        const char16_t *wording;
        QString text;
        std::initializer_list<const char16_t *> fields;
    } wordings[] = {
        {u"QRLabel1", u"COMPARECIMENTO"_s, {u"QRNome", u"QRende", u"QRBairro", u"QRCep", u"QRmun", u"QREst", u"QRProcesso", u"QRdata"}},
        {u"QRLabel3", u"TERMO DE ASSUNÇÃO DE RESPONSABILIDADE EM PARCELAMENTO"_s,
         {u"QRparc", u"QRempresa", u"QRProcesso", u"QRValor", u"QRData", u"QRnome", u"QRCpf", u"QRend"}},
        {u"QRLabel3", u"PROPOSTA DE GARANTIA "_s, {u"QRnome", u"QRend", u"QRmuni", u"QRcgc", u"QRinsc", u"QRproc", u"QRdata"}},
    };
    const QList<Press> presses = pressesOf(launcher);
    for (qsizetype i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(presses[i].title.toStdString());
        boxes.boxes.clear();
        output.jobs.clear();
        presses[i].button->click();
        // Exactly one box, with this text, for each press.
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        ASSERT_EQ(output.jobs.size(), 1);
        ASSERT_EQ(output.jobs[0].pages.size(), 1);
        const Page &page = output.jobs[0].pages[0];
        EXPECT_EQ(textOf(page, wordings[i].wording), wordings[i].text);
        for (const char16_t *field : wordings[i].fields)
            EXPECT_EQ(textOf(page, field), QString()) << QStringView(field).toString().toStdString();
        EXPECT_TRUE(presses[i].button->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
}

} // namespace
