#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "parcelam/TaxpayerRule.h"

namespace parcelam {

// The first page of the judicial request under resolution 2705/2009: the debtor, the debt
// confessed, the instalments asked for, the certificate and fiscal execution it is enforced
// in, and the first six declarations. Made from the judicial request file, read again at
// every run; it keeps for its second page the process, the fiscal execution, the place and
// date and the person responsible.
class TForm13 : public dockit::ReportForm
{
public:
    TForm13();

    void QuickRep1BeforePrint();

    // What the last run read for the second page.
    dockit::records::Text placeAndDate;
    dockit::records::Text responsible;
    dockit::records::Text responsibleCpf;
    dockit::records::Text process;
    dockit::records::Text fiscalExecution;

private:
    dockit::FieldTable m_fields;
    TaxpayerRule m_taxpayer;
    dockit::report::ReportElement &m_QRProca;
    dockit::report::ReportElement &m_QRFisc;
};

// The second page of the judicial request: the last declarations, the place and date and the
// signature of the person responsible, all taken once, at its creation, from the first page's
// last run.
class TForm13a : public dockit::ReportForm
{
public:
    explicit TForm13a(const TForm13 &firstPage);

    void FormCreate(const TForm13 &firstPage);

private:
    dockit::report::ReportElement &m_QRData;
    dockit::report::ReportElement &m_QRNomer;
    dockit::report::ReportElement &m_QRCpfres;
    dockit::report::ReportElement &m_QRProca;
    dockit::report::ReportElement &m_QRProc;
};

} // namespace parcelam
