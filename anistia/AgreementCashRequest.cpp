/*
 * Sets up the request to pay one certificate's debt at once under the ICMS agreement, and the
 * second page it shares with the joined cash request.
 */
#include "anistia/AgreementCashRequest.h"

namespace anistia {

// These three labels are the ones TFReq33 rewords under law code "14".
TFReq53A::TFReq53A()
    : SecondPage(QStringLiteral(":/anistia/AgreementCashRequestSecondPage.xml"), {u"QRLabel10", u"QRLabel21", u"QRLabel14"})
{
}

TFReq13::TFReq13(const RunContext &context, TFReq53A &secondPage)
    : RequestPage(QStringLiteral(":/anistia/AgreementCashRequest.xml"), context, secondPage,
                  {.cicEmptiesTaxNumber = true}, {})
{
}

} // namespace anistia
