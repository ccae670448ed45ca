/*
 * Sets up the ICMS agreement's instalment request for joined certificates, sharing TFReq23's
 * second page.
 */
#include "anistia/AgreementJoinedInstalmentRequest.h"

namespace anistia {

// Unlike TFReq23, this page prints no certificate and uses its own instalments label.
TFReq43::TFReq43(const RunContext &context, TFReq53 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/AgreementJoinedInstalmentRequest.xml"), context, secondPage,
                  {.printsCertificate = false, .instalmentsLabel = u"Qrparc", .instalmentsWidth = 20}, {})
{
}

} // namespace anistia
