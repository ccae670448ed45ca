#include "regsearch/Listing.h"

namespace regsearch {

Listing::Listing(const QString &templatePath) : dockit::ReportForm(templatePath), QRcert(bind(u"QRcert"))
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
}

void Listing::QuickRep1BeforePrint()
{
    m_row = 0;
}

void Listing::QuickRep1NeedData(bool &moreData)
{
    moreData = m_row < m_rows.size();
    if (moreData) {
        QRcert.setCaption(m_rows.at(m_row));
        QuickRep1.setProgress(int(m_row * 100 / m_rows.size()));
    } else {
        QuickRep1.setProgress(100);
    }
    ++m_row;
}

dockit::LineList readLinesKeeping(QStringView windowsPath, int keep)
{
    dockit::LineList lines = dockit::readLines(windowsPath);
    for (dockit::Text &line : lines)
        line = dockit::bound(line, keep);
    return lines;
}

} // namespace regsearch
