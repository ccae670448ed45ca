// Arbitrary bytes as each file of anistia's statements, petitions and terms, run through its
// form: the host's amnesty statement and the statement of joined certificates (alone and
// following the host's), the court-order statements of both laws, the two petitions and the
// two terms.
#include "FuzzHost.h"

#include "anistia/AmnestyStatement.h"
#include "anistia/CourtOrderStatement.h"
#include "anistia/Petitions.h"
#include "anistia/Terms.h"

namespace {

void runJoinedAfterHostStatement(const uint8_t *data, size_t size)
{
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("demoani.TXT"), data, size);
    dockit::fuzz::writeHostFile(QStringLiteral("Demo2ani.TXT"), data, size);
    anistia::TFDemparc host;
    dockit::fuzz::runToPages(host.QuickRep1);
    anistia::TFDemani joined(&host);
    dockit::fuzz::runToPages(joined.QuickRep1);
}

struct AloneJoinedStatement : anistia::TFDemani
{
    AloneJoinedStatement() : anistia::TFDemani(nullptr) {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using dockit::fuzz::runForm;
    runForm<anistia::TFDemparc>(QStringLiteral("demoani.TXT"), data, size);
    runForm<AloneJoinedStatement>(QStringLiteral("Demo2ani.TXT"), data, size);
    runJoinedAfterHostStatement(data, size);
    runForm<anistia::TFDEMPREC>(QStringLiteral("Demprec.TXT"), data, size);
    runForm<anistia::TFDEMPREC1>(QStringLiteral("Demprec.TXT"), data, size);
    runForm<anistia::TForm6>(QStringLiteral("SusAnis.txt"), data, size);
    runForm<anistia::TForm7>(QStringLiteral("Proanis.txt"), data, size);
    runForm<anistia::TFRecon>(QStringLiteral("TERMOREC.txt"), data, size);
    runForm<anistia::TFCiencia>(QStringLiteral("TERMOCIE.txt"), data, size);
    return 0;
}
