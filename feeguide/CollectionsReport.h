#pragma once

#include "dockit/FormRows.h"
#include "dockit/records/Records.h"
#include "feeguide/RLReport.h"

#include <QObject>

namespace feeguide {

// "ARRECADAÇÃO DO DIA ": the fee guides paid by barcode on one day, one row per line of
// MIRTOARR.TXT, with the host's total and count rows. Owned by the application, like every
// report form.
class TFarrec1 : public QObject
{
public:
    TFarrec1();

    TRLReport RLReport1;

    void FormCreate();
    void RLReport1BeforePrint();
    void RLReport1NeedData(bool &moreData);

private:
    dockit::report::ReportElement &DiaArrec;
    dockit::report::ReportElement &DiaDep;
    dockit::report::ReportElement &Det;

    dockit::FormRows<dockit::records::Text> m_lines;
    // Rows handed to the report since the form was created, across runs: the first one
    // dates the heading.
    qsizetype m_handedOver = 0;
};

} // namespace feeguide
