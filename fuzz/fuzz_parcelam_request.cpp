// Arbitrary bytes as each request file of resolution 2705/2009, run through the request's
// first page, then through its second page made from that run.
#include "FuzzHost.h"

#include "parcelam/AmicableRequest2705.h"
#include "parcelam/JudicialRequest2705.h"

namespace {

template <typename First, typename Second>
void runRequest(const QString &file, const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(file, data, size);
    First first;
    dockit::fuzz::runToPages(first.QuickRep1);
    Second second(first);
    dockit::fuzz::runToPages(second.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runRequest<parcelam::TForm9, parcelam::TForm9a>(QStringLiteral("Parcaped.txt"), data, size);
    runRequest<parcelam::TForm13, parcelam::TForm13a>(QStringLiteral("Parcjped.txt"), data, size);
    return 0;
}
