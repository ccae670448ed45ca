#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

#include <span>

namespace anistia {

// A petition to the judge of a fiscal execution, one per pair of lines of its file (line A
// with the amnesty law, line B with the suit), each on a page of its own. The file is read
// when the form is created; a last unpaired line is dropped.
class AmnestyPetition : public dockit::ReportForm
{
public:
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

protected:
    AmnestyPetition(const QString &templatePath, QStringView windowsPath, std::span<const dockit::FieldColumns> fields,
                    QStringView lawLabel);

private:
    dockit::FieldTable m_fields;
    dockit::report::ReportElement &m_law;
    dockit::FormRows<dockit::records::LineGroup> m_petitions;
};

// The execution suspended while the amnesty's instalments run (SusAnis.txt).
class TForm6 : public AmnestyPetition
{
public:
    TForm6();
};

// The execution continued after the amnesty payment was cancelled (Proanis.txt).
class TForm7 : public AmnestyPetition
{
public:
    TForm7();
};

// The law label of a petition: law number (line A, 1-4), "  de   ", law date (5-14), ",".
dockit::records::Text petitionLaw(const dockit::records::Text &lineA);

} // namespace anistia
