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

QByteArray controlLine(char mode)
{
    QByteArray line = QByteArray("6.136/2011") + QByteArray(90, ' ');
    line[50] = mode;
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

// Half of them print, half of them keep their preview: jobs and previews share one numbering.
TEST(PrintFolderE2E, EightProgramsPrintingAtOnceKeepEveryJob)
{
    constexpr int kPrograms = 8;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        Desk printing;
        Desk previewing;
        for (const Desk *desk : {&printing, &previewing}) {
            desk->writeLines(u"PARAM01.txt"_s, {controlLine(desk == &printing ? 'P' : 'W')});
            desk->writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord(), samplePaymentRecord("SECOND")}));
        }
        const QString intoOneFolder = u"DOCKIT_PRINT_DIR="_s + printing.printFolder();
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int n = 0; n < kPrograms; ++n)
            programs.push_back((n % 2 ? previewing : printing).start(u"lumpsum"_s, u"Button1"_s, {intoOneFolder}));
        for (const auto &program : programs) {
            const Finished run = Desk::finish(*program);
            EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        }

        const QStringList files = everything(printing);
        ASSERT_EQ(files.size(), kPrograms) << listed(files);
        QStringList numbers;
        for (const QString &name : files) {
            EXPECT_TRUE(name.startsWith(u"job-"_s) || name.startsWith(u"preview-"_s)) << name.toStdString();
            numbers << name.section(u'-', 1);
            EXPECT_EQ(pageCount(printing.pdfPath(name)), 2) << name.toStdString();
        }
        numbers.sort();
        EXPECT_EQ(listed(numbers), "0001.pdf 0002.pdf 0003.pdf 0004.pdf 0005.pdf 0006.pdf 0007.pdf 0008.pdf");
        EXPECT_EQ(files.filter(u"job-"_s).size(), kPrograms / 2) << listed(files);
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
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P')});
        desk.writeLines(u"Velp.txt"_s, lines);
        const std::unique_ptr<QProcess> program = desk.start(u"lumpsum"_s, u"Button1"_s);

        // Stopped once its job is well under way: some 200 KB of pages written.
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
