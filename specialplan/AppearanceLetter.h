#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace specialplan {

// The appearance letter: the debtor is asked to come to the office about the plan. Read from
// Comparec.txt when the form is created: line 1 addresses the debtor, line 2 names the
// process and the place and date; further lines are ignored. A file that cannot be read
// leaves every field empty, and the letter still prints its wording.
class TForm12 : public dockit::ReportForm
{
public:
    TForm12();

    void FormCreate();

private:
    dockit::FieldTable m_fields;
};

} // namespace specialplan
