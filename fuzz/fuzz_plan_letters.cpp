// Arbitrary bytes as the files of the plan programs' appearance letter, responsibility term and
// guarantee, run through their forms: specialplan's and parcelam's, whose layouts differ.
#include "FuzzHost.h"

#include "parcelam/AppearanceLetter.h"
#include "parcelam/GuaranteeOffer.h"
#include "parcelam/ResponsibilityTerm.h"
#include "specialplan/AppearanceLetter.h"
#include "specialplan/GuaranteeProposal.h"
#include "specialplan/ResponsibilityTerm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<specialplan::TForm12>(QStringLiteral("Comparec.txt"), data, size);
    runForm<specialplan::TFTerm2075e>(QStringLiteral("Assunres.txt"), data, size);
    runForm<specialplan::TFGarantia>(QStringLiteral("GARANTIA.TXT"), data, size);
    runForm<parcelam::TForm12>(QStringLiteral("Comparec.txt"), data, size);
    runForm<parcelam::TFTerm123>(QStringLiteral("Assunres.txt"), data, size);
    runForm<parcelam::TFGarantia1>(QStringLiteral("Garantia.txt"), data, size);
    return 0;
}
