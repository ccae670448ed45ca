// Arbitrary bytes as each file of parcelam's statements and petitions, run through its form:
// the balance statement, the instalment and debt statements, and the three petitions, the
// continuation in both its wordings.
#include "FuzzHost.h"

#include "parcelam/BalanceStatement.h"
#include "parcelam/Petitions.h"
#include "parcelam/Statement.h"

namespace {

void runContinuation(const QByteArray &flag, const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("Parcsusp.txt"), data, size);
    parcelam::TForm7 form(flag);
    dockit::fuzz::runToPages(form.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<parcelam::TForm4>(QStringLiteral("SALDOPDC.TXT"), data, size);
    runForm<parcelam::TFDemparc>(QStringLiteral("demonst.TXT"), data, size);
    runForm<parcelam::TForm8>(QStringLiteral("HISTORIC.TXT"), data, size);
    runForm<parcelam::TForm6>(QStringLiteral("Parcjreq.txt"), data, size);
    runForm<parcelam::TFPeticao>(QStringLiteral("Parcsusp.txt"), data, size);
    runContinuation("X", data, size);
    runContinuation(" ", data, size);
    return 0;
}
