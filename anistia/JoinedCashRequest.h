#pragma once

#include "anistia/AgreementCashRequest.h"

namespace anistia {

// The request to pay joined certificates' debts at once (law codes "12" to "15"). Its wording
// is the ICMS agreement's of 2013, but under law code "14", where it cites law 7.116/2015.
class TFReq33 : public RequestPage
{
public:
    TFReq33(const RunContext &context, TFReq53A &secondPage);

private:
    void applyWording(const dockit::records::Text &firstLine) override;
};

} // namespace anistia
