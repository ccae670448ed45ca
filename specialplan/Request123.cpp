#include "specialplan/Request123.h"

#include "dockit/records/Cp1252.h"

namespace specialplan {
namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\PED123.txt";

// The line of PED123.txt each field lies on, its first column and width, and its label.
constexpr dockit::FieldColumns kFirstPageFields[] = {
    {1, 1, 70, u"QRnome"},   // name
    {1, 71, 70, u"QRend"},   // address
    {1, 141, 30, u"QRmuni"}, // municipality
    {2, 1, 20, u"QRProc"},   // process number
    {2, 21, 22, u"QRVal"},   // total debt
};

constexpr dockit::FieldColumns kSecondPageFields[] = {
    {2, 46, 45, u"QRdata"}, // place and date
};

// The number of instalments, inside the instalment sentence.
constexpr dockit::FieldColumns kInstalments{2, 43, 3, u"QRLinha1"};

} // namespace

TFPed2123::TFPed2123() : dockit::ReportForm(QStringLiteral(":/specialplan/Request123Second.xml")) {}

TFPed1123::TFPed1123(TFPed2123 &secondPage, dockit::records::Text lawLetter)
    : dockit::ReportForm(QStringLiteral(":/specialplan/Request123.xml")),
      m_lawLetter(std::move(lawLetter)),
      m_fields(QuickRep1, kFirstPageFields),
      m_secondPageFields(secondPage.QuickRep1, kSecondPageFields),
      m_QRLinha1(bind(kInstalments.copy1)),
      m_QRLinha2(bind(u"QRLinha2")),
      m_specialPlanWording{{{&bind(u"QRPedlei"), &bind(u"QRPedleiB")},
                            {&bind(u"QRres1"), &bind(u"QRres1B")},
                            {&bind(u"QRPeriodo"), &bind(u"QRPeriodoB")}}}
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the second are read and left; a file of one line leaves the request's fields
// as the template has them. The regime's wording does not depend on the file (issue 16: a
// file of one line printed the plan's wording for the special plan).
void TFPed1123::QuickRep1BeforePrint()
{
    const dockit::records::LineList lines = dockit::records::readLines(kRequestFile);
    const std::span<const dockit::records::Text> firstTwo(lines.constData(), std::min<qsizetype>(lines.size(), 2));
    showRegime();
    m_fields.fill(firstTwo);
    if (firstTwo.size() == 2) {
        m_secondPageFields.fill(firstTwo);
        composeInstalments(firstTwo[1]);
    }
}

// Law letter "U" is the special plan: its title, clause and deadline are the template's
// hidden alternative wordings.
void TFPed1123::showRegime()
{
    if (!dockit::records::equals(m_lawLetter, u"U"))
        return;
    for (const auto &[label, wording] : m_specialPlanWording)
        label->setCaption(wording->caption());
}

void TFPed1123::composeInstalments(const dockit::records::Text &line)
{
    m_QRLinha1.setCaption("(  " + dockit::records::field(line, kInstalments.start, kInstalments.width) + " )  "
                          + "parcelas  mensais    e  sucessivas,  de  acordo com o permitido naquele diploma legal.");
    m_QRLinha2.setCaption({});
}

} // namespace specialplan
