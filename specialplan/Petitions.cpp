#include "specialplan/Petitions.h"

namespace specialplan {

namespace records = dockit::records;
using dockit::FieldColumns;

namespace {

// PDCJSUSP.txt, one petition a line.
constexpr FieldColumns kSuspension[] = {
    {1, 1, 18, u"QRfisc"},   // enforcement suit number
    {1, 19, 14, u"QRcert"},  // certificate number
    {1, 33, 70, u"QRemp"},   // debtor
    {1, 103, 2, u"QRparc"},  // number of instalments
    {1, 105, 20, u"QRproc"}, // administrative process number
    {1, 125, 55, u"QRdata"}, // place and date
    {1, 180, 40, u"QRvara"}, // court
};

// PDCJPROS.txt, one petition a line.
constexpr FieldColumns kContinuation[] = {
    {1, 1, 24, u"QRfisc"},    // enforcement suit number
    {1, 25, 14, u"QRcert"},   // certificate number
    {1, 39, 70, u"QRemp"},    // debtor
    {1, 109, 20, u"QRproc"},  // administrative process number
    {1, 129, 55, u"QRdata"},  // place and date
    {1, 184, 40, u"QRLVara"}, // court
};

} // namespace

Petition::Petition(const QString &templatePath, QStringView windowsPath, std::span<const FieldColumns> fields)
    : dockit::ReportForm(templatePath), m_file(windowsPath), m_fields(QuickRep1, fields), m_rows(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
}

void Petition::FormCreate()
{
    m_rows.assign(records::readLines(m_file));
}

void Petition::QuickRep1BeforePrint()
{
    m_rows.rewind();
}

void Petition::QuickRep1NeedData(bool &moreData)
{
    if (const records::Text *line = m_rows.next(moreData))
        m_fields.fill(*line);
}

TForm6::TForm6() : Petition(QStringLiteral(":/specialplan/SuspensionPetition.xml"), u"C:\\VESTRAN\\PDCJSUSP.txt", kSuspension)
{
    create([this] { FormCreate(); });
}

TForm7::TForm7() : Petition(QStringLiteral(":/specialplan/ContinuationPetition.xml"), u"C:\\VESTRAN\\PDCJPROS.txt", kContinuation)
{
    create([this] { FormCreate(); });
}

} // namespace specialplan
