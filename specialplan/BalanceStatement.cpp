#include "specialplan/BalanceStatement.h"

#include <initializer_list>

namespace specialplan {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

constexpr QStringView kBalanceFile = u"C:\\VESTRAN\\SALDOPDC.TXT";

// Every line is taken as 250 columns: padded when shorter, its first 250 when longer.
constexpr int kLineWidth = 250;

constexpr QByteArrayView kHeaderMarker = "##";
constexpr QByteArrayView kInstalmentMarker = "DT";
constexpr QByteArrayView kTotalsMarker = "@@";

// The header line ("##"): the fields printed as read.
constexpr FieldColumns kHeader[] = {
    {1, 3, 8, u"QRTipoparc"},   // plan kind
    {1, 11, 14, u"QRCert"},     // certificate number
    {1, 25, 70, u"QRDevedor"},  // debtor
    {1, 198, 24, u"Qrprocjud"}, // judicial process number
};
constexpr FieldColumns kDebtDate{1, 95, 10};    // date of the debt total
constexpr FieldColumns kRequestDate{1, 105, 10};
constexpr FieldColumns kDebtUfir{1, 115, 20};
constexpr FieldColumns kDebtCurrency{1, 135, 20};
constexpr FieldColumns kFirstInstalment{1, 155, 20};
constexpr FieldColumns kOtherInstalments{1, 175, 20};

// An instalment line ("DT").
constexpr FieldColumns kInstalment[] = {
    {1, 3, 10, u"QRVenc"},     // due date
    {1, 13, 10, u"QRDatapag"}, // payment date
    {1, 23, 20, u"QRValparc"}, // instalment value
    {1, 43, 20, u"QRValmora"}, // late-payment interest
    {1, 63, 20, u"QRTotpg"},   // total paid
};

// The totals line ("@@"); columns 63-72 are not read.
constexpr FieldColumns kTotals[] = {
    {1, 3, 20, u"QRValparct"},  // total of instalment values
    {1, 23, 20, u"QRValmorat"}, // total late-payment interest
    {1, 43, 20, u"QRTotpgt"},   // total paid
};
constexpr FieldColumns kBalanceUfir{1, 73, 20};
constexpr FieldColumns kBalanceCurrency{1, 93, 20};
constexpr FieldColumns kPaidUfir{1, 113, 20}; // marked (**)

constexpr int kBalanceTextKept = 98;

records::Text fieldOf(const records::Text &line, const FieldColumns &columns)
{
    return records::field(line, columns.start, columns.width);
}

records::Text wordOf(const records::Text &line, const FieldColumns &columns)
{
    return saldo::leadingWord(fieldOf(line, columns));
}

records::Text joined(std::initializer_list<QByteArrayView> pieces)
{
    records::Text text;
    for (QByteArrayView piece : pieces)
        text += piece;
    return text;
}

} // namespace

namespace saldo {

records::Text leadingWord(QByteArrayView field)
{
    const qsizetype blank = field.indexOf(' ');
    return (blank < 0 ? field : field.first(blank + 1)).toByteArray();
}

records::Text debtText(const records::Text &header)
{
    return joined({fieldOf(header, kRequestDate), "  ", "em Ufir ", wordOf(header, kDebtUfir), "e em Moeda R$ ",
                   wordOf(header, kDebtCurrency)});
}

records::Text instalmentText(const records::Text &header)
{
    return joined({wordOf(header, kFirstInstalment), " Outras Parcelas : ", wordOf(header, kOtherInstalments)});
}

records::Text balanceText(const records::Text &ufirDebtWord, const records::Text &totals)
{
    return records::bound(joined({ufirDebtWord, " (*)  -  ", wordOf(totals, kPaidUfir), "(**) =   UFIR  ",
                                  wordOf(totals, kBalanceUfir), "  /  R$  ", wordOf(totals, kBalanceCurrency)}),
                          kBalanceTextKept);
}

} // namespace saldo

TFsaldo::TFsaldo()
    : dockit::ReportForm(QStringLiteral(":/specialplan/BalanceStatement.xml")),
      QRDet2(QuickRep1.band(u"QRDet2")),
      QRdet3(QuickRep1.band(u"QRdet3")),
      QRPagc(bind(u"QRPagc")),
      QRpag(bind(u"QRpag")),
      QRDataem(bind(u"QRDataem")),
      QRDebped(bind(u"QRDebped")),
      QRParc(bind(u"QRParc")),
      QRTotg1(bind(u"QRTotg1")),
      m_header(QuickRep1, kHeader),
      m_instalment(QuickRep1, kInstalment),
      m_totals(QuickRep1, kTotals),
      m_rows(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    QuickRep1.onStartPage = [this] { QuickRep1StartPage(); };
    QRDet2.afterPrint = [this] { QRDet2AfterPrint(); };
    QRdet3.afterPrint = [this] { QRDet3AfterPrint(); };
    create([this] { FormCreate(); });
}

// Instalment and totals lines become rows; a header line is held until the next instalment
// line takes it. A totals line carries the held header too but leaves it held, so an
// instalment line after it starts the same statement again. Other lines are skipped.
void TFsaldo::FormCreate()
{
    records::Text held;
    for (const records::Text &read : records::readBoundedLines(kBalanceFile, kLineWidth)) {
        const records::Text line = read.leftJustified(kLineWidth, ' ');
        if (line.startsWith(kHeaderMarker)) {
            held = line;
        } else if (line.startsWith(kInstalmentMarker)) {
            m_rows.append({line, held});
            if (held.startsWith(kHeaderMarker))
                held = records::Text(kLineWidth, ' ');
        } else if (line.startsWith(kTotalsMarker)) {
            m_rows.append({line, held});
        }
    }
}

// Every run starts with the template's page header, both row bands off and page 0.
void TFsaldo::QuickRep1BeforePrint()
{
    m_rows.rewind();
    m_pageNumber = 0;
    m_ufirDebtWord.clear();
    m_header.reset();
    for (dockit::report::ReportElement *label : {&QRDataem, &QRDebped, &QRParc})
        label->setCaption(label->design().caption);
    QRDet2.setEnabled(false);
    QRdet3.setEnabled(false);
}

void TFsaldo::QuickRep1NeedData(bool &moreData)
{
    const Row *row = m_rows.next(moreData);
    if (!row)
        return;
    if (row->header.startsWith(kHeaderMarker))
        takeHeader(row->header);
    if (row->line.startsWith(kTotalsMarker)) {
        QRDet2.setEnabled(false);
        m_totals.fill(row->line);
        QRTotg1.setCaption(saldo::balanceText(m_ufirDebtWord, row->line));
        QRdet3.setEnabled(true);
    } else if (row->line.startsWith(kInstalmentMarker)) {
        m_instalment.fill(row->line);
        QRDet2.setEnabled(true);
    }
}

// A statement begins: its header heads a new page, numbered 1.
void TFsaldo::takeHeader(const records::Text &header)
{
    m_pageNumber = 0;
    m_header.fill(header);
    QRDataem.setCaption(fieldOf(header, kDebtDate) + ',');
    QRDebped.setCaption(saldo::debtText(header));
    QRParc.setCaption(saldo::instalmentText(header));
    m_ufirDebtWord = wordOf(header, kDebtUfir);
    QuickRep1.newPage();
}

void TFsaldo::QuickRep1StartPage()
{
    ++m_pageNumber;
    const QByteArray number = QByteArray::number(m_pageNumber);
    QRPagc.setCaption(number);
    QRpag.setCaption(number);
}

void TFsaldo::QRDet2AfterPrint()
{
    QRDet2.setEnabled(false);
}

void TFsaldo::QRDet3AfterPrint()
{
    QRdet3.setEnabled(false);
}

} // namespace specialplan
