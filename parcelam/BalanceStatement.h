#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

namespace parcelam {

// The three texts of the balance statement composed from several values, each value taken up
// to its first blank (at most 20 characters) into a text of fixed width; what does not fit is
// cut. Columns past the end of a short line read as blanks.
namespace balance {

// "em Ufir  " debt in UFIR " (*)   e   em  Moeda   R$  " debt in currency, 65 characters.
dockit::records::Text debtText(const dockit::records::Text &header);
// First instalment "  Outras Parcelas : " other instalments, 60 characters.
dockit::records::Text instalmentText(const dockit::records::Text &header);
// Debt in UFIR " (*)  -  " amount paid " (**) =  UFIR  " balance "   /  R$  " balance in
// currency " ", at most 98 characters and never padded.
dockit::records::Text balanceText(const dockit::records::Text &header, const dockit::records::Text &totals);

} // namespace balance

// "DEMONSTRATIVO  DO SALDO DO PARCELAMENTO" (SALDOPDC.TXT, parcelam's layout): the plan's
// header on every page, one row per instalment line, the totals once at the end. The file is
// read when the form is created; every run lists it again from its first instalment.
class TForm4 : public dockit::ReportForm
{
public:
    TForm4();

    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);
    void QRBand2AfterPrint();

private:
    dockit::report::ReportBand &QRBand2;
    dockit::report::ReportBand &QRBand3;
    dockit::report::ReportElement &QRDataem;
    dockit::report::ReportElement &QRDebped;
    dockit::report::ReportElement &QRParc;
    dockit::report::ReportElement &QRTotg1;
    dockit::FieldTable m_header;
    dockit::FieldTable m_instalment;
    dockit::FieldTable m_totals;

    // Every line after the header, the totals lines too, in file order.
    dockit::FormRows<dockit::records::Text> m_lines;
    const dockit::records::Text *m_current = nullptr;
    // Rows printed since the last forced page break.
    int m_printedRows = 0;
};

} // namespace parcelam
