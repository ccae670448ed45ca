#pragma once

#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace feeguide {

// "DEMONSTRATIVO": the heading of one fee guide from the first line of Demonstr.txt, then
// every further line as the host wrote it.
class TForm3 : public dockit::ReportForm
{
public:
    TForm3();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

private:
    dockit::report::ReportElement &Det;

    dockit::FormRows<dockit::records::Text> m_lines;
};

} // namespace feeguide
