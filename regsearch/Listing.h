#pragma once

#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace regsearch {

// What the four search listings share: a page header filled from the first lines of the
// host's file, and one detail row, `QRcert`, per further line, printed in a fixed-pitch font
// exactly as the host laid out its columns.
class Listing : public dockit::ReportForm
{
public:
    explicit Listing(const QString &templatePath);

    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

protected:
    // The rows of the listing, in print order; the form's creation handler fills them.
    dockit::records::LineList &rows() { return m_rows.list(); }

private:
    dockit::report::ReportElement &QRcert;
    dockit::FormRows<dockit::records::Text> m_rows;
};

// The record lines of a search file, each cut to its first `keep` characters.
dockit::records::LineList readLinesKeeping(QStringView windowsPath, int keep);

} // namespace regsearch
