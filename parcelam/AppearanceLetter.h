#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace parcelam {

// The appearance letter: the debtor is asked to come to the office about the plan and its
// debt certificate. Read from Comparec.txt (this program's layout) when the form is created:
// line 1 addresses the debtor and may carry a first process number, line 2 replaces it and
// names the certificate and the place and date; further lines are ignored. A file that cannot
// be read prints no letter.
class TForm12 : public dockit::ReportForm
{
public:
    TForm12();

    void FormCreate();

private:
    dockit::FieldTable m_line1;
    dockit::FieldTable m_line2;
};

} // namespace parcelam
