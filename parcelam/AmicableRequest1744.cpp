#include "parcelam/AmicableRequest1744.h"

#include "dockit/records/Records.h"

namespace parcelam {
namespace {

// Every line of the file is cut to this many characters; the fields end before it.
constexpr int kLineWidth = 250;

// The amicable request file as the host writes it for resolution 1744/2003.
constexpr dockit::FieldColumns kFields[] = {
    {1, 1, 70, u"QRnome"},    // debtor name
    {1, 71, 70, u"QRend"},    // address
    {1, 141, 30, u"QRmuni"},  // municipality
    {1, 181, 18, u"QRcgc"},   // CNPJ or CPF
    {1, 199, 14, u"QRcert"},  // certificate number
    {1, 213, 17, u"QRproc"},  // administrative process
    {2, 1, 16, u"QRdiv"},     // debt amount
    {2, 23, 104, u"QRlit"},   // debt amount in words
    {2, 127, 2, u"QRparc"},   // number of instalments
    {2, 129, 45, u"QRdata"},  // place and date
};

} // namespace

TForm3::TForm3()
    : dockit::ReportForm(QStringLiteral(":/parcelam/AmicableRequest1744.xml")),
      m_fields(QuickRep1, kFields),
      m_taxpayer(QuickRep1, u"QRlitcp", u"QRLabinscr", u"QRinsc")
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are not looked at.
void TForm3::QuickRep1BeforePrint()
{
    dockit::records::LineList lines = dockit::records::readLines(u"C:\\VESTRAN\\PARCAPED.txt");
    for (dockit::records::Text &line : lines)
        line = dockit::records::bound(line, kLineWidth);
    m_taxpayer.apply(lines.value(0));
    m_fields.fill(lines);
}

} // namespace parcelam
