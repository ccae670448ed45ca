#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace feeguide {

// "GUIA DE RECOLHIMENTO DE HONORÁRIOS": one A4 page per line of Mirtoorvalenha.txt, the
// taxpayer copy above the cut line and the bank copy below, each with its digit line and
// barcode.
class TFVelp1 : public dockit::ReportForm
{
public:
    TFVelp1();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

private:
    dockit::FieldTable m_fields;
    dockit::BarcodeField m_barcode;
    dockit::report::ReportElement &QRProc1;
    dockit::report::ReportElement &QRProc2;
    dockit::report::ReportElement &QRinf1;
    dockit::report::ReportElement &QRinf1b;
    dockit::report::ReportElement &QRinf2;
    dockit::report::ReportElement &QRinf2b;

    dockit::FormRows<dockit::records::Text> m_lines;
};

} // namespace feeguide
