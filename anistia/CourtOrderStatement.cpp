#include "anistia/CourtOrderStatement.h"

namespace anistia {

namespace records = dockit::records;
using dockit::FieldColumns;
using records::field;
using records::Text;

namespace {

constexpr QStringView kCourtOrderFile = u"C:\\VESTRAN\\Demprec.TXT";
constexpr int kRowKept = 130;
constexpr int kPersonKindColumn = 71;

// The tax number (line 1, 72-89) has no place on the page.
constexpr FieldColumns kLaw11Header[] = {
    {1, 1, 70, u"QRDevedor"},
    {2, 1, 16, u"QRP1"},   {2, 17, 16, u"QRP2"},  {2, 33, 16, u"QRP3"},  {2, 49, 16, u"QRP4"},
    {2, 65, 16, u"QRP5"},  {2, 81, 16, u"QRP6"},  {2, 97, 16, u"QRP7"},  {2, 113, 16, u"QRP8"},
    {2, 129, 16, u"QRP9"}, {2, 145, 16, u"QRPA"}, {2, 161, 16, u"QRPB"}, {2, 177, 16, u"QRPC"},
    {2, 193, 16, u"QRPD"}, {2, 209, 16, u"QRPE"},
};

constexpr FieldColumns kLaw12Header[] = {
    {1, 1, 70, u"QRDevedor"},
    {2, 1, 36, u"QRP1"},   {2, 37, 36, u"QRP2"},  {2, 73, 36, u"QRP3"},
    {2, 109, 36, u"QRP4"}, {2, 145, 36, u"QRP5"}, {2, 181, 36, u"QRP6"},
    {3, 1, 36, u"QRP7"},   {3, 37, 36, u"QRP8"},  {3, 73, 36, u"QRP9"},
    {3, 109, 36, u"QRPA"}, {3, 145, 36, u"QRPB"}, {3, 181, 36, u"QRPC"},
    {4, 1, 22, u"QRTproc"},  // total of the processes
    {4, 23, 22, u"QRTComp"}, // limit to compensate
};

Text blanks(int count)
{
    return Text(count, ' ');
}

} // namespace

Text courtOrderRow(const Text &line)
{
    if (line.startsWith("@@"))
        return records::bound(" " + field(line, 3, 80), kRowKept);
    // court, court-order number and date, holder's tax number, holder's value in UFIR
    return records::bound(" " + field(line, 1, 3) + blanks(10) + field(line, 4, 12) + blanks(16) + field(line, 16, 10)
                              + blanks(10) + field(line, 26, 18) + blanks(10) + field(line, 44, 18),
                          kRowKept);
}

Text courtOrderRowLaw12(const Text &line)
{
    if (line.startsWith("##"))
        return records::bound(field(line, 3, 150), kRowKept);
    // The caption's last three columns also open the first amount, as the host lays it out.
    if (line.startsWith("@@"))
        return records::bound(field(line, 3, 40) + blanks(5) + field(line, 40, 17) + blanks(4) + field(line, 62, 17)
                                  + blanks(8) + field(line, 84, 17),
                              kRowKept);
    // court, court order, certificate reference and date, total value, income-tax deduction,
    // value to compensate
    return records::bound(" " + field(line, 1, 3) + blanks(4) + field(line, 4, 12) + " " + field(line, 16, 11) + blanks(3)
                              + field(line, 27, 10) + " " + field(line, 37, 22) + " " + field(line, 59, 22) + " "
                              + field(line, 81, 22),
                          kRowKept);
}

CourtOrderStatement::CourtOrderStatement(const QString &templatePath, int headerLines, std::span<const FieldColumns> header)
    : dockit::LineListing(templatePath),
      m_headerLines(headerLines),
      m_header(QuickRep1, header),
      qrProc(bind(u"qrProc")),
      qrProcB(bind(u"qrProcB"))
{
}

// The header lines the file lacks print nothing; with a second line the caption of the
// processes turns plural.
Text CourtOrderStatement::readFile(const std::function<void(const Text &)> &row)
{
    const records::LineList lines = records::readLines(kCourtOrderFile);
    const qsizetype headerLines = std::min<qsizetype>(m_headerLines, lines.size());
    m_header.fill(std::span<const Text>(lines.constData(), std::size_t(headerLines)));
    if (lines.size() > 1)
        qrProc.setCaption(qrProcB.caption());
    for (const Text &line : lines.sliced(headerLines))
        row(line);
    return field(lines.first(), kPersonKindColumn, 1);
}

TFDEMPREC::TFDEMPREC()
    : CourtOrderStatement(QStringLiteral(":/anistia/CourtOrderStatementLaw11.xml"), 2, kLaw11Header),
      QRtipo(bind(u"QRtipo")),
      QRtipoB(bind(u"QRtipoB"))
{
    m_read = create([this] { FormCreate(); });
}

void TFDEMPREC::FormCreate()
{
    const Text personKind = readFile([this](const Text &line) { rows().append(courtOrderRow(line)); });
    if (records::equals(personKind, u"2"))
        QRtipo.setCaption(QRtipoB.caption());
}

TFDEMPREC1::TFDEMPREC1() : CourtOrderStatement(QStringLiteral(":/anistia/CourtOrderStatementLaw12.xml"), 4, kLaw12Header)
{
    m_read = create([this] { FormCreate(); });
}

// A total is followed by a blank line, the row of "@@" alone.
void TFDEMPREC1::FormCreate()
{
    readFile([this](const Text &line) {
        rows().append(courtOrderRowLaw12(line));
        if (line.startsWith("@@"))
            rows().append(courtOrderRowLaw12("@@"));
    });
}

} // namespace anistia
