#include "parcelam/AppearanceLetter.h"

#include "dockit/records/Records.h"

namespace parcelam {
namespace {

constexpr QStringView kLetterFile = u"C:\\VESTRAN\\Comparec.txt";
// Comparec.txt's lines are kept to their first 250 characters: of line 1's process number,
// columns 237-282, only 237-250 arrive.
constexpr int kLineLength = 250;

constexpr dockit::FieldColumns kLine1Fields[] = {
    {1, 1, 70, u"QRNome"},      // name
    {1, 71, 90, u"QRende"},     // address
    {1, 161, 30, u"QRBairro"},  // district
    {1, 191, 10, u"QRCep"},     // postcode
    {1, 201, 34, u"QRmun"},     // municipality
    {1, 235, 2, u"QREst"},      // state code
    {1, 237, 46, u"QRProcesso"}, // process number, first value
};

// Read only when the file has a line 2.
constexpr dockit::FieldColumns kLine2Fields[] = {
    {2, 1, 25, u"QRProcesso"},  // process number
    {2, 26, 14, u"QRCertidao"}, // certificate number
    {2, 40, 45, u"QRdata"},     // place and date
};

} // namespace

TForm12::TForm12()
    : dockit::ReportForm(QStringLiteral(":/parcelam/AppearanceLetter.xml")),
      m_line1(QuickRep1, kLine1Fields),
      m_line2(QuickRep1, kLine2Fields)
{
    createOrPrintNoPage([this] { FormCreate(); });
}

void TForm12::FormCreate()
{
    const dockit::records::LineList lines = dockit::records::readBoundedLines(kLetterFile, kLineLength);
    m_line1.fill(lines);
    if (lines.size() >= 2)
        m_line2.fill(lines);
}

} // namespace parcelam
