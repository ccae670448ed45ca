#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace depositpay {

// The payment document of a judicial-deposit release: one page per record of nine lines of
// depositpay.txt, the bank copy above the cut line and the taxpayer copy below it. The due
// date and the amounts are left for the clerk to fill in by hand on the day of payment.
class TForm10 : public dockit::ReportForm
{
public:
    TForm10();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

private:
    dockit::FieldTable m_fields;
    dockit::FormRows<dockit::records::LineGroup> m_records;
};

} // namespace depositpay
