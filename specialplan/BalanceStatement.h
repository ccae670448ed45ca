#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace specialplan {

// The texts of the balance statement composed from the leading words of the host's fields:
// a field's text up to and including its first blank (its whole text when it has none, a
// single blank when it starts with one).
namespace saldo {

dockit::records::Text leadingWord(QByteArrayView field);
// Request date, "  em Ufir ", debt in UFIR, "e em Moeda R$ ", debt in currency.
dockit::records::Text debtText(const dockit::records::Text &header);
// First instalment, " Outras Parcelas : ", other instalments.
dockit::records::Text instalmentText(const dockit::records::Text &header);
// The debt in UFIR against what was paid and the balance, in UFIR and in currency: at most
// 98 characters.
dockit::records::Text balanceText(const dockit::records::Text &ufirDebtWord, const dockit::records::Text &totals);

} // namespace saldo

// "DEMONSTRATIVO  DO SALDO DO PARCELAMENTO" (SALDOPDC.TXT, specialplan's layout): one or more
// statements, each a "##" header line, its "DT" instalment lines and its "@@" totals line.
// Each statement starts a page of its own, with its header and its own page numbers.
class TFsaldo : public dockit::ReportForm
{
public:
    TFsaldo();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);
    void QuickRep1StartPage();
    void QRDet2AfterPrint();
    void QRDet3AfterPrint();

    // An instalment or totals line and the header line that travels with it: a header line
    // for the first row after one, blanks for the rows after that, empty before any.
    struct Row
    {
        dockit::records::Text line;
        dockit::records::Text header;
    };

private:
    void takeHeader(const dockit::records::Text &header);

    dockit::report::ReportBand &QRDet2;
    dockit::report::ReportBand &QRdet3;
    dockit::report::ReportElement &QRPagc;
    dockit::report::ReportElement &QRpag;
    dockit::report::ReportElement &QRDataem;
    dockit::report::ReportElement &QRDebped;
    dockit::report::ReportElement &QRParc;
    dockit::report::ReportElement &QRTotg1;
    dockit::FieldTable m_header;
    dockit::FieldTable m_instalment;
    dockit::FieldTable m_totals;

    dockit::FormRows<Row> m_rows;
    // The page of the statement being printed; every run and every header starts it again.
    int m_pageNumber = 0;
    // The debt in UFIR of the last header printed: the balance text starts with it.
    dockit::records::Text m_ufirDebtWord;
};

} // namespace specialplan
