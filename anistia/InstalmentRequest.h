#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the instalment request.
class TFReq52 : public SecondPage
{
public:
    TFReq52();
};

// The request to pay one certificate's debt in instalments under the amnesty law (law codes
// "12", "14" and "15"), and under "15" also for joined certificates.
class TFReq22 : public RequestPage
{
public:
    TFReq22(const RunContext &context, TFReq52 &secondPage);

private:
    void applyWording(const dockit::records::Text &firstLine) override;
};

} // namespace anistia
