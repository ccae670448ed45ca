/*
 * Runs the regsearch program end to end through a Desk. Each test writes the input file
 * PESQNOME.TXT, or leaves it out, then presses Button1 and checks the exit code, standard error
 * and the PDFs left behind. The first test looks at the preview's page count, its landscape size
 * and the page number on each page. The second checks that a missing input gives status 5 and no
 * PDF. The third checks that names come out in Portuguese order under each of the C, C.UTF-8 and
 * POSIX locales.
 */
#include "e2e/Programs.h"

#include <QRegularExpression>
#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

TEST(RegsearchE2E, NameSearchPreviewIsLandscapeWithPageNumbersOnEveryPage)
{
    Desk desk;
    // The first line is the header: a name, 40 blanks, then a date. The 80 detail rows that follow
    // must spill onto several pages.
    QList<QByteArray> lines{"JOSE CARLOS DA SILVA" + QByteArray(40, ' ') + "18/06/2025"};
    for (int i = 0; i < 80; ++i)
        lines.append("     CONTRIBUINTE " + QByteArray::number(1000 + i) + "      2019.0004521    1320456789");
    desk.writeLines(u"PESQNOME.TXT"_s, lines);
    const Finished run = desk.press(u"regsearch"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"preview-0001.pdf"_s);
    const int pages = pageCount(pdf);
    // The header plus 80 rows is expected to fill exactly three pages.
    EXPECT_EQ(pages, 3);
    const QSizeF landscape = pageSizePoints(pdf);
    // A4 on its side is 297 x 210 mm. At 72 points to the inch that is 297 / 25.4 * 72 ≈ 841.9 by
    // 210 / 25.4 * 72 ≈ 595.3 points, give or take one point.
    EXPECT_NEAR(landscape.width(), 841.9, 1.0);
    EXPECT_NEAR(landscape.height(), 595.3, 1.0);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        // The trailing \s stops page 1 from matching "Página : 10" or "Página : 12".
        const QRegularExpression number(u"Página :\\s+%1\\s"_s.arg(page));
        EXPECT_TRUE(number.match(text).hasMatch()) << "page " << page << ":\n" << text.toStdString();
        // The header's name must be repeated at the top of every page, not only the first.
        EXPECT_TRUE(text.contains(u"JOSE CARLOS DA SILVA"_s));
    }
}

// Issue 11: the message box alone told a host nothing; the run ends with the status of a
// document that did not come out.
TEST(RegsearchE2E, MissingNameSearchSaysSoAndLeavesNoPdf)
{
    // No input file is written here, so the run must fail on its missing input.
    Desk desk;
    const Finished run = desk.press(u"regsearch"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.standardError.contains("Arquivo pesquisa NOME nao foi gerado\n")) << run.standardError.toStdString();
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

// Issue 11: a fresh machine's locale is C (or C.UTF-8), where a plain comparison put "Álvaro"
// and "Ébano" after "Z". Names sort as Portuguese (Brazil) where no locale was chosen.
TEST(RegsearchE2E, NamesSortAsPortugueseUnderTheCLocale)
{
    // SCOPED_TRACE tags each failure with the locale that caused it.
    for (const QString &locale : {u"C"_s, u"C.UTF-8"_s, u"POSIX"_s}) {
        SCOPED_TRACE(locale.toStdString());
        Desk desk;
        // The header line is followed by names in scrambled order. One name is lowercase, and two
        // are written as raw bytes that the PDF is expected to show as ÉBANO and ÁLVARO.
        desk.writeLines(u"PESQNOME.TXT"_s, {"ARGUMENTO" + QByteArray(51, ' ') + "18/06/2025", "ZULMIRA", "\xc9" "BANO",
                                            "bruno", "\xc1LVARO", "ALICE", "EDSON"});
        const Finished run = desk.press(u"regsearch"_s, u"Button1"_s,
                                        {u"LANG="_s + locale, u"LC_ALL"_s, u"LC_COLLATE"_s, u"LANGUAGE"_s});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        ASSERT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});
        const QString text = pdfText(desk.pdfPath(u"preview-0001.pdf"_s), 1);
        const QStringList names{u"ALICE"_s, u"ÁLVARO"_s, u"bruno"_s, u"ÉBANO"_s, u"EDSON"_s, u"ZULMIRA"_s};
        qsizetype previous = -1;
        for (const QString &name : names) {
            // A missing name gives -1, and -1 is never greater than previous, so a name absent
            // from the page also fails.
            const qsizetype at = text.indexOf(name);
            EXPECT_GT(at, previous) << name.toStdString() << " out of order in:\n" << text.toStdString();
            previous = at;
        }
    }
}

} // namespace
