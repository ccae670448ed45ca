#include "dockit/records/IoError.h"
#include "dockit/report/JobFile.h"
#include "dockit/report/PdfSink.h"
#include "dockit/report/PrintFolder.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

// Everything in a folder, hidden temporary files, folders and links to nowhere included, by name.
std::string everything(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(u' ')
        .toStdString();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

const QByteArray kOneBand = R"(<report name="Job">
  <band name="Row" kind="detail" height="10"><text name="Cell" left="0" top="0" height="5" caption="x"/></band>
</report>)";

// A job into the print folder with its pages written, waiting for its end.
std::unique_ptr<PdfSink> startedJob(const PrintFolder &folder, const QString &kind = u"job"_s, int pages = 1)
{
    auto sink = std::make_unique<PdfSink>(folder, kind);
    sink->beginJob(JobInfo{u"Job"_s, PageSetup{}});
    for (int n = 1; n <= pages; ++n)
        sink->addPage(Page{n, QSizeF(210, 297), {}});
    return sink;
}

QString errorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const dockit::Error &e) {
        return e.message();
    }
    return u"no error"_s;
}

TEST(PrintFolder, NumbersContinueAfterTheHighestOfEitherKind)
{
    QTemporaryDir dir;
    EXPECT_EQ(PrintFolder(dir.path()).nextPath(u"job"), dir.filePath(u"job-0001.pdf"_s));
    for (const char *name : {"job-0007.pdf", "preview-0009.pdf", "job-12.txt", "other-0050.pdf"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    EXPECT_EQ(PrintFolder(dir.path()).nextPath(u"job"), dir.filePath(u"job-0010.pdf"_s));
    EXPECT_EQ(PrintFolder(dir.path()).nextPath(u"preview"), dir.filePath(u"preview-0010.pdf"_s));
}

TEST(PdfSink, WritesAFileOnlyForARunWithPages)
{
    QTemporaryDir dir;
    Report report(parseTemplate(kOneBand, u"Job.xml"_s));
    int rows = 0;
    report.onBeforePrint = [&] { rows = 0; };
    report.onNeedData = [&](bool &more) { more = rows++ < 3; };
    const auto sinkInto = [&](const QString &name) { return PdfSink([&, name] { return dir.filePath(name); }); };

    PdfSink written = sinkInto(u"three.pdf"_s);
    report.run(written);
    EXPECT_EQ(written.path(), dir.filePath(u"three.pdf"_s));
    QFile file(written.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    report.onNeedData = [](bool &more) { more = false; };
    PdfSink empty = sinkInto(u"empty.pdf"_s);
    report.run(empty);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"empty.pdf"_s)));
}

TEST(PdfSink, RunThatFailsLeavesNoFile)
{
    QTemporaryDir dir;
    Report report(parseTemplate(kOneBand, u"Job.xml"_s));
    int rows = 0;
    report.onNeedData = [&](bool &more) {
        if (rows++ == 2)
            throw dockit::Error(u"Disk read error"_s);
        more = true;
    };
    {
        PdfSink sink([&] { return dir.filePath(u"broken.pdf"_s); });
        EXPECT_THROW(report.run(sink), dockit::Error);
    }
    EXPECT_EQ(everything(dir), "");
}

// issue 13: two programs printing at once into one folder both chose job-0001.pdf, and the
// job that ended last replaced the other. A job now takes its number only when it ends, and
// never a name that exists, whichever order jobs start and end in.
TEST(PdfSink, JobsOfOneFolderTakeDistinctNumbersWhateverOrderTheyEndIn)
{
    QTemporaryDir dir;
    const PrintFolder folder(dir.path());
    const auto first = startedJob(folder, u"job"_s, 1);
    const auto second = startedJob(folder, u"job"_s, 2);
    const auto third = startedJob(folder, u"job"_s, 3);
    EXPECT_THAT(everything(dir), ::testing::MatchesRegex("(\\.job-[0-9a-f]{16}\\.part ?){3}"))
        << "an unfinished job is never seen under a final name";

    second->endJob();
    QFile(dir.filePath(u"preview-0002.pdf"_s)).open(QIODevice::WriteOnly);
    third->endJob();
    first->endJob();
    EXPECT_EQ(second->path(), dir.filePath(u"job-0001.pdf"_s));
    EXPECT_EQ(third->path(), dir.filePath(u"job-0003.pdf"_s));
    EXPECT_EQ(first->path(), dir.filePath(u"job-0004.pdf"_s));
    EXPECT_EQ(everything(dir), "job-0001.pdf job-0003.pdf job-0004.pdf preview-0002.pdf");
}

// Whatever holds the name the numbering would take next, a dangling link, a folder, a pipe
// or a file that is no job, the name is passed over and the occupant left as it is: the job
// never waits on it, and neither does any program after it.
TEST(PrintFolder, NameTakenByAnythingIsPassedOver)
{
    struct Occupant
    {
        const char *name;
        std::function<bool(const QByteArray &path)> make;
    };
    const Occupant occupants[] = {
        {"DanglingLink", [](const QByteArray &path) { return ::symlink("/nonexistent/job.pdf", path.constData()) == 0; }},
        {"Folder", [](const QByteArray &path) { return ::mkdir(path.constData(), 0700) == 0; }},
        {"Pipe", [](const QByteArray &path) { return ::mkfifo(path.constData(), 0600) == 0; }},
        {"FileThatIsNoJob", [](const QByteArray &path) {
             QFile file(QFile::decodeName(path));
             return file.open(QIODevice::WriteOnly) && file.write("no PDF") == 6;
         }},
    };
    for (const Occupant &occupant : occupants) {
        for (const QString kind : {u"job"_s, u"preview"_s}) {
            SCOPED_TRACE(std::string(occupant.name) + " before a " + kind.toStdString());
            QTemporaryDir dir;
            const PrintFolder folder(dir.path());
            ASSERT_TRUE(occupant.make(QFile::encodeName(dir.filePath(u"job-0001.pdf"_s))));
            EXPECT_EQ(folder.nextPath(kind), dir.filePath(kind + u"-0002.pdf"_s));
            const auto job = startedJob(folder, kind);
            job->endJob();
            EXPECT_EQ(job->path(), dir.filePath(kind + u"-0002.pdf"_s));
            EXPECT_EQ(everything(dir), "job-0001.pdf " + kind.toStdString() + "-0002.pdf");
        }
    }
}

// A number that cannot grow any further, whether it is the last the counter holds or has
// more digits than any, is an error naming the folder and the file, not a search without
// end; the job leaves nothing. One below the last, the next job takes the last number.
TEST(PrintFolder, LastNumberIsAClearError)
{
    for (const char *present : {"job-9223372036854775807.pdf", "preview-123456789012345678901234567890.pdf"}) {
        SCOPED_TRACE(present);
        QTemporaryDir dir;
        QFile(dir.filePath(QString::fromLatin1(present))).open(QIODevice::WriteOnly);
        const QString expected = u"Não foi possível numerar o arquivo na pasta de impressão %1: %2 já usa o último número possível"_s
                                     .arg(dir.path(), QString::fromLatin1(present));
        EXPECT_EQ(errorOf([&] { startedJob(PrintFolder(dir.path())); }), expected);
        EXPECT_EQ(everything(dir), present);
    }

    QTemporaryDir dir;
    QFile(dir.filePath(u"job-9223372036854775806.pdf"_s)).open(QIODevice::WriteOnly);
    const auto last = startedJob(PrintFolder(dir.path()));
    last->endJob();
    EXPECT_EQ(last->path(), dir.filePath(u"job-9223372036854775807.pdf"_s));
    EXPECT_THAT(errorOf([&] { startedJob(PrintFolder(dir.path())); }).toStdString(),
                ::testing::HasSubstr("job-9223372036854775807.pdf já usa o último número possível"));
}

// A program that holds the folder's lock and never lets go (stopped in a debugger, hung on a
// network share) does not stall the others: a job waits its patience, then gives up with a
// message naming the folder and leaves nothing. Once the lock is free, jobs go on.
TEST(PrintFolder, WaitsForItsTurnABoundedTime)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const PrintFolder impatient(dir.path(), 100ms);
    const int holder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    {
        const auto job = startedJob(impatient);
        EXPECT_EQ(errorOf([&] { job->endJob(); }),
                  u"A pasta de impressão %1 ficou ocupada por outro programa por mais de 0.1 segundos: o documento não foi gravado"_s
                      .arg(dir.path()));
    }
    EXPECT_EQ(everything(dir), "");
    ::close(holder);
    const auto job = startedJob(impatient);
    job->endJob();
    EXPECT_EQ(everything(dir), "job-0001.pdf");
}

// issue 13: the name is taken in one step that refuses an existing file, so a job that looked
// at the folder before another job ended never replaces that job's file.
TEST(JobFile, NeverTakesANameThatExists)
{
    QTemporaryDir dir;
    const QString taken = dir.filePath(u"job-0001.pdf"_s);
    {
        QFile other(taken);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("the other job");
    }
    {
        JobFile file(dir.path(), u"job"_s, taken);
        file.device().write("this job");
        file.finish();
        EXPECT_FALSE(file.tryTake(taken));
        EXPECT_TRUE(file.tryTake(dir.filePath(u"job-0002.pdf"_s)));
    }
    EXPECT_EQ(contentOf(taken), "the other job");
    EXPECT_EQ(contentOf(dir.filePath(u"job-0002.pdf"_s)), "this job");
    EXPECT_EQ(everything(dir), "job-0001.pdf job-0002.pdf");
}

// A write that the system cuts short keeps the system's reason, in the clerk's words, rather
// than an unknown error: here the file size limit, on a desk a full disk, by the same road.
TEST(JobFile, WriteCutShortSaysWhy)
{
    QTemporaryDir dir;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto sizeSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 100 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString message;
    {
        JobFile file(dir.path(), u"job"_s, dir.filePath(u"job-0001.pdf"_s));
        for (int piece = 0; piece < 100; ++piece)
            file.device().write(QByteArray(3000, 'x'));
        message = errorOf([&] { file.finish(); });
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, sizeSignal);
    EXPECT_EQ(message, u"Não foi possível gravar o arquivo %1/job-0001.pdf: o arquivo ficou grande demais"_s.arg(dir.path()));
    EXPECT_EQ(everything(dir), "");
}

TEST(JobFile, FileThatNeverTookItsNameIsRemoved)
{
    QTemporaryDir dir;
    {
        JobFile file(dir.path(), u"job"_s, dir.filePath(u"job-0001.pdf"_s));
        file.device().write("half a job");
        EXPECT_THAT(everything(dir), ::testing::MatchesRegex("\\.job-[0-9a-f]{16}\\.part"))
            << "hidden, and no PDF to whoever reads the folder, while it is written";
    }
    EXPECT_EQ(everything(dir), "");
}

TEST(PdfSink, FolderThatCannotBeWrittenIsAClearError)
{
    Report report(parseTemplate(kOneBand, u"Job.xml"_s));
    int rows = 0;
    report.onNeedData = [&](bool &more) { more = rows++ == 0; };
    PdfSink sink([] { return u"/nonexistent-folder/job-0001.pdf"_s; });
    try {
        report.run(sink);
        FAIL() << "no error";
    } catch (const dockit::Error &e) {
        EXPECT_EQ(e.message(), u"Não foi possível criar o arquivo /nonexistent-folder/job-0001.pdf: a pasta /nonexistent-folder não existe"_s);
    }
}

} // namespace
