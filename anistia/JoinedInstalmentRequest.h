#pragma once

#include "anistia/InstalmentRequest.h"

namespace anistia {

// The request to pay joined certificates' debts in instalments under the amnesty law (law
// codes "12" and "14"); its second page is the instalment request's.
class TFReq41 : public RequestPage
{
public:
    TFReq41(const RunContext &context, TFReq52 &secondPage);

private:
    void applyWording(const dockit::records::Text &firstLine) override;
};

} // namespace anistia
