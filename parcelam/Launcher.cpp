/*
 * Runs the parcelam launcher. It checks the build stamp and the control file, then applies every
 * control line in order to the window and to a run context. Later lines overwrite the title,
 * resolution, certificate, output mode and stored line, while a closed gate stays closed. Each of
 * the eleven click handlers builds a new form when clicked. The request button picks its document
 * from the run context and may queue a second page that is built only after the first page has
 * run.
 */
#include "parcelam/Launcher.h"

#include "dockit/ControlRecord.h"
#include "dockit/JobAtItsTurn.h"
#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "parcelam/AmicableRequest1744.h"
#include "parcelam/AmicableRequest2705.h"
#include "parcelam/AppearanceLetter.h"
#include "parcelam/BalanceStatement.h"
#include "parcelam/GuaranteeOffer.h"
#include "parcelam/JudicialRequest1744.h"
#include "parcelam/JudicialRequest2705.h"
#include "parcelam/Petitions.h"
#include "parcelam/ResponsibilityTerm.h"
#include "parcelam/Statement.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace parcelam {

using dockit::ControlColumn;
using dockit::ControlRecord;
using dockit::platform::Application;
using dockit::setCaption;
namespace records = dockit::records;
namespace selector = dockit::selector;
namespace layout = dockit::parcelamLayout;

namespace {

// The oldest build the host still accepts.
constexpr QByteArrayView kOldestAcceptedBuild = "20151125";

// The continuation-wording flag shares its column with the responsibility-term gate.
constexpr ControlColumn kContinuationFlag{31};

// parcelam's own wording for a case meant for another program.
constexpr dockit::Refusal kRefusals[] = {
    {selector::paidAtOnce, u" OPÇÃO SOLICITADA FOI VELP A VISTA"},
    {selector::amnesty, u" OPÇÃO SOLICITADA FOI ANISTIA"},
    {selector::specialPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"},
    {selector::stateServicesFee, u" OPÇÃO SOLICITADA FOI VELP TAXA DE SERVIÇOS"},
    {selector::depositRelease, u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"},
};

// A resolution the control record may name: the code checked against its resolution column and the
// caption shown for it.
struct Resolution
{
    QStringView code;
    QString caption;
};

// A code outside this table leaves the resolution caption as an earlier line set it.
const Resolution kResolutions[] = {
    {u"1", u"RESOLUÇÃO ORVALENHA 1744/2003"_s},
    {u"2", u"RESOLUÇÃO ORVALENHA 2705/2009"_s},
};

} // namespace

// The stamps are compared byte by byte, so digit stamps of equal length order as numbers, and a
// stamp that is a proper prefix of the oldest accepted one counts as outdated.
bool isOutdated(const QByteArray &versionStamp)
{
    return QByteArrayView(versionStamp) < kOldestAcceptedBuild;
}

// The plan kind and the resolution code both come from the last control line applied. Only a code
// equal to "1" gives a one-page request: "Amigável" with code "2" gives AmicablePair.
Request chooseRequest(const RunContext &context)
{
    const bool amicable = ControlRecord(context.lastControlLine).is(layout::planKind, u"Amigável");
    const bool onePage = records::equals(context.resolutionCode, u"1");
    if (amicable)
        return onePage ? Request::Amicable1744 : Request::AmicablePair;
    return onePage ? Request::Judicial1744 : Request::JudicialPair;
}

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Botao1, [this] { Botao1Click(); });
    connectClick(ui.Botao5, [this] { Botao5Click(); });
    connectClick(ui.Botao6, [this] { Botao6Click(); });
    connectClick(ui.Botao7, [this] { Botao7Click(); });
    connectClick(ui.Botao8, [this] { Botao8Click(); });
    connectClick(ui.Botao9, [this] { Botao9Click(); });
    connectClick(ui.Botao10, [this] { Botao10Click(); });
    connectClick(ui.Botao11, [this] { Botao11Click(); });
    connectClick(ui.Botao12, [this] { Botao12Click(); });
    connectClick(ui.Botao13, [this] { Botao13Click(); });
    connectClick(ui.Botao14, [this] { Botao14Click(); });
    // FormCreate runs last, after setupUi has made every control it writes to or disables.
    Application::guarded([this] { FormCreate(); });
}

// An outdated build asks the application to end and the reading goes on. A missing or unreadable
// control file ends the run before any line is applied.
void TForm1::FormCreate()
{
    showVersionDate(ui.a);
    if (isOutdated(versionStamp())) {
        Application::showMessage(u"ATUALIZAR  A   VERSÃO   DO   PROGRAMA   PARCELAM"_s);
        Application::requestEnd();
    }
    if (!records::fileExists(dockit::kControlFile)) {
        Application::showMissingFile(u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT"_s);
        Application::requestEnd();
        return;
    }

    setCaption(ui.Mensagem, u" "_s);
    // The output mode starts at "P" and each control line may replace it.
    m_outputMode = "P";
    setCaption(ui.opcaot, m_outputMode);

    records::LineList lines;
    try {
        lines = records::readLines(dockit::kControlFile);
    } catch (const std::exception &failure) {
        // A control file that cannot be read says nothing about which case or which buttons
        // the host meant: the program ends as it does without one.
        Application::handleException(failure);
        Application::requestEnd();
        return;
    }
    // Lines are applied in file order, so for captions and the context the last line wins.
    for (const records::Text &line : lines)
        applyControlLine(line);
    // Column 31 also gates Botao8, but the flag is read only from the last line.
    m_context.continuationFlag = ControlRecord(m_context.lastControlLine).at(kContinuationFlag);
}

void TForm1::applyControlLine(const records::Text &line)
{
    const ControlRecord control(line);
    dockit::refuseOtherProgram(control, kRefusals);

    setCaption(ui.TITULO, control.is(layout::planKind, u"Amigável") ? u"Parcelamento Amigável"_s
                                                                     : u"Parcelamento Judicial"_s);

    // The raw code is kept even when it matches no table entry.
    m_context.resolutionCode = control.at(layout::resolutionCode);
    for (const Resolution &resolution : kResolutions) {
        if (control.is(layout::resolutionCode, resolution.code))
            setCaption(ui.Resolucao, resolution.caption);
    }

    setCaption(ui.Cert, control.at(layout::certificateNumber));

    // A "0" closes its button for the run; nothing opens it again.
    const struct
    {
        int column;
        QAbstractButton *button;
    } gates[] = {
        {24, ui.Botao5},  {25, ui.Botao1},  {26, ui.Botao10}, {27, ui.Botao7},
        {28, ui.Botao11}, {29, ui.Botao12}, {30, ui.Botao6},  {31, ui.Botao8},
        {32, ui.Botao13}, {33, ui.Botao9},  {34, ui.Botao14},
    };
    // This loop only closes gates: a later line with any other character leaves a disabled button
    // disabled.
    for (const auto &gate : gates) {
        if (control.gateClosed(gate.column))
            gate.button->setEnabled(false);
    }

    // The current mode is the fallback handed to outputMode, and the caption then shows the
    // result.
    m_outputMode = control.outputMode(layout::outputMode, m_outputMode);
    setCaption(ui.opcaot, m_outputMode);

    // The line is stored last so that chooseRequest and the continuation flag see the final line
    // applied.
    m_context.lastControlLine = line;
}

void TForm1::Botao1Click()
{
    standardSequence(ui.Botao1, m_outputMode, []() -> dockit::report::Report & {
        return (new dockit::TFVelp(dockit::TFVelp::Surcharge::Unaccented))->QuickRep1;
    });
}

// The request the case asks for. A request of two pages prints (or previews) its first page,
// then creates its second page from that first page's last run and prints it: a first page
// that fails leaves no second page.
void TForm1::Botao5Click()
{
    produceInTurn(ui.Botao5, m_outputMode, [this] { return requestJobs(); });
}

// Returns the jobs in print order. For a pair, only the first page exists at this point;
// JobAtItsTurn builds the second page from that same first page when its turn comes, so it reads
// what the first page's run just filled. The empty list is returned only for a value outside the
// four requests.
TForm1::Jobs TForm1::requestJobs() const
{
    using dockit::report::Printable;
    switch (chooseRequest(m_context)) {
    case Request::Amicable1744:
        return {&(new TForm3)->QuickRep1};
    case Request::Judicial1744:
        return {&(new TForm5)->QuickRep1};
    case Request::AmicablePair: {
        auto *first = new TForm9;
        return {&first->QuickRep1,
                new dockit::JobAtItsTurn([first]() -> Printable & { return (new TForm9a(*first))->QuickRep1; })};
    }
    case Request::JudicialPair: {
        auto *first = new TForm13;
        return {&first->QuickRep1,
                new dockit::JobAtItsTurn([first]() -> Printable & { return (new TForm13a(*first))->QuickRep1; })};
    }
    }
    return {};
}

void TForm1::Botao6Click()
{
    standardSequence(ui.Botao6, m_outputMode, []() -> dockit::report::Report & { return (new TFDemparc)->QuickRep1; });
}

void TForm1::Botao7Click()
{
    standardSequence(ui.Botao7, m_outputMode, []() -> dockit::report::Report & { return (new TForm8)->QuickRep1; });
}

void TForm1::Botao8Click()
{
    standardSequence(ui.Botao8, m_outputMode, []() -> dockit::report::Report & { return (new TFTerm123)->QuickRep1; });
}

void TForm1::Botao9Click()
{
    standardSequence(ui.Botao9, m_outputMode, []() -> dockit::report::Report & { return (new TFGarantia1)->QuickRep1; });
}

void TForm1::Botao10Click()
{
    standardSequence(ui.Botao10, m_outputMode, []() -> dockit::report::Report & { return (new TForm12)->QuickRep1; });
}

void TForm1::Botao11Click()
{
    standardSequence(ui.Botao11, m_outputMode, []() -> dockit::report::Report & { return (new TForm6)->QuickRep1; });
}

void TForm1::Botao12Click()
{
    standardSequence(ui.Botao12, m_outputMode, [this]() -> dockit::report::Report & {
        // The flag is read at click time from the context that FormCreate filled.
        return (new TForm7(m_context.continuationFlag))->QuickRep1;
    });
}

void TForm1::Botao13Click()
{
    standardSequence(ui.Botao13, m_outputMode, []() -> dockit::report::Report & { return (new TForm4)->QuickRep1; });
}

void TForm1::Botao14Click()
{
    standardSequence(ui.Botao14, m_outputMode, []() -> dockit::report::Report & { return (new TFPeticao)->QuickRep1; });
}

} // namespace parcelam
