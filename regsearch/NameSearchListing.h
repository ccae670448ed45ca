#pragma once

#include "dockit/LineListing.h"

namespace regsearch {

// The name search (PESQNOME.TXT): the certificates the host found for a name, in the order of
// the user's locale ignoring case, or the host's notice that nothing was found.
class TForm2 : public dockit::LineListing
{
public:
    TForm2();

    void FormCreate();

private:
    void blankColumnHeadings();

    dockit::report::ReportElement &QRNome;
    dockit::report::ReportElement &QRData;
    dockit::report::ReportElement &QRLabel1;
    dockit::report::ReportElement &QRLabel3;
    dockit::report::ReportElement &QRLabel4;
    dockit::report::ReportElement &QRLabel5;
    dockit::report::ReportElement &QRLabel7;
    dockit::report::ReportElement &QRLabel9;
};

} // namespace regsearch
