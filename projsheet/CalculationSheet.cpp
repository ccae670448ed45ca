#include "projsheet/CalculationSheet.h"

namespace projsheet {
namespace {

// calc90.txt, one row per line: date 1-10, total in UFIR 11-24, not printed 25-37,
// total in reais 38-51.
constexpr dockit::FieldColumns kFields[] = {
    {1, 1, 10, u"QRDATA"},  // date
    {1, 11, 14, u"QRVAL1"}, // total in UFIR
    {1, 38, 14, u"QRVAL2"}, // total in reais
};

} // namespace

TFCALCFUTURO::TFCALCFUTURO()
    : dockit::ReportForm(QStringLiteral(":/projsheet/CalculationSheet.xml")),
      m_fields(QuickRep1, kFields),
      m_lines(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

void TFCALCFUTURO::FormCreate()
{
    m_lines.assign(dockit::records::readLines(u"C:\\VESTRAN\\calc90.txt"));
}

void TFCALCFUTURO::QuickRep1BeforePrint()
{
    m_lines.rewind();
}

void TFCALCFUTURO::QuickRep1NeedData(bool &moreData)
{
    if (const dockit::records::Text *line = m_lines.next(moreData))
        m_fields.fill(*line);
}

} // namespace projsheet
