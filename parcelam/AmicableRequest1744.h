#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "parcelam/TaxpayerRule.h"

namespace parcelam {

// The one-page request of an amicable plan under resolution 1744/2003: the debtor, the debt
// in figures and in words, the instalments asked for and the declarations the resolution
// demands. Made from the amicable request file, read again at every run.
class TForm3 : public dockit::ReportForm
{
public:
    TForm3();

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    TaxpayerRule m_taxpayer;
};

} // namespace parcelam
