#include "specialplan/Statement.h"

#include <span>

namespace specialplan {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

constexpr QStringView kSummaryFile = u"C:\\VESTRAN\\Demo1pdc.txt";
constexpr QStringView kStatementFile = u"C:\\VESTRAN\\Demo2pdc.TXT";

// Line 1 of the statement; columns 108-125 (the taxpayer's CNPJ) are not printed.
constexpr FieldColumns kHeader[] = {
    {1, 1, 37, u"QRProcadm"},   // plan process number
    {1, 38, 70, u"QRDevedor"},  // debtor
    {1, 126, 19, u"QRNatureza"}, // nature of the debt
    {1, 145, 10, u"QRDatacalc"}, // calculation date
    {1, 155, 38, u"QRLei"},      // law text
};
// "Real" here heads the values in currency instead of UFIR.
constexpr FieldColumns kCurrencyMark{1, 193, 4};

constexpr QByteArrayView kTotalsMarker = "@@";

// A piece of a statement row: a field of the line and the blanks that follow it.
struct Piece
{
    int start;
    int width;
    int gap;
};

// Certificate, notice, tax, fine, interest and total.
constexpr Piece kCertificateRow[] = {{1, 14, 6}, {15, 8, 10}, {23, 14, 8}, {37, 14, 3}, {51, 14, 4}, {65, 14, 0}};
// The caption of the total takes the place of certificate and notice; its amounts start at the
// same character as a certificate's.
constexpr Piece kTotalsRow[] = {{3, 20, 18}, {23, 14, 8}, {37, 14, 3}, {51, 14, 4}, {65, 14, 0}};

} // namespace

namespace demparc {

// Fields are not padded: a field that a short line cuts moves the rest to the left.
records::Text row(const records::Text &line)
{
    const std::span<const Piece> pieces = line.startsWith(kTotalsMarker) ? std::span<const Piece>(kTotalsRow)
                                                                         : std::span<const Piece>(kCertificateRow);
    records::Text text;
    for (const Piece &piece : pieces)
        text += records::field(line, piece.start, piece.width) + records::Text(piece.gap, ' ');
    return text;
}

} // namespace demparc

NumberedListing::NumberedListing(const QString &templatePath)
    : dockit::LineListing(templatePath), QRfolha(bind(u"QRfolha"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.band(u"QRBand3").beforePrint = [this](bool &printBand) { QRBand3BeforePrint(printBand); };
}

void NumberedListing::QuickRep1BeforePrint()
{
    LineListing::QuickRep1BeforePrint();
    m_sheet = sheetsBefore();
}

void NumberedListing::QRBand3BeforePrint(bool &)
{
    QRfolha.setCaption(QByteArray::number(++m_sheet));
}

TFResumo::TFResumo() : NumberedListing(QStringLiteral(":/specialplan/PlanSummary.xml"))
{
    create([this] { FormCreate(); });
}

void TFResumo::FormCreate()
{
    rows().append(records::readLines(kSummaryFile));
}

TFDemparc::TFDemparc(const TFResumo &summary)
    : NumberedListing(QStringLiteral(":/specialplan/InstalmentStatement.xml")),
      m_summary(summary),
      m_header(QuickRep1, kHeader),
      QRLabel7(bind(u"QRLabel7")),
      QRLabel7B(bind(u"QRLabel7B"))
{
    create([this] { FormCreate(); });
}

void TFDemparc::FormCreate()
{
    const records::LineList lines = records::readLines(kStatementFile);
    const records::Text &header = lines.first();
    m_header.fill(header);
    if (records::equals(records::field(header, kCurrencyMark.start, kCurrencyMark.width), u"Real"))
        QRLabel7.setCaption(QRLabel7B.caption());
    for (const records::Text &line : lines.sliced(1))
        rows().append(demparc::row(line));
}

} // namespace specialplan
