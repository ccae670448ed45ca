#pragma once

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
    dockit::report::ReportElement &QRDATA;
    dockit::report::ReportElement &QRVAL1;
    dockit::report::ReportElement &QRVAL2;

    dockit::LineList m_lines;
    qsizetype m_row = 0;
};

} // namespace projsheet
