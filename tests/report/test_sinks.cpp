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

#include <memory>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

// Everything in a folder, hidden temporary files included, by name.
std::string everything(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(u' ').toStdString();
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
    const auto jobWithPages = [&](int pages) {
        auto sink = std::make_unique<PdfSink>(PrintFolder(dir.path()), u"job"_s);
        sink->beginJob(JobInfo{u"Job"_s, PageSetup{}});
        for (int n = 1; n <= pages; ++n)
            sink->addPage(Page{n, QSizeF(210, 297), {}});
        return sink;
    };
    const auto first = jobWithPages(1);
    const auto second = jobWithPages(2);
    const auto third = jobWithPages(3);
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
        EXPECT_TRUE(e.message().startsWith(u"Não foi possível criar o arquivo /nonexistent-folder/job-0001.pdf"_s))
            << e.message().toStdString();
    }
}

} // namespace
