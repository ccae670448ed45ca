// Arbitrary bytes as each file of specialplan's statements and petitions, run through its
// form: the balance statement, the summary and the instalment statement numbered on from it,
// and the two petitions.
#include "FuzzHost.h"

#include "specialplan/BalanceStatement.h"
#include "specialplan/Petitions.h"
#include "specialplan/Statement.h"

namespace {

// The summary and the statement both read these bytes, as the button prints them in turn.
void runStatementPair(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("Demo1pdc.txt"), data, size);
    dockit::fuzz::writeHostFile(QStringLiteral("Demo2pdc.TXT"), data, size);
    specialplan::TFResumo summary;
    specialplan::TFDemparc statement(summary);
    dockit::fuzz::runToPages(summary.QuickRep1);
    dockit::fuzz::runToPages(statement.QuickRep1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<specialplan::TFsaldo>(QStringLiteral("SALDOPDC.TXT"), data, size);
    runStatementPair(data, size);
    runForm<specialplan::TForm6>(QStringLiteral("PDCJSUSP.txt"), data, size);
    runForm<specialplan::TForm7>(QStringLiteral("PDCJPROS.txt"), data, size);
    return 0;
}
