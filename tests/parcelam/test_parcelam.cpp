/*
 * Tests the parcelam launcher window, TForm1. At construction it reads every line of the host's
 * control file PARAM01.txt: plan kind, resolution code, certificate, eleven gates that disable
 * buttons, output mode, and a selector that may refuse the case. Control builds such lines, and
 * the Launcher fixture writes them next to a sample Velp.txt. Later sections click Botao1 for the
 * payment document and Botao5 for the request forms. Plan kind and resolution choose between a
 * one-page 1744 form and a two-page 2705 pair whose second page reuses the first page's values,
 * and recorders collect the jobs and boxes checked.
 */
#include "support/Fixtures.h"

#include "dockit/report/Template.h"
#include "support/PaymentRecord.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/PageSink.h"
#include "parcelam/Launcher.h"

#include <QDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::platform::Application;
using namespace Qt::StringLiterals;

namespace {

// A control line for parcelam: plan kind 1-8, resolution code 9, certificate 10-23, the
// eleven gates 24-34, output mode 51, program selector 100.
struct Control
{
    // The plan kind is converted to CP1252 and cut or padded to eight bytes, so "Amigável" fills
    // columns 1-8 exactly, with its á as a single byte.
    QString planKind = u"Amigável"_s;
    char resolution = '2';
    QByteArray certificate = "  200512345678";
    QByteArray gates = "11111111111";
    char mode = 'P';
    char selector = '2';

    QByteArray line() const
    {
        // With truncation on, an over-long field is cut, so each field starts at its own column
        // whatever it holds: 8 + 1 + 14 puts the gates at columns 24-34.
        QByteArray line = dockit::records::toCp1252(planKind).leftJustified(8, ' ', true) + resolution
                          + certificate.leftJustified(14, ' ', true) + gates;
        // Padding to 100 bytes makes indexes 50 and 99, that is columns 51 and 100, exist before
        // they are written.
        line = line.leftJustified(100, ' ');
        line[50] = mode;
        line[99] = selector;
        return line;
    }
};

Control withGate(int column, char value)
{
    Control control;
    // Columns 24-34 map to gates indexes 0-10; for example, column 31 writes gates[7].
    control.gates[column - 24] = value;
    return control;
}

struct Launcher : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;

    // Every test starts with one payment record so the payment button has data; a test that needs
    // the file missing removes it.
    void SetUp() override { host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()})); }
    void writeControl(const QList<QByteArray> &lines) const { host.writeLines(u"PARAM01.txt"_s, lines); }
};

// The eleven gated buttons in button-number order. EachGateClosesItsOwnButton maps columns to them
// in a different order.
QList<QAbstractButton *> buttonsOf(parcelam::TForm1 &launcher)
{
    const auto &ui = launcher.ui;
    return {ui.Botao1, ui.Botao5, ui.Botao6, ui.Botao7, ui.Botao8, ui.Botao9, ui.Botao10,
            ui.Botao11, ui.Botao12, ui.Botao13, ui.Botao14};
}

// The stamp is compared with 20151125: the day before it and a day a year earlier are outdated,
// while that day and later days are not.
TEST(Version, BuildsBefore25November2015AreOutdated)
{
    struct Case
    {
        QByteArray stamp;
        bool outdated;
    };
    const Case cases[] = {{"20151124", true}, {"20151125", false}, {"20260101", false}, {"20141231", true}};
    for (const Case &c : cases)
        EXPECT_EQ(parcelam::isOutdated(c.stamp), c.outdated) << c.stamp.constData();
}

TEST_F(Launcher, ControlLineTitlesTheWindow)
{
    struct Case
    {
        QString planKind;
        char resolution;
        QString title;
        QString resolutionCaption;
    };
    // Only the exact bytes of "Amigável" give the amicable title; a lowercase or unaccented plan
    // kind gives Judicial. Resolutions 1 and 2 pick their caption, and any other code leaves the
    // design caption padded with blanks.
    const Case cases[] = {
        {u"Amigável"_s, '1', u"Parcelamento Amigável"_s, u"RESOLUÇÃO ORVALENHA 1744/2003"_s},
        {u"Amigável"_s, '2', u"Parcelamento Amigável"_s, u"RESOLUÇÃO ORVALENHA 2705/2009"_s},
        {u"amigável"_s, '2', u"Parcelamento Judicial"_s, u"RESOLUÇÃO ORVALENHA 2705/2009"_s},
        {u"Judicial"_s, '3', u"Parcelamento Judicial"_s, u"Parcelamento                           "_s},
        {u"Amigavel"_s, ' ', u"Parcelamento Judicial"_s, u"Parcelamento                           "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.planKind.toStdString() + c.resolution);
        Control control;
        control.planKind = c.planKind;
        control.resolution = c.resolution;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        EXPECT_EQ(launcher.ui.TITULO->text(), c.title);
        EXPECT_EQ(launcher.ui.Resolucao->text(), c.resolutionCaption);
        EXPECT_EQ(launcher.ui.Cert->text(), u"  200512345678"_s);
        // Mensagem holds a single blank in every case, whatever the line.
        EXPECT_EQ(launcher.ui.Mensagem->text(), u" "_s);
        // resolutionCode keeps the one byte from column 9, blank included.
        EXPECT_EQ(launcher.runContext().resolutionCode, QByteArray(1, c.resolution));
        EXPECT_FALSE(Application::endRequested());
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

TEST_F(Launcher, ACaseForAnotherProgramIsRefusedInParcelamsWords)
{
    struct Case
    {
        char selector;
        QString refusal; // empty: the program goes on
    };
    // Each refusal names the program that selector 1, 3, 4, 5 or 6 stands for, in parcelam's
    // wording, which has no underscore in PARCELAMENTO ESPECIAL. Selectors 2, blank and 7 are
    // accepted.
    const Case cases[] = {
        {'1', u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s},
        {'3', u" OPÇÃO SOLICITADA FOI ANISTIA"_s},
        {'4', u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"_s},
        {'5', u" OPÇÃO SOLICITADA FOI VELP TAXA DE SERVIÇOS"_s},
        {'6', u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"_s},
        {'2', {}},
        {' ', {}},
        {'7', {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("selector ") + c.selector);
        // The end request is held in Application, so it is reset per case; otherwise one refusal
        // would carry into the next case.
        Application::reset();
        boxes.boxes.clear();
        Control control;
        control.selector = c.selector;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        EXPECT_EQ(boxes.texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        EXPECT_EQ(Application::endRequested(), !c.refusal.isEmpty());
        // The rest of the line is still read after a refusal.
        EXPECT_EQ(launcher.ui.TITULO->text(), u"Parcelamento Amigável"_s);
    }
}

TEST_F(Launcher, EachGateClosesItsOwnButton)
{
    for (int column = 24; column <= 34; ++column) {
        SCOPED_TRACE(column);
        writeControl({withGate(column, '0').line()});
        parcelam::TForm1 launcher;
        const auto &ui = launcher.ui;
        // Column 24 closes Botao5, 25 Botao1, 26 Botao10, and so on through 34 closing Botao14.
        // Only the button of the gate set to '0' is disabled; every other one stays enabled.
        const QAbstractButton *const byColumn[] = {ui.Botao5,  ui.Botao1,  ui.Botao10, ui.Botao7,
                                                   ui.Botao11, ui.Botao12, ui.Botao6,  ui.Botao8,
                                                   ui.Botao13, ui.Botao9,  ui.Botao14};
        for (QAbstractButton *button : buttonsOf(launcher))
            EXPECT_EQ(button->isEnabled(), button != byColumn[column - 24]) << button->objectName().toStdString();
    }
}

// An empty line is too short for any field, so the title falls back to Judicial, the certificate
// is empty, the mode stays P and no gate closes. Unlike a missing file, it raises no box.
TEST_F(Launcher, EmptyControlFileOpensAJudicialCaseWithEverythingOpen)
{
    writeControl({""});
    parcelam::TForm1 launcher;
    EXPECT_EQ(launcher.ui.TITULO->text(), u"Parcelamento Judicial"_s);
    EXPECT_EQ(launcher.ui.Cert->text(), QString());
    EXPECT_EQ(launcher.ui.Resolucao->text(), u"Parcelamento                           "_s);
    EXPECT_EQ(launcher.ui.opcaot->text(), u"P"_s);
    for (QAbstractButton *button : buttonsOf(launcher))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(Application::endRequested());
}

// Captions and the run context follow the last line, while gate closings add up across lines and a
// W on the first line survives a P on the second.
TEST_F(Launcher, EveryLineCountsAndTheLastOneIsKept)
{
    Control first = withGate(24, '0');
    first.mode = 'W';
    // Column 31 is gates[7]. An 'X' there is kept as the continuation flag, and Botao8, the button
    // of that column, stays enabled.
    Control second = withGate(31, 'X');
    second.planKind = u"Judicial"_s;
    second.resolution = '1';
    second.certificate = "  201099999999";
    // gates[0] = '1' leaves column 24 open on the second line, which shows that a later line does
    // not enable a button an earlier line closed.
    second.gates[0] = '1';
    writeControl({first.line(), second.line()});
    parcelam::TForm1 launcher;
    EXPECT_EQ(launcher.ui.TITULO->text(), u"Parcelamento Judicial"_s);
    EXPECT_EQ(launcher.ui.Resolucao->text(), u"RESOLUÇÃO ORVALENHA 1744/2003"_s);
    EXPECT_EQ(launcher.ui.Cert->text(), u"  201099999999"_s);
    EXPECT_FALSE(launcher.ui.Botao5->isEnabled()) << "nothing opens a closed button again";
    EXPECT_TRUE(launcher.ui.Botao8->isEnabled()) << "X is the continuation flag, not a gate";
    EXPECT_EQ(launcher.outputMode(), "W") << "a W on any line previews";
    EXPECT_EQ(launcher.ui.opcaot->text(), u"W"_s);
    EXPECT_EQ(launcher.runContext().lastControlLine, second.line());
    EXPECT_EQ(launcher.runContext().resolutionCode, "1");
    EXPECT_EQ(launcher.runContext().continuationFlag, "X");
}

TEST_F(Launcher, OnlyWChangesTheOutputMode)
{
    // Only an uppercase W previews; P, lowercase w, X and blank all leave the mode at P.
    for (const char mode : {'P', 'w', 'X', ' '}) {
        Control control;
        control.mode = mode;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        EXPECT_EQ(launcher.outputMode(), "P") << mode;
    }
    writeControl({QByteArray(40, ' ')});
    EXPECT_EQ(parcelam::TForm1().outputMode(), "P") << "a short line leaves the mode";
}

// With no control file there is a message box and an end request, and the labels keep their design
// texts TITULO and opcaot. The version label a is the only one still filled.
TEST_F(Launcher, MissingControlFileEndsTheProgram)
{
    parcelam::TForm1 launcher;
    EXPECT_EQ(boxes.texts(), QStringList{u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT"_s});
    EXPECT_TRUE(Application::endRequested());
    EXPECT_EQ(launcher.ui.TITULO->text(), u"TITULO"_s) << "no label but the version date is filled";
    EXPECT_EQ(launcher.ui.opcaot->text(), u"opcaot"_s);
    EXPECT_EQ(launcher.ui.a->text().size(), 19);
}

// Issue 18: a control file that cannot be read used to open the launcher with no gate and no
// selector applied, ready to print a stale case's documents; it ends the program instead.
TEST_F(Launcher, UnreadableControlFileEndsTheProgramIssue18)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &path)> make;
        std::pair<Application::BoxKind, QString> box;
    };
    // Neither a folder nor a named pipe at the control file's path is a regular file. Each gives
    // the same message box as a missing file and ends the program.
    const Case cases[] = {
        {"Folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); },
         {Application::BoxKind::Message, u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT"_s}},
        {"Pipe", [](const QString &path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); },
         {Application::BoxKind::Message, u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Application::reset();
        boxes.boxes.clear();
        // A fresh HostFolder per case, so the folder or pipe made in one case is not at the path
        // for the next.
        HostFolder fresh;
        c.make(fresh.vestran() + u"/PARAM01.txt"_s);
        parcelam::TForm1 launcher;
        EXPECT_EQ(boxes.boxes, (QList<std::pair<Application::BoxKind, QString>>{c.box}));
        EXPECT_TRUE(Application::endRequested());
        EXPECT_EQ(launcher.ui.TITULO->text(), u"TITULO"_s);
    }
}

TEST_F(Launcher, ControlFileWithoutReadPermissionEndsTheProgramIssue18)
{
    // Removing read permission does not stop the superuser from reading, so the test cannot make
    // the file unreadable under euid 0.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    writeControl({Control().line()});
    // Leaving only WriteOwner takes read permission away from everyone.
    ASSERT_TRUE(QFile::setPermissions(host.vestran() + u"/PARAM01.txt"_s, QFileDevice::WriteOwner));
    parcelam::TForm1 launcher;
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Unlike a missing or non-regular file, a file without read permission shows an Error box, not
    // a Message box.
    EXPECT_EQ(boxes.boxes[0].first, Application::BoxKind::Error);
    EXPECT_TRUE(Application::endRequested());
    EXPECT_TRUE(launcher.ui.Botao1->isEnabled()) << "no gate was read";
}

TEST_F(Launcher, PaymentDocumentPrintsOrPreviewsWithUnaccentedSurcharges)
{
    // Each mode builds its own launcher after clearing the jobs of the previous mode.
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        output.jobs.clear();
        Control control;
        control.mode = mode;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        launcher.ui.Botao1->click();
        ASSERT_EQ(output.jobs.size(), 1);
        EXPECT_EQ(output.jobs[0].kind, mode == 'P' ? RecordedJob::Kind::Print : RecordedJob::Kind::Preview);
        ASSERT_EQ(output.jobs[0].pages.size(), 1);
        EXPECT_EQ(textOf(output.jobs[0].pages[0], u"QRAcrescl1"), u"Acrescimos de 20%"_s);
        EXPECT_EQ(textOf(output.jobs[0].pages[0], u"QRAcrescl2"), u"Acrescimos de 20%"_s);
        EXPECT_TRUE(launcher.ui.Botao1->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(Launcher, MissingPaymentFileLeavesTheButtonUsableAgain)
{
    // The fixture's SetUp wrote Velp.txt, so it is removed here before the launcher starts.
    QFile::remove(host.vestran() + u"/Velp.txt"_s);
    writeControl({Control().line()});
    parcelam::TForm1 launcher;
    launcher.ui.Botao1->click();
    // Only the count of boxes is checked, not their text; what matters is that the button and
    // cursor recover afterwards.
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(launcher.ui.Botao1->isEnabled());
    EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Launcher, IsTheDesignedWindow)
{
    writeControl({Control().line()});
    parcelam::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"PARCELAMENTO COMUM"_s);
    EXPECT_EQ(launcher.ui.Botao1->text(), u"VELP                                        "_s);
    EXPECT_EQ(launcher.ui.BitBtn1->text(), u"SAÍDA"_s);
    EXPECT_TRUE(launcher.property("maximised").toBool());
    // Unlike lumpsum's window, this one keeps its system menu.
    EXPECT_TRUE(launcher.property("systemMenu").toBool());
    EXPECT_EQ(launcher.ui.Label2->text(), u"Versão data:"_s);
    EXPECT_EQ(launcher.ui.Label3->text(), u"Opção :"_s);
}

// The request's first line at its columns: name at 1, address at 71, municipality at 141, person
// type at 171, tax number at 181, certificate at 199, process at 213.
QByteArray requestLine1(const QString &personType)
{
    return columns({{1, u"JOSÉ DA SILVA"_s}, {71, u"RUA DAS FLORES 12"_s}, {141, u"SÃO JOÃO"_s},
                    {171, personType}, {181, u"123.456.789-01"_s}, {199, u"  200512345678"_s},
                    {213, u"E-04/123.456/2015"_s}});
}

// chooseRequest decides from the last control line and its resolution code. Only an exact
// "Amigável" is amicable, resolution 1 picks a 1744 form and any other code the pair, and an empty
// context gives JudicialPair.
TEST(RequestChoice, PlanKindAndResolutionPickTheRequest)
{
    using parcelam::Request;
    struct Case
    {
        QString planKind;
        char resolution;
        Request request;
    };
    const Case cases[] = {
        {u"Amigável"_s, '1', Request::Amicable1744}, {u"Amigável"_s, '2', Request::AmicablePair},
        {u"Amigável"_s, ' ', Request::AmicablePair}, {u"amigável"_s, '1', Request::Judicial1744},
        {u"AMIGÁVEL"_s, '1', Request::Judicial1744}, {u"Judicial"_s, '1', Request::Judicial1744},
        {u"Judicial"_s, '2', Request::JudicialPair}, {u"Judicial"_s, ' ', Request::JudicialPair},
    };
    for (const Case &c : cases) {
        Control control;
        control.planKind = c.planKind;
        control.resolution = c.resolution;
        const parcelam::RunContext context{control.line(), QByteArray(1, c.resolution), {}};
        EXPECT_EQ(parcelam::chooseRequest(context), c.request) << c.planKind.toStdString() << c.resolution;
    }
    EXPECT_EQ(parcelam::chooseRequest({}), Request::JudicialPair) << "an empty control file";
}

struct Request1744 : Launcher
{
    // Presses Botao5 with resolution 1 and returns the single job. The reference points into
    // output.jobs and stays valid after the launcher is destroyed, until the jobs are cleared.
    const RecordedJob &press(const QString &planKind, char mode = 'P')
    {
        Control control;
        control.planKind = planKind;
        control.resolution = '1';
        control.mode = mode;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        launcher.ui.Botao5->click();
        // The button must be enabled again by the time the click returns.
        EXPECT_TRUE(launcher.ui.Botao5->isEnabled());
        EXPECT_EQ(output.jobs.size(), 1);
        return output.jobs.at(0);
    }
};

TEST_F(Request1744, AmicableRequestPrintsTheFileAndTheAmountInWords)
{
    // The first line's 30 extra bytes and the third line lie beyond what the amicable 1744 form
    // reads, and must not show anywhere on the page.
    host.writeLines(u"PARCAPED.txt"_s,
                    {requestLine1(u"0012345678"_s) + QByteArray(30, 'x'),
                     columns({{1, u"R$ 1.234,56"_s}, {23, u"(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS)"_s},
                              {127, u"10"_s}, {129, u"Rio, 10 de março de 2026"_s}}),
                     "ignored"});
    const RecordedJob &job = press(u"Amigável"_s);
    ASSERT_EQ(job.pages.size(), 1);
    const dockit::report::Page &page = job.pages[0];
    const struct
    {
        const char16_t *name;
        QString text;
    } expected[] = {
        {u"QRnome", u"JOSÉ DA SILVA"_s},
        {u"QRmuni", u"SÃO JOÃO"_s},
        {u"QRlitcp", u"CNPJ :"_s},
        {u"QRLabinscr", u"INSCRIÇÃO :"_s},
        {u"QRinsc", u"0012345678"_s},
        {u"QRcgc", u"123.456.789-01"_s},
        {u"QRcert", u"200512345678"_s},
        {u"QRproc", u"E-04/123.456/2015"_s},
        {u"QRdiv", u"R$ 1.234,56"_s},
        {u"QRlit", u"(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS)"_s},
        {u"QRparc", u"10"_s},
        {u"QRdata", u"Rio, 10 de março de 2026"_s},
    };
    // The labels are compared trimmed, so only the field's content is checked, not any padding
    // around it.
    for (const auto &e : expected)
        EXPECT_EQ(textOf(page, e.name).trimmed(), e.text) << QStringView(e.name).toString().toStdString();
}

TEST_F(Request1744, JudicialRequestPrintsInstalmentsInWordsAndTheCourt)
{
    host.writeLines(u"Parcjped.txt"_s,
                    {requestLine1(u"PF"_s),
                     columns({{1, u"R$ 9.876,54"_s}, {23, u"DEZ"_s}, {53, u"  201099999999"_s},
                              {67, u"Niterói, 2 de abril de 2026"_s}, {122, u"E-04/999.999/2016"_s},
                              {139, u"0012345-67.2016.8"_s}, {157, u"1ª VARA DE FAZENDA PÚBLICA"_s}})});
    const RecordedJob &job = press(u"Judicial"_s, 'W');
    EXPECT_EQ(job.kind, RecordedJob::Kind::Preview);
    ASSERT_EQ(job.pages.size(), 1);
    const dockit::report::Page &page = job.pages[0];
    const struct
    {
        const char16_t *name;
        QString text;
    } expected[] = {
        {u"QRnome1", u"JOSÉ DA SILVA"_s},
        {u"QRLitcp", u"CPF :"_s},
        {u"QRLabinscr", QString()},
        {u"QRinsc1", QString()},
        {u"QRcgc1", u"123.456.789-01"_s},
        {u"QRdiv", u"R$ 9.876,54"_s},
        {u"QRparc", u"DEZ"_s},
        {u"QRcert", u"201099999999"_s},
        {u"QRdata", u"Niterói, 2 de abril de 2026"_s},
        {u"QRproc", u"E-04/999.999/2016"_s},
        {u"QRnfisc", u"0012345-67.2016.8"_s},
        {u"QRJuizo", u"1ª VARA DE FAZENDA PÚBLICA"_s},
    };
    for (const auto &e : expected)
        EXPECT_EQ(textOf(page, e.name).trimmed(), e.text) << QStringView(e.name).toString().toStdString();
    // The instalments in words stand in the middle of their 68 mm.
    const dockit::report::DrawnItem *parc = findItem(page, u"QRparc");
    ASSERT_NE(parc, nullptr);
    // The expected centre is 10.0 + 18.3 + 34.0 = 62.3 mm, where 34.0 is half of the 68 mm. A
    // left-aligned text would put its centre elsewhere.
    EXPECT_NEAR(parc->rectMm.center().x(), 10.0 + 18.3 + 34.0, 0.2);
}

TEST_F(Request1744, AShortFilePrintsItsCaptionsWithEmptyValues)
{
    host.writeLines(u"Parcjped.txt"_s, {requestLine1(u"00"_s)});
    const dockit::report::Page &page = press(u"Judicial"_s).pages.at(0);
    EXPECT_EQ(textOf(page, u"QRnome1").trimmed(), u"JOSÉ DA SILVA"_s);
    // The judicial 1744 form's company caption has no blank before its colon, unlike the "CNPJ :"
    // of the amicable form.
    EXPECT_EQ(textOf(page, u"QRLitcp"), u"CNPJ:"_s);
    EXPECT_EQ(textOf(page, u"QRdiv"), QString());
    EXPECT_EQ(textOf(page, u"QRJuizo"), QString());
}

// Issue 18: a missing request file used to leave the busy cursor and the disabled button for
// the rest of the run; after the error box the clerk can press again.
TEST_F(Request1744, MissingRequestFileLeavesTheButtonUsableAgainIssue18)
{
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        boxes.boxes.clear();
        Control control;
        control.resolution = '1';
        control.mode = mode;
        writeControl({control.line()});
        parcelam::TForm1 launcher;
        launcher.ui.Botao5->click();
        // Resolution 1 with the default "Amigável" plan reads PARCAPED.txt, which this test never
        // writes.
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        EXPECT_TRUE(launcher.ui.Botao5->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
}

// The request files of resolution 2705/2009: line 1 the taxpayer, line 2 the request, line 3
// the person responsible.
QList<QByteArray> amicableRequest2705(const QString &personType = u"0012345678"_s)
{
    // The process takes columns 213-237; what follows is not read.
    return {requestLine1(personType).leftJustified(237, ' ') + QByteArray(40, 'x'),
            columns({{1, u"            1.234,56"_s}, {127, u"10"_s}, {129, u"Niterói, 10 de março de 2026"_s}}),
            columns({{1, u"MARIA APARECIDA DOS SANTOS"_s}, {69, u"987.654.321-00"_s}}), "ignored"};
}

QList<QByteArray> judicialRequest2705(const QString &personType = u"PF"_s)
{
    return {requestLine1(personType),
            columns({{1, u"              9.876,54"_s}, {23, u" 24"_s}, {53, u"  201099999999"_s},
                     {67, u"Niterói, 2 de abril de 2026"_s}, {122, u"E-04/999.999/2016"_s},
                     {147, u"0012345-67.2016.8.19.0002"_s}}),
            columns({{1, u"JOSÉ DA SILVA"_s}, {69, u"123.456.789-01"_s}})};
}

// The launcher is kept as a member so a test can click after open returns; each open replaces the
// previous launcher.
struct Request2705 : Launcher
{
    parcelam::TForm1 &open(const QString &planKind, char resolution = '2', char mode = 'P')
    {
        Control control;
        control.planKind = planKind;
        control.resolution = resolution;
        control.mode = mode;
        writeControl({control.line()});
        // Assigning make_unique destroys the previous window only after the new one has been
        // built.
        launcher = std::make_unique<parcelam::TForm1>();
        return *launcher;
    }

    // The forms that printed the jobs, in order, known by the title each form's template
    // gives its document.
    QStringList titles() const
    {
        // Each form is known by loading its template and comparing titles. A job whose title
        // matches no template keeps its own title in the returned list.
        static const std::pair<const char16_t *, const char16_t *> kForms[] = {
            {u"TForm3", u":/parcelam/AmicableRequest1744.xml"},   {u"TForm5", u":/parcelam/JudicialRequest1744.xml"},
            {u"TForm9", u":/parcelam/AmicableRequest2705.xml"},   {u"TForm9a", u":/parcelam/AmicableRequest2705Second.xml"},
            {u"TForm13", u":/parcelam/JudicialRequest2705.xml"}, {u"TForm13a", u":/parcelam/JudicialRequest2705Second.xml"},
        };
        QStringList forms;
        for (const RecordedJob &job : output.jobs) {
            QString form = job.title;
            for (const auto &[name, path] : kForms) {
                // Every template is loaded for every job, and if two forms shared a title, the
                // later one in kForms would win.
                if (dockit::report::loadTemplate(QString::fromUtf16(path))->title == job.title)
                    form = QString::fromUtf16(name);
            }
            forms.append(form);
        }
        return forms;
    }

    void expectTexts(const dockit::report::Page &page, std::initializer_list<std::pair<const char16_t *, QString>> texts)
    {
        for (const auto &[name, text] : texts)
            EXPECT_EQ(textOf(page, name).trimmed(), text) << QStringView(name).toString().toStdString();
    }

    std::unique_ptr<parcelam::TForm1> launcher;
};

// The choice the request button makes from the last control line: plan kind in columns 1-8,
// exactly "Amigável", and the resolution code, exactly "1" for the one-page request.
TEST_F(Request2705, TheRequestButtonPrintsTheChosenFormsInOrder)
{
    host.writeLines(u"Parcaped.txt"_s, amicableRequest2705());
    host.writeLines(u"Parcjped.txt"_s, judicialRequest2705());
    struct Case
    {
        QString planKind;
        char resolution;
        QStringList forms;
    };
    // Only resolution '1' picks a one-page form; any other byte, blank and 'A' included, picks the
    // pair. Only an exact "Amigável" gives the amicable forms, so uppercase, unaccented and blank
    // plan kinds give the judicial ones.
    const Case cases[] = {
        {u"Amigável"_s, '1', {u"TForm3"_s}},
        {u"Amigável"_s, '2', {u"TForm9"_s, u"TForm9a"_s}},
        {u"Amigável"_s, ' ', {u"TForm9"_s, u"TForm9a"_s}},
        {u"Amigável"_s, 'A', {u"TForm9"_s, u"TForm9a"_s}},
        {u"amigável"_s, '1', {u"TForm5"_s}},
        {u"AMIGÁVEL"_s, '2', {u"TForm13"_s, u"TForm13a"_s}},
        {u"Amigavel"_s, '2', {u"TForm13"_s, u"TForm13a"_s}},
        {u"Judicial"_s, '1', {u"TForm5"_s}},
        {u"Judicial"_s, '2', {u"TForm13"_s, u"TForm13a"_s}},
        {u"        "_s, ' ', {u"TForm13"_s, u"TForm13a"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.planKind.toStdString() + " '" + c.resolution + "'");
        output.jobs.clear();
        parcelam::TForm1 &window = open(c.planKind, c.resolution);
        window.ui.Botao5->click();
        EXPECT_EQ(titles(), c.forms);
        for (const RecordedJob &job : output.jobs) {
            EXPECT_EQ(job.kind, RecordedJob::Kind::Print);
            EXPECT_EQ(job.pages.size(), 1) << job.title.toStdString();
        }
        EXPECT_TRUE(window.ui.Botao5->isEnabled());
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

TEST_F(Request2705, AmicablePagesPrintTheFileAndTheSecondCarriesTheFirstPagesValues)
{
    host.writeLines(u"Parcaped.txt"_s, amicableRequest2705());
    // The amount prints without its field's leading blanks, and the instalments print in brackets:
    // "10" becomes "(10)".
    open(u"Amigável"_s).ui.Botao5->click();
    ASSERT_EQ(titles(), (QStringList{u"TForm9"_s, u"TForm9a"_s}));
    expectTexts(output.jobs[0].pages.at(0), {
                                                {u"QRnome", u"JOSÉ DA SILVA"_s},
                                                {u"QRend", u"RUA DAS FLORES 12"_s},
                                                {u"QRmuni", u"SÃO JOÃO"_s},
                                                {u"QRLitcp", u"CNPJ:"_s},
                                                {u"QRLabinscr", u"INSCRIÇÃO :"_s},
                                                {u"QRinsc", u"0012345678"_s},
                                                {u"QRcgc", u"123.456.789-01"_s},
                                                {u"QRCertidao", u"200512345678"_s},
                                                {u"QRProc", u"E-04/123.456/2015"_s},
                                                {u"QRVal", u"1.234,56"_s},
                                                {u"Qrparc", u"(10)"_s},
                                            });
    expectTexts(output.jobs[1].pages.at(0), {
                                                {u"QRProc", u"E-04/123.456/2015"_s},
                                                {u"QRData", u"Niterói, 10 de março de 2026"_s},
                                                {u"QRNomer", u"MARIA APARECIDA DOS SANTOS"_s},
                                                {u"QRCpfres", u"987.654.321-00"_s},
                                            });
}

TEST_F(Request2705, JudicialPagesPrintTheFileAndTheSecondCarriesTheFirstPagesValues)
{
    host.writeLines(u"Parcjped.txt"_s, judicialRequest2705());
    open(u"Judicial"_s, '2', 'W').ui.Botao5->click();
    ASSERT_EQ(titles(), (QStringList{u"TForm13"_s, u"TForm13a"_s}));
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview);
    EXPECT_EQ(output.jobs[1].kind, RecordedJob::Kind::Preview);
    expectTexts(output.jobs[0].pages.at(0), {
                                                {u"QRNOme1", u"JOSÉ DA SILVA"_s},
                                                {u"QRend1", u"RUA DAS FLORES 12"_s},
                                                {u"QRmuni1", u"SÃO JOÃO"_s},
                                                {u"Qrlitcp", u"CPF :"_s},
                                                {u"QRLabinscr", QString()},
                                                {u"QRinsc1", QString()},
                                                {u"QRcgc1", u"123.456.789-01"_s},
                                                {u"QRDiv", u"9.876,54"_s},
                                                {u"QRParc", u"24"_s},
                                                {u"QRCert", u"201099999999"_s},
                                                {u"QRProca", u"E-04/999.999/2016"_s},
                                                {u"QRFisc", u"0012345-67.2016.8.19.0002"_s},
                                            });
    // The three characters of the instalments print as they are, blank included.
    EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRParc"), u" 24"_s);
    // On the judicial second page, QRProc shows the court case number that QRFisc showed on the
    // first page, while QRProca keeps the process.
    expectTexts(output.jobs[1].pages.at(0), {
                                                {u"QRProca", u"E-04/999.999/2016"_s},
                                                {u"QRProc", u"0012345-67.2016.8.19.0002"_s},
                                                {u"QRData", u"Niterói, 2 de abril de 2026"_s},
                                                {u"QRNomer", u"JOSÉ DA SILVA"_s},
                                                {u"QRCpfres", u"123.456.789-01"_s},
                                            });
}

TEST_F(Request2705, ACompanyKeepsItsCaptionsAndAnIndividualShowsItsCpf)
{
    struct Case
    {
        QString planKind;
        QString personType;
        const char16_t *cnpjCaption;
        QString cnpjText;
        const char16_t *inscription;
        QString inscriptionText;
        QString inscriptionCaption;
    };
    // Only the exact "PF" marks an individual: it turns the caption into "CPF :" and empties both
    // the inscription and its caption. A lowercase "pf" is printed as a company's inscription.
    const Case cases[] = {
        {u"Amigável"_s, u"PF"_s, u"QRLitcp", u"CPF :"_s, u"QRinsc", QString(), QString()},
        {u"Amigável"_s, u"pf"_s, u"QRLitcp", u"CNPJ:"_s, u"QRinsc", u"pf"_s, u"INSCRIÇÃO :"_s},
        {u"Judicial"_s, u"PF"_s, u"Qrlitcp", u"CPF :"_s, u"QRinsc1", QString(), QString()},
        {u"Judicial"_s, u"0012345678"_s, u"Qrlitcp", u"CNPJ:"_s, u"QRinsc1", u"0012345678"_s, u"INSCRIÇÃO :"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.planKind.toStdString() + " " + c.personType.toStdString());
        output.jobs.clear();
        host.writeLines(u"Parcaped.txt"_s, amicableRequest2705(c.personType));
        host.writeLines(u"Parcjped.txt"_s, judicialRequest2705(c.personType));
        open(c.planKind).ui.Botao5->click();
        // Resolution 2 prints the pair for either plan kind, so there are two jobs; only the first
        // page's captions are checked.
        ASSERT_EQ(output.jobs.size(), 2);
        const dockit::report::Page &page = output.jobs[0].pages.at(0);
        EXPECT_EQ(textOf(page, c.cnpjCaption).trimmed(), c.cnpjText);
        EXPECT_EQ(textOf(page, c.inscription).trimmed(), c.inscriptionText);
        EXPECT_EQ(textOf(page, u"QRLabinscr").trimmed(), c.inscriptionCaption);
    }
}

// A file of one line: the request's captions print, its values of lines 2 and 3 are empty on
// both pages, and the instalments print no empty brackets.
TEST_F(Request2705, AShortFilePrintsBothPagesWithEmptyValues)
{
    host.writeLines(u"Parcaped.txt"_s, {requestLine1(u"00"_s)});
    open(u"Amigável"_s).ui.Botao5->click();
    ASSERT_EQ(output.jobs.size(), 2);
    const dockit::report::Page &first = output.jobs[0].pages.at(0);
    EXPECT_EQ(textOf(first, u"QRnome").trimmed(), u"JOSÉ DA SILVA"_s);
    EXPECT_EQ(textOf(first, u"QRVal"), QString());
    EXPECT_EQ(textOf(first, u"Qrparc"), QString());
    const dockit::report::Page &second = output.jobs[1].pages.at(0);
    EXPECT_EQ(textOf(second, u"QRProc").trimmed(), u"E-04/123.456/2015"_s);
    for (const char16_t *name : {u"QRData", u"QRNomer", u"QRCpfres"})
        EXPECT_EQ(textOf(second, name), QString()) << QStringView(name).toString().toStdString();
    EXPECT_EQ(textOf(second, u"QRLabel14"), u"CPF:"_s);
}

// A first page that cannot be read shows the error box and leaves no second page; the clerk
// can press again once the host has written the file.
TEST_F(Request2705, AMissingRequestFileLeavesNoSecondPageAndTheButtonUsable)
{
    // Neither request file is written, so the first page fails for both plan kinds and both modes,
    // and no job is recorded, not even the first.
    for (const char mode : {'P', 'W'}) {
        for (const QString &planKind : {u"Amigável"_s, u"Judicial"_s}) {
            SCOPED_TRACE(planKind.toStdString() + " mode " + mode);
            boxes.boxes.clear();
            output.jobs.clear();
            parcelam::TForm1 &window = open(planKind, '2', mode);
            window.ui.Botao5->click();
            EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
            EXPECT_TRUE(output.jobs.isEmpty());
            EXPECT_TRUE(window.ui.Botao5->isEnabled());
            EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        }
    }
}

// Stands for a clerk who prints the first page again from its preview after the host has
// rewritten the request file: every run of a job is recorded.
class ReprintingOutput : public dockit::report::Output
{
public:
    // Installed in the constructor; as a const local in the test, it stays installed until the
    // test ends.
    explicit ReprintingOutput(std::function<void()> betweenRuns) : m_betweenRuns(std::move(betweenRuns))
    {
        Output::install(this);
    }
    ~ReprintingOutput() override { Output::install(nullptr); }

    void print(dockit::report::Printable &job) override { record(job); }
    void preview(dockit::report::Printable &job, std::function<void()> whenClosed) override
    {
        record(job);
        // pages.size() == 1 only right after the first job's first run, so only the first page
        // runs twice, with the file rewritten in between. The second job runs once, which makes
        // three pages in all.
        if (pages.size() == 1) {
            m_betweenRuns();
            record(job);
        }
        if (whenClosed)
            whenClosed();
    }

    QList<dockit::report::Page> pages;

private:
    void record(dockit::report::Printable &job)
    {
        dockit::report::RecordingSink sink;
        job.run(sink);
        pages.append(sink.takePages());
    }

    std::function<void()> m_betweenRuns;
};

TEST_F(Request2705, TheSecondPageShowsTheFirstPagesLastRun)
{
    host.writeLines(u"Parcjped.txt"_s, judicialRequest2705());
    QList<QByteArray> rewritten = judicialRequest2705();
    rewritten[2] = columns({{1, u"ANA MARIA COSTA"_s}, {69, u"111.222.333-44"_s}});
    // Only the third line changes, to a different person responsible.
    const ReprintingOutput reprinting([&] { host.writeLines(u"Parcjped.txt"_s, rewritten); });
    open(u"Judicial"_s, '2', 'W').ui.Botao5->click();
    // Pages in order: the first run, the rerun after the rewrite, and the second page. The second
    // page shows the new name, so it takes its values from the first page's latest run.
    ASSERT_EQ(reprinting.pages.size(), 3);
    EXPECT_EQ(textOf(reprinting.pages[2], u"QRNomer").trimmed(), u"ANA MARIA COSTA"_s);
    EXPECT_EQ(textOf(reprinting.pages[2], u"QRCpfres").trimmed(), u"111.222.333-44"_s);
}

} // namespace
