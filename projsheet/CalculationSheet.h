#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace projsheet {

// "FOLHA DE CÁLCULO FUTURO": one table row per line of calc90.txt.
class TFCALCFUTURO : public dockit::ReportForm
{
public:
    TFCALCFUTURO();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

private:
    dockit::FieldTable m_fields;
    dockit::FormRows<dockit::records::Text> m_lines;
};

} // namespace projsheet
