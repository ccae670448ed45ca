#include "parcelam/JudicialRequest1744.h"

#include "dockit/records/Records.h"

namespace parcelam {
namespace {

// The judicial request file as the host writes it for resolution 1744/2003.
constexpr dockit::FieldColumns kFields[] = {
    {1, 1, 70, u"QRnome1"},   // debtor name
    {1, 71, 70, u"QRend1"},   // address
    {1, 141, 30, u"QRmuni1"}, // municipality
    {1, 181, 18, u"QRcgc1"},  // CNPJ or CPF
    {2, 1, 22, u"QRdiv"},     // debt amount
    {2, 23, 30, u"QRparc"},   // number of instalments in words
    {2, 53, 14, u"QRcert"},   // certificate number
    {2, 67, 55, u"QRdata"},   // place and date
    {2, 122, 17, u"QRproc"},  // administrative process
    {2, 139, 18, u"QRnfisc"}, // fiscal execution number
    {2, 157, 70, u"QRJuizo"}, // court
};

} // namespace

TForm5::TForm5()
    : dockit::ReportForm(QStringLiteral(":/parcelam/JudicialRequest1744.xml")),
      m_fields(QuickRep1, kFields),
      m_taxpayer(QuickRep1, u"QRLitcp", u"QRLabinscr", u"QRinsc1")
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are not looked at.
void TForm5::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(u"C:\\VESTRAN\\Parcjped.txt");
    m_taxpayer.apply(lines.value(0));
    m_fields.fill(lines);
}

} // namespace parcelam
