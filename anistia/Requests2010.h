#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the requests under law 5.647/2010 (law code "11"): instalment interest,
// breach of the law's rules, collection acts, and the signature block.
class TFReq5 : public SecondPage
{
public:
    TFReq5();
};

// The request to pay one certificate's debt at once under law 5.647/2010.
class TFReq1 : public RequestPage
{
public:
    TFReq1(const RunContext &context, TFReq5 &secondPage);
};

// The request to pay one certificate's debt in instalments under law 5.647/2010.
class TFReq2 : public RequestPage
{
public:
    TFReq2(const RunContext &context, TFReq5 &secondPage);
};

// The request to pay the debts of joined certificates at once under law 5.647/2010; its title
// quotes the law number of the control file.
class TFReq3 : public RequestPage
{
public:
    TFReq3(const RunContext &context, TFReq5 &secondPage);

private:
    void applyWordingBeforeReading() override;
};

// The request to pay the debts of joined certificates in instalments under law 5.647/2010.
class TFReq4 : public RequestPage
{
public:
    TFReq4(const RunContext &context, TFReq5 &secondPage);
};

} // namespace anistia
