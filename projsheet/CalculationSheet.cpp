#include "projsheet/CalculationSheet.h"

namespace projsheet {

TFCALCFUTURO::TFCALCFUTURO()
    : dockit::ReportForm(QStringLiteral(":/projsheet/CalculationSheet.xml")),
      QRDATA(bind(u"QRDATA")),
      QRVAL1(bind(u"QRVAL1")),
      QRVAL2(bind(u"QRVAL2"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

void TFCALCFUTURO::FormCreate()
{
    m_lines = dockit::readLines(u"C:\\VESTRAN\\calc90.txt");
}

void TFCALCFUTURO::QuickRep1BeforePrint()
{
    m_row = 0;
}

// calc90.txt, one row per line: date 1-10, total in UFIR 11-24, not printed 25-37,
// total in reais 38-51.
void TFCALCFUTURO::QuickRep1NeedData(bool &moreData)
{
    moreData = m_row < m_lines.size();
    if (moreData) {
        const dockit::Text &line = m_lines.at(m_row);
        QRDATA.setCaption(dockit::field(line, 1, 10));
        QRVAL1.setCaption(dockit::field(line, 11, 14));
        QRVAL2.setCaption(dockit::field(line, 38, 14));
    } else {
        QuickRep1.setProgress(100);
    }
    ++m_row;
}

} // namespace projsheet
