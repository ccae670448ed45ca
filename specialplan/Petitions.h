#pragma once

#include "dockit/FieldTable.h"
#include "dockit/FormRows.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

#include <span>

namespace specialplan {

// A petition to the court of each suit of the debtor's plan: every line of its file is one
// petition, printed on a page of its own in file order. The file is read when the form is
// created; every run prints its lines again from the first.
class Petition : public dockit::ReportForm
{
public:
    void FormCreate();
    void QuickRep1BeforePrint();
    void QuickRep1NeedData(bool &moreData);

protected:
    Petition(const QString &templatePath, QStringView windowsPath, std::span<const dockit::FieldColumns> fields);

private:
    QStringView m_file;
    dockit::FieldTable m_fields;
    dockit::FormRows<dockit::records::Text> m_rows;
};

// The suspension of the suit while the granted plan runs (PDCJSUSP.txt).
class TForm6 : public Petition
{
public:
    TForm6();
};

// The continuation of the suit after the plan was cancelled (PDCJPROS.txt).
class TForm7 : public Petition
{
public:
    TForm7();
};

} // namespace specialplan
