#pragma once

#include "dockit/report/Report.h"

#include <functional>

namespace feeguide {

// The collections report was drawn for the Fortes report component and keeps its names: the
// report `RLReport1`, the events `BeforePrint` and `OnNeedData`, the header band that heads
// every page. Underneath it is the suite's report engine, run like every other report.
class TRLReport : public dockit::report::Report
{
public:
    using Report::Report;

    std::function<void()> &BeforePrint = onBeforePrint;
    std::function<void(bool &moreData)> &OnNeedData = onNeedData;
};

} // namespace feeguide
