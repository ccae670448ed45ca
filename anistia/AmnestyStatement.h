#pragma once

#include "dockit/FieldTable.h"
#include "dockit/LineListing.h"

namespace anistia {

// The amnesty statement the host wrote whole (demoani.TXT): line 1 is not printed, every
// further line is one row, cut to 250 characters. Its sheets are numbered 1, 2, ... in each
// printed copy.
class TFDemparc : public dockit::LineListing
{
public:
    TFDemparc();

    // Whether the whole file was read: a statement whose file failed is not printed.
    bool isRead() const { return m_read; }
    // The sheets of the last copy laid out; 1 before any.
    int sheets() const { return m_sheets; }

private:
    bool m_read = false;
    int m_sheets = 1;
};

// The statement of joined certificates (Demo2ani.TXT): the header line fills the page header,
// every certificate or totals line becomes one row under the column headings. Its sheets
// follow those of the host's statement printed before it in the same press, from 2 when it
// prints alone.
class TFDemani : public dockit::LineListing
{
public:
    // `preceding`: the host's statement printed before this one, or nullptr.
    explicit TFDemani(const TFDemparc *preceding);

    void FormCreate();
    void QuickRep1BeforePrint();
    void QRBand3BeforePrint();

    bool isRead() const { return m_read; }

private:
    const TFDemparc *m_preceding;
    dockit::report::ReportElement &QRLabel5;
    dockit::report::ReportElement &QRLabel5B;
    dockit::report::ReportElement &QRfolha;
    dockit::FieldTable m_header;
    bool m_read = false;
    int m_sheet = 1;
};

} // namespace anistia
