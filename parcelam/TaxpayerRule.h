#pragma once

#include "dockit/records/Records.h"
#include "dockit/report/Report.h"

namespace parcelam {

// How a request names its taxpayer, from line 1 of the request file: "PF" in columns 171-172
// is an individual, shown by CPF with no state inscription; anyone else is a company, shown
// by CNPJ and its inscription (columns 171-180).
class TaxpayerRule
{
public:
    // The labels of the form that the rule sets: the CNPJ caption, the inscription caption
    // and the inscription value.
    TaxpayerRule(dockit::report::Report &report, QStringView cnpjCaption, QStringView inscriptionCaption,
                 QStringView inscription);

    void apply(const dockit::records::Text &line1) const;

private:
    dockit::report::ReportElement &m_cnpjCaption;
    dockit::report::ReportElement &m_inscriptionCaption;
    dockit::report::ReportElement &m_inscription;
};

} // namespace parcelam
