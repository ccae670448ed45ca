#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace specialplan {

// The term by which a third person becomes jointly liable for the plan's debt. Read from
// Assunres.txt when the form is created: line 1 holds the plan (instalments, debtor, process,
// amount, place and date), line 2 the co-obligor; further lines are ignored. A file that
// cannot be read leaves every field empty, and the term still prints its wording.
class TFTerm2075e : public dockit::ReportForm
{
public:
    TFTerm2075e();

    void FormCreate();

private:
    dockit::FieldTable m_fields;
};

} // namespace specialplan
