#pragma once

#include "dockit/LineListing.h"

namespace regsearch {

// The vehicles registered to a taxpayer number (CPFVEIC.TXT), in file order.
class TForm4 : public dockit::LineListing
{
public:
    TForm4();

    void FormCreate();

private:
    dockit::report::ReportElement &QRcpf;
    dockit::report::ReportElement &QRData;
};

} // namespace regsearch
