#include "anistia/Requests2010.h"

namespace anistia {

TFReq5::TFReq5() : SecondPage(QStringLiteral(":/anistia/Request2010SecondPage.xml"), {})
{
}

TFReq1::TFReq1(const RunContext &context, TFReq5 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/PaidAtOnceRequest2010.xml"), context, secondPage, {}, {})
{
}

TFReq2::TFReq2(const RunContext &context, TFReq5 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/InstalmentRequest2010.xml"), context, secondPage,
                  {.instalmentsLabel = u"QRParc"}, {})
{
}

TFReq3::TFReq3(const RunContext &context, TFReq5 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/JoinedPaidAtOnceRequest2010.xml"), context, secondPage,
                  {.printsCertificate = false}, {u"QRLabel3"})
{
}

// The page serves law code "11" only, so its title cites the law of 2010 with the number the
// control file gives, right after "Nº".
void TFReq3::applyWordingBeforeReading()
{
    useWordingWith(QuickRep1, u"QRLabel3", u"Lei11", m_context.shortLawNumber);
}

TFReq4::TFReq4(const RunContext &context, TFReq5 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/JoinedInstalmentRequest2010.xml"), context, secondPage,
                  {.printsCertificate = false, .instalmentsLabel = u"QRpARC"}, {})
{
}

} // namespace anistia
