#include "specialplan/Request2705.h"

#include "dockit/records/Records.h"

namespace specialplan {
namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\PED2705.txt";

// The line of PED2705.txt each field lies on, its first column and width, and its label.
constexpr dockit::FieldColumns kFirstPageFields[] = {
    {1, 1, 70, u"QRNome"},    // name
    {1, 71, 70, u"QREnd"},    // address
    {1, 141, 30, u"QRMuni"},  // municipality
    {1, 171, 18, u"QRCnpj"},  // taxpayer number
    {2, 1, 20, u"QRProca"},   // process number
    {2, 21, 22, u"QRVal"},    // total debt
    {2, 43, 3, u"QRParc"},    // number of instalments
};

constexpr dockit::FieldColumns kSecondPageFields[] = {
    {2, 46, 45, u"QRData"},     // place and date
    {2, 91, 68, u"QRResp"},     // name of the person responsible
    {2, 159, 14, u"QRrespcpf"}, // CPF of the person responsible
};

// A company's state registration; a person has none.
constexpr dockit::FieldColumns kRegistration{1, 189, 10, u"QRInscr"};
// Columns 171-172 of line 1 say "PF" for a person, in capitals; anything else is a company.
constexpr dockit::FieldColumns kPersonMark{1, 171, 2};

} // namespace

TFParcEsp2::TFParcEsp2() : dockit::ReportForm(QStringLiteral(":/specialplan/Request2705Second.xml")) {}

TFParcEsp1::TFParcEsp1(TFParcEsp2 &secondPage)
    : dockit::ReportForm(QStringLiteral(":/specialplan/Request2705.xml")),
      m_fields(QuickRep1, kFirstPageFields),
      m_secondPageFields(secondPage.QuickRep1, kSecondPageFields),
      m_QRLabcpf(bind(u"QRLabcpf")),
      m_QRInscr(bind(kRegistration.copy1)),
      m_QRLabinscr(bind(u"QRLabinscr")),
      m_QRProca(bind(u"QRProca")),
      m_QRProcb(secondPage.QuickRep1.element(u"QRProcb"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are read and left; a file of one line leaves the request's fields
// as the template has them.
void TFParcEsp1::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(kRequestFile);
    const std::span<const dockit::records::Text> firstTwo(lines.constData(), std::min<qsizetype>(lines.size(), 2));
    m_fields.fill(firstTwo);
    if (!firstTwo.empty())
        identify(firstTwo[0]);
    if (firstTwo.size() == 2) {
        m_secondPageFields.fill(firstTwo);
        m_QRProcb.setCaption(m_QRProca.caption());
    }
}

// A person shows "CPF:" and no registration line; a company keeps the template's captions.
void TFParcEsp1::identify(const dockit::records::Text &line)
{
    using dockit::records::field;
    if (dockit::records::equals(field(line, kPersonMark.start, kPersonMark.width), u"PF")) {
        m_QRLabcpf.setCaption("CPF:");
        m_QRInscr.setCaption(" ");
        m_QRLabinscr.setCaption(" ");
    } else {
        m_QRInscr.setCaption(field(line, kRegistration.start, kRegistration.width));
    }
}

} // namespace specialplan
