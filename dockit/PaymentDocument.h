#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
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

    const QList<records::LineGroup> &records() const { return m_records.list(); }

private:
    void showCaptionsOf(const records::LineGroup &record);

    using Labels = std::vector<report::ReportElement *>;

    FieldTable m_fields;
    BarcodeField m_barcode;
    // The captions of each hiding rule and the court-fee group, bound once when the form is
    // created, in the order of the form's constant tables.
    std::vector<Labels> m_hiddenCaptions;
    Labels m_courtFeeGroup;

    FormRows<records::LineGroup> m_records;
};

} // namespace dockit
