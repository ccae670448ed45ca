// Arbitrary bytes as the request file, printed through each request page under each law code
// it words itself for, then through the second page it filled.
#include "FuzzHost.h"

#include "anistia/AgreementJoinedInstalmentRequest.h"
#include "anistia/CashRequest.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/JoinedCashRequest.h"
#include "anistia/JoinedInstalmentRequest.h"

namespace {

// Second is built first and handed to Page's constructor, so the request page can fill it; the
// request report runs before the second page's, whose content comes from that run.
template <typename Page, typename Second>
void printRequest(const uint8_t *data, size_t size, const char *lawCode, const char *certificateType)
{
    // Each combination starts from a fresh program, with the request file rewritten from the same
    // bytes.
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("REAN4383.txt"), data, size);
    anistia::RunContext context;
    context.lawCode = lawCode;
    context.certificateType = certificateType;
    // The short law number stays 7.116 in every combination; only the law code and certificate
    // type vary.
    context.shortLawNumber = "7.116";
    Second secondPage;
    Page request(context, secondPage);
    dockit::fuzz::runToPages(request.QuickRep1);
    dockit::fuzz::runToPages(secondPage.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Ten request runs per input in all: three law codes here, two in the next loop, then five
    // single pairings.
    for (const char *lawCode : {"12", "14", "15"})
        printRequest<anistia::TFReq22, anistia::TFReq52>(data, size, lawCode, "4");
    for (const char *lawCode : {"14", "15"})
        printRequest<anistia::TFReq11, anistia::TFReq51>(data, size, lawCode, "1");
    printRequest<anistia::TFReq13, anistia::TFReq53A>(data, size, "13", "1");
    printRequest<anistia::TFReq23, anistia::TFReq53>(data, size, "13", "2");
    printRequest<anistia::TFReq33, anistia::TFReq53A>(data, size, "14", "3");
    printRequest<anistia::TFReq41, anistia::TFReq52>(data, size, "14", "4");
    printRequest<anistia::TFReq43, anistia::TFReq53>(data, size, "13", "4");
    return 0;
}
