/*
 * Drives the shared listing report: each print rewinds the rows, then every data request hands the
 * next row to QRcert and reports progress.
 */
#include "regsearch/Listing.h"

namespace regsearch {

Listing::Listing(const QString &templatePath)
    : dockit::ReportForm(templatePath), QRcert(bind(u"QRcert")), m_rows(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
}

void Listing::QuickRep1BeforePrint()
{
    // Rewinding lets a second print from the preview start again at the first row.
    m_rows.rewind();
}

// The progress is the share of rows handed over before this one.
void Listing::QuickRep1NeedData(bool &moreData)
{
    const qsizetype index = m_rows.index();
    if (const dockit::records::Text *row = m_rows.next(moreData)) {
        QRcert.setCaption(*row);
        // With 4 rows, the third row (index 2) reports 2*100/4 = 50 percent and the last reports
        // 75, so the value never reaches 100.
        QuickRep1.setProgress(int(index * 100 / m_rows.size()));
    }
}

dockit::records::LineList readLinesKeeping(QStringView windowsPath, int keep)
{
    dockit::records::LineList lines = dockit::records::readLines(windowsPath);
    for (dockit::records::Text &line : lines)
        line = dockit::records::bound(line, keep);
    return lines;
}

} // namespace regsearch
