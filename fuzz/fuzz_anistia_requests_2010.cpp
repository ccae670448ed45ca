// Arbitrary bytes as the request file, printed through the requests under law 5.647/2010 and
// the compensation requests, each under a certificate type of its plural and of its singular
// wording, then through the second page it filled.
#include "FuzzHost.h"

#include "anistia/CompensationRequests.h"
#include "anistia/Requests2010.h"

namespace {

template <typename Page, typename Second>
void printPair(const uint8_t *data, size_t size, const char *lawCode, const char *certificateType)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("REAN4383.txt"), data, size);
    anistia::RunContext context;
    context.lawCode = lawCode;
    context.certificateType = certificateType;
    context.shortLawNumber = "5.647";
    Second secondPage;
    Page request(context, secondPage);
    dockit::fuzz::runToPages(request.QuickRep1);
    dockit::fuzz::runToPages(secondPage.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    printPair<anistia::TFReq1, anistia::TFReq5>(data, size, "11", "1");
    printPair<anistia::TFReq2, anistia::TFReq5>(data, size, "11", "2");
    printPair<anistia::TFReq3, anistia::TFReq5>(data, size, "11", "3");
    printPair<anistia::TFReq4, anistia::TFReq5>(data, size, "11", "4");
    for (const char *type : {"5", "7"}) {
        printPair<anistia::TFreq6, anistia::TFReq7>(data, size, "11", type);
        printPair<anistia::TFreq6a, anistia::TFReq7a>(data, size, "12", type);
    }
    for (const char *type : {"D", "G"})
        printPair<anistia::TFreq6b, anistia::TFReq7b>(data, size, "13", type);
    return 0;
}
