// Arbitrary bytes as the request file, printed through the instalment request under each law
// code it words itself for, then through the second page it filled.
#include "FuzzHost.h"

#include "anistia/InstalmentRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const char *lawCode : {"12", "14", "15"}) {
        dockit::fuzz::resetProgram();
        dockit::fuzz::writeHostFile(QStringLiteral("REAN4383.txt"), data, size);
        anistia::RunContext context;
        context.lawCode = lawCode;
        context.certificateType = "4";
        anistia::TFReq52 secondPage;
        anistia::TFReq22 request(context, secondPage);
        dockit::fuzz::runToPages(request.QuickRep1);
        dockit::fuzz::runToPages(secondPage.QuickRep1);
    }
    return 0;
}
