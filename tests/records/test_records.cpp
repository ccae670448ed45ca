/*
 * Tests the records layer that reads host text files. It covers splitting raw bytes into lines,
 * grouping lines into fixed-size records, clipping fields by column, comparing and bounding
 * fields, converting code page 1252, and resolving C:\VESTRAN paths onto the host folder.
 * Table-driven cases use parameterised suites named after each case's name field. IoError messages
 * are checked for each way a read can fail.
 */
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "dockit/records/DriveC.h"
#include "dockit/records/IoError.h"
#include "dockit/records/Records.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace dockit;
using namespace dockit::records;
using namespace Qt::StringLiterals;
using dockit::testing::HostFolder;

namespace {

// One splitting case: raw file bytes and the expected lines. PrintTo makes gtest print the case
// name instead of the raw bytes.
struct LineCase
{
    const char *name;
    QByteArray content;
    QList<QByteArray> lines;
    friend void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }
};

class RecordLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(RecordLines, SplitLikeTheHostsTextFiles)
{
    EXPECT_EQ(splitRecordLines(GetParam().content), GetParam().lines);
}

// The cases fix the line rules: CR LF or a lone CR ends a line, a lone LF stays data, and a final
// line end starts no extra line. Ctrl-Z ends the file, an empty file is one empty line, and other
// bytes are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordLines,
    ::testing::Values(
        LineCase{"EmptyFileIsOneEmptyLine", QByteArray(), {""}},
        LineCase{"LastLineNeedsNoLineEnd", "abc", {"abc"}},
        LineCase{"FinalLineEndStartsNoLine", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LoneCarriageReturnEndsALine", "a\rb", {"a", "b"}},
        LineCase{"BlankLineBeforeTheEnd", "a\r\n\r\n", {"a", ""}},
        LineCase{"CarriageReturnThenLineFeedCountOnce", "a\r\r\n", {"a", ""}},
        LineCase{"LoneLineFeedIsData", "a\nb\n", {"a\nb\n"}},
        LineCase{"CtrlZEndsTheFile", "a\r\nb\x1A" "c\r\nd", {"a", "b"}},
        LineCase{"CtrlZFirstIsAnEmptyFile", "\x1A" "abc", {""}},
        LineCase{"BytesAreKeptAsTheyAre", "\xE7\xE3o\t \r\n", {"\xE7\xE3o\t "}}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

QByteArray repeated(char c, int n) { return QByteArray(n, c); }

TEST(LineGroups, GroupCutAndDrop)
{
    // 7 lines in groups of 5: one record of lines 1 to 5; lines 6 and 7 are dropped.
    LineList seven;
    for (char c = 'a'; c < 'h'; ++c)
        seven.append(repeated(c, 250));
    const QList<LineGroup> records = groupLines(seven, 5);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0], seven.mid(0, 5));

    // One empty line cannot fill a group of 5, so there are no records; in groups of 1 it makes a
    // record by itself.
    EXPECT_TRUE(groupLines(LineList{""}, 5).isEmpty());
    EXPECT_EQ(groupLines(LineList{""}, 1), QList<LineGroup>{LineGroup{""}});

    // A line of 300 characters keeps 250 in a group; the whole-line reader keeps all 300.
    const LineList longLine{repeated('x', 300), "y"};
    EXPECT_EQ(groupLines(longLine, 2)[0], (LineGroup{repeated('x', 250), "y"}));
}

TEST(LineGroups, ShortLineEmptiesOnlyItsOwnFields)
{
    // The first line stops at 249: its column 250 is empty, and the second line's fields
    // stay where the host put them.
    const LineGroup record = groupLines({repeated('1', 249), "2" + repeated(' ', 249), repeated('3', 250),
                                         repeated('4', 250), "5"},
                                        5)[0];
    // field counts columns from 1, so column 250 of a 249-character line lies past the end and is
    // empty.
    EXPECT_EQ(field(record[0], 250, 1), "");
    EXPECT_EQ(field(record[1], 1, 1), "2");
    EXPECT_EQ(field(record[4], 1, 1), "5");
}

struct FieldCase
{
    const char *name;
    QByteArray text;
    int start;
    int width;
    QByteArray expected;
    friend void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }
};

class Fields : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(Fields, ClipNeverTrim)
{
    EXPECT_EQ(field(GetParam().text, GetParam().start, GetParam().width), GetParam().expected);
}

// field(text, start, width) gives at most width bytes from column start and never trims spaces.
// For example, start 68 and width 18 on 70 bytes gives the last 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fields,
    ::testing::Values(FieldCase{"Inside", "abcdef", 2, 3, "bcd"},
                      FieldCase{"ShortenedAtTheEnd", repeated('z', 67) + "abc", 68, 18, "abc"},
                      FieldCase{"BeyondTheEndIsEmpty", repeated('z', 100), 101, 14, ""},
                      FieldCase{"SpacesKept", "  1,00  ", 1, 8, "  1,00  "},
                      FieldCase{"LastColumn", "abc", 3, 1, "c"}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

TEST(Fields, BlankIsExactlyWidthSpaces)
{
    EXPECT_TRUE(isBlank(repeated(' ', 14), 14));
    EXPECT_FALSE(isBlank(repeated(' ', 13), 14)) << "a shortened field is not blank";
    EXPECT_FALSE(isBlank("", 14)) << "an empty field is not blank";
    EXPECT_FALSE(isBlank("          0,00", 14));
}

TEST(Fields, ComparedExactlyInCodePage1252)
{
    // equals compares exactly, so case and trailing spaces count and an empty field matches
    // nothing; bound keeps at most the given number of bytes.
    EXPECT_TRUE(equals("W", u"W"));
    EXPECT_FALSE(equals("w", u"W"));
    EXPECT_FALSE(equals("", u"W"));
    EXPECT_FALSE(equals("13 ", u"13"));
    EXPECT_TRUE(equals("Amig\xE1vel", u"Amigável"));
    EXPECT_EQ(bound("P", 1), "P");
    EXPECT_EQ(bound("WX", 1), "W");
    EXPECT_EQ(bound("", 1), "");
}

TEST(Cp1252, RoundTripsTheDesksCharacters)
{
    const QString text = u"AÇÃO é € – “x” ¼"_s;
    EXPECT_EQ(toCp1252(text), QByteArray("A\xC7\xC3O \xE9 \x80 \x96 \x93x\x94 \xBC"));
    // Each character here has its own single byte, so decoding the encoded text must give it back
    // unchanged.
    EXPECT_EQ(fromCp1252(toCp1252(text)), text);
    // A character outside the code page becomes a question mark, so that text cannot round-trip.
    EXPECT_EQ(toCp1252(u"\u4E2D"), "?");
}

TEST(HostFiles, NamesMatchWhateverTheirLetterCase)
{
    HostFolder host;
    host.write(u"PARCAPED.txt"_s, "x\r\n");
    // The C:\VESTRAN folder and the file name are matched whatever their letter case, so both
    // spellings find PARCAPED.txt.
    EXPECT_EQ(readLines(u"C:\\VESTRAN\\Parcaped.txt"), LineList{"x"});
    EXPECT_EQ(readLines(u"c:\\vestran\\parcaped.TXT"), LineList{"x"});
    EXPECT_TRUE(fileExists(u"C:\\VESTRAN\\parcaped.txt"));
    EXPECT_FALSE(fileExists(u"C:\\VESTRAN\\Parcjped.txt"));
    // hostPath gives the name as it is stored on disk, not as it was asked for.
    EXPECT_EQ(hostPath(u"C:\\VESTRAN\\parcaped.txt"), host.vestran() + u"/PARCAPED.txt"_s);
}

TEST(HostFiles, WhatCannotBeReadRaisesTheIoError)
{
    HostFolder host;
    const auto messageOf = [](QStringView path) {
        try {
            readLines(path);
        } catch (const IoError &e) {
            return e.message();
        }
        return u"no error"_s;
    };
    // A missing file and a missing folder give the same short message, with no full stop; the
    // error box adds it.
    EXPECT_EQ(messageOf(u"C:\\VESTRAN\\calc90.txt"), u"File not found"_s);
    EXPECT_EQ(messageOf(u"C:\\NOWHERE\\calc90.txt"), u"File not found"_s);

    // Every other failure names the file the clerk would look for, in Portuguese.
    QDir(host.vestran()).mkdir(u"Velp.txt"_s);
    EXPECT_EQ(messageOf(u"C:\\VESTRAN\\Velp.txt"),
              u"Não foi possível ler o arquivo %1/Velp.txt: é uma pasta, não um arquivo"_s.arg(host.vestran()));

    // A pipe where a file is expected: refused at once, never waited on.
    const QByteArray fifo = (host.vestran() + u"/calc90.txt"_s).toLocal8Bit();
    // mkfifo makes a named pipe where calc90.txt is expected; opening a pipe for reading would
    // block until a writer comes.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_EQ(messageOf(u"C:\\VESTRAN\\calc90.txt"),
              u"Não foi possível ler o arquivo %1/calc90.txt: não é um arquivo comum (é uma fila ou um dispositivo)"_s.arg(
                  host.vestran()));

    // Root reads files whatever their permissions, so the access-denied case runs only for other
    // users.
    if (geteuid() != 0) {
        host.write(u"secret.txt"_s, "x");
        // Owner write only, with no read bit, so opening the file for reading fails.
        QFile::setPermissions(host.vestran() + u"/secret.txt"_s, QFileDevice::WriteOwner);
        EXPECT_EQ(messageOf(u"C:\\VESTRAN\\secret.txt"),
                  u"Não foi possível ler o arquivo %1/secret.txt: acesso negado"_s.arg(host.vestran()));
    }
}

} // namespace
