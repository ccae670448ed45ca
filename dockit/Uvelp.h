#pragma once

#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace dockit {

// The state's payment document (VELP): one A4 page per payment record, the taxpayer copy
// above the cut line and the bank copy below, each with its digit line and barcode.
class TFVelp : public ReportForm
{
public:
    // parcelam prints both surcharge captions without the accent.
    enum class Surcharge { Accented, Unaccented };

    explicit TFVelp(Surcharge surcharge = Surcharge::Accented);

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

    const QList<LineGroup> &records() const { return m_records; }

private:
    void fillFields(const LineGroup &record);
    void showCaptionsOf(const LineGroup &record);
    void drawBarcode(const LineGroup &record);

    QList<LineGroup> m_records;
    qsizetype m_row = 0;
};

} // namespace dockit
