#pragma once

#include "anistia/AgreementInstalmentRequest.h"

namespace anistia {

// The request to pay joined certificates' debts in instalments under the ICMS agreement
// 128/2013 (law code "13").
class TFReq43 : public RequestPage
{
public:
    TFReq43(const RunContext &context, TFReq53 &secondPage);
};

} // namespace anistia
