#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace anistia {

// The term of recognition of responsibility (TERMOREC.txt): a co-responsible person confesses
// the debt of the certificate named. The file is read at every run: line 1 names the person,
// line 2 the certificate and the signer; further lines are not used.
class TFRecon : public dockit::ReportForm
{
public:
    TFRecon();

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    dockit::report::ReportElement &QRLabel7;
    dockit::report::ReportElement &QRLabel7B;
    dockit::report::ReportElement &QRLabel13;
    dockit::report::ReportElement &QRLabel13B;
};

// The term of acknowledgement and spontaneous appearance in the fiscal execution
// (TERMOCIE.txt): one term per pair of lines, each on a page of its own. The file is read
// when the form is created; a last unpaired line is dropped.
class TFCiencia : public dockit::ReportForm
{
public:
    TFCiencia();

    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

private:
    dockit::FieldTable m_fields;
    dockit::report::ReportElement &QRLabel13;
    dockit::report::ReportElement &QRLabel13B;
    dockit::report::ReportElement &QRLabel13C;
    dockit::FormRows<dockit::records::LineGroup> m_terms;
};

} // namespace anistia
