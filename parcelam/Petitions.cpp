#include "parcelam/Petitions.h"

namespace parcelam {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

// Parcjreq.txt; columns 1-18 are not read.
constexpr FieldColumns kSuspension[] = {
    {1, 19, 14, u"QRcert"},  // certificate number
    {1, 33, 70, u"QRemp"},   // executed party
    {1, 103, 2, u"QRparc"},  // number of instalments
    {1, 105, 25, u"QRproc"}, // administrative process
    {1, 130, 55, u"QRdata"}, // place and date
    {1, 185, 40, u"QRvara"}, // court
    {1, 225, 24, u"QRfisc"}, // fiscal execution number
};

// Parcsusp.txt, read whole by both petitions that use it; columns 1-18 are not read.
constexpr FieldColumns kContinuation[] = {
    {1, 19, 14, u"QRcert"},  // certificate number
    {1, 33, 71, u"QRemp"},   // executed party
    {1, 104, 25, u"QRproc"}, // administrative process
    {1, 129, 55, u"QRdata"}, // place and date
    {1, 184, 40, u"QRLVara"}, // court
    {1, 224, 25, u"QRfisc"}, // fiscal execution number
};

// The extinction does not name the administrative process.
constexpr FieldColumns kExtinction[] = {
    {1, 19, 14, u"QRCert"},  // certificate number
    {1, 33, 71, u"QREmp"},   // executed party
    {1, 129, 55, u"QRdata"}, // place and date
    {1, 184, 40, u"QRVara"}, // court
    {1, 224, 25, u"QRFisc"}, // fiscal execution number
};

constexpr QStringView kSuspensionFile = u"C:\\VESTRAN\\Parcjreq.txt";
constexpr QStringView kPlanCancelledFile = u"C:\\VESTRAN\\Parcsusp.txt";

} // namespace

Petition::Petition(const QString &templatePath, QStringView windowsPath, std::span<const FieldColumns> fields)
    : dockit::ReportForm(templatePath), m_file(windowsPath), m_fields(QuickRep1, fields)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
}

// Every line overwrites the fields of the one before: the last line's values remain.
void Petition::QuickRep1BeforePrint()
{
    m_fields.fill(records::readLines(m_file).constLast());
    applyWording();
}

TForm6::TForm6() : Petition(QStringLiteral(":/parcelam/SuspensionPetition.xml"), kSuspensionFile, kSuspension) {}

TForm7::TForm7(const records::Text &continuationFlag)
    : Petition(QStringLiteral(":/parcelam/ContinuationPetition.xml"), kPlanCancelledFile, kContinuation),
      m_shortWording(records::equals(continuationFlag, u"X")),
      QRLit1(bind(u"QRLit1")),
      QRLit1B(bind(u"QRLit1B")),
      QRLit2(bind(u"QRLit2")),
      QRLit3(bind(u"QRLit3"))
{
}

void TForm7::applyWording()
{
    if (!m_shortWording)
        return;
    QRLit1.setCaption(QRLit1B.caption());
    QRLit2.setCaption({});
    QRLit3.setCaption({});
}

TFPeticao::TFPeticao() : Petition(QStringLiteral(":/parcelam/ExtinctionPetition.xml"), kPlanCancelledFile, kExtinction) {}

} // namespace parcelam
