#pragma once

#include "dockit/LineListing.h"

namespace regsearch {

// The debt history (HISTORIC.TXT): the date in the page header, then the host's lines in file order.
class TForm3 : public dockit::LineListing
{
public:
    TForm3();

    void FormCreate();

private:
    dockit::report::ReportElement &QRdatacab;
};

} // namespace regsearch
