#include "specialplan/Request4246.h"

#include "dockit/records/Records.h"

namespace specialplan {
namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\PED4246.txt";

// The line of PED4246.txt each field lies on, its first column and width, and its label.
constexpr dockit::FieldColumns kFirstPageFields[] = {
    {1, 1, 70, u"QRnome"},   // name
    {1, 71, 70, u"QRend"},   // address
    {1, 141, 30, u"QRmuni"}, // municipality
    {2, 1, 22, u"QRdiv"},    // total debt
    {2, 23, 3, u"QRparc"},   // number of instalments
    {2, 26, 18, u"QRmonta"}, // gross monthly revenue
};

constexpr dockit::FieldColumns kSecondPageFields[] = {
    {2, 44, 16, u"QRproc"},  // process number
    {2, 60, 45, u"QRdata"},  // place and date
};

} // namespace

TFPed24246::TFPed24246() : dockit::ReportForm(QStringLiteral(":/specialplan/Request4246Second.xml")) {}

TFPed14246::TFPed14246(TFPed24246 &secondPage)
    : dockit::ReportForm(QStringLiteral(":/specialplan/Request4246.xml")),
      m_fields(QuickRep1, kFirstPageFields),
      m_secondPageFields(secondPage.QuickRep1, kSecondPageFields)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are read and left; a file of one line leaves the request's fields
// as the template has them.
void TFPed14246::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(kRequestFile);
    const std::span<const dockit::records::Text> firstTwo(lines.constData(), std::min<qsizetype>(lines.size(), 2));
    m_fields.fill(firstTwo);
    if (firstTwo.size() == 2)
        m_secondPageFields.fill(firstTwo);
}

} // namespace specialplan
