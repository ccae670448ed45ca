// Arbitrary bytes as each of the four search files, run through its listing.
#include "FuzzHost.h"

#include "regsearch/NameSearchListing.h"
#include "regsearch/HistoryListing.h"
#include "regsearch/VehicleListing.h"
#include "regsearch/GenericListing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<regsearch::TForm2>(QStringLiteral("PESQNOME.TXT"), data, size);
    runForm<regsearch::TForm3>(QStringLiteral("HISTORIC.TXT"), data, size);
    runForm<regsearch::TForm4>(QStringLiteral("CPFVEIC.TXT"), data, size);
    runForm<regsearch::TForm5A>(QStringLiteral("GENERICO.TXT"), data, size);
    return 0;
}
