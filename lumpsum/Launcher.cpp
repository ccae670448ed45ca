/*
 * Builds lumpsum's launcher. On creation it shows output mode P. If the control file exists, its
 * first line sets the law message, output mode and program selector, and the other programs'
 * selectors are passed with their messages to refuseOtherProgram. The first three payment lines
 * then fill the header. Its one button runs the standard print sequence on the payment document in
 * the chosen mode.
 */
#include "lumpsum/Launcher.h"

#include "dockit/ControlRecord.h"
#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "dockit/platform/Captions.h"

using namespace Qt::StringLiterals;

namespace lumpsum {

using dockit::ControlRecord;
using dockit::platform::Application;
using dockit::setCaption;
namespace selector = dockit::selector;
namespace layout = dockit::lumpsumLayout;

namespace {

// The header of the window comes from the first payment record of the payment file.
constexpr QStringView kHeaderFile = u"C:\\VESTRAN\\VELP.txt";

} // namespace

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
    Application::guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    showVersionDate(ui.a);
    m_outputMode = "P";
    setCaption(ui.Opc, m_outputMode);
    // Without a control file the window opens with its design captions and output mode P.
    if (dockit::records::fileExists(dockit::kControlFile)) {
        readControlRecord();
        // This order is required: readHeader tests m_programSelector, which readControlRecord
        // sets.
        readHeader();
    }
}

void TForm1::readControlRecord()
{
    const ControlRecord control(dockit::records::readFirstLine(dockit::kControlFile));

    // A blank law number clears the message instead of showing the bare prefix.
    if (control.isBlank(layout::lawNumber))
        setCaption(ui.Mensagem, QString());
    else
        setCaption(ui.Mensagem, dockit::records::Text(" ANISTIA LEI   ") + control.at(layout::lawNumber));

    // The current mode, P unless already changed, is the fallback when the record gives none.
    m_outputMode = control.outputMode(layout::outputMode, m_outputMode);
    m_programSelector = control.programSelector();

    constexpr dockit::Refusal refusals[] = {
        {selector::commonPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO_COMUM"},
        {selector::amnesty, u" OPÇÃO SOLICITADA FOI ANISTIA"},
        {selector::specialPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO_ESPECIAL"},
    };
    dockit::refuseOtherProgram(control, refusals);
    // Only these two selectors retitle Label1; any other keeps the design caption.
    if (control.is(dockit::kProgramSelector, selector::stateServicesFee))
        setCaption(ui.Label1, u"IMPRESSÃO DO VELP TAXA DE SERVIÇOS ESTADUAIS"_s);
    else if (control.is(dockit::kProgramSelector, selector::depositRelease))
        setCaption(ui.Label1, u"IMPRESSÃO DO VELP LEVANTAMENTO  DEPÓSITO JUDICIAL"_s);

    // Opc is set again because the control record may have changed the mode.
    setCaption(ui.Opc, m_outputMode);
}

// Payment line 1 gives the header text, line 2 the name (and for the state services fee the
// CNPJ/CPF), line 3 the certificate number; later lines are not looked at.
void TForm1::readHeader()
{
    const dockit::records::LineList lines = dockit::records::readLines(kHeaderFile);
    const auto selectorIs = [this](QStringView value) { return dockit::records::equals(m_programSelector, value); };
    // Each line is read only if present, so a short payment file leaves the later captions as
    // designed.
    if (lines.size() >= 1)
        setCaption(ui.TipoCert, dockit::records::field(lines[0], 47, 46));
    if (lines.size() >= 2) {
        setCaption(ui.TNome, dockit::records::field(lines[1], 1, 67));
        if (selectorIs(selector::stateServicesFee)) {
            setCaption(ui.Tcert, dockit::records::field(lines[1], 68, 18));
            setCaption(ui.Label5, u"CNPJ/CPF"_s);
        }
    }
    if (lines.size() >= 3 && (selectorIs(selector::paidAtOnce) || selectorIs(selector::depositRelease)))
        setCaption(ui.Tcert, dockit::records::field(lines[2], 12, 14));
}

void TForm1::Button1Click()
{
    // The payment document form is created only when the sequence asks for its report.
    standardSequence(ui.Button1, m_outputMode,
                     []() -> dockit::report::Report & { return (new dockit::TFVelp)->QuickRep1; });
}

} // namespace lumpsum
