#pragma once

#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"
#include "dockit/records/Records.h"

#include <span>

namespace parcelam {

// A one-page petition to the court of the fiscal execution. At every run it reads its file
// again; every line fills the same labels, so the last line's values are the ones printed. An
// empty file prints the petition with empty fields.
class Petition : public dockit::ReportForm
{
public:
    void QuickRep1BeforePrint();

protected:
    Petition(const QString &templatePath, QStringView windowsPath, std::span<const dockit::FieldColumns> fields);

    // After the file has been read.
    virtual void applyWording() {}

private:
    QStringView m_file;
    dockit::FieldTable m_fields;
};

// The suspension of the execution while the granted plan runs (Parcjreq.txt).
class TForm6 : public Petition
{
public:
    TForm6();
};

// The continuation of the execution after the plan was cancelled (Parcsusp.txt). With the
// launcher's continuation flag "X" the request ends with the continuation itself and offers no
// consolidated debt in annex.
class TForm7 : public Petition
{
public:
    explicit TForm7(const dockit::records::Text &continuationFlag);

private:
    void applyWording() override;

    bool m_shortWording;
    dockit::report::ReportElement &QRLit1;
    // The short wording: the template's hidden twin of `QRLit1`.
    dockit::report::ReportElement &QRLit1B;
    dockit::report::ReportElement &QRLit2;
    dockit::report::ReportElement &QRLit3;
};

// The extinction of the execution after full payment (Parcsusp.txt).
class TFPeticao : public Petition
{
public:
    TFPeticao();
};

} // namespace parcelam
