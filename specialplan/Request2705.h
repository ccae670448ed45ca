#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

namespace specialplan {

// The second page of the special request under resolution 2705 of 2009: clauses 5 to 7, the
// process, the place and date and the person responsible, written by its first page.
class TFParcEsp2 : public dockit::ReportForm
{
public:
    TFParcEsp2();
};

// The first page of the special request under resolution 2705 of 2009 (law letter "E"), read
// from PED2705.txt each time its report starts: line 1 identifies the taxpayer, a person or a
// company, line 2 holds the request, which also fills the second page created with it.
class TFParcEsp1 : public dockit::ReportForm
{
public:
    explicit TFParcEsp1(TFParcEsp2 &secondPage);

    void QuickRep1BeforePrint();

private:
    void identify(const dockit::records::Text &line);

    dockit::FieldTable m_fields;
    dockit::FieldTable m_secondPageFields;
    dockit::report::ReportElement &m_QRLabcpf;
    dockit::report::ReportElement &m_QRInscr;
    dockit::report::ReportElement &m_QRLabinscr;
    dockit::report::ReportElement &m_QRProca;
    dockit::report::ReportElement &m_QRProcb;
};

} // namespace specialplan
