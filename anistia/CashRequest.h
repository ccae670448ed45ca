#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the request to pay one certificate's debt at once.
class TFReq51 : public SecondPage
{
public:
    TFReq51();
};

// The request to pay one certificate's debt at once under the amnesty law (law codes "12",
// "14" and "15").
class TFReq11 : public RequestPage
{
public:
    TFReq11(const RunContext &context, TFReq51 &secondPage);

private:
    void applyWording(const dockit::records::Text &firstLine) override;
};

} // namespace anistia
