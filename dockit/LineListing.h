#pragma once

#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace dockit {

// A listing of the host's own lines: a page header filled from the first lines of the host's
// file, and one detail row, `QRcert`, per further line, printed in a fixed-pitch font exactly
// as the host laid out its columns.
class LineListing : public ReportForm
{
public:
    explicit LineListing(const QString &templatePath);

    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

protected:
    // The rows of the listing, in print order; the form's creation handler fills them.
    records::LineList &rows() { return m_rows.list(); }

    // A dated listing file (the debt history HISTORIC.TXT and the statements laid out like it),
    // each line cut to 250 characters: line 1 holds the date (1-10), which goes to `date`;
    // every further line is one row.
    void readDatedRows(QStringView windowsPath, report::ReportElement &date);

private:
    report::ReportElement &QRcert;
    FormRows<records::Text> m_rows;
};

} // namespace dockit
