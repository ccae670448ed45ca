#pragma once

#include "dockit/LineListing.h"

namespace parcelam {

// A statement the host laid out line by line: its date in the page header on every page, then
// every further line of its file unchanged, in a fixed-pitch font. Read when the form is
// created, as the debt history is.
class Statement : public dockit::LineListing
{
protected:
    Statement(const QString &templatePath, QStringView windowsPath);

private:
    dockit::report::ReportElement &QRdatacab;
};

// "DEMONSTRATIVO DO PARCELAMENTO" (demonst.TXT).
class TFDemparc : public Statement
{
public:
    TFDemparc();
};

// "DEMONSTRATIVO DA DÍVIDA" (HISTORIC.TXT, the debt history).
class TForm8 : public Statement
{
public:
    TForm8();
};

} // namespace parcelam
