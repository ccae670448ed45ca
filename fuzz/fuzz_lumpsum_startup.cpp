// Arbitrary bytes as the control file, read by lumpsum's start-up with a sample payment file.
#include "FuzzHost.h"

#include "lumpsum/Launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool paymentFileWritten = [] {
        QByteArray velp;
        for (int line = 1; line <= 5; ++line)
            velp += QByteArray(line == 5 ? 118 : 250, char('0' + line)) + "\r\n";
        dockit::fuzz::writeHostFile(QStringLiteral("Velp.txt"), velp);
        return true;
    }();
    Q_UNUSED(paymentFileWritten);
    dockit::fuzz::resetProgram();
    dockit::fuzz::writeHostFile(QStringLiteral("PARAM01.txt"), data, size);
    lumpsum::TForm1 launcher;
    return 0;
}
