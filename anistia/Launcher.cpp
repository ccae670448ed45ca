#include "anistia/Launcher.h"

#include "anistia/AgreementJoinedInstalmentRequest.h"
#include "anistia/AmnestyStatement.h"
#include "anistia/CashRequest.h"
#include "anistia/CompensationRequests.h"
#include "anistia/CourtOrderStatement.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/JoinedCashRequest.h"
#include "anistia/JoinedInstalmentRequest.h"
#include "anistia/Petitions.h"
#include "anistia/Requests2010.h"
#include "anistia/Terms.h"
#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "dockit/platform/Captions.h"
#include "dockit/records/Cp1252.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace anistia {

using dockit::ControlColumn;
using dockit::ControlRecord;
using dockit::platform::Application;
using dockit::setCaption;
namespace layout = dockit::anistiaLayout;
namespace records = dockit::records;

namespace {

// Starts meant for another program: the message, then the end of the program.
constexpr dockit::Refusal kRefusals[] = {
    {dockit::selector::paidAtOnce, u" OPÇÃO SOLICITADA FOI VELP A VISTA"},
    {dockit::selector::commonPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO COMUM"},
    {dockit::selector::specialPlan, u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"},
    {dockit::selector::stateServicesFee, u" OPÇÃO SOLICITADA FOI VELP TAXA SERVIÇOS"},
    {dockit::selector::depositRelease, u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPOSITO JUDICIAL"},
};

struct CertificateType
{
    QStringView code; // case-sensitive
    QStringView label;
};

constexpr CertificateType kCertificateTypes[] = {
    {u"1", u"Cert. à Vista "},
    {u"2", u"Cert. Parcelada"},
    {u"3", u"Cert. Reunidas a Vista"},
    {u"4", u"Cert. Reunidas Parceladas"},
    {u"5", u"Cert. à Vista  Precatório"},
    {u"6", u"Cert. Parcelada 1 Precatório"},
    {u"7", u"Cert. Reunidas à Vista  Precatório"},
    {u"8", u"Cert. Reunidas Parceladas 1 Precatório"},
    {u"9", u"Cert. à Vista Diversos Precatórios"},
    {u"A", u"Cert. Parcelada Diversos Precatórios"},
    {u"B", u"Cert. Reunidas à Vista  Diversos Precatórios"},
    {u"C", u"Cert. Reunidas Parceladas Diversos Precatórios"},
    {u"D", u"Cert. Reunidas à Vista com Saldo Credor Icms"},
    {u"E", u"Cert. Reunidas Parcelada com Saldo Credor Icms"},
    {u"F", u"Cert. à Vista com Saldo Credor Icms"},
    {u"G", u"Cert. Parcelada com Saldo Credor Icms"},
};

const CertificateType *certificateTypeOf(const records::Text &code)
{
    for (const CertificateType &type : kCertificateTypes) {
        if (records::equals(code, type.code))
            return &type;
    }
    return nullptr;
}

// Columns 27 and 28 are gates too, but each has more to do and is applied on its own.
constexpr int kFeeWaiverGate = 27;
constexpr int kRequestGate = 28;
constexpr int kDivergingGate = 30;

struct Gate
{
    int column;
    QPushButton *Ui::TForm1::*button;
};

constexpr Gate kOtherGates[] = {
    {29, &Ui::TForm1::Button5}, {30, &Ui::TForm1::Button6}, {31, &Ui::TForm1::Button7},
    {33, &Ui::TForm1::Button9}, {34, &Ui::TForm1::Button10}, {52, &Ui::TForm1::Button8},
};

// A request page and the second page created with it, both new at every press.
struct RequestPair
{
    dockit::report::Report *request;
    dockit::report::Report *secondPage;
};

template <typename Page, typename Second>
RequestPair requestPair(const RunContext &context)
{
    auto *secondPage = new Second;
    auto *request = new Page(context, *secondPage);
    return {&request->QuickRep1, &secondPage->QuickRep1};
}

// The request pair of each certificate type and law code, and how many copies of the pair
// print; no other combination prints anything. Codes compare whole and case-sensitive.
struct RequestCase
{
    QStringView certificateType;
    QStringView lawCode;
    RequestPair (*create)(const RunContext &);
    int copies;
};

constexpr RequestCase kRequests[] = {
    {u"2", u"12", requestPair<TFReq22, TFReq52>, 2},
    {u"2", u"14", requestPair<TFReq22, TFReq52>, 2},
    {u"2", u"15", requestPair<TFReq22, TFReq52>, 2},
    {u"4", u"15", requestPair<TFReq22, TFReq52>, 2},
    {u"1", u"12", requestPair<TFReq11, TFReq51>, 2},
    {u"1", u"13", requestPair<TFReq13, TFReq53A>, 2},
    {u"1", u"14", requestPair<TFReq11, TFReq51>, 2},
    {u"1", u"15", requestPair<TFReq11, TFReq51>, 2},
    {u"2", u"13", requestPair<TFReq23, TFReq53>, 2},
    {u"3", u"12", requestPair<TFReq33, TFReq53A>, 2},
    {u"3", u"13", requestPair<TFReq33, TFReq53A>, 2},
    {u"3", u"14", requestPair<TFReq33, TFReq53A>, 2},
    {u"3", u"15", requestPair<TFReq33, TFReq53A>, 2},
    {u"4", u"12", requestPair<TFReq41, TFReq52>, 2},
    {u"4", u"13", requestPair<TFReq43, TFReq53>, 2},
    {u"4", u"14", requestPair<TFReq41, TFReq52>, 2},
    {u"1", u"11", requestPair<TFReq1, TFReq5>, 2},
    {u"2", u"11", requestPair<TFReq2, TFReq5>, 2},
    {u"3", u"11", requestPair<TFReq3, TFReq5>, 2},
    {u"4", u"11", requestPair<TFReq4, TFReq5>, 2},
    // The compensation with court-order credits under law 5.647/2010 prints one copy.
    {u"5", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"6", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"7", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"8", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"9", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"A", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"B", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"C", u"11", requestPair<TFreq6, TFReq7>, 1},
    {u"5", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"6", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"7", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"8", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"9", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"A", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"B", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"C", u"12", requestPair<TFreq6a, TFReq7a>, 2},
    {u"D", u"13", requestPair<TFreq6b, TFReq7b>, 2},
    {u"E", u"13", requestPair<TFreq6b, TFReq7b>, 2},
    {u"F", u"13", requestPair<TFreq6b, TFReq7b>, 2},
    {u"G", u"13", requestPair<TFreq6b, TFReq7b>, 2},
};

// The certificate types of joined certificates, whose statement lists them one by one.
constexpr QStringView kJoinedCertificateTypes[] = {u"3", u"4", u"7", u"8", u"B", u"C"};

bool joinsCertificates(const records::Text &certificateType)
{
    for (QStringView type : kJoinedCertificateTypes) {
        if (records::equals(certificateType, type))
            return true;
    }
    return false;
}

// The job appended as many times as it prints.
void appendCopies(std::vector<dockit::report::Printable *> &jobs, dockit::report::Printable &job, int copies)
{
    jobs.insert(jobs.end(), std::size_t(copies), &job);
}

const RequestCase *requestFor(const RunContext &context)
{
    for (const RequestCase &request : kRequests) {
        if (records::equals(context.certificateType, request.certificateType)
            && records::equals(context.lawCode, request.lawCode))
            return &request;
    }
    return nullptr;
}

} // namespace

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
    connectClick(ui.Button4, [this] { Button4Click(); });
    connectClick(ui.Button5, [this] { Button5Click(); });
    connectClick(ui.Button6, [this] { Button6Click(); });
    connectClick(ui.Button7, [this] { Button7Click(); });
    connectClick(ui.Button8, [this] { Button8Click(); });
    connectClick(ui.Button9, [this] { Button9Click(); });
    connectClick(ui.Button10, [this] { Button10Click(); });
    Application::guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    m_context.outputMode = "P";
    setCaption(ui.Opcao, m_context.outputMode);
    showVersionDate(ui.a);
    m_context.certificateType = " ";
    setCaption(ui.Tipocertidao, QString());

    // A missing control file ends start-up here, in the error box: the window opens with its
    // design captions, output mode P and every button enabled.
    const records::LineList lines = records::readLines(dockit::kControlFile);
    for (const records::Text &line : lines)
        applyControlLine(ControlRecord(line));

    const ControlRecord last(lines.constLast());
    setCaption(ui.LEI, last.at(layout::lawNumber));
    m_context.shortLawNumber = last.at(layout::shortLawNumber);
    setCaption(ui.Cert, last.at(layout::certificateNumber));
}

void TForm1::applyControlLine(const ControlRecord &control)
{
    dockit::refuseOtherProgram(control, kRefusals);

    m_context.lawCode = control.at(layout::lawCode);
    if (control.is(layout::lawCode, u"13"))
        setCaption(ui.TITULO, u"ANISTIA"_s);

    if (control.gateClosed(kFeeWaiverGate))
        ui.Button1->setEnabled(false);
    setCaption(ui.Mensagem, control.is(ControlColumn{kFeeWaiverGate}, u"G") ? u"GRATUIDADE DE HONORÁRIOS"_s : QString());

    if (control.gateClosed(kRequestGate))
        ui.Button4->setEnabled(false);
    checkCertificateType(control);

    for (const Gate &gate : kOtherGates) {
        if (control.gateClosed(gate.column))
            (ui.*gate.button)->setEnabled(false);
    }

    m_context.outputMode = control.outputMode(layout::outputMode, m_context.outputMode);
    if (records::equals(m_context.outputMode, dockit::kPreview))
        setCaption(ui.Opcao, m_context.outputMode);

    showCertificateType(control);
}

// A request line ("1" in the request gate) needs a known certificate type, on this line or an
// earlier one; otherwise the host's parameters disagree and the program ends unseen.
void TForm1::checkCertificateType(const ControlRecord &control)
{
    if (!control.is(ControlColumn{kRequestGate}, u"1"))
        return;
    if (certificateTypeOf(control.at(layout::certificateType)))
        m_certificateTypeChecked = true;
    if (m_certificateTypeChecked)
        return;
    const QString message = u"DIVERGENCIA NOS PARAMETROS REQ = "_s
        + records::fromCp1252(control.at(ControlColumn{kDivergingGate})) + u"  OPCAO ANISTIA = "_s
        + records::fromCp1252(control.at(layout::certificateType)) + u"  COMUNICAR AO ANALISTA"_s;
    Application::showMessage(message);
    Application::requestEnd();
}

void TForm1::showCertificateType(const ControlRecord &control)
{
    m_context.certificateType = control.at(layout::certificateType);
    if (records::equals(m_context.certificateType, u" "))
        return;
    if (const CertificateType *type = certificateTypeOf(m_context.certificateType))
        setCaption(ui.Tipocertidao, type->label.toString());
}

void TForm1::Button1Click()
{
    standardSequence(ui.Button1, m_context.outputMode,
                     []() -> dockit::report::Report & { return (new dockit::TFVelp)->QuickRep1; });
}

// In print each copy is the request page followed by its second page, each page a job; in
// preview the request page, then, once it is closed, its second page. A request page fills
// its second page as it runs, so it always comes first.
void TForm1::Button4Click()
{
    produceInTurn(ui.Button4, m_context.outputMode, [this]() -> Jobs {
        const RequestCase *request = requestFor(m_context);
        if (!request)
            return {};
        const RequestPair pair = request->create(m_context);
        const int copies = records::equals(m_context.outputMode, dockit::kPrint) ? request->copies : 1;
        Jobs jobs;
        for (int copy = 0; copy < copies; ++copy)
            jobs.insert(jobs.end(), {pair.request, pair.secondPage});
        return jobs;
    });
}

void TForm1::Button5Click()
{
    standardSequence(ui.Button5, m_context.outputMode, []() -> dockit::report::Report & { return (new TForm6)->QuickRep1; });
}

void TForm1::Button6Click()
{
    standardSequence(ui.Button6, m_context.outputMode, []() -> dockit::report::Report & { return (new TForm7)->QuickRep1; });
}

// Under law code 15 the host's statement, then, for joined certificates, the statement of
// the certificates, whose sheets follow the host's. Two copies of each in print, one preview
// of each in turn. A statement whose file could not be read is not produced; the other one is.
void TForm1::Button7Click()
{
    produceInTurn(ui.Button7, m_context.outputMode, [this]() -> Jobs {
        const int copies = records::equals(m_context.outputMode, dockit::kPrint) ? 2 : 1;
        Jobs jobs;
        const TFDemparc *hostStatement = nullptr;
        if (records::equals(m_context.lawCode, u"15")) {
            auto *statement = new TFDemparc;
            if (statement->isRead()) {
                hostStatement = statement;
                appendCopies(jobs, statement->QuickRep1, copies);
            }
        }
        if (joinsCertificates(m_context.certificateType)) {
            auto *statement = new TFDemani(hostStatement);
            if (statement->isRead())
                appendCopies(jobs, statement->QuickRep1, copies);
        }
        return jobs;
    });
}

// Law code 11 or 12 names the statement; it is previewed in mode W and printed twice in any
// other mode.
void TForm1::Button8Click()
{
    const bool preview = records::equals(m_context.outputMode, dockit::kPreview);
    produceInTurn(ui.Button8, preview ? "W" : "P", [this, preview]() -> Jobs {
        CourtOrderStatement *statement = nullptr;
        if (records::equals(m_context.lawCode, u"11"))
            statement = new TFDEMPREC;
        else if (records::equals(m_context.lawCode, u"12"))
            statement = new TFDEMPREC1;
        Jobs jobs;
        if (statement && statement->isRead())
            appendCopies(jobs, statement->QuickRep1, preview ? 1 : 2);
        return jobs;
    });
}

// The terms neither show the busy cursor nor disable their buttons.
void TForm1::Button9Click()
{
    const bool preview = records::equals(m_context.outputMode, dockit::kPreview);
    printUnlessPreview(m_context.outputMode, [preview]() -> Jobs {
        auto *term = new TFRecon;
        Jobs jobs;
        appendCopies(jobs, term->QuickRep1, preview ? 1 : 2);
        return jobs;
    });
}

void TForm1::Button10Click()
{
    printUnlessPreview(m_context.outputMode, []() -> Jobs { return {&(new TFCiencia)->QuickRep1}; });
}

} // namespace anistia
