// Several programs printing into one print folder at once, a program stopped in the middle of
// a long job, and what stands in a print folder that is no job (issue 13: jobs printed at the
// same moment overwrote each other).
#include "e2e/Programs.h"
#include "support/PaymentRecord.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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

// What a stopped program leaves behind: its hidden job file in the print folder, its private
// runtime folder in the temporary folder. Both are empty when nothing is left.
struct Leftovers
{
    std::string printFolder;
    std::string temporaryFolder;
};

// A program that prints a long job, with no runtime folder of the session (so it makes its
// own in a temporary folder of the test's) and no core file should a signal dump one.
class StoppedRun
{
public:
    StoppedRun(const QList<QByteArray> &paymentLines, const std::function<void()> &inChild = {})
    {
        m_desk.writeLines(u"PARAM01.txt"_s, {controlLine('P')});
        m_desk.writeLines(u"Velp.txt"_s, paymentLines);
        m_program = m_desk.start(u"lumpsum"_s, u"Button1"_s, {u"XDG_RUNTIME_DIR"_s, u"TMPDIR="_s + m_temporary.path()},
                                 [inChild] {
                                     const rlimit noCore{0, 0};
                                     ::setrlimit(RLIMIT_CORE, &noCore);
                                     if (inChild)
                                         inChild();
                                 });
    }

    QProcess &program() { return *m_program; }
    const Desk &desk() const { return m_desk; }

    // Waits until the job is under way: its hidden file holds at least `bytes`.
    bool jobUnderWay(qint64 bytes = 0)
    {
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired() && m_program->state() == QProcess::Running) {
            for (const QString &name : everything(m_desk)) {
                if (name.endsWith(u".part"_s) && QFileInfo(m_desk.pdfPath(name)).size() >= bytes)
                    return true;
            }
            QThread::usleep(500);
        }
        return false;
    }

    void signal(int number) { ::kill(pid_t(m_program->processId()), number); }

    Leftovers leftovers() const
    {
        return {listed(everything(m_desk)),
                listed(QDir(m_temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))};
    }

private:
    Desk m_desk;
    QTemporaryDir m_temporary;
    std::unique_ptr<QProcess> m_program;
};

QList<QByteArray> paymentLines(int records)
{
    QList<PaymentRecord> list;
    for (int n = 0; n < records; ++n)
        list.append(samplePaymentRecord());
    return linesOf(list);
}

// Every signal that ends a program, sent in the middle of a long job: the program removes its
// unfinished job and its runtime folder, then ends as the signal ends it (SIGQUIT and SIGXCPU
// would dump core).
TEST(PrintFolderE2E, ProgramStoppedInTheMiddleOfAJobLeavesNothingBehind)
{
    const QList<QByteArray> lines = paymentLines(10000);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGXCPU, SIGRTMIN}) {
        SCOPED_TRACE(strsignal(signal));
        StoppedRun run(lines);
        // Stopped once its job is well under way: some 200 KB of pages written.
        ASSERT_TRUE(run.jobUnderWay(200 * 1024)) << "the job never got going: " << listed(everything(run.desk()));
        run.signal(signal);
        ASSERT_TRUE(run.program().waitForFinished(60000));

        EXPECT_EQ(run.program().exitStatus(), QProcess::CrashExit) << "the program ends as the signal ends it";
        EXPECT_EQ(run.program().exitCode(), signal);
        EXPECT_EQ(run.leftovers().printFolder, "");
        EXPECT_EQ(run.leftovers().temporaryFolder, "");
    }
}

// Two SIGTERMs in quick succession, as `timeout` and service managers send them: the second
// never cuts the cleaning short. Forty runs, four at a time.
TEST(PrintFolderE2E, TwoQuickStopsLeaveNothingBehind)
{
    const QList<QByteArray> lines = paymentLines(2000);
    for (int round = 0; round < 10; ++round) {
        std::vector<std::unique_ptr<StoppedRun>> runs;
        for (int n = 0; n < 4; ++n)
            runs.push_back(std::make_unique<StoppedRun>(lines));
        for (const auto &run : runs) {
            ASSERT_TRUE(run->jobUnderWay()) << "the job never got going: " << listed(everything(run->desk()));
            run->signal(SIGTERM);
            run->signal(SIGTERM);
        }
        for (const auto &run : runs) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(run->program().waitForFinished(60000));
            EXPECT_EQ(run->program().exitStatus(), QProcess::CrashExit);
            EXPECT_EQ(run->program().exitCode(), SIGTERM);
            EXPECT_EQ(run->leftovers().printFolder, "");
            EXPECT_EQ(run->leftovers().temporaryFolder, "");
        }
    }
}

// A program started with SIGINT ignored, as a shell starts a background job, keeps ignoring
// it: Ctrl+C at the terminal does not end the job.
TEST(PrintFolderE2E, InterruptIgnoredAtStartStaysIgnored)
{
    StoppedRun run(paymentLines(300), [] { std::signal(SIGINT, SIG_IGN); });
    ASSERT_TRUE(run.jobUnderWay());
    run.signal(SIGINT);
    const Finished finished = Desk::finish(run.program());
    EXPECT_EQ(finished.exitCode, 0) << finished.standardError.constData();
    EXPECT_EQ(run.leftovers().printFolder, "job-0001.pdf");
    EXPECT_EQ(pageCount(run.desk().pdfPath(u"job-0001.pdf"_s)), 300);
    EXPECT_EQ(run.leftovers().temporaryFolder, "");
}

// Names of the numbering held by something that is no job are passed over at once.
TEST(PrintFolderE2E, NamesHeldByOtherThingsAreSkipped)
{
    Desk desk;
    desk.copySample(u"lumpsum"_s);
    ASSERT_EQ(::symlink("/nonexistent/job.pdf", QFile::encodeName(desk.pdfPath(u"job-0001.pdf"_s)).constData()), 0);
    ASSERT_TRUE(QDir(desk.printFolder()).mkdir(u"job-0002.pdf"_s));
    const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    EXPECT_EQ(pageCount(desk.pdfPath(u"job-0003.pdf"_s)), 2);
}

// With the last number taken, two programs printing at once each end with an error box that
// names the file; neither leaves anything.
TEST(PrintFolderE2E, LastNumberEndsEachRunWithAClearError)
{
    Desk desk;
    desk.copySample(u"lumpsum"_s);
    QFile(desk.pdfPath(u"job-9223372036854775807.pdf"_s)).open(QIODevice::WriteOnly);
    const auto first = desk.start(u"lumpsum"_s, u"Button1"_s);
    const auto second = desk.start(u"lumpsum"_s, u"Button1"_s);
    const QByteArray expected = u"Não foi possível numerar o arquivo na pasta de impressão %1: "
                                u"job-9223372036854775807.pdf já usa o último número possível.\n"_s
                                    .arg(desk.printFolder())
                                    .toUtf8();
    for (QProcess *program : {first.get(), second.get()}) {
        const Finished run = Desk::finish(*program);
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(run.standardError, expected);
    }
    EXPECT_EQ(listed(everything(desk)), "job-9223372036854775807.pdf");
}

// What is wrong with the print folder is said in Portuguese, naming the folder.
TEST(PrintFolderE2E, WhatIsWrongWithThePrintFolderNamesIt)
{
    struct Case
    {
        const char *name;
        bool isFile;
        const char *reason;
    };
    for (const Case &c : {Case{"AFileWhereTheFolderShouldBe", true, "%1 não é uma pasta"},
                          Case{"NoFolder", false, "a pasta %1 não existe"}}) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.copySample(u"lumpsum"_s);
        const QString folder = desk.printFolder() + u"/folder"_s;
        if (c.isFile)
            QFile(folder).open(QIODevice::WriteOnly);
        const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s, {u"DOCKIT_PRINT_DIR="_s + folder});
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(QString::fromUtf8(run.standardError),
                  u"Não foi possível criar o arquivo %1/job-0001.pdf: %2.\n"_s.arg(folder,
                                                                                   QString::fromUtf8(c.reason).arg(folder)));
    }
}

// A full disk says so, and where. The print folder is a small file system of the run's own
// (a tmpfs in a mount namespace made by unshare); a machine that allows none skips the test.
TEST(PrintFolderE2E, FullDiskSaysSoAndWhere)
{
    if (QProcess::execute(u"unshare"_s, {u"-rm"_s, u"true"_s}) != 0)
        GTEST_SKIP() << "this machine lets the test make no mount namespace of its own (unshare -rm)";
    Desk desk;
    desk.copySample(u"lumpsum"_s);
    QProcess program;
    program.setProcessEnvironment(desk.environment());
    program.start(u"unshare"_s, {u"-rm"_s, u"sh"_s, u"-c"_s, u"mount -t tmpfs -o size=20k tmpfs \"$0\" && exec \"$@\""_s,
                                 desk.printFolder(), programPath(u"lumpsum"_s), u"--press"_s, u"Button1"_s});
    const Finished run = Desk::finish(program);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(QString::fromUtf8(run.standardError),
              u"Não foi possível gravar o arquivo %1/job-0001.pdf: disco cheio, não há espaço livre em %1.\n"_s.arg(
                  desk.printFolder()));
}

} // namespace
