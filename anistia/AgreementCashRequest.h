#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the requests paid at once under the ICMS agreement 128/2013, for one
// certificate or for joined certificates.
class TFReq53A : public SecondPage
{
public:
    TFReq53A();
};

// The request to pay one certificate's debt in a single instalment under the ICMS agreement
// 128/2013 (law code "13").
class TFReq13 : public RequestPage
{
public:
    TFReq13(const RunContext &context, TFReq53A &secondPage);
};

} // namespace anistia
