// Several programs printing into one print folder at once, and a program stopped in the middle
// of a long job (issue 13: jobs printed at the same moment overwrote each other).
#include "e2e/Programs.h"
#include "support/PaymentRecord.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

using namespace dockit::e2e;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

QByteArray printControlLine()
{
    QByteArray line = QByteArray("6.136/2011") + QByteArray(90, ' ');
    line[50] = 'P';
    line[99] = '1';
    return line;
}

// Everything in the print folder, hidden temporary files included.
QStringList everything(const Desk &desk)
{
    return QDir(desk.printFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::string listed(const QStringList &names)
{
    return names.join(u' ').toStdString();
}

TEST(PrintFolderE2E, EightProgramsPrintingAtOnceKeepEveryJob)
{
    constexpr int kPrograms = 8;
    QStringList expected;
    for (int n = 1; n <= kPrograms; ++n)
        expected << u"job-%1.pdf"_s.arg(n, 4, 10, QLatin1Char('0'));
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {printControlLine()});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord(), samplePaymentRecord("SECOND")}));
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int n = 0; n < kPrograms; ++n)
            programs.push_back(desk.start(u"lumpsum"_s, u"Button1"_s));
        for (const auto &program : programs) {
            const Finished run = Desk::finish(*program);
            EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        }
        ASSERT_EQ(listed(everything(desk)), listed(expected));
        for (const QString &name : expected)
            EXPECT_EQ(pageCount(desk.pdfPath(name)), 2) << name.toStdString();
    }
}

TEST(PrintFolderE2E, ProgramStoppedInTheMiddleOfAJobLeavesNothingBehind)
{
    QList<PaymentRecord> records;
    for (int n = 0; n < 10000; ++n)
        records.append(samplePaymentRecord());
    const QList<QByteArray> lines = linesOf(records);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {printControlLine()});
        desk.writeLines(u"Velp.txt"_s, lines);
        const std::unique_ptr<QProcess> program = desk.start(u"lumpsum"_s, u"Button1"_s);

        // Stopped once its job has written a good part of its pages.
        QDeadlineTimer deadline(120000);
        bool writing = false;
        while (!writing && !deadline.hasExpired() && program->state() == QProcess::Running) {
            for (const QString &name : everything(desk))
                writing = writing || QFileInfo(desk.pdfPath(name)).size() > 200 * 1024;
            QThread::msleep(20);
        }
        ASSERT_TRUE(writing) << "the job never got going: " << listed(everything(desk));
        ::kill(pid_t(program->processId()), signal);
        ASSERT_TRUE(program->waitForFinished(60000));

        EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << "the program ends as the signal ends it";
        EXPECT_EQ(program->exitCode(), signal);
        EXPECT_EQ(listed(everything(desk)), "");
    }
}

} // namespace
