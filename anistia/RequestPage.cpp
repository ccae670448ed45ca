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

// Line 3: the certificate number, the place and date, the whole process number.
constexpr FieldColumns kCertificate = {1, 71, 14, u"QRCert"};
// Place and date take columns 85 to 138 (85 + 54 = 139), so the process number starts right after
// them, at 139, and ends at 163.
constexpr int kPlaceAndDateStart = 85;
constexpr int kPlaceAndDateWidth = 54;
constexpr int kProcessStart = 139;
constexpr int kProcessWidth = 25;
constexpr FieldColumns kRequestProcess = {1, kProcessStart, kProcessWidth, u"QRProcanis"};

// Line 4 on the second page: the signer's name and CPF.
constexpr FieldColumns kSecondLine4[] = {
    {1, 22, 70, u"QRNome5"},
    {1, 92, 30, u"QRCpf5"},
};

// The marker of a twin caption where a value of the run goes.
constexpr QByteArrayView kValueMarker = "{}";

} // namespace

DesignState::DesignState(dockit::report::Report &report, std::initializer_list<QStringView> names)
{
    add(report, names);
}

void DesignState::add(dockit::report::Report &report, std::initializer_list<QStringView> names)
{
    for (QStringView name : names)
        add(report, name);
}

void DesignState::add(dockit::report::Report &report, QStringView name)
{
    dockit::report::ReportElement &element = report.element(name);
    // Only the caption and flag at this moment are kept; restore gives back these, not the
    // template's, if the element changed before the add.
    m_kept.push_back({&element, element.caption(), element.isEnabled()});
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
    // For example, label "QRcpf" with variant "PF" takes the caption of "QRcpfPF".
    report.element(label).setCaption(report.element(label.toString().append(variant)).caption());
}

void useWordingWith(dockit::report::Report &report, QStringView label, QStringView variant, QByteArrayView value)
{
    QByteArray caption = report.element(label.toString().append(variant)).caption();
    // Every "{}" in the twin's caption is replaced, e.g. "Lei Nº {}" with "6.136" gives "Lei Nº
    // 6.136".
    report.element(label).setCaption(caption.replace(kValueMarker, value));
}

SecondPage::SecondPage(const QString &templatePath, std::initializer_list<QStringView> wordingLabels,
                       QStringView processLabel)
    : dockit::ReportForm(templatePath),
      m_line3Columns{{{1, kPlaceAndDateStart, kPlaceAndDateWidth, u"QRdia"}, {1, kProcessStart, kProcessWidth, processLabel}}},
      m_design(QuickRep1, {u"QRdia", processLabel, u"QRNome5", u"QRCpf5"}), m_line3(QuickRep1, m_line3Columns),
      m_line4(QuickRep1, kSecondLine4)
{
    // Kept as well, so wording a request page gave this page in one run is undone at the next.
    m_design.add(QuickRep1, wordingLabels);
}

namespace {

std::vector<FieldColumns> requestLine3(const RequestReading &reading)
{
    // The process number is always filled; the certificate is added only when the page prints it.
    std::vector<FieldColumns> columns{kRequestProcess};
    if (reading.printsCertificate)
        columns.push_back(kCertificate);
    return columns;
}

} // namespace

RequestPage::RequestPage(const QString &templatePath, const RunContext &context, SecondPage &secondPage,
                         const RequestReading &reading, std::initializer_list<QStringView> wordedAtRun)
    : dockit::ReportForm(templatePath), m_context(context), m_secondPage(secondPage), m_reading(reading),
      m_line3Columns(requestLine3(reading)), m_design(QuickRep1, wordedAtRun), m_party(QuickRep1, kParty),
      m_line3(QuickRep1, m_line3Columns)
{
    // Every field the file fills is kept, so each run starts from the design.
    for (const FieldColumns &field : kParty)
        m_design.add(QuickRep1, field.copy1);
    for (const FieldColumns &field : m_line3Columns)
        m_design.add(QuickRep1, field.copy1);
    // These captions may be changed by fillParty for an individual.
    if (m_reading.individual != RequestReading::Individual::AsCompany)
        m_design.add(QuickRep1, u"QRcpf");
    if (m_reading.individual == RequestReading::Individual::CpfWithoutInscription)
        m_design.add(QuickRep1, u"QRLabinsc");
    if (!m_reading.instalmentsLabel.isEmpty()) {
        m_design.add(QuickRep1, m_reading.instalmentsLabel);
        bind(m_reading.instalmentsLabel.toString().append(u"Ending"));
    }
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

void RequestPage::QuickRep1BeforePrint()
{
    // Restoring comes first so that the wording and the fills that follow overwrite design
    // captions, not leftovers of the last run.
    m_design.restore();
    m_secondPage.startRun();
    applyWordingBeforeReading();
    const records::LineList lines = records::readLines(kRequestFile);
    applyWording(lines[0]);
    // A missing line skips its fill, leaving the restored captions.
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

// The host writes "CIC" where some pages want no tax number; an individual ("PF" in the
// inscription's first two columns) shows a CPF caption and no inscription.
void RequestPage::fillParty(const records::Text &line)
{
    m_party.fill(line);
    // Column 171 opens the tax number, 189 the inscription.
    if (m_reading.cicEmptiesTaxNumber && records::equals(records::field(line, 171, 3), u"CIC"))
        QuickRep1.element(u"QRcgc").setCaption({});
    // A company, or a page reading individuals as companies, keeps the fields as filled.
    if (m_reading.individual == RequestReading::Individual::AsCompany
        || !records::equals(records::field(line, 189, 2), u"PF"))
        return;
    useWording(QuickRep1, u"QRcpf", u"PF");
    if (m_reading.individual == RequestReading::Individual::CpfWithoutInscription)
        useWording(QuickRep1, u"QRLabinsc", u"PF");
    // Both CPF variants empty the inscription.
    QuickRep1.element(u"QRinsc").setCaption({});
}

// The instalments in figures and words, then the line's fixed ending.
void RequestPage::fillInstalments(const records::Text &line)
{
    // A page paid at once has no instalments label.
    if (m_reading.instalmentsLabel.isEmpty())
        return;
    const QByteArray ending = QuickRep1.element(m_reading.instalmentsLabel.toString().append(u"Ending")).caption();
    QuickRep1.element(m_reading.instalmentsLabel).setCaption(records::field(line, 1, m_reading.instalmentsWidth) + ending);
}

} // namespace anistia
