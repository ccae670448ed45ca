#include "anistia/Terms.h"

namespace anistia {

namespace records = dockit::records;
using dockit::FieldColumns;
using records::field;
using records::Text;

namespace {

constexpr FieldColumns kRecognition[] = {
    {1, 1, 25, u"QRProcanis"},  // amnesty process
    {1, 26, 70, u"QRNome"},     // debtor
    {1, 96, 70, u"QREnd"},      // address
    {1, 166, 30, u"QRMuni"},    // municipality
    {1, 197, 18, u"QRCGC"},     // tax number
    {2, 4, 14, u"QRCertidao"},  // certificate
    {2, 18, 54, u"QRData"},     // place and date
    {2, 72, 70, u"QRNomeresp"}, // signer's name
    {2, 142, 30, u"QRCPFResp"}, // signer's CPF
};

constexpr FieldColumns kAcknowledgement[] = {
    {1, 1, 25, u"QRProcanis"},  // execution number
    {1, 26, 70, u"QRNome"},
    {1, 96, 70, u"QREnd"},
    {1, 166, 30, u"QRMuni"},
    {1, 197, 18, u"QRCGC"},
    {2, 4, 14, u"QRCertidao"},
    {2, 18, 54, u"QRData"},
    {2, 72, 70, u"QRNomeresp"},
    {2, 142, 30, u"QRCPFResp"},
    {2, 172, 50, u"QRVara"},    // court the term is addressed to
};

constexpr int kPersonKindColumn = 196;
constexpr int kTermLines = 2;
// A certificate order after the first makes the certificate the first one of the debt.
constexpr QByteArrayView kFirstCertificateOrder = "001";

} // namespace

TFRecon::TFRecon()
    : dockit::ReportForm(QStringLiteral(":/anistia/ResponsibilityTerm.xml")),
      m_fields(QuickRep1, kRecognition),
      QRLabel7(bind(u"QRLabel7")),
      QRLabel7B(bind(u"QRLabel7B")),
      QRLabel13(bind(u"QRLabel13")),
      QRLabel13B(bind(u"QRLabel13B"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// In this file person kind "1" is an individual (CPF); the certificate order is compared
// character by character.
void TFRecon::QuickRep1BeforePrint()
{
    // Every run starts from the design's captions: the file may have changed since the last.
    QRLabel13.setCaption(QRLabel13.design().caption);
    QRLabel7.setCaption(QRLabel7.design().caption);
    const records::LineList lines = records::readLines(u"C:\\VESTRAN\\TERMOREC.txt");
    m_fields.fill(lines);
    if (!records::equals(field(lines.first(), kPersonKindColumn, 1), u"1"))
        QRLabel13.setCaption(QRLabel13B.caption());
    if (lines.size() > 1 && field(lines.at(1), 1, 3) > kFirstCertificateOrder)
        QRLabel7.setCaption(QRLabel7B.caption());
}

TFCiencia::TFCiencia()
    : dockit::ReportForm(QStringLiteral(":/anistia/AcknowledgementTerm.xml")),
      m_fields(QuickRep1, kAcknowledgement),
      QRLabel13(bind(u"QRLabel13")),
      QRLabel13B(bind(u"QRLabel13B")),
      QRLabel13C(bind(u"QRLabel13C")),
      m_terms(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { m_terms.assign(records::groupLines(records::readLines(u"C:\\VESTRAN\\TERMOCIE.txt"), kTermLines)); });
}

void TFCiencia::QuickRep1BeforePrint()
{
    m_terms.rewind();
}

// In this file person kind "1" is a company (CNPJ) and "2" an individual (CPF); any other
// value names neither, each term on its own. Each term opens a page of its own.
void TFCiencia::QuickRep1NeedData(bool &moreData)
{
    const records::LineGroup *term = m_terms.next(moreData);
    if (!term)
        return;
    m_fields.fill(*term);
    const Text personKind = field(term->first(), kPersonKindColumn, 1);
    if (records::equals(personKind, u"1"))
        QRLabel13.setCaption(QRLabel13B.caption());
    else if (records::equals(personKind, u"2"))
        QRLabel13.setCaption(QRLabel13C.caption());
    else
        QRLabel13.setCaption(QRLabel13.design().caption);
    QuickRep1.newPage();
}

} // namespace anistia
