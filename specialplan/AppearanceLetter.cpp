#include "specialplan/AppearanceLetter.h"

#include "dockit/records/Records.h"

namespace specialplan {
namespace {

constexpr QStringView kLetterFile = u"C:\\VESTRAN\\Comparec.txt";
// Comparec.txt's lines are kept to their first 250 characters.
constexpr int kLineLength = 250;

// Columns 21-31 of line 2 are not read.
constexpr dockit::FieldColumns kLetterFields[] = {
    {1, 1, 70, u"QRNome"},     // name
    {1, 71, 90, u"QRende"},    // address
    {1, 161, 30, u"QRBairro"}, // district
    {1, 191, 10, u"QRCep"},    // postcode
    {1, 201, 34, u"QRmun"},    // municipality
    {1, 235, 2, u"QREst"},     // state code
    {2, 1, 20, u"QRProcesso"}, // process number
    {2, 32, 45, u"QRdata"},    // place and date
};

} // namespace

TForm12::TForm12() : dockit::ReportForm(QStringLiteral(":/specialplan/AppearanceLetter.xml")), m_fields(QuickRep1, kLetterFields)
{
    create([this] { FormCreate(); });
}

void TForm12::FormCreate()
{
    m_fields.fill(dockit::records::readBoundedLines(kLetterFile, kLineLength));
}

} // namespace specialplan
