#include "parcelam/BalanceStatement.h"

#include <initializer_list>

namespace parcelam {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

constexpr QStringView kBalanceFile = u"C:\\VESTRAN\\SALDOPDC.TXT";

constexpr QByteArrayView kTotalsMarker = "@@";
// An instalment line that begins so is the last one listed.
constexpr QByteArrayView kLastInstalmentMarker = "98";
// A new page starts after every so many printed rows, wherever the page stands.
constexpr int kRowsPerForcedPage = 60;

// The header line, fields printed as read.
constexpr FieldColumns kHeader[] = {
    {1, 1, 8, u"QRTipoparc"},  // plan kind
    {1, 9, 14, u"QRCert"},     // certificate number
    {1, 23, 70, u"QRDevedor"}, // debtor name
};
constexpr int kDebtDateStart = 93;
constexpr int kDebtDateWidth = 10;

// An instalment line.
constexpr FieldColumns kInstalment[] = {
    {1, 1, 10, u"QRVenc"},     // due date
    {1, 11, 10, u"QRDatapag"}, // payment date
    {1, 21, 20, u"QRValparc"}, // instalment value
    {1, 41, 20, u"QRValmora"}, // late-payment interest
    {1, 61, 20, u"QRTotpg"},   // total paid
};

// A totals line ("@@" in columns 1-2).
constexpr FieldColumns kTotals[] = {
    {1, 3, 20, u"QRValparct"}, // total of instalment values
    {1, 23, 20, u"QRValmorat"}, // total late-payment interest
    {1, 43, 20, u"QRTotpgt"},   // total paid
};

// The first columns of the values composed into texts.
namespace column {
constexpr int debtUfir = 103;       // header
constexpr int debtCurrency = 123;   // header
constexpr int firstInstalment = 143; // header
constexpr int otherInstalments = 163; // header
constexpr int balanceUfir = 73;     // totals
constexpr int balanceCurrency = 93; // totals
constexpr int paidUfir = 113;       // totals
} // namespace column

constexpr int kValueWidth = 20;
constexpr int kDebtTextWidth = 65;
constexpr int kInstalmentTextWidth = 60;
constexpr int kBalanceTextWidth = 98;

// A composed value: the field up to its first blank. A value the host wrote right-aligned
// begins with a blank and so contributes nothing.
records::Text value(const records::Text &line, int start)
{
    const records::Text text = records::field(line, start, kValueWidth);
    const qsizetype blank = text.indexOf(' ');
    return blank < 0 ? text : text.left(blank);
}

records::Text joined(std::initializer_list<QByteArrayView> pieces)
{
    records::Text text;
    for (QByteArrayView piece : pieces)
        text += piece;
    return text;
}

} // namespace

namespace balance {

records::Text debtText(const records::Text &header)
{
    return joined({"em Ufir  ", value(header, column::debtUfir), " (*)   e   em  Moeda   R$  ",
                   value(header, column::debtCurrency)})
        .leftJustified(kDebtTextWidth, ' ', true);
}

records::Text instalmentText(const records::Text &header)
{
    return joined({value(header, column::firstInstalment), "  Outras Parcelas : ",
                   value(header, column::otherInstalments)})
        .leftJustified(kInstalmentTextWidth, ' ', true);
}

records::Text balanceText(const records::Text &header, const records::Text &totals)
{
    return records::bound(joined({value(header, column::debtUfir), " (*)  -  ", value(totals, column::paidUfir),
                                  " (**) =  UFIR  ", value(totals, column::balanceUfir), "   /  R$  ",
                                  value(totals, column::balanceCurrency), " "}),
                          kBalanceTextWidth);
}

} // namespace balance

TForm4::TForm4()
    : dockit::ReportForm(QStringLiteral(":/parcelam/BalanceStatement.xml")),
      QRBand2(QuickRep1.band(u"QRBand2")),
      QRBand3(QuickRep1.band(u"QRBand3")),
      QRDataem(bind(u"QRDataem")),
      QRDebped(bind(u"QRDebped")),
      QRParc(bind(u"QRParc")),
      QRTotg1(bind(u"QRTotg1")),
      m_header(QuickRep1, kHeader),
      m_instalment(QuickRep1, kInstalment),
      m_totals(QuickRep1, kTotals),
      m_lines(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    QRBand2.afterPrint = [this] { QRBand2AfterPrint(); };
    create([this] { FormCreate(); });
}

// The first line heads the statement; every later line is listed, totals lines too. Each
// totals line composes the balance text in turn: the last one's remains.
void TForm4::FormCreate()
{
    const records::LineList lines = records::readLines(kBalanceFile);
    const records::Text &header = lines.first();
    for (const records::Text &line : lines) {
        if (line.startsWith(kTotalsMarker))
            QRTotg1.setCaption(balance::balanceText(header, line));
    }
    m_header.fill(header);
    QRDataem.setCaption(records::field(header, kDebtDateStart, kDebtDateWidth) + ',');
    QRDebped.setCaption(balance::debtText(header));
    QRParc.setCaption(balance::instalmentText(header));
    m_lines.assign(lines.sliced(1));
}

void TForm4::QuickRep1BeforePrint()
{
    m_lines.rewind();
    m_current = nullptr;
    m_printedRows = 0;
    QRBand2.setEnabled(true);
    QRBand3.setEnabled(false);
}

// A totals line ends the listing and brings the totals; any other line is an instalment row.
void TForm4::QuickRep1NeedData(bool &moreData)
{
    m_current = m_lines.next(moreData);
    if (!m_current)
        return;
    if (m_current->startsWith(kTotalsMarker)) {
        QRBand2.setEnabled(false);
        QRBand3.setEnabled(true);
        m_totals.fill(*m_current);
    } else {
        m_instalment.fill(*m_current);
    }
}

// The forced break counts printed rows across the pages the engine breaks by itself; it
// takes effect only when another band follows, so it never leaves a page with the header
// alone.
void TForm4::QRBand2AfterPrint()
{
    if (++m_printedRows == kRowsPerForcedPage) {
        m_printedRows = 0;
        QuickRep1.newPage();
    }
    if (m_current && m_current->startsWith(kLastInstalmentMarker))
        QRBand2.setEnabled(false);
}

} // namespace parcelam
