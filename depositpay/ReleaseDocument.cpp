#include "depositpay/ReleaseDocument.h"

namespace depositpay {
namespace {

constexpr int kLinesPerRecord = 9;

// The fields of depositpay.txt: the line of its record each lies on, first column, width, and
// the labels that print it on the bank copy and on the taxpayer copy.
constexpr dockit::FieldColumns kFields[] = {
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

TForm10::TForm10()
    : dockit::ReportForm(QStringLiteral(":/depositpay/ReleaseDocument.xml")), m_fields(QuickRep1, kFields), m_records(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

// Every nine lines of depositpay.txt are one record; a last group of fewer lines is dropped.
void TForm10::FormCreate()
{
    m_records.assign(dockit::records::groupLines(dockit::records::readLines(u"C:\\VESTRAN\\depositpay.txt"), kLinesPerRecord));
}

void TForm10::QuickRep1BeforePrint()
{
    m_records.rewind();
}

// The taxpayer copy shows what the bank copy shows. The due date and the amount boxes 06 to
// 10 are the template's own, never taken from the record.
void TForm10::QuickRep1NeedData(bool &moreData)
{
    if (const dockit::records::LineGroup *record = m_records.next(moreData))
        m_fields.fill(*record);
}

} // namespace depositpay
