// Every page of every document, pinned. Each case runs to its pages, and the pages as text
// must read as the approved dump in tests/pages/approved: a change that moves, resizes,
// restyles, rewords or drops anything on any page fails here with the case, the job, the page
// and the differing lines. `scripts/pages diff` shows the changed pages side by side;
// `scripts/pages approve` takes the new pages once a person has looked at them.
#include "DumpDiff.h"
#include "PinnedCases.h"

#include "dockit/report/ReportDate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pinned::PinnedCase;

namespace {

const QString kApproved = QStringLiteral(DOCKIT_SOURCE_DIR "/tests/pages/approved");

QString approvedPath(const QString &id)
{
    return kApproved + u'/' + id + u".pages"_s;
}

// DOCKIT_PAGES_APPROVE=1: the new dumps become the approved ones. DOCKIT_PAGES_OUT=FOLDER:
// the new dumps are also written there, for `scripts/pages diff`.
bool approving()
{
    return qEnvironmentVariable("DOCKIT_PAGES_APPROVE") == u"1";
}

void writeDump(const QString &path, const QByteArray &dump)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(dump);
    ASSERT_TRUE(file.commit()) << path.toStdString();
}

std::string testName(const QString &id)
{
    std::string name;
    for (const QChar c : id)
        name += c.isLetterOrNumber() && c.unicode() < 0x80 ? char(c.unicode()) : '_';
    return name;
}

class PinnedPages : public ::testing::TestWithParam<PinnedCase>
{
protected:
    void SetUp() override { dockit::report::pinReportDate(pinned::pinnedDate()); }
    void TearDown() override { dockit::report::pinReportDate(QDate()); }
};

TEST_P(PinnedPages, ReadAsApproved)
{
    const PinnedCase &pinnedCase = GetParam();
    const QByteArray fresh = pinnedCase.run();
    const QString out = qEnvironmentVariable("DOCKIT_PAGES_OUT");
    if (!out.isEmpty())
        writeDump(out + u'/' + pinnedCase.id + u".pages"_s, fresh);
    const QString path = approvedPath(pinnedCase.id);
    if (approving()) {
        writeDump(path, fresh);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << pinnedCase.id.toStdString() << " has no approved dump (" << path.toStdString()
        << "): look at its pages, then scripts/pages approve";
    const QByteArray approved = file.readAll();
    if (approved == fresh)
        return;
    ADD_FAILURE() << pinnedCase.id.toStdString()
                  << (pinnedCase.program.isEmpty() ? std::string() : " (" + pinnedCase.program.toStdString() + ")")
                  << " no longer prints its approved pages (" << path.toStdString() << "):\n"
                  << dockit::pages::describeDifferences(approved, fresh).toStdString()
                  << "scripts/pages diff shows the pages before and after; scripts/pages approve takes them.";
}

INSTANTIATE_TEST_SUITE_P(Cases, PinnedPages, ::testing::ValuesIn(pinned::pinnedCases()),
                         [](const ::testing::TestParamInfo<PinnedCase> &info) { return testName(info.param.id); });

// A dump whose case is gone pins nothing: it goes with its case.
TEST(PinnedPagesFolder, HoldsNoDumpWithoutItsCase)
{
    QStringList ids;
    for (const PinnedCase &pinnedCase : pinned::pinnedCases())
        ids.append(pinnedCase.id);
    QDirIterator dumps(kApproved, {u"*.pages"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (dumps.hasNext()) {
        const QString path = dumps.next();
        const QString id = QDir(kApproved).relativeFilePath(path).chopped(int(qstrlen(".pages")));
        if (ids.contains(id))
            continue;
        if (approving())
            QFile::remove(path);
        else
            ADD_FAILURE() << path.toStdString() << " is the approved dump of no case: scripts/pages approve removes it";
    }
}

// The comparison itself: a moved label is named with its page and both of its lines.
TEST(PinnedPagesFolder, NamesTheJobPageAndLinesThatDiffer)
{
    const QByteArray approved = "case \"x\"\njob 1 print \"T\"\npage 1 size=210.0x297.0\n  text A at=1.0,2.0\n"
                                "  text B at=3.0,4.0\npage 2 size=210.0x297.0\n  text C at=5.0,6.0\n";
    QByteArray moved = approved;
    moved.replace("text C at=5.0,6.0", "text C at=5.5,6.0");
    const QString text = dockit::pages::describeDifferences(approved, moved);
    EXPECT_TRUE(text.startsWith(u"job 1, page 2: 2 lines differ\n- "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"-   text C at=5.0,6.0\n+   text C at=5.5,6.0"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"page 1"_s)) << text.toStdString();
    EXPECT_TRUE(dockit::pages::describeDifferences(approved, approved).isEmpty());
}

} // namespace
