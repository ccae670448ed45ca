#pragma once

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
    void fillFields(const dockit::Text &line);
    void drawBarcode(const dockit::Text &line);
    void setOnBothCopies(QStringView copy1, QStringView copy2, QByteArrayView caption);

    dockit::LineList m_lines;
    qsizetype m_row = 0;
};

} // namespace feeguide
