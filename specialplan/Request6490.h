#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace specialplan {

// The second page of the request under the 2002 resolution: revenue, administrative process
// and date, written by its first page.
class TForm9 : public dockit::ReportForm
{
public:
    TForm9();
};

// The first page of the request under the 2002 resolution (law letter "R"), read from
// PED6490.txt each time its report starts: line 1 identifies the taxpayer, line 2 holds the
// request, which also fills the second page created with it.
class TForm3 : public dockit::ReportForm
{
public:
    explicit TForm3(TForm9 &secondPage);

    void QuickRep1BeforePrint();

private:
    dockit::FieldTable m_fields;
    dockit::FieldTable m_secondPageFields;
    dockit::report::ReportElement &m_revenue;
};

} // namespace specialplan
