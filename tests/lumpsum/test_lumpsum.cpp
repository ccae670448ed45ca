/*
 * Tests the lumpsum launcher window, TForm1. Each case writes the host's control file PARAM01.txt
 * and payment file Velp.txt into a HostFolder, builds a new launcher, and checks its labels, the
 * boxes BoxRecorder collects and the jobs RecordingOutput collects. Each construction reads both
 * files afresh, so every case writes its files before it builds the window. Column 100 of the
 * control line picks the title and identifier or a refusal, column 51 decides whether a Button1
 * click prints, previews or does nothing, and columns 1-10 fill the law message. Later tests swap
 * in an output that fails or the real preview window, and check header fields read at full width.
 */
#include "support/Fixtures.h"
#include "support/PaymentRecord.h"

#include "dockit/base/Error.h"
#include "dockit/report/PreviewWindow.h"
#include "lumpsum/Launcher.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace dockit::testing;
using dockit::platform::Application;
using namespace Qt::StringLiterals;

namespace {

// A control line for lumpsum: law number 1-10, output mode 51, program selector 100.
QByteArray controlLine(const QByteArray &law, char mode, char selector)
{
    // Pads the law number to ten bytes and adds ninety blanks, so the line has at least 100 bytes
    // and indexes 50 and 99 (columns 51 and 100) exist. A law longer than ten bytes is kept whole;
    // the line grows past 100 bytes but those indexes do not move.
    QByteArray line = law.leftJustified(10, ' ') + QByteArray(90, ' ');
    line[50] = mode;
    line[99] = selector;
    return line;
}

// gtest builds a new fixture for each TEST_F, but the case loops inside one test share it, which
// is why they clear output.jobs and boxes.boxes themselves between cases.
struct Launcher : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;

    void writeCase(const QByteArray &control)
    {
        // Writes one control line and two payment records. The first record's name is what TNome
        // is expected to show, and the two records account for the two pages a print job is
        // expected to have.
        host.writeLines(u"PARAM01.txt"_s, {control});
        PaymentRecord record = samplePaymentRecord("MARIA APARECIDA DOS SANTOS");
        host.writeLines(u"Velp.txt"_s, linesOf({record, samplePaymentRecord("SECOND DEBTOR")}));
    }
};

TEST_F(Launcher, SelectorChoosesTitleAndIdentifierOrRefuses)
{
    struct Case
    {
        char selector;
        QString title;
        QString label5;
        QString tcert;
        QString refusal; // empty: the program goes on
    };
    // Selectors 1 and 6 fill Tcert from the record's certificate and 5 from its tax number, under
    // the caption CNPJ/CPF. A blank selector and the refused 2, 3 and 4 leave Tcert at its design
    // caption "Certidão" and keep the "A VISTA" title.
    const Case cases[] = {
        {'1', u"IMPRESSÃO DO VELP A VISTA"_s, u"Certidão"_s, u"  200512345678"_s, {}},
        {'5', u"IMPRESSÃO DO VELP TAXA DE SERVIÇOS ESTADUAIS"_s, u"CNPJ/CPF"_s, u"12.345.678/0001-90"_s, {}},
        {'6', u"IMPRESSÃO DO VELP LEVANTAMENTO  DEPÓSITO JUDICIAL"_s, u"Certidão"_s, u"  200512345678"_s, {}},
        {' ', u"IMPRESSÃO DO VELP A VISTA"_s, u"Certidão"_s, u"Certidão"_s, {}},
        {'2', u"IMPRESSÃO DO VELP A VISTA"_s, u"Certidão"_s, u"Certidão"_s, u" OPÇÃO SOLICITADA FOI PARCELAMENTO_COMUM"_s},
        {'3', u"IMPRESSÃO DO VELP A VISTA"_s, u"Certidão"_s, u"Certidão"_s, u" OPÇÃO SOLICITADA FOI ANISTIA"_s},
        {'4', u"IMPRESSÃO DO VELP A VISTA"_s, u"Certidão"_s, u"Certidão"_s, u" OPÇÃO SOLICITADA FOI PARCELAMENTO_ESPECIAL"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("selector ") + c.selector);
        // The end request lives in Application, not in the window, so it is reset before each
        // case. Without the reset, one refusal would leave endRequested true for every case after
        // it.
        Application::reset();
        boxes.boxes.clear();
        writeCase(controlLine("6.136/2011", 'P', c.selector));
        lumpsum::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Label1->text(), c.title);
        EXPECT_EQ(launcher.ui.Label5->text(), c.label5);
        EXPECT_EQ(launcher.ui.Tcert->text(), c.tcert);
        EXPECT_EQ(Application::endRequested(), !c.refusal.isEmpty());
        EXPECT_EQ(boxes.texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        // The rest of start-up runs after a refusal too: the header still shows the first record.
        EXPECT_EQ(launcher.ui.TNome->text().trimmed(), u"MARIA APARECIDA DOS SANTOS"_s);
        EXPECT_EQ(launcher.ui.TipoCert->text().trimmed(), u"DIVIDA ATIVA - PAGAMENTO A VISTA"_s);
    }
}

// Mensagem is a fixed prefix followed by columns 1-10. A blank law field clears the message. An
// empty line, which has no such field at all, keeps the prefix with nothing after it.
TEST_F(Launcher, LawNumberMessage)
{
    writeCase(controlLine("6.136/2011", 'P', '1'));
    EXPECT_EQ(lumpsum::TForm1().ui.Mensagem->text(), u" ANISTIA LEI   6.136/2011"_s);
    writeCase(controlLine("", 'P', '1'));
    EXPECT_EQ(lumpsum::TForm1().ui.Mensagem->text(), QString());
    // A single empty line is a control file that exists but holds no columns, unlike the missing
    // file tested further down, and it leaves Opc empty instead of the default P.
    host.writeLines(u"PARAM01.txt"_s, {""});
    lumpsum::TForm1 empty;
    EXPECT_EQ(empty.ui.Mensagem->text(), u" ANISTIA LEI   "_s) << "an empty field is not blank";
    EXPECT_EQ(empty.ui.Opc->text(), QString());
}

TEST_F(Launcher, OutputModeDecidesPrintPreviewOrNothing)
{
    struct Case
    {
        QByteArray control;
        QString shown;
        std::optional<RecordedJob::Kind> job;
    };
    // Only an uppercase P prints and only an uppercase W previews. A lowercase w, any other
    // letter, or a 40-byte line that never reaches column 51 makes the click produce no job, yet
    // Opc still shows whatever column 51 held.
    const Case cases[] = {
        {controlLine("", 'P', '1'), u"P"_s, RecordedJob::Kind::Print},
        {controlLine("", 'W', '1'), u"W"_s, RecordedJob::Kind::Preview},
        {controlLine("", 'w', '1'), u"w"_s, std::nullopt},
        {controlLine("", 'X', '1'), u"X"_s, std::nullopt},
        {QByteArray(40, ' '), QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        output.jobs.clear();
        writeCase(c.control);
        lumpsum::TForm1 launcher;
        EXPECT_EQ(launcher.ui.Opc->text(), c.shown);
        launcher.ui.Button1->click();
        ASSERT_EQ(output.jobs.size(), c.job ? 1 : 0);
        if (c.job) {
            EXPECT_EQ(output.jobs[0].kind, *c.job);
            // Two pages, one for each payment record that writeCase writes.
            EXPECT_EQ(output.jobs[0].pages.size(), 2);
        }
        // The button and cursor are checked after every mode, including those that produce no job,
        // so each path through the click ends in the same state.
        EXPECT_TRUE(launcher.ui.Button1->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor) << "the default cursor is back";
    }
}

// The second line has a different mode and a refusing selector. The launcher keeps W and does not
// refuse, which shows it reads no further than the first line.
TEST_F(Launcher, OnlyTheFirstControlLineCounts)
{
    host.writeLines(u"PARAM01.txt"_s, {controlLine("", 'W', '1'), controlLine("", 'P', '3')});
    host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
    lumpsum::TForm1 launcher;
    EXPECT_FALSE(Application::endRequested());
    EXPECT_EQ(launcher.outputMode(), "W");
}

// The missing control file raises no box, and the click still prints under the default P, although
// no line ever set column 51.
TEST_F(Launcher, MissingControlFileOpensWithModePAndDesignCaptions)
{
    host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
    lumpsum::TForm1 launcher;
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no I/O error 103 box";
    EXPECT_EQ(launcher.ui.Opc->text(), u"P"_s);
    EXPECT_EQ(launcher.ui.Mensagem->text(), u"ANISTIA 2015"_s);
    EXPECT_EQ(launcher.ui.TNome->text(), u"Nome    "_s);
    launcher.ui.Button1->click();
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Print);
}

// The selector is applied before the payment file turns out to be missing. So the title changes
// while Tcert and TNome keep their design captions, and the click still makes one print job, with
// no pages.
TEST_F(Launcher, MissingPaymentFileKeepsTheDesignHeader)
{
    host.writeLines(u"PARAM01.txt"_s, {controlLine("6.136/2011", 'P', '5')});
    lumpsum::TForm1 launcher;
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_EQ(launcher.ui.Label1->text(), u"IMPRESSÃO DO VELP TAXA DE SERVIÇOS ESTADUAIS"_s);
    EXPECT_EQ(launcher.ui.Opc->text(), u"P"_s);
    EXPECT_EQ(launcher.ui.TNome->text(), u"Nome    "_s);
    EXPECT_EQ(launcher.ui.Tcert->text(), u"Certidão"_s);
    launcher.ui.Button1->click();
    EXPECT_TRUE(output.jobs.at(0).pages.isEmpty());
}

TEST_F(Launcher, IsTheDesignedWindow)
{
    writeCase(controlLine("", 'P', '1'));
    lumpsum::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"VELP "_s);
    EXPECT_EQ(launcher.ui.Button1->text(), QString(23, u' ') + u"VELP"_s + QString(24, u' '));
    EXPECT_TRUE(launcher.property("maximised").toBool());
    EXPECT_FALSE(launcher.property("systemMenu").toBool());
    // The 19 characters are two digits each for day, month, hour, minute and second, four for the
    // year, and five separators: 2*5 + 4 + 5 = 19.
    EXPECT_EQ(launcher.ui.a->text().size(), 19) << "day/month/year hour:minute:second";
    EXPECT_EQ(launcher.versionStamp().size(), 8);
}

} // namespace

namespace {

// A printer that fails every job, as CUPS does with no default destination.
struct FailingOutput : dockit::report::Output
{
    // Installing in the constructor and clearing in the destructor ties the failing printer to a
    // scope, so leaving the test's inner block takes it away again.
    FailingOutput() { Output::install(this); }
    ~FailingOutput() override { Output::install(nullptr); }
    // Print and preview throw the same error, so modes P and W both run into one failure.
    void print(dockit::report::Printable &) override { throw dockit::Error(u"There is no default printer"_s); }
    void preview(dockit::report::Printable &, std::function<void()>) override { throw dockit::Error(u"There is no default printer"_s); }
};

// Issue 11: after the error box the sequence ends as it would have, so the clerk can press
// the button again once the printer is back.
TEST_F(Launcher, AFailedPrintLeavesTheButtonUsableAgain)
{
    for (const char mode : {'P', 'W'}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        boxes.boxes.clear();
        writeCase(controlLine("", mode, '1'));
        lumpsum::TForm1 launcher;
        {
            FailingOutput failing;
            launcher.ui.Button1->click();
        }
        // The box shows the thrown text with a full stop added at its end.
        EXPECT_EQ(boxes.texts(), QStringList{u"There is no default printer."_s});
        EXPECT_TRUE(launcher.ui.Button1->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);

        // The failing output's destructor installed nullptr, so the recording output is installed
        // again before the second press.
        dockit::report::Output::install(&output);
        output.jobs.clear();
        launcher.ui.Button1->click();
        ASSERT_EQ(output.jobs.size(), 1) << "the second press prints";
        EXPECT_EQ(output.jobs[0].pages.size(), 2);
    }
}

} // namespace

namespace {

// Issue 12: a preview's sequence goes on when that preview closes, not when the previews
// opened after it close; the busy cursor shows only while the document is produced.
TEST_F(Launcher, APreviewsButtonComesBackWhenItsOwnPreviewCloses)
{
    writeCase(controlLine("", 'W', '1'));
    lumpsum::TForm1 launcher;
    launcher.show();
    // With no output installed and unattended mode off, the test expects the click to open a real
    // PreviewWindow instead of a recorded job. The scope guard puts the recording output back when
    // the test ends, even after a failed ASSERT.
    dockit::report::Output::install(nullptr);
    Application::setUnattended(false);
    const auto restore = qScopeGuard([this] { dockit::report::Output::install(&output); });

    launcher.ui.Button1->click();
    QPointer<dockit::report::PreviewWindow> preview;
    // The preview is found among the visible top-level widgets. QPointer turns null if that window
    // is deleted, so the checks after close never touch a deleted window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *open = qobject_cast<dockit::report::PreviewWindow *>(widget); open && open->isVisible())
            preview = open;
    }
    ASSERT_FALSE(preview.isNull()) << "the click returns with the preview open";
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_FALSE(launcher.ui.Button1->isEnabled()) << "disabled while its preview is open";
    EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor) << "no busy cursor over an open preview";

    // Closing this preview, with no other click in between, is what has to bring the button back.
    preview->close();
    EXPECT_TRUE(launcher.ui.Button1->isEnabled());
}

} // namespace

namespace {

// Issue 10: the header's fields at the host's full width, each bordered by other text, are
// shown exactly: a field read a column early or late shows a neighbour's character.
TEST_F(Launcher, HeaderFieldsFillTheirWidthExactly)
{
    // Each field is filled to its full width and followed by a marker character (Z, Y, '>').
    // Reading one column too many shows the marker, and one too few drops the field's last
    // character.
    const QByteArray name = QByteArray("NOME COMPLETO DO CONTRIBUINTE").leftJustified(66, '.') + 'Z';
    const QByteArray heading = QByteArray("DIVIDA ATIVA").leftJustified(45, '.') + 'Y';
    const QByteArray taxNumber = "12.345.678/0001-90";
    const QByteArray certificate = "20051234567899";
    PaymentRecord record = samplePaymentRecord();
    // The '<' and '>' around the heading and the certificate, and the '>' after the tax number,
    // border those fields on both sides, so a shift in either direction shows up in the label.
    record.put(1, 46, "<" + heading + ">")
        .put(2, 1, name + taxNumber + ">")
        .put(3, 11, "<" + certificate + ">");
    host.writeLines(u"Velp.txt"_s, linesOf({record}));

    struct Case
    {
        char selector;
        // A plain function pointer is enough because the lambdas below capture nothing and convert
        // to it.
        QLabel *(*label)(lumpsum::TForm1 &);
        QByteArray expected;
    };
    const auto tnome = [](lumpsum::TForm1 &l) { return l.ui.TNome; };
    const auto tipo = [](lumpsum::TForm1 &l) { return l.ui.TipoCert; };
    const auto tcert = [](lumpsum::TForm1 &l) { return l.ui.Tcert; };
    // Selector 1 shows the certificate in Tcert and selector 5 the tax number, as in the selector
    // test, so both of Tcert's sources are checked at full width.
    const Case cases[] = {
        {'1', tnome, name},
        {'1', tipo, heading},
        {'1', tcert, certificate},
        {'5', tcert, taxNumber},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        host.writeLines(u"PARAM01.txt"_s, {controlLine("", 'P', c.selector)});
        lumpsum::TForm1 launcher;
        // fromLatin1 is enough here because every expected byte is ASCII.
        EXPECT_EQ(c.label(launcher)->text(), QString::fromLatin1(c.expected));
    }
}

} // namespace
