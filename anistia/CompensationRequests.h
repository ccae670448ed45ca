#pragma once

#include "anistia/RequestPage.h"

namespace anistia {

// The second page of the request to compensate debts with court-order credits under law
// 5.647/2010: no cash deposit in court, and the signature block.
class TFReq7 : public SecondPage
{
public:
    TFReq7();
};

// The request to compensate the debts of a certificate with court-order credits under law
// 5.647/2010 (law code "11"), worded for one credit under certificate types "5" and "6".
class TFreq6 : public RequestPage
{
public:
    TFreq6(const RunContext &context, TFReq7 &secondPage);

private:
    void applyWordingBeforeReading() override;
};

// The second page of the request to compensate debts with court-order credits under law
// 6.136/2011: consent to electronic notice, and the signature block.
class TFReq7a : public SecondPage
{
public:
    TFReq7a();
};

// The request to compensate debts with court-order credits under law 6.136/2011 (law code
// "12"), addressed to the head of the civil cabinet, worded for one credit under certificate
// types "5" and "6".
class TFreq6a : public RequestPage
{
public:
    TFreq6a(const RunContext &context, TFReq7a &secondPage);

private:
    void applyWordingBeforeReading() override;
};

// The second page of the request to compensate debts with accumulated ICMS credit balances:
// items 6 to 12, and the signature block.
class TFReq7b : public SecondPage
{
public:
    TFReq7b();
};

// The request to compensate debts with accumulated ICMS credit balances under the ICMS
// agreement 128/2013 (law code "13"), worded for one certificate under certificate types "F"
// and "G".
class TFreq6b : public RequestPage
{
public:
    TFreq6b(const RunContext &context, TFReq7b &secondPage);

private:
    void applyWordingBeforeReading() override;
};

} // namespace anistia
