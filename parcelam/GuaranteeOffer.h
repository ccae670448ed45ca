#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "parcelam/TaxpayerRule.h"

namespace parcelam {

// The debtor's offer of a guarantee for the plan, with five boxes the debtor ticks by hand.
// Read from Garantia.txt (this program's layout) at the start of every run: line 1 identifies
// the debtor and the administrative process, line 2 holds the place and date; further lines
// are ignored. The boxes always print empty.
class TFGarantia1 : public dockit::ReportForm
{
public:
    TFGarantia1();

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    TaxpayerRule m_taxpayer;
};

} // namespace parcelam
