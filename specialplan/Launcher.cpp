/*
 * The launcher window for one process's special instalment plan. On creation it reads the control
 * file: every line goes to refuseOtherProgram with the messages of the other options, and only the
 * first line sets the law letter, the process, the button gates and the output mode. Each button
 * creates the report forms of one document and hands them, with the current output mode, to
 * standardSequence or produceInTurn. The request button chooses its page pair by law letter; for
 * S, T and U it stores the pages it creates, and the composites' add-reports hooks join those
 * pages when a composite starts.
 */
#include "specialplan/Launcher.h"

#include "dockit/ControlRecord.h"
#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "dockit/report/Printable.h"
#include "specialplan/AppearanceLetter.h"
#include "specialplan/BalanceStatement.h"
#include "specialplan/GuaranteeProposal.h"
#include "specialplan/Petitions.h"
#include "specialplan/Request123.h"
#include "specialplan/Request2705.h"
#include "specialplan/Request4246.h"
#include "specialplan/Request6490.h"
#include "specialplan/ResponsibilityTerm.h"
#include "specialplan/Statement.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace specialplan {

using dockit::ControlRecord;
using dockit::platform::Application;
using dockit::setCaption;
namespace selector = dockit::selector;
namespace layout = dockit::specialplanLayout;

namespace {

// Column 57: "0" closes the payment document, "G" announces the fee waiver.
constexpr dockit::ControlColumn kPaymentColumn{57};

// The law letters whose law text the window shows.
constexpr QStringView kKnownLaws[] = {u"R", u"S", u"E", u"T", u"U"};


// A composite job goes on its own paper: Letter, portrait, whatever its reports' own pages.
dockit::report::PageSetup compositePaper()
{
    // Letter is 215.9 by 279.4 mm, that is 8.5 by 11 inches; the other settings keep the defaults
    // of PageSetup.
    dockit::report::PageSetup letter;
    letter.paperName = u"Letter"_s;
    letter.paperSizeMm = QSizeF(215.9, 279.4);
    return letter;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : dockit::LauncherWindow(parent),
      QRCompositeReport1(u"PEDIDO DE PARCELAMENTO - LEI 4246"_s, compositePaper()),
      QRCompositeReport2(u"PEDIDO DE PARCELAMENTO - LEI COMPLEMENTAR 123"_s, compositePaper())
{
    // The hooks read the page pointers that requestJobs sets, and requestJobs hands out a
    // composite as a job only after setting them.
    QRCompositeReport1.onAddReports = [this] { QRCompositeReport1AddReports(); };
    QRCompositeReport2.onAddReports = [this] { QRCompositeReport2AddReports(); };
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
    connectClick(ui.Button3, [this] { Button3Click(); });
    connectClick(ui.Button4, [this] { Button4Click(); });
    connectClick(ui.Button5, [this] { Button5Click(); });
    connectClick(ui.Button6, [this] { Button6Click(); });
    connectClick(ui.Button7, [this] { Button7Click(); });
    connectClick(ui.Button9, [this] { Button9Click(); });
    connectClick(ui.Button10, [this] { Button10Click(); });
    connectClick(ui.Button11, [this] { Button11Click(); });
    // FormCreate writes captions into the ui widgets, so it runs only after setupUi.
    Application::guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    // Mode P is shown first; a control file that names a mode replaces it in takeFirstLine.
    m_outputMode = "P";
    setCaption(ui.Opct, m_outputMode);
    setCaption(ui.Mensagem, u" "_s);
    showVersionDate(ui.a);
    // Without a control file the window keeps its design captions, every button and mode P.
    if (!dockit::records::fileExists(dockit::kControlFile))
        return;
    // The program selector counts on every line; everything else comes from the first line.
    for (const dockit::records::Text &line : dockit::records::readLines(dockit::kControlFile))
        readControlLine(line);
}

void TForm1::readControlLine(const dockit::records::Text &line)
{
    // The count runs over the whole file, so only the line counted 1 reaches takeFirstLine.
    ++m_lineCount;
    const ControlRecord control(line);
    constexpr dockit::Refusal refusals[] = {
        {selector::paidAtOnce, u" OPÇÃO SOLICITADA FOI VELP A VISTA"},
        {selector::commonPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO COMUM"},
        {selector::amnesty, u" OPÇÃO SOLICITADA FOI ANISTIA"},
        {selector::stateServicesFee, u" OPÇÃO SOLICITADA FOI VELP TAXAS DE SERVIÇOS"},
        {selector::depositRelease, u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"},
    };
    dockit::refuseOtherProgram(control, refusals);
    if (m_lineCount == 1)
        takeFirstLine(line);
}

void TForm1::takeFirstLine(const dockit::records::Text &line)
{
    const ControlRecord control(line);
    // The letter is kept even when it is not one of kKnownLaws; only the law text caption depends
    // on the list. An unknown letter later makes requestJobs return no jobs.
    m_lawLetter = control.at(layout::lawLetter);
    for (const QStringView law : kKnownLaws) {
        if (control.is(layout::lawLetter, law))
            setCaption(ui.Lei, control.at(layout::lawText));
    }
    setCaption(ui.Processo, control.at(layout::processNumber));

    // When column 57's gate is closed, the "G" check is skipped, so the waiver message stays
    // blank.
    if (control.gateClosed(kPaymentColumn.start))
        ui.Button1->setEnabled(false);
    else if (control.is(kPaymentColumn, u"G"))
        setCaption(ui.Mensagem, u"GRATUIDADE DE HONORÁRIOS"_s);

    QAbstractButton *const gated[] = {ui.Button3, ui.Button4, ui.Button5, ui.Button6,
                                      ui.Button7, ui.Button9, ui.Button10, ui.Button11};
    // One gate column per button, in array order: Button3 reads 58, Button7 reads 62, Button9
    // reads 63 and Button11 reads 65.
    int column = 58;
    for (QAbstractButton *button : gated) {
        if (control.gateClosed(column++))
            button->setEnabled(false);
    }

    // The mode already held is passed as the fallback, and the caption is set again to show the
    // result.
    m_outputMode = control.outputMode(layout::outputMode, m_outputMode);
    setCaption(ui.Opct, m_outputMode);
}

void TForm1::Button1Click()
{
    standardSequence(ui.Button1, m_outputMode,
                     []() -> dockit::report::Report & { return (new dockit::TFVelp)->QuickRep1; });
}

// The request of the law letter's regime, its first page before its second. The second page
// is created first: its first page fills it when the first page's report starts.
void TForm1::Button3Click()
{
    produceInTurn(ui.Button3, m_outputMode, [this] { return requestJobs(); });
}

TForm1::Jobs TForm1::requestJobs()
{
    // Law letter R gives two jobs: TForm3's page, then TForm9's page.
    if (dockit::records::equals(m_lawLetter, u"R")) {
        auto *second = new TForm9;
        auto *first = new TForm3(*second);
        return {&first->QuickRep1, &second->QuickRep1};
    }
    // Each page a job of its own, the pair twice.
    if (dockit::records::equals(m_lawLetter, u"E")) {
        auto *second = new TFParcEsp2;
        auto *first = new TFParcEsp1(*second);
        // The same two forms appear twice in the list, so each page's report runs twice.
        return {&first->QuickRep1, &second->QuickRep1, &first->QuickRep1, &second->QuickRep1};
    }
    // The composite started twice: two jobs, each the first page then the second.
    if (dockit::records::equals(m_lawLetter, u"S")) {
        // Each press replaces the stored pages, and the composite's hook then joins the newest
        // pair.
        m_ped24246 = new TFPed24246;
        m_ped14246 = new TFPed14246(*m_ped24246);
        return {&QRCompositeReport1, &QRCompositeReport1};
    }
    if (dockit::records::equals(m_lawLetter, u"T") || dockit::records::equals(m_lawLetter, u"U")) {
        m_ped2123 = new TFPed2123;
        // The first page receives the letter to choose between the wording of T and the wording of
        // U.
        m_ped1123 = new TFPed1123(*m_ped2123, m_lawLetter);
        return {&QRCompositeReport2, &QRCompositeReport2};
    }
    // No branch matched, so the request has no pages to print.
    return {};
}

void TForm1::Button5Click()
{
    standardSequence(ui.Button5, m_outputMode, []() -> dockit::report::Report & { return (new TForm12)->QuickRep1; });
}

void TForm1::Button9Click()
{
    standardSequence(ui.Button9, m_outputMode, []() -> dockit::report::Report & { return (new TFTerm2075e)->QuickRep1; });
}

void TForm1::Button10Click()
{
    standardSequence(ui.Button10, m_outputMode, []() -> dockit::report::Report & { return (new TFGarantia)->QuickRep1; });
}

// The summary, then the statement whose sheets go on from the summary's: two jobs.
void TForm1::Button4Click()
{
    produceInTurn(ui.Button4, m_outputMode, [] {
        auto *summary = new TFResumo;
        // The statement is given the summary so that its sheets go on from the summary's sheets.
        auto *statement = new TFDemparc(*summary);
        return Jobs{&summary->QuickRep1, &statement->QuickRep1};
    });
}

void TForm1::Button6Click()
{
    standardSequence(ui.Button6, m_outputMode, []() -> dockit::report::Report & { return (new TForm6)->QuickRep1; });
}

void TForm1::Button7Click()
{
    standardSequence(ui.Button7, m_outputMode, []() -> dockit::report::Report & { return (new TForm7)->QuickRep1; });
}

void TForm1::Button11Click()
{
    standardSequence(ui.Button11, m_outputMode, []() -> dockit::report::Report & { return (new TFsaldo)->QuickRep1; });
}

void TForm1::QRCompositeReport1AddReports()
{
    // The first page is added before the second; it fills the second when its report starts.
    QRCompositeReport1.addReport(m_ped14246->QuickRep1);
    QRCompositeReport1.addReport(m_ped24246->QuickRep1);
}

void TForm1::QRCompositeReport2AddReports()
{
    QRCompositeReport2.addReport(m_ped1123->QuickRep1);
    QRCompositeReport2.addReport(m_ped2123->QuickRep1);
}

} // namespace specialplan
