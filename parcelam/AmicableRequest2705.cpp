#include "parcelam/AmicableRequest2705.h"

#include "dockit/records/Records.h"

namespace parcelam {

namespace records = dockit::records;

namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\Parcaped.txt";

// The amicable request file as the host writes it for resolution 2705/2009.
constexpr dockit::FieldColumns kFields[] = {
    {1, 1, 70, u"QRnome"},      // debtor name
    {1, 71, 70, u"QRend"},      // address
    {1, 141, 30, u"QRmuni"},    // municipality
    {1, 181, 18, u"QRcgc"},     // CNPJ or CPF
    {1, 199, 14, u"QRCertidao"}, // certificate number
    {1, 213, 25, u"QRProc"},    // administrative process
    {2, 1, 22, u"QRVal"},       // debt amount
};

// Read for the second page.
constexpr dockit::FieldColumns kInstalments{2, 127, 2};
constexpr dockit::FieldColumns kPlaceAndDate{2, 129, 55};
constexpr dockit::FieldColumns kResponsible{3, 1, 68};
constexpr dockit::FieldColumns kResponsibleCpf{3, 69, 14};

records::Text fieldOf(const records::LineList &lines, const dockit::FieldColumns &columns)
{
    return records::field(lines.value(columns.line - 1), columns.start, columns.width);
}

} // namespace

TForm9::TForm9()
    : dockit::ReportForm(QStringLiteral(":/parcelam/AmicableRequest2705.xml")),
      QRProc(bind(u"QRProc")),
      m_fields(QuickRep1, kFields),
      m_taxpayer(QuickRep1, u"QRLitcp", u"QRLabinscr", u"QRinsc"),
      m_Qrparc(bind(u"Qrparc"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the third are read and left.
void TForm9::QuickRep1BeforePrint()
{
    const records::LineList lines = records::readLines(kRequestFile);
    m_taxpayer.apply(lines.value(0));
    m_fields.fill(lines);
    // A file without the line of the instalments leaves them unprinted, brackets too.
    if (lines.size() >= kInstalments.line)
        m_Qrparc.setCaption("(" + fieldOf(lines, kInstalments) + ")");
    else
        m_Qrparc.setCaption({});
    placeAndDate = fieldOf(lines, kPlaceAndDate);
    responsible = fieldOf(lines, kResponsible);
    responsibleCpf = fieldOf(lines, kResponsibleCpf);
}

TForm9a::TForm9a(const TForm9 &firstPage)
    : dockit::ReportForm(QStringLiteral(":/parcelam/AmicableRequest2705Second.xml")),
      m_QRData(bind(u"QRData")),
      m_QRNomer(bind(u"QRNomer")),
      m_QRCpfres(bind(u"QRCpfres")),
      m_QRProc(bind(u"QRProc"))
{
    create([this, &firstPage] { FormCreate(firstPage); });
}

void TForm9a::FormCreate(const TForm9 &firstPage)
{
    m_QRData.setCaption(firstPage.placeAndDate);
    m_QRNomer.setCaption(firstPage.responsible);
    m_QRCpfres.setCaption(firstPage.responsibleCpf);
    m_QRProc.setCaption(firstPage.QRProc.caption());
}

} // namespace parcelam
