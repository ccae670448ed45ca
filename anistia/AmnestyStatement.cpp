#include "anistia/AmnestyStatement.h"

namespace anistia {

namespace records = dockit::records;
using dockit::FieldColumns;
using records::field;
using records::Text;

namespace {

constexpr QStringView kHostStatementFile = u"C:\\VESTRAN\\demoani.TXT";
constexpr QStringView kJoinedCertificatesFile = u"C:\\VESTRAN\\Demo2ani.TXT";
constexpr int kHostLineKept = 250;

// The header line of Demo2ani.TXT; the tax number (108-125) has no place on the page.
constexpr FieldColumns kHeader[] = {
    {1, 1, 37, u"QRProcadm"},    // administrative process
    {1, 38, 70, u"QRDevedor"},   // debtor
    {1, 126, 19, u"QRNatureza"}, // nature of the debt
    {1, 145, 10, u"QRDatacalc"}, // calculation date
    {1, 155, 25, u"QRLei"},      // amnesty law
};
constexpr int kPersonKindColumn = 193;

bool isTotals(const Text &line)
{
    return line.startsWith("@@");
}

// A line after the header as it prints: the certificate (or, on a totals line, the caption of
// columns 3-22) and the four amounts, joined without padding.
Text joinedCertificateRow(const Text &line)
{
    const Text lead = isTotals(line) ? field(line, 3, 20) : field(line, 1, 14) + Text(6, ' ');
    return lead + field(line, 23, 14) + Text(8, ' ') + field(line, 37, 14) + Text(3, ' ') + field(line, 51, 14)
        + Text(4, ' ') + field(line, 65, 14);
}

} // namespace

TFDemparc::TFDemparc() : dockit::LineListing(QStringLiteral(":/anistia/AmnestyStatement.xml"))
{
    QuickRep1.onAfterPrint = [this] { m_sheets = QuickRep1.pageNumber(); };
    m_read = create([this] { rows().append(records::readBoundedLines(kHostStatementFile, kHostLineKept).sliced(1)); });
}

TFDemani::TFDemani(const TFDemparc *preceding)
    : dockit::LineListing(QStringLiteral(":/anistia/JoinedCertificatesStatement.xml")),
      m_preceding(preceding),
      QRLabel5(bind(u"QRLabel5")),
      QRLabel5B(bind(u"QRLabel5B")),
      QRfolha(bind(u"QRfolha")),
      m_header(QuickRep1, kHeader)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.band(u"QRBand3").beforePrint = [this](bool &) { QRBand3BeforePrint(); };
    m_read = create([this] { FormCreate(); });
}

void TFDemani::FormCreate()
{
    const records::LineList lines = records::readLines(kJoinedCertificatesFile);
    const Text &header = lines.first();
    m_header.fill(header);
    const Text personKind = field(header, kPersonKindColumn, 1);
    if (records::equals(personKind, u"3") || records::equals(personKind, u"4"))
        QRLabel5.setCaption(QRLabel5B.caption());
    for (const Text &line : lines.sliced(1)) {
        const Text row = joinedCertificateRow(line);
        // A caption that itself begins with "@@" prints from its second character.
        rows().append(isTotals(row) ? row.sliced(1) : row);
    }
}

void TFDemani::QuickRep1BeforePrint()
{
    dockit::LineListing::QuickRep1BeforePrint();
    m_sheet = m_preceding ? m_preceding->sheets() : 1;
}

// The counter goes up before each footer: the first sheet follows the preceding statement's.
void TFDemani::QRBand3BeforePrint()
{
    ++m_sheet;
    QRfolha.setCaption(QByteArray::number(m_sheet));
}

} // namespace anistia
