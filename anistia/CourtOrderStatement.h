#pragma once

#include "dockit/FieldTable.h"
#include "dockit/LineListing.h"

#include <functional>
#include <span>

namespace anistia {

// The court-order credits offered in compensation of amnesty debts (Demprec.TXT): the debtor
// and the amnesty processes in the page header, one row per credit line, rebuilt into fixed
// columns and cut to 130 characters. Pages are numbered 1, 2, ... in each printed copy.
class CourtOrderStatement : public dockit::LineListing
{
public:
    // Whether the whole file was read: a statement whose file failed is not printed.
    bool isRead() const { return m_read; }

protected:
    // `headerLines`: the lines before the first credit line; `header`: their fields.
    CourtOrderStatement(const QString &templatePath, int headerLines, std::span<const dockit::FieldColumns> header);

    // Reads the file into the page header, and each later line through `row` into the rows
    // it prints; answers the person kind, column 71 of line 1 ("2" for an individual).
    dockit::records::Text readFile(const std::function<void(const dockit::records::Text &line)> &row);

    bool m_read = false;

private:
    int m_headerLines;
    dockit::FieldTable m_header;
    dockit::report::ReportElement &qrProc;
    dockit::report::ReportElement &qrProcB;
};

// Under law 5.647/2010 (law code "11"): fourteen processes on line 2.
class TFDEMPREC : public CourtOrderStatement
{
public:
    TFDEMPREC();

    void FormCreate();

private:
    dockit::report::ReportElement &QRtipo;
    dockit::report::ReportElement &QRtipoB;
};

// Under law 6.136/2011 (law code "12"): twelve processes on lines 2 and 3, the totals of the
// processes and the limit to compensate on line 4, free-text lines and a blank line after
// every total.
class TFDEMPREC1 : public CourtOrderStatement
{
public:
    TFDEMPREC1();

    void FormCreate();
};

// A credit line as each statement prints it, at most 130 characters.
dockit::records::Text courtOrderRow(const dockit::records::Text &line);
dockit::records::Text courtOrderRowLaw12(const dockit::records::Text &line);

} // namespace anistia
