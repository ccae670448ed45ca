#include "specialplan/Request6490.h"

#include "dockit/records/Records.h"

namespace specialplan {
namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\PED6490.txt";

// The line of PED6490.txt each field lies on, its first column and width, and its label.
constexpr dockit::FieldColumns kFirstPageFields[] = {
    {1, 1, 70, u"QRnome"},   // name
    {1, 71, 70, u"QRend"},   // address
    {1, 141, 30, u"QRmuni"}, // municipality
    {2, 1, 14, u"QRdiv"},    // total debt
    {2, 15, 20, u"QRlit"},   // number of instalments in figures and words
};

constexpr dockit::FieldColumns kSecondPageFields[] = {
    {2, 59, 16, u"QRProcadm"}, // administrative process number
    {2, 75, 25, u"QRDataext"}, // date
};

// The average monthly revenue, printed on the second page with a closing ".".
constexpr dockit::FieldColumns kRevenue{2, 45, 14, u"QRFaturamento"};

} // namespace

TForm9::TForm9() : dockit::ReportForm(QStringLiteral(":/specialplan/Request6490Second.xml")) {}

TForm3::TForm3(TForm9 &secondPage)
    : dockit::ReportForm(QStringLiteral(":/specialplan/Request6490.xml")),
      m_fields(QuickRep1, kFirstPageFields),
      m_secondPageFields(secondPage.QuickRep1, kSecondPageFields),
      m_revenue(secondPage.QuickRep1.element(kRevenue.copy1))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are read and left; a file of one line leaves the request's fields
// as the template has them.
void TForm3::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(kRequestFile);
    const qsizetype read = std::min<qsizetype>(lines.size(), 2);
    m_fields.fill(std::span(lines.constData(), read));
    if (read < 2)
        return;
    m_secondPageFields.fill(std::span(lines.constData(), read));
    m_revenue.setCaption(dockit::records::field(lines[1], kRevenue.start, kRevenue.width) + '.');
}

} // namespace specialplan
