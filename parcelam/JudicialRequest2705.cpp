#include "parcelam/JudicialRequest2705.h"

#include "dockit/records/Records.h"

namespace parcelam {

namespace records = dockit::records;

namespace {

constexpr QStringView kRequestFile = u"C:\\VESTRAN\\Parcjped.txt";

// The judicial request file as the host writes it for resolution 2705/2009.
constexpr dockit::FieldColumns kFields[] = {
    {1, 1, 70, u"QRNOme1"},    // debtor name
    {1, 71, 70, u"QRend1"},    // address
    {1, 141, 30, u"QRmuni1"},  // municipality
    {1, 181, 18, u"QRcgc1"},   // CNPJ or CPF
    {2, 1, 22, u"QRDiv"},      // debt amount
    {2, 23, 3, u"QRParc"},     // number of instalments
    {2, 53, 14, u"QRCert"},    // certificate number
    {2, 122, 25, u"QRProca"},  // administrative process
    {2, 147, 25, u"QRFisc"},   // fiscal execution number
};

// Read for the second page.
constexpr dockit::FieldColumns kPlaceAndDate{2, 67, 55};
constexpr dockit::FieldColumns kResponsible{3, 1, 68};
constexpr dockit::FieldColumns kResponsibleCpf{3, 69, 14};

records::Text fieldOf(const records::LineList &lines, const dockit::FieldColumns &columns)
{
    return records::field(lines.value(columns.line - 1), columns.start, columns.width);
}

} // namespace

TForm13::TForm13()
    : dockit::ReportForm(QStringLiteral(":/parcelam/JudicialRequest2705.xml")),
      m_fields(QuickRep1, kFields),
      m_taxpayer(QuickRep1, u"Qrlitcp", u"QRLabinscr", u"QRinsc1"),
      m_QRProca(bind(u"QRProca")),
      m_QRFisc(bind(u"QRFisc"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Lines after the third are read and left.
void TForm13::QuickRep1BeforePrint()
{
    const records::LineList lines = records::readLines(kRequestFile);
    m_taxpayer.apply(lines.value(0));
    m_fields.fill(lines);
    placeAndDate = fieldOf(lines, kPlaceAndDate);
    process = m_QRProca.caption();
    fiscalExecution = m_QRFisc.caption();
    responsible = fieldOf(lines, kResponsible);
    responsibleCpf = fieldOf(lines, kResponsibleCpf);
}

TForm13a::TForm13a(const TForm13 &firstPage)
    : dockit::ReportForm(QStringLiteral(":/parcelam/JudicialRequest2705Second.xml")),
      m_QRData(bind(u"QRData")),
      m_QRNomer(bind(u"QRNomer")),
      m_QRCpfres(bind(u"QRCpfres")),
      m_QRProca(bind(u"QRProca")),
      m_QRProc(bind(u"QRProc"))
{
    create([this, &firstPage] { FormCreate(firstPage); });
}

// The fiscal execution number, `QRFisc` on the first page, is `QRProc` here.
void TForm13a::FormCreate(const TForm13 &firstPage)
{
    m_QRData.setCaption(firstPage.placeAndDate);
    m_QRNomer.setCaption(firstPage.responsible);
    m_QRCpfres.setCaption(firstPage.responsibleCpf);
    m_QRProca.setCaption(firstPage.process);
    m_QRProc.setCaption(firstPage.fiscalExecution);
}

} // namespace parcelam
