#include "anistia/RequestPage.h"

namespace anistia {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\REAN4383.txt";

// Line 2 of the request file: the taxpayer. Fields are taken as they stand.
constexpr FieldColumns kParty[] = {
    {1, 1, 70, u"QRnome"},     // name
    {1, 71, 70, u"QRend"},     // address
    {1, 141, 30, u"QRmuni"},   // municipality
    {1, 171, 18, u"QRcgc"},    // CNPJ or CPF, formatted by the host
    {1, 189, 10, u"QRinsc"},   // state inscription
};

// Line 3 on the request page: the certificate and the whole process number.
constexpr FieldColumns kRequestLine3[] = {
    {1, 71, 14, u"QRCert"},
    {1, 139, 25, u"QRProcanis"},
};

// Line 3 on the second page: place and date, process number; line 4: the signer.
constexpr FieldColumns kSecondLine3[] = {
    {1, 85, 54, u"QRdia"},
    {1, 139, 25, u"QRProcanis"},
};
constexpr FieldColumns kSecondLine4[] = {
    {1, 22, 70, u"QRNome5"},
    {1, 92, 30, u"QRCpf5"},
};


} // namespace

DesignState::DesignState(dockit::report::Report &report, std::initializer_list<QStringView> names)
{
    add(report, names);
}

void DesignState::add(dockit::report::Report &report, std::initializer_list<QStringView> names)
{
    for (QStringView name : names) {
        dockit::report::ReportElement &element = report.element(name);
        m_kept.push_back({&element, element.caption(), element.isEnabled()});
    }
}

void DesignState::restore() const
{
    for (const Kept &kept : m_kept) {
        kept.element->setCaption(kept.caption);
        kept.element->setEnabled(kept.enabled);
    }
}

void useWording(dockit::report::Report &report, QStringView label, QStringView variant)
{
    report.element(label).setCaption(report.element(label.toString().append(variant)).caption());
}

namespace {

DesignState secondPageState(dockit::report::Report &report, std::initializer_list<QStringView> wordingLabels)
{
    DesignState state(report, {u"QRdia", u"QRProcanis", u"QRNome5", u"QRCpf5"});
    state.add(report, wordingLabels);
    return state;
}

} // namespace

SecondPage::SecondPage(const QString &templatePath, std::initializer_list<QStringView> wordingLabels)
    : dockit::ReportForm(templatePath), m_design(secondPageState(QuickRep1, wordingLabels)),
      m_line3(QuickRep1, kSecondLine3), m_line4(QuickRep1, kSecondLine4)
{
}

RequestPage::RequestPage(const QString &templatePath, const RunContext &context, SecondPage &secondPage,
                         std::initializer_list<QStringView> changedAtRun)
    : dockit::ReportForm(templatePath), m_context(context), m_secondPage(secondPage),
      m_design(QuickRep1, changedAtRun), m_party(QuickRep1, kParty), m_line3(QuickRep1, kRequestLine3)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

void RequestPage::QuickRep1BeforePrint()
{
    m_design.restore();
    m_secondPage.startRun();
    const records::LineList lines = records::readLines(kRequestFile);
    applyWording();
    if (lines.size() >= 2)
        fillParty(lines[1]);
    if (lines.size() >= 3) {
        m_line3.fill(lines[2]);
        m_secondPage.fillFromLine3(lines[2]);
    }
    if (lines.size() >= 4) {
        fillInstalments(lines[3]);
        m_secondPage.fillFromLine4(lines[3]);
    }
}

// An individual ("PF" in the inscription's first two columns) shows a CPF caption and no
// inscription.
void RequestPage::fillParty(const records::Text &line)
{
    m_party.fill(line);
    if (records::equals(records::field(line, 189, 2), u"PF")) {
        useWording(QuickRep1, u"QRcpf", u"PF");
        useWording(QuickRep1, u"QRLabinsc", u"PF");
        QuickRep1.element(u"QRinsc").setCaption({});
    }
}

} // namespace anistia
