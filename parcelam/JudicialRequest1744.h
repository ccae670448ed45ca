#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "parcelam/TaxpayerRule.h"

namespace parcelam {

// The one-page request of a judicial plan under resolution 1744/2003: the debtor, the debt,
// the instalments in words, and the certificate, fiscal execution and court it is enforced
// in. Made from the judicial request file, read again at every run.
class TForm5 : public dockit::ReportForm
{
public:
    TForm5();

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    TaxpayerRule m_taxpayer;
};

} // namespace parcelam
