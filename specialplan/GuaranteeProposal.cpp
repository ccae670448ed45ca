#include "specialplan/GuaranteeProposal.h"

namespace specialplan {
namespace {

constexpr QStringView kGuaranteeFile = u"C:\\VESTRAN\\GARANTIA.TXT";

// Columns 1-83 of line 2 are not read.
constexpr dockit::FieldColumns kGuaranteeFields[] = {
    {1, 1, 70, u"QRnome"},   // name
    {1, 71, 70, u"QRend"},   // address
    {1, 141, 30, u"QRmuni"}, // municipality
    {1, 181, 18, u"QRcgc"},  // taxpayer number, CNPJ or CPF
    {1, 199, 20, u"QRproc"}, // process number
    {2, 84, 55, u"QRdata"},  // place and date
};

// A company's state registration. A natural person has none: "PF" stands in its first two
// columns instead, in capitals.
constexpr dockit::FieldColumns kRegistration{1, 171, 10};
constexpr dockit::FieldColumns kPersonMark{1, 171, 2};

} // namespace

TFGarantia::TFGarantia()
    : dockit::ReportForm(QStringLiteral(":/specialplan/GuaranteeProposal.xml")),
      m_fields(QuickRep1, kGuaranteeFields),
      m_QRLabcpf(bind(u"QRLabcpf")),
      m_QRLabinscr(bind(u"QRLabinscr")),
      m_QRinsc(bind(u"QRinsc"))
{
    create([this] { FormCreate(); });
}

void TFGarantia::FormCreate()
{
    const dockit::records::LineList lines = dockit::records::readLines(kGuaranteeFile);
    m_fields.fill(lines);
    identify(lines.constFirst());
}

// A natural person is named by CPF and has no registration line; a company keeps the
// template's "CNPJ :" and "INSCRIÇÃO :" and shows its registration.
void TFGarantia::identify(const dockit::records::Text &line)
{
    using dockit::records::field;
    if (dockit::records::equals(field(line, kPersonMark.start, kPersonMark.width), u"PF")) {
        m_QRLabcpf.setCaption("CPF");
        m_QRLabinscr.setCaption({});
        m_QRinsc.setCaption({});
    } else {
        m_QRinsc.setCaption(field(line, kRegistration.start, kRegistration.width));
    }
}

} // namespace specialplan
