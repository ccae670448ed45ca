#include "anistia/AgreementInstalmentRequest.h"

namespace anistia {

namespace records = dockit::records;

namespace {

// Line 1 of the request file: "J" when the debt is in a lawsuit.
constexpr int kJudicialFlag = 17;

} // namespace

TFReq53::TFReq53() : SecondPage(QStringLiteral(":/anistia/AgreementInstalmentRequestSecondPage.xml"), {}, u"QRProc")
{
}

// The page always shows a company's captions and the inscription's columns as written.
TFReq23::TFReq23(const RunContext &context, TFReq53 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/AgreementInstalmentRequest.xml"), context, secondPage,
                  {.individual = RequestReading::Individual::AsCompany, .instalmentsLabel = u"QRParc"}, {u"QRAMIG"})
{
}

void TFReq23::applyWording(const records::Text &firstLine)
{
    if (records::equals(records::field(firstLine, kJudicialFlag, 1), u"J"))
        useWording(QuickRep1, u"QRAMIG", u"Ajuizado");
}

} // namespace anistia
