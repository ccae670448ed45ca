#include "parcelam/ResponsibilityTerm.h"

#include "dockit/records/Records.h"

namespace parcelam {
namespace {

constexpr QStringView kTermFile = u"C:\\VESTRAN\\Assunres.txt";

constexpr dockit::FieldColumns kTermFields[] = {
    {1, 1, 30, u"QRparc"},       // number of instalments in figures and words
    {1, 31, 70, u"QRempresa"},   // company, the debtor
    {1, 101, 16, u"QRProcesso"}, // certificate number
    {1, 117, 22, u"QRValor"},    // amount of the debt
    {1, 139, 55, u"QRData"},     // place and date
    {2, 1, 68, u"QRnome"},       // name of the co-obligor
    {2, 69, 14, u"QRCpf"},       // CPF of the co-obligor
    {2, 83, 68, u"QRend"},       // address of the co-obligor
    {2, 151, 25, u"QRproc"},     // judicial process number
};

} // namespace

TFTerm123::TFTerm123()
    : dockit::ReportForm(QStringLiteral(":/parcelam/ResponsibilityTerm.xml")), m_fields(QuickRep1, kTermFields)
{
    createOrPrintNoPage([this] { FormCreate(); });
}

void TFTerm123::FormCreate()
{
    m_fields.fill(dockit::records::readLines(kTermFile));
}

} // namespace parcelam
