#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace specialplan {

// The debtor's offer of a guarantee for the plan, with check boxes the debtor marks by hand.
// Read from GARANTIA.TXT when the form is created: line 1 identifies the debtor, a company or
// a natural person ("PF"), and the process; line 2 holds the place and date; further lines
// are ignored. A file that cannot be read leaves every field empty, and the proposal still
// prints its wording.
class TFGarantia : public dockit::ReportForm
{
public:
    TFGarantia();

    void FormCreate();

private:
    void identify(const dockit::records::Text &line);

    dockit::FieldTable m_fields;
    dockit::report::ReportElement &m_QRLabcpf;
    dockit::report::ReportElement &m_QRLabinscr;
    dockit::report::ReportElement &m_QRinsc;
};

} // namespace specialplan
