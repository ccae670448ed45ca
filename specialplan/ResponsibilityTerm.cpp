#include "specialplan/ResponsibilityTerm.h"

#include "dockit/records/Records.h"

namespace specialplan {
namespace {

constexpr QStringView kTermFile = u"C:\\VESTRAN\\Assunres.txt";

constexpr dockit::FieldColumns kTermFields[] = {
    {1, 1, 30, u"QRparc"},      // number of instalments in figures and words
    {1, 31, 70, u"QRempresa"},  // company, the debtor
    {1, 101, 20, u"QRProcesso"}, // plan process number
    {1, 121, 22, u"QRValor"},   // amount of the debt
    {1, 143, 55, u"QRData"},    // place and date
    {2, 1, 68, u"QRnome"},      // name of the co-obligor
    {2, 69, 14, u"QRCpf"},      // CPF of the co-obligor
    {2, 83, 68, u"QRend"},      // address of the co-obligor
};

} // namespace

TFTerm2075e::TFTerm2075e()
    : dockit::ReportForm(QStringLiteral(":/specialplan/ResponsibilityTerm.xml")), m_fields(QuickRep1, kTermFields)
{
    create([this] { FormCreate(); });
}

void TFTerm2075e::FormCreate()
{
    m_fields.fill(dockit::records::readLines(kTermFile));
}

} // namespace specialplan
