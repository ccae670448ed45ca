#include "dockit/records/IoError.h"
#include "dockit/report/PrinterSink.h"

#include <cups/cups.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// This process prints through the given CUPS server while it lives.
class PrintServerScope
{
public:
    explicit PrintServerScope(const char *server) { cupsSetServer(server); }
    ~PrintServerScope() { cupsSetServer(nullptr); }
};

// Issue 20: a desk prints through the office's server; when that server is down, the box
// names it and says it does not answer, rather than that there is no printer.
TEST(PrinterSink, NamesThePrintServerThatDoesNotAnswer)
{
    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    PrintServerScope scope("127.0.0.1:1");
    try {
        dockit::report::PrinterSink sink;
        FAIL() << "no error";
    } catch (const dockit::Error &e) {
        EXPECT_EQ(e.message(), u"O servidor de impressão 127.0.0.1:1 não responde"_s);
    }
}

} // namespace
