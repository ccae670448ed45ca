#pragma once

#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

#include <utility>
#include <vector>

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

    using Labels = std::vector<report::ReportElement *>;

    // The template's labels, bound once when the form is created: the two copies of each
    // field, the captions of each hiding rule and the court-fee group, in the order of the
    // form's constant tables; the two barcode images.
    std::vector<std::pair<report::ReportElement *, report::ReportElement *>> m_fieldLabels;
    std::vector<Labels> m_hiddenCaptions;
    Labels m_courtFeeGroup;
    Labels m_barcodeImages;

    QList<LineGroup> m_records;
    qsizetype m_row = 0;
};

} // namespace dockit
