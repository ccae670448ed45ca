#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "parcelam/TaxpayerRule.h"

namespace parcelam {

// The first page of the amicable request under resolution 2705/2009: the debtor, the debt
// confessed, the instalments asked for and the first five declarations. Made from the amicable
// request file, read again at every run; it keeps for its second page the place and date and
// the person responsible.
class TForm9 : public dockit::ReportForm
{
public:
    TForm9();

    void QuickRep1BeforePrint();

    // What the last run read for the second page.
    dockit::records::Text placeAndDate;
    dockit::records::Text responsible;
    dockit::records::Text responsibleCpf;

    const dockit::report::ReportElement &QRProc;

private:
    dockit::FieldTable m_fields;
    TaxpayerRule m_taxpayer;
    dockit::report::ReportElement &m_Qrparc;
};

// The second page of the amicable request: the last declarations, the place and date and the
// signature of the person responsible, all taken once, at its creation, from the first page's
// last run.
class TForm9a : public dockit::ReportForm
{
public:
    explicit TForm9a(const TForm9 &firstPage);

    void FormCreate(const TForm9 &firstPage);

private:
    dockit::report::ReportElement &m_QRData;
    dockit::report::ReportElement &m_QRNomer;
    dockit::report::ReportElement &m_QRCpfres;
    dockit::report::ReportElement &m_QRProc;
};

} // namespace parcelam
