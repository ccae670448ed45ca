#include "anistia/Petitions.h"

namespace anistia {

namespace records = dockit::records;
using dockit::FieldColumns;
using records::field;

namespace {

constexpr int kPetitionLines = 2;

constexpr FieldColumns kSuspension[] = {
    {1, 15, 1, u"QRLArt"},   // article of the law
    {2, 1, 25, u"QRfisc"},   // execution number
    {2, 26, 14, u"QRcert"},  // certificate number
    {2, 40, 70, u"QRemp"},   // executed party
    {2, 110, 40, u"QRvara"}, // court
    {2, 150, 2, u"QRparc"},  // number of instalments
    {2, 152, 25, u"QRproc"}, // administrative process
    {2, 177, 45, u"QRdata"}, // place and date
};

// The same line B; the place and date come after the whole administrative process.
constexpr FieldColumns kContinuation[] = {
    {1, 15, 1, u"QRLArt"},
    {2, 1, 25, u"QRfisc"},
    {2, 26, 14, u"QRcert"},
    {2, 40, 70, u"QRemp"},
    {2, 110, 40, u"QRVara"},
    {2, 152, 25, u"QRproc"},
    {2, 177, 45, u"QRdata"},
};

} // namespace

records::Text petitionLaw(const records::Text &lineA)
{
    return field(lineA, 1, 4) + "  de   " + field(lineA, 5, 10) + ",";
}

AmnestyPetition::AmnestyPetition(const QString &templatePath, QStringView windowsPath,
                                 std::span<const FieldColumns> fields, QStringView lawLabel)
    : dockit::ReportForm(templatePath), m_fields(QuickRep1, fields), m_law(bind(lawLabel)), m_petitions(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this, windowsPath] {
        m_petitions.assign(records::groupLines(records::readLines(windowsPath), kPetitionLines));
    });
}

void AmnestyPetition::QuickRep1BeforePrint()
{
    m_petitions.rewind();
}

// Each petition opens a page of its own; the first opens the first page.
void AmnestyPetition::QuickRep1NeedData(bool &moreData)
{
    const records::LineGroup *petition = m_petitions.next(moreData);
    if (!petition)
        return;
    m_fields.fill(*petition);
    m_law.setCaption(petitionLaw(petition->first()));
    QuickRep1.newPage();
}

TForm6::TForm6()
    : AmnestyPetition(QStringLiteral(":/anistia/SuspensionPetition.xml"), u"C:\\VESTRAN\\SusAnis.txt", kSuspension, u"QRLLei")
{
}

TForm7::TForm7()
    : AmnestyPetition(QStringLiteral(":/anistia/ContinuationPetition.xml"), u"C:\\VESTRAN\\Proanis.txt", kContinuation, u"QRLei")
{
}

} // namespace anistia
