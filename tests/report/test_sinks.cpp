#include "dockit/records/IoError.h"
#include "dockit/report/PdfSink.h"
#include "dockit/report/PrintFolder.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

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
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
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
