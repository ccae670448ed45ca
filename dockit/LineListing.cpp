/*
 * Lists host lines, one per QRcert detail row, walking them with FormRows; readDatedRows fills
 * them from a dated file.
 */
#include "dockit/LineListing.h"

namespace dockit {
namespace {

constexpr int kDatedLineKept = 250;

} // namespace

LineListing::LineListing(const QString &templatePath) : ReportForm(templatePath), QRcert(bind(u"QRcert")), m_rows(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
}

void LineListing::QuickRep1BeforePrint()
{
    m_rows.rewind();
}

// The progress is the share of rows handed over before this one.
void LineListing::QuickRep1NeedData(bool &moreData)
{
    // Read before next advances it: with 4 rows the steps report 0, 25, 50 and 75 %, and the step
    // that finds none left reports 100. Size is nonzero whenever a row comes back.
    const qsizetype index = m_rows.index();
    if (const records::Text *row = m_rows.next(moreData)) {
        QRcert.setCaption(*row);
        QuickRep1.setProgress(int(index * 100 / m_rows.size()));
    }
}

void LineListing::readDatedRows(QStringView windowsPath, report::ReportElement &date)
{
    const records::LineList lines = records::readBoundedLines(windowsPath, kDatedLineKept);
    date.setCaption(records::field(lines.first(), 1, 10));
    rows().append(lines.sliced(1));
}

} // namespace dockit
