/*
 * Tests anistia's launcher window against control files written to a fake host folder. The fixture
 * puts two payment records in Velp.txt and records message boxes and print or preview jobs; each
 * case writes PARAM01.txt, builds a fresh anistia::TForm1 and checks the boxes, the end request,
 * the labels and which of the eight buttons are enabled. controlLine builds one fixed-column line
 * with every gate open, and single columns are overridden per case. Further tests cover a missing
 * control file, unreadable or hostile control files and the window's designed captions and size.
 */
#include "support/Fixtures.h"
#include "support/PaymentRecord.h"

#include "anistia/Launcher.h"

#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <map>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::platform::Application;
using namespace Qt::StringLiterals;

namespace {

// A control line for anistia with every gate open: law number 1-10, certificate 11-24, law
// code 25-26, gates 27-34 and 52, certificate type 35, output mode 53, program selector 100.
// `columns` then sets single columns (1-based).
QByteArray controlLine(std::map<int, char> columns = {})
{
    // The pieces are 10 + 14 + 2 + 74 = 100 characters, so every column a case sets, up to the
    // program selector at 100, already exists and can be assigned by index.
    QByteArray line = QByteArray("6.136/2011") + "  200512345678" + "12" + QByteArray(74, ' ');
    // Column 28, the request gate, is opened here, so the certificate-type check runs by default;
    // type '2' passes it.
    for (int gate : {27, 28, 29, 30, 31, 33, 34, 52})
        line[gate - 1] = '1';
    line[35 - 1] = '2';
    line[53 - 1] = 'P';
    line[100 - 1] = '3';
    // Overrides are applied after the defaults, so a case can close a gate, blank a column or
    // change the type.
    for (const auto &[column, value] : columns)
        line[column - 1] = value;
    return line;
}

// The order here is the order of enabledButtons and allButtonsBut, so their lists compare equal
// only because both walk this array.
const char *const kButtons[] = {"Button1", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Button10"};

QStringList enabledButtons(const anistia::TForm1 &launcher)
{
    QStringList enabled;
    for (const char *name : kButtons) {
        if (launcher.findChild<QPushButton *>(QLatin1StringView(name))->isEnabled())
            enabled << QLatin1StringView(name);
    }
    return enabled;
}

// A name that matches no button, such as "", returns all eight.
QStringList allButtonsBut(const char *closed)
{
    QStringList names;
    for (const char *name : kButtons) {
        if (qstrcmp(name, closed) != 0)
            names << QLatin1StringView(name);
    }
    return names;
}

struct Anistia : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;

    // Two records make a VELP job two pages long, one payment document each, which
    // OutputModeIsTakenAsItStands checks.
    Anistia() { host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord(), samplePaymentRecord("SECOND DEBTOR")})); }
    // Only rewrites PARAM01.txt; tests that call it without reset() keep the boxes and jobs of
    // earlier launchers.
    void control(const QList<QByteArray> &lines) { host.writeLines(u"PARAM01.txt"_s, lines); }
    void reset()
    {
        Application::reset();
        boxes.boxes.clear();
        output.jobs.clear();
    }
};

TEST_F(Anistia, RefusesAStartMeantForAnotherProgramAndGoesOnStartingUp)
{
    struct Case
    {
        char selector;
        QString refusal; // empty: anistia's own start
    };
    const Case cases[] = {
        {'1', u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s},
        {'2', u" OPÇÃO SOLICITADA FOI PARCELAMENTO COMUM"_s},
        {'4', u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"_s},
        {'5', u" OPÇÃO SOLICITADA FOI VELP TAXA SERVIÇOS"_s},
        {'6', u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPOSITO JUDICIAL"_s},
        {'3', {}},
        {' ', {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("selector ") + c.selector);
        reset();
        control({controlLine({{100, c.selector}})});
        anistia::TForm1 launcher;
        // Selectors 1, 2, 4, 5 and 6 each give one refusal box naming the option; '3' and a blank
        // selector give none.
        EXPECT_EQ(boxes.texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        EXPECT_EQ(Application::endRequested(), !c.refusal.isEmpty());
        // A refusal still lets start-up read the whole line, so the certificate is shown in every
        // case.
        EXPECT_EQ(launcher.ui.Cert->text(), u"  200512345678"_s) << "start-up goes on to its end";
    }
    reset();
    // Both lines are refused, so both boxes appear, in file order.
    control({controlLine({{100, '1'}}), controlLine({{100, '2'}})});
    anistia::TForm1 twice;
    EXPECT_EQ(boxes.texts(), (QStringList{u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s, u" OPÇÃO SOLICITADA FOI PARCELAMENTO COMUM"_s}))
        << "every line is read; each refusal is said";
    EXPECT_TRUE(Application::endRequested());
}

TEST_F(Anistia, ARequestForAnUnknownCertificateTypeEndsTheProgram)
{
    struct Case
    {
        QList<QByteArray> lines;
        QString message; // empty: the program goes on
        QStringList enabled;
    };
    // The message quotes column 30 after "REQ =" and column 35 after "OPCAO ANISTIA =".
    const QString divergence = u"DIVERGENCIA NOS PARAMETROS REQ = 7  OPCAO ANISTIA = H  COMUNICAR AO ANALISTA"_s;
    // With the request gate at '0' the check is skipped and Button4 is disabled; with a blank gate
    // the check is also skipped but every button stays enabled.
    const Case cases[] = {
        {{controlLine({{28, '1'}, {30, '7'}, {35, 'H'}})}, divergence, allButtonsBut("")},
        {{controlLine({{28, '1'}, {35, 'a'}})}, u"DIVERGENCIA NOS PARAMETROS REQ = 1  OPCAO ANISTIA = a  COMUNICAR AO ANALISTA"_s, allButtonsBut("")},
        {{controlLine({{28, '0'}, {30, '7'}, {35, 'H'}})}, {}, allButtonsBut("Button4")},
        {{controlLine({{28, ' '}, {30, '7'}, {35, 'H'}})}, {}, allButtonsBut("")},
        // Once a request line had a known type, the check stays passed.
        {{controlLine({{28, '1'}, {35, 'G'}}), controlLine({{28, '1'}, {30, '7'}, {35, 'H'}})}, {}, allButtonsBut("")},
        {{controlLine({{28, '1'}, {30, '7'}, {35, 'H'}}), controlLine({{28, '1'}, {35, 'G'}})}, divergence, allButtonsBut("")},
        // A line too short for column 30 and 35 quotes them empty.
        {{QByteArray("6.136/2011  200512345678121" "1")}, u"DIVERGENCIA NOS PARAMETROS REQ =   OPCAO ANISTIA =   COMUNICAR AO ANALISTA"_s, allButtonsBut("")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.constFirst().toStdString());
        reset();
        control(c.lines);
        anistia::TForm1 launcher;
        EXPECT_EQ(boxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The program is asked to end exactly when the divergence box was shown.
        EXPECT_EQ(Application::endRequested(), !c.message.isEmpty());
        EXPECT_EQ(enabledButtons(launcher), c.enabled);
    }
}

TEST_F(Anistia, AClosedGateDisablesExactlyItsButtonForTheRun)
{
    // Each gate column and the button it controls; Button8 belongs to column 52, and column 32 has
    // none.
    const std::pair<int, const char *> gates[] = {
        {27, "Button1"}, {28, "Button4"}, {29, "Button5"}, {30, "Button6"},
        {31, "Button7"}, {33, "Button9"}, {34, "Button10"}, {52, "Button8"},
    };
    for (const auto &[column, button] : gates) {
        SCOPED_TRACE(button);
        reset();
        // Column 34 is also the first column of the certificate-type field: a closed
        // acknowledgement gate still leaves column 35 its type.
        control({controlLine({{column, '0'}}), controlLine()});
        // The first line closes the gate and the second opens it again, so no box is expected and
        // the button stays off.
        anistia::TForm1 launcher;
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
        EXPECT_EQ(enabledButtons(launcher), allButtonsBut(button)) << "a later open gate opens nothing again";
    }
    reset();
    // 'X' in column 27 shows that a value other than '0' leaves Button1 enabled.
    control({controlLine({{32, '0'}, {27, 'X'}})});
    EXPECT_EQ(enabledButtons(anistia::TForm1()), allButtonsBut("")) << "column 32 is no gate";
}

TEST_F(Anistia, FeeWaiverShowsOnlyWhileTheLineSaysSo)
{
    // 'G' in column 27 both sets the fee-waiver message and keeps Button1 enabled.
    control({controlLine({{27, 'G'}})});
    anistia::TForm1 waived;
    EXPECT_EQ(waived.ui.Mensagem->text(), u"GRATUIDADE DE HONORÁRIOS"_s);
    EXPECT_TRUE(waived.ui.Button1->isEnabled());

    // The message follows the last line: an ordinary line after the waiver line leaves it empty.
    control({controlLine({{27, 'G'}}), controlLine()});
    EXPECT_EQ(anistia::TForm1().ui.Mensagem->text(), QString()) << "the next line empties it again";
}

TEST_F(Anistia, ShowsTheCertificateTypeOfEachCode)
{
    // Codes run 1 to 9, then A to G; each maps to one label.
    const std::pair<char, QString> types[] = {
        {'1', u"Cert. à Vista "_s},
        {'2', u"Cert. Parcelada"_s},
        {'3', u"Cert. Reunidas a Vista"_s},
        {'4', u"Cert. Reunidas Parceladas"_s},
        {'5', u"Cert. à Vista  Precatório"_s},
        {'6', u"Cert. Parcelada 1 Precatório"_s},
        {'7', u"Cert. Reunidas à Vista  Precatório"_s},
        {'8', u"Cert. Reunidas Parceladas 1 Precatório"_s},
        {'9', u"Cert. à Vista Diversos Precatórios"_s},
        {'A', u"Cert. Parcelada Diversos Precatórios"_s},
        {'B', u"Cert. Reunidas à Vista  Diversos Precatórios"_s},
        {'C', u"Cert. Reunidas Parceladas Diversos Precatórios"_s},
        {'D', u"Cert. Reunidas à Vista com Saldo Credor Icms"_s},
        {'E', u"Cert. Reunidas Parcelada com Saldo Credor Icms"_s},
        {'F', u"Cert. à Vista com Saldo Credor Icms"_s},
        {'G', u"Cert. Parcelada com Saldo Credor Icms"_s},
        // Lower case is no code; a blank type shows nothing. Neither is a request here.
        {'a', QString()},
        {' ', QString()},
    };
    for (const auto &[code, label] : types) {
        SCOPED_TRACE(std::string("type ") + code);
        // The request gate is closed so that unknown codes like 'a' and ' ' raise no divergence
        // and do not end the program.
        control({controlLine({{28, '0'}, {35, code}})});
        anistia::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Tipocertidao->text(), label);
        // The context keeps the raw code byte even when no label matches it.
        EXPECT_EQ(launcher.context().certificateType, QByteArray(1, code));
    }
    // The first line's 'B' passes the open request gate; the second line's gate is closed, so its
    // unknown 'x' is only stored.
    control({controlLine({{35, 'B'}}), controlLine({{28, '0'}, {35, 'x'}})});
    anistia::TForm1 kept;
    EXPECT_EQ(kept.ui.Tipocertidao->text(), u"Cert. Reunidas à Vista  Diversos Precatórios"_s)
        << "an unknown code leaves the label of the line before";
    EXPECT_EQ(kept.context().certificateType, "x");
}

TEST_F(Anistia, LawAndCertificateComeFromTheLastLine)
{
    // Law code 13 on the first line and 15 on the last show which fields follow the last line and
    // which follow any line.
    QByteArray first = controlLine({{25, '1'}, {26, '3'}});
    QByteArray last = controlLine({{25, '1'}, {26, '5'}});
    // Columns 1 to 24 hold the law number and the certificate, replaced together.
    last.replace(0, 24, "7.158/2015  201599999999");
    control({first, last});
    anistia::TForm1 launcher;
    EXPECT_EQ(launcher.ui.TITULO->text(), u"ANISTIA"_s) << "law code 13 on any line retitles the window";
    EXPECT_EQ(launcher.ui.LEI->text(), u"7.158/2015"_s);
    EXPECT_EQ(launcher.ui.Cert->text(), u"  201599999999"_s);
    EXPECT_EQ(launcher.context().lawCode, "15");
    // "7.158" is the part of "7.158/2015" before the slash.
    EXPECT_EQ(launcher.context().shortLawNumber, "7.158");

    control({controlLine()});
    anistia::TForm1 law12;
    EXPECT_EQ(law12.ui.TITULO->text(), u"ANISTIA  LEI  N. "_s);
    EXPECT_EQ(law12.ui.LEI->text(), u"6.136/2011"_s);

    // One empty line: every field is empty and every gate reads as open.
    control({""});
    anistia::TForm1 empty;
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(empty.ui.LEI->text(), QString()) << "an empty file is one empty line";
    EXPECT_EQ(empty.ui.Cert->text(), QString());
    EXPECT_EQ(empty.ui.Mensagem->text(), QString());
    EXPECT_EQ(empty.context().outputMode, "");
    EXPECT_EQ(enabledButtons(empty), allButtonsBut(""));
}

TEST_F(Anistia, OutputModeIsTakenAsItStands)
{
    struct Case
    {
        QList<QByteArray> lines;
        QString shown;
        QByteArray mode;
        std::optional<RecordedJob::Kind> job;
    };
    // Only P and W are shown; 'X' shows "P" but keeps "X" as the mode and prints nothing. With W
    // then P the label stays "W" while the mode and the job follow P. A 52-column line has no
    // column 53, so the mode is "" and nothing prints.
    const Case cases[] = {
        {{controlLine({{53, 'P'}})}, u"P"_s, "P", RecordedJob::Kind::Print},
        {{controlLine({{53, 'W'}})}, u"W"_s, "W", RecordedJob::Kind::Preview},
        {{controlLine({{53, 'X'}})}, u"P"_s, "X", std::nullopt},
        {{controlLine({{53, 'W'}}), controlLine({{53, 'P'}})}, u"W"_s, "P", RecordedJob::Kind::Print},
        {{controlLine().left(52)}, u"P"_s, "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        reset();
        control(c.lines);
        anistia::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Opcao->text(), c.shown);
        EXPECT_EQ(launcher.context().outputMode, c.mode);
        // Clicking VELP prints or previews by the mode, or records no job.
        launcher.ui.Button1->click();
        ASSERT_EQ(output.jobs.size(), c.job ? 1 : 0);
        if (c.job) {
            EXPECT_EQ(output.jobs[0].kind, *c.job);
            // Page 2 carries the second record of Velp.txt.
            EXPECT_EQ(output.jobs[0].pages.size(), 2) << "one payment document per record";
            EXPECT_EQ(textOf(output.jobs[0].pages[1], u"QRNome1").trimmed(), u"SECOND DEBTOR"_s);
        }
        EXPECT_TRUE(launcher.ui.Button1->isEnabled());
    }
}

TEST_F(Anistia, MissingControlFileOpensWithModePAndEveryButton)
{
    // No control() call, so PARAM01.txt does not exist.
    anistia::TForm1 launcher;
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_FALSE(Application::endRequested());
    EXPECT_EQ(launcher.ui.Opcao->text(), u"P"_s);
    EXPECT_EQ(launcher.ui.Tipocertidao->text(), QString());
    EXPECT_EQ(launcher.ui.Mensagem->text(), u"MENSAGEM"_s);
    EXPECT_EQ(launcher.ui.TITULO->text(), u"ANISTIA  LEI  N. "_s);
    EXPECT_EQ(enabledButtons(launcher), allButtonsBut(""));
    launcher.ui.Button1->click();
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Print);
}

// Whatever the control file holds, start-up ends; what is not a readable file is a clear
// error box and the window opens as without a control file.
TEST_F(Anistia, StartsUpOnWhateverTheControlFileHolds)
{
    QByteArray soup;
    // A fixed seed makes the 50000 random bytes the same on every run.
    QRandomGenerator random(1252);
    for (int i = 0; i < 50000; ++i)
        soup.append(char(random.bounded(256)));
    struct Case
    {
        const char *name;
        std::function<void(const QString &path)> make;
        QString reason; // empty: no box is checked, the bytes may read as any message
    };
    // Only the folder and the pipe have a fixed reason; the byte soup and the 100000 lines need
    // only let start-up return.
    const Case cases[] = {
        {"ByteSoup", [&](const QString &) { host.write(u"PARAM01.txt"_s, soup); }, {}},
        {"ManyShortLines", [&](const QString &) { host.write(u"PARAM01.txt"_s, QByteArray("1\r\n").repeated(100000)); }, {}},
        {"Folder", [](const QString &path) { QDir().mkpath(path); }, u"é uma pasta, não um arquivo."_s},
        {"Pipe", [](const QString &path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); },
         u"não é um arquivo comum (é uma fila ou um dispositivo)."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const QString path = host.vestran() + u"/PARAM01.txt"_s;
        // The folder left by the previous case must go too, or mkfifo and host.write would fail on
        // the same path.
        QFile::remove(path);
        QDir(path).removeRecursively();
        c.make(path);
        anistia::TForm1 launcher;
        // The two unreadable kinds must leave the window as with no control file: mode P and every
        // button.
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(boxes.texts(), QStringList{u"Não foi possível ler o arquivo %1: %2"_s.arg(path, c.reason)});
            EXPECT_EQ(launcher.ui.Opcao->text(), u"P"_s);
            EXPECT_EQ(enabledButtons(launcher), allButtonsBut(""));
        }
    }
}

TEST_F(Anistia, IsTheDesignedWindow)
{
    control({controlLine()});
    anistia::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"ANISTIA"_s);
    // The 773 by 513 size is checked next to the maximised flag, so both are set.
    EXPECT_EQ(launcher.size(), QSize(773, 513));
    EXPECT_TRUE(launcher.property("maximised").toBool());
    EXPECT_FALSE(launcher.property("systemMenu").toBool());
    const std::pair<QPushButton *, QString> captions[] = {
        {launcher.ui.Button1, u"   VELP                                           "_s},
        {launcher.ui.Button4, u"Requerimento                            "_s},
        {launcher.ui.Button7, u"Demonstrativo da Anista              "_s},
        {launcher.ui.Button9, u"Termo de Responsabilibade           "_s},
        {launcher.ui.Button8, u"   Demonstrativo do Precatório           "_s},
        {launcher.ui.Button5, u"Petição de Suspensão                "_s},
        {launcher.ui.Button6, u"Petição de Prosseguimento         "_s},
        {launcher.ui.Button10, u"Termo de Ciência                       "_s},
        {launcher.ui.BitBtn1, u"SAÍDA"_s},
    };
    for (const auto &[button, caption] : captions)
        EXPECT_EQ(button->text(), caption) << button->objectName().toStdString();
    EXPECT_EQ(launcher.ui.Label1->text(), u"Certidão :"_s);
    EXPECT_EQ(launcher.ui.Label2->text(), u"Versão data:"_s);
    EXPECT_EQ(launcher.ui.Label3->text(), u"Opçao:"_s);
    // "dd/mm/yyyy hh:mm:ss" is 10 + 1 + 8 = 19 characters.
    EXPECT_EQ(launcher.ui.a->text().size(), 19) << "day/month/year hour:minute:second";
}

} // namespace
