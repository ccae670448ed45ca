#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the instalment requests under the ICMS agreement 128/2013, for one
// certificate or for joined certificates.
class TFReq53 : public SecondPage
{
public:
    TFReq53();
};

// The request to pay one certificate's debt in instalments under the ICMS agreement 128/2013
// (law code "13"): an amicable debt, or one in a lawsuit.
class TFReq23 : public RequestPage
{
public:
    TFReq23(const RunContext &context, TFReq53 &secondPage);

private:
    void applyWording(const dockit::records::Text &firstLine) override;
};

} // namespace anistia
