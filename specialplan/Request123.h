#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

#include <array>
#include <utility>

namespace specialplan {

// The second page of the request under federal complementary law 123 of 2006: clause 7 and
// the place and date, written by its first page.
class TFPed2123 : public dockit::ReportForm
{
public:
    TFPed2123();
};

// The first page of the request under federal complementary law 123 of 2006, read from
// PED123.txt each time its report starts. Law letter "T" asks for the plan, "U" for the
// special plan, with its own title, clause 2 and first-instalment deadline.
class TFPed1123 : public dockit::ReportForm
{
public:
    TFPed1123(TFPed2123 &secondPage, dockit::records::Text lawLetter);

    void QuickRep1BeforePrint();

private:
    void showRegime();
    void composeInstalments(const dockit::records::Text &line);

    dockit::records::Text m_lawLetter;
    dockit::FieldTable m_fields;
    dockit::FieldTable m_secondPageFields;
    dockit::report::ReportElement &m_QRLinha1;
    dockit::report::ReportElement &m_QRLinha2;
    // The title, clause and deadline, each with its special-plan wording.
    std::array<std::pair<dockit::report::ReportElement *, dockit::report::ReportElement *>, 3> m_specialPlanWording;
};

} // namespace specialplan
