#pragma once

#include "dockit/LineListing.h"

namespace regsearch {

// The generic list of registered debtors (GENERICO.TXT): three title lines in the page header,
// then the host's lines in file order.
class TForm5A : public dockit::LineListing
{
public:
    TForm5A();

    void FormCreate();

private:
    dockit::report::ReportElement &QRL1;
    dockit::report::ReportElement &QRData;
    dockit::report::ReportElement &QRL2;
    dockit::report::ReportElement &QRNomecab;
};

} // namespace regsearch
