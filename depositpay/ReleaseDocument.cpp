#include "depositpay/ReleaseDocument.h"

namespace depositpay {
namespace {

constexpr int kLinesPerRecord = 9;

// One field of depositpay.txt and the labels that print it on the bank copy and on the
// taxpayer copy, by the line of its record it lies on.
struct FieldColumns
{
    int line;
    int start;
    int width;
    const char16_t *bankCopy;
    const char16_t *taxpayerCopy;
};

constexpr FieldColumns kFields[] = {
    {1, 11, 46, u"QRfra1", u"QRfra2"},    // header text
    {2, 1, 67, u"QRNome1", u"QRnome2"},   // name
    {2, 68, 10, u"QRinsc1", u"QRinsc2"},  // state registration
    {2, 78, 5, u"QRrece1", u"QRrece2"},   // revenue code
    {3, 1, 61, u"QRend1", u"QRend2"},     // full address
    {3, 62, 34, u"QRmuni1", u"QRmuni2"},  // municipality
    {3, 96, 2, u"QRunuf1", u"QRunuf2"},   // state code
    {3, 99, 9, u"QRcepe1", u"QRcepe2"},   // postcode
    {3, 109, 18, u"QRcgce1", u"QRcgce2"}, // CGC/CPF
    {4, 1, 45, u"QRnorc1", u"QRnorc2"},   // revenue name
    {4, 46, 14, u"QRndoc1", u"QRndoc2"},  // origin document number
    {4, 62, 5, u"QRpar1", u"QRpar2"},     // reference period or instalment
    {4, 67, 34, u"QRdoco1", u"QRdoco2"},  // heading of box 04
    {5, 111, 58, u"QRfa51", u"QRfa52"},   // information line 1
    {6, 1, 65, u"QRfa71", u"QRfa72"},     // information line 2
    {6, 66, 65, u"QRfa81", u"QRfa82"},    // information line 3
    {6, 131, 55, u"QRfa91", u"QRfa92"},   // information line 4
};

} // namespace

struct TForm10::FieldLabels
{
    const FieldColumns &columns;
    dockit::report::ReportElement &bankCopy;
    dockit::report::ReportElement &taxpayerCopy;
};

TForm10::TForm10() : dockit::ReportForm(QStringLiteral(":/depositpay/ReleaseDocument.xml"))
{
    for (const FieldColumns &columns : kFields)
        m_fields.push_back({columns, bind(columns.bankCopy), bind(columns.taxpayerCopy)});
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

TForm10::~TForm10() = default;

// Every nine lines of depositpay.txt are one record; a last group of fewer lines is dropped.
void TForm10::FormCreate()
{
    m_records = dockit::groupLines(dockit::readLines(u"C:\\VESTRAN\\depositpay.txt"), kLinesPerRecord);
}

void TForm10::QuickRep1BeforePrint()
{
    m_row = 0;
}

// The taxpayer copy shows what the bank copy shows. The due date and the amount boxes 06 to
// 10 are the template's own, never taken from the record.
void TForm10::QuickRep1NeedData(bool &moreData)
{
    moreData = m_row < m_records.size();
    if (moreData) {
        const dockit::LineGroup &record = m_records.at(m_row);
        for (const FieldLabels &labels : m_fields) {
            const FieldColumns &c = labels.columns;
            labels.bankCopy.setCaption(dockit::field(record.at(c.line - 1), c.start, c.width));
            labels.taxpayerCopy.setCaption(labels.bankCopy.caption());
        }
    } else {
        QuickRep1.setProgress(100);
    }
    ++m_row;
}

} // namespace depositpay
