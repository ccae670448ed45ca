#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace specialplan {

// The second page of the request under law 4246 of 2003: the rest of clause 6, the process
// and the place and date, written by its first page.
class TFPed24246 : public dockit::ReportForm
{
public:
    TFPed24246();
};

// The first page of the request under law 4246 of 2003 (law letter "S"), read from
// PED4246.txt each time its report starts: line 1 identifies the taxpayer, line 2 holds the
// request, which also fills the second page created with it.
class TFPed14246 : public dockit::ReportForm
{
public:
    explicit TFPed14246(TFPed24246 &secondPage);

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    dockit::FieldTable m_secondPageFields;
};

} // namespace specialplan
