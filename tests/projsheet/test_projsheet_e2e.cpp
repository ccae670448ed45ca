/*
 * Runs the built projsheet program end to end through Desk, which writes the host files, presses
 * the named buttons in order and returns the exit code and standard error. The tests then inspect
 * the PDFs the run left: their names, page count, page size in points and the text of each page.
 */
#include "e2e/Programs.h"

#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

QList<QByteArray> calcLines(int count)
{
    QList<QByteArray> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(u"%1/03/2027"_s.arg(i, 2, 10, QLatin1Char('0')).toLatin1() + "     18.234,57       1,0100     84.103,31");
    return lines;
}

TEST(ProjsheetE2E, PrintsTwoLetterPagesOnceWithTheTitleOnTheFirst)
{
    Desk desk;
    desk.writeLines(u"calc90.txt"_s, calcLines(22));
    // Button1 is pressed twice; the first press prints and disables it, so the second fails and
    // only one PDF is written.
    const Finished run = desk.press(u"projsheet"_s, u"Button1,Button1"_s);
    EXPECT_NE(run.exitCode, 0) << "the second press finds the button disabled";
    EXPECT_TRUE(run.standardError.contains("Button1 não foi pressionado: o botão está desabilitado"));
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    EXPECT_EQ(pageCount(pdf), 2);
    const QSizeF letter = pageSizePoints(pdf);
    // 612 by 792 points is Letter at 72 points per inch, the same as 215.9 by 279.4 mm.
    EXPECT_NEAR(letter.width(), 612.0, 1.0);
    EXPECT_NEAR(letter.height(), 792.0, 1.0);
    EXPECT_TRUE(pdfText(pdf, 1).contains(u"FOLHA DE CÁLCULO FUTURO"_s));
    // Page one ends with the 21st day and page two holds the 22nd, the same 21-row split as the
    // in-process test.
    EXPECT_TRUE(pdfText(pdf, 1).contains(u"21/03/2027"_s));
    EXPECT_FALSE(pdfText(pdf, 2).contains(u"FOLHA DE CÁLCULO FUTURO"_s));
    EXPECT_TRUE(pdfText(pdf, 2).contains(u"22/03/2027"_s));
}

TEST(ProjsheetE2E, MissingFileSaysSoAndLeavesNoPdf)
{
    Desk desk;
    const Finished run = desk.press(u"projsheet"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 5) << "an error box is not a success";
    EXPECT_TRUE(run.standardError.contains("File not found.\n"));
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

TEST(ProjsheetE2E, UnknownButtonIsSaidAndSkipped)
{
    Desk desk;
    desk.writeLines(u"calc90.txt"_s, calcLines(1));
    // The unknown button is reported and the rest of the list still runs, so Button1 still prints.
    const Finished run = desk.press(u"projsheet"_s, u"Button9,Button1"_s);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.standardError.contains("Button9 não foi pressionado: a janela não tem esse botão"));
    EXPECT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
}

} // namespace
