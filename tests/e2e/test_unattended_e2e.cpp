// Every program run unattended, as a host runs it: what its exit status and its standard
// error tell the host.
#include "e2e/Programs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// Issue 11: the exit button ends the run; the names after it are not pressed, and the exit
// status is the one for a button that could not be pressed.
TEST(Unattended, ExitButtonEndsTheRunIssue11)
{
    Desk desk;
    desk.copySample(u"lumpsum"_s);
    const Finished run = desk.press(u"lumpsum"_s, u"BitBtn1,Button1"_s);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.standardError, "Button1 not pressed: the program has ended\n");
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

struct HostFileCase
{
    const char *program;
    const char *button;
    const char *file; // the host file the button's document is made from
};

// Issue 11: a document that did not come out for its host file ends the run with 5, whether
// the program says so in an error box or, as regsearch does, in a plain message box.
TEST(Unattended, MissingOrUnreadableHostFileEndsWithFiveIssue11)
{
    const HostFileCase cases[] = {
        {"lumpsum", "Button1", "Velp.txt"},
        {"depositpay", "Button1", "depositpay.txt"},
        {"regsearch", "Button1", "PESQNOME.TXT"},
        {"regsearch", "Button2", "HISTORIC.TXT"},
        {"regsearch", "Button3", "CPFVEIC.TXT"},
        {"regsearch", "Button4", "GENERICO.TXT"},
        {"feeguide", "Button1", "Mirtoorvalenha.txt"},
        {"feeguide", "Button2", "Mirtoorvalenha.txt"},
        {"feeguide", "Button3", "Demonstr.txt"},
        {"feeguide", "Button4", "MIRTOARR.TXT"},
        {"projsheet", "Button1", "calc90.txt"},
        {"parcelam", "Botao1", "Velp.txt"},
        {"anistia", "Button1", "Velp.txt"},
        {"specialplan", "Button1", "Velp.txt"},
        {"specialplan", "Button3", "PED6490.txt"},
    };
    for (const HostFileCase &c : cases) {
        const QString program = QString::fromLatin1(c.program);
        const QString file = QString::fromLatin1(c.file);
        for (const bool unreadable : {false, true}) {
            SCOPED_TRACE(std::string(c.program) + ' ' + c.button + ' ' + c.file + (unreadable ? " unreadable" : " missing"));
            Desk desk;
            desk.copySample(program);
            ASSERT_TRUE(QFile::remove(desk.vestran() + u'/' + file));
            // A folder where the file should be cannot be read, whoever runs the test.
            if (unreadable) {
                ASSERT_TRUE(QDir(desk.vestran()).mkdir(file));
            }
            const Finished run = desk.press(program, QString::fromLatin1(c.button));
            EXPECT_EQ(run.exitCode, 5) << run.standardError.toStdString();
            EXPECT_FALSE(run.standardError.isEmpty());
            EXPECT_TRUE(desk.pdfs().isEmpty()) << desk.pdfs().join(u' ').toStdString();
        }
    }
}

// Issue 11: on a machine where nobody has logged in there is no XDG_RUNTIME_DIR; the sample
// still prints without a word on standard error.
TEST(Unattended, NoRuntimeFolderSetStaysQuietIssue11)
{
    Desk desk;
    desk.copySample(u"lumpsum"_s);
    const Finished run = desk.press(u"lumpsum"_s, u"Button1"_s, {u"XDG_RUNTIME_DIR"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, QByteArray());
    EXPECT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
}

} // namespace
