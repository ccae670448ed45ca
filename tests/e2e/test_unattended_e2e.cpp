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
    EXPECT_EQ(run.standardError, "Button1 não foi pressionado: o programa já terminou\n");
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

// A run in which nothing failed but a pressed button produced no page ends with 6, and
// standard error names the button: the host can tell "nothing printed" from success. The
// documents themselves print nothing, as before, for an empty, garbage or line-feed-only host
// file, an output mode that neither prints nor previews, or codes under which a button's
// document does not print (anistia's statements under law code 12 and certificate type 2).
TEST(Unattended, PressThatProducedNoPageEndsWithSix)
{
    struct Case
    {
        const char *name;
        const char *program;
        const char *buttons;
        const char *file; // written over the sample's, unless empty
        QByteArray content;
        const char *standardError;
        QStringList printed;
    };
    QByteArray lowerCaseMode(100, ' ');
    lowerCaseMode[50] = 'w';
    lowerCaseMode[99] = '1';
    const Case cases[] = {
        {"EmptyPaymentFile", "lumpsum", "Button1", "Velp.txt", "", "Button1 não produziu nenhuma página\n", {}},
        {"LineFeedsOnly", "lumpsum", "Button1", "Velp.txt", QByteArray(500, '\n'), "Button1 não produziu nenhuma página\n", {}},
        {"Garbage", "lumpsum", "Button1", "Velp.txt", "\x01\xff garbage \x1b", "Button1 não produziu nenhuma página\n", {}},
        {"ModeThatNeitherPrintsNorPreviews", "lumpsum", "Button1", "PARAM01.txt", lowerCaseMode + "\r\n",
         "Button1 não produziu nenhuma página\n", {}},
        {"StatementsTheCodesDoNotPrint", "anistia", "Button1,Button7", "", {}, "Button7 não produziu nenhuma página\n",
         {u"job-0001.pdf"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.copySample(QString::fromLatin1(c.program));
        if (*c.file)
            desk.write(QString::fromLatin1(c.file), c.content);
        const Finished run = desk.press(QString::fromLatin1(c.program), QString::fromLatin1(c.buttons));
        EXPECT_EQ(run.exitCode, 6);
        EXPECT_EQ(run.standardError, c.standardError);
        EXPECT_EQ(desk.pdfs(), c.printed);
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

// Standard error carries the programs' own words only: a launcher whose header fields fill
// their columns, or hold line feeds, grows past the screen and scrolls without a word from
// the window system.
TEST(Unattended, LongHeaderFieldsStayQuiet)
{
    QByteArray control(100, ' ');
    control.replace(0, 10, "8.888/8888");
    control[50] = 'P';
    control[99] = '1';
    const QList<QByteArray> headers = {QByteArray(46, ' ') + QByteArray(46, 'W'),
                                       QByteArray(46, ' ') + QByteArray("WW\nWW").repeated(10)};
    for (const QByteArray &header : headers) {
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {control});
        desk.writeLines(u"Velp.txt"_s, {header, QByteArray(67, 'W') + "88.888.888/8888-88", QByteArray(11, ' ') + "88888888888888"});
        const Finished run = desk.press(u"lumpsum"_s, u"BitBtn1"_s);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.standardError, QByteArray());
    }
}

} // namespace
