#include "parcelam/GuaranteeOffer.h"

namespace parcelam {
namespace {

constexpr QStringView kGuaranteeFile = u"C:\\VESTRAN\\Garantia.txt";

// The state inscription, columns 171-180 of line 1, is the taxpayer rule's; columns 1-83 of
// line 2 are not read.
constexpr dockit::FieldColumns kGuaranteeFields[] = {
    {1, 1, 70, u"QRnome"},   // debtor name
    {1, 71, 70, u"QRend"},   // address
    {1, 141, 30, u"QRmuni"}, // municipality
    {1, 181, 18, u"QRcgc"},  // CNPJ or CPF
    {1, 199, 25, u"QRproc"}, // administrative process
    {2, 84, 55, u"QRdata"},  // place and date
};

} // namespace

TFGarantia1::TFGarantia1()
    : dockit::ReportForm(QStringLiteral(":/parcelam/GuaranteeOffer.xml")),
      m_fields(QuickRep1, kGuaranteeFields),
      m_taxpayer(QuickRep1, u"QRLitcp", u"QRLabinscr", u"QRinsc")
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Every run reads the file afresh: a field whose line is missing prints nothing.
void TFGarantia1::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(kGuaranteeFile);
    m_fields.fill(lines);
    m_taxpayer.apply(lines.constFirst());
}

} // namespace parcelam
