#pragma once

#include "dockit/FieldTable.h"
#include "dockit/LineListing.h"

namespace specialplan {

// A listing of the plan whose page footer numbers its sheets in `QRfolha`, going on from the
// sheets printed before it in the same press: every run numbers afresh.
class NumberedListing : public dockit::LineListing
{
public:
    void QuickRep1BeforePrint();
    void QRBand3BeforePrint(bool &printBand);

    // The last sheet number the latest run printed; 0 before any sheet.
    int lastSheet() const { return m_sheet; }

protected:
    explicit NumberedListing(const QString &templatePath);

    // The sheets printed before this listing's first one, asked at the start of every run.
    virtual int sheetsBefore() const { return 0; }

private:
    dockit::report::ReportElement &QRfolha;
    int m_sheet = 0;
};

// The summary of the plan (Demo1pdc.txt): every line of the host's file, unchanged, on sheets
// numbered from 1.
class TFResumo : public NumberedListing
{
public:
    TFResumo();

    void FormCreate();
};

// "DEMONSTRATIVO DO PARCELAMENTO", the certificates included in the plan (Demo2pdc.TXT): line 1
// heads every page, every further line is a certificate or, marked "@@", a total, set in fixed
// columns under the headings. Its sheets go on from the summary printed before it.
class TFDemparc : public NumberedListing
{
public:
    explicit TFDemparc(const TFResumo &summary);

    void FormCreate();

private:
    int sheetsBefore() const override { return m_summary.lastSheet(); }

    const TFResumo &m_summary;
    dockit::FieldTable m_header;
    dockit::report::ReportElement &QRLabel7;
    // The heading of values in currency: the template's hidden twin of `QRLabel7`.
    dockit::report::ReportElement &QRLabel7B;
};

namespace demparc {

// A certificate or totals line of the statement set in the columns of its headings.
dockit::records::Text row(const dockit::records::Text &line);

} // namespace demparc

} // namespace specialplan
