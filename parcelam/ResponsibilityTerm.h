#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace parcelam {

// The term by which a third person becomes jointly liable for the plan's debt certificate.
// Read from Assunres.txt (this program's layout) when the form is created: line 1 holds the
// plan (instalments, debtor, certificate, amount, place and date), line 2 the co-obligor and
// the judicial process; further lines are ignored. A file that cannot be read prints no term.
class TFTerm123 : public dockit::ReportForm
{
public:
    TFTerm123();

    void FormCreate();

private:
    dockit::FieldTable m_fields;
};

} // namespace parcelam
