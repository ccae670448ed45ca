/*
 * Drives the projsheet launcher in-process. HostFolder provides the folder calc90.txt is read
 * from, RecordingOutput keeps each print job as pages of named drawn items with texts and
 * millimetre rectangles, and BoxRecorder collects the boxes. Each test builds a TForm1, clicks
 * Button1 and inspects the recorded job.
 */
#include "support/Fixtures.h"

#include "projsheet/Launcher.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// calc90.txt line: date 1-10, UFIR 11-24, unused 25-37, reais 38-51.
QByteArray calcLine(int day)
{
    // Day zero-padded to two digits, a UFIR amount filling its 14 columns, a 13-column filler that
    // must not print, and a 12-character reais amount. For day 3 this gives "03/01/2027
    // 1.234,56NEVERPRINTED!  999.999,99".
    return u"%1/01/2027"_s.arg(day, 2, 10, QLatin1Char('0')).toLatin1() + QByteArray("      1.234,56")
           + QByteArray("NEVERPRINTED!") + QByteArray("  999.999,99");
}

// Members are built before the test body and destroyed after it, so each launcher a test creates
// reports to recorders that outlive it.
struct Sheet : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;
};

TEST_F(Sheet, TwentyTwoLinesMakeTwoPagesWithTheTitleOnTheFirst)
{
    QList<QByteArray> lines;
    for (int day = 1; day <= 22; ++day)
        lines.append(calcLine(day));
    host.writeLines(u"calc90.txt"_s, lines);

    projsheet::TForm1 launcher;
    launcher.ui.Button1->click();

    ASSERT_EQ(output.jobs.size(), 1);
    const RecordedJob &job = output.jobs[0];
    EXPECT_EQ(job.kind, RecordedJob::Kind::Print);
    ASSERT_EQ(job.pages.size(), 2);
    // The first page takes 21 rows, so 22 lines leave one row for the second page.
    EXPECT_EQ(namesOn(job.pages[0]).count(u"QRDATA"_s), 21);
    EXPECT_EQ(namesOn(job.pages[1]).count(u"QRDATA"_s), 1);
    EXPECT_EQ(textOf(job.pages[0], u"QRLabel1"), u"FOLHA DE CÁLCULO FUTURO"_s);
    EXPECT_TRUE(textOf(job.pages[1], u"QRLabel1").isNull()) << "no headings on later pages";
    EXPECT_EQ(textOf(job.pages[1], u"QRDATA"), u"22/01/2027"_s);
    // 215.9 by 279.4 mm is Letter, 8.5 by 11 inches.
    EXPECT_EQ(job.pages[0].sizeMm, QSizeF(215.9, 279.4));

    // Amounts that fill their 14 columns keep their right edges at 106.9 and 145.0 mm
    // from the band's left edge (the band starts on the 10 mm margin).
    const dockit::report::DrawnItem *ufir = findItem(job.pages[0], u"QRVAL1");
    EXPECT_EQ(ufir->text, "      1.234,56");
    EXPECT_NEAR(ufir->rectMm.right(), 10.0 + 106.9, 0.05);
    EXPECT_NEAR(findItem(job.pages[0], u"QRVAL2")->rectMm.right(), 10.0 + 145.0, 0.05);
    for (const auto &page : job.pages) {
        for (const auto &item : page.items)
            EXPECT_FALSE(item.text.contains("NEVERPRINTED")) << "columns 25-37 never reach the sheet";
    }
    EXPECT_FALSE(launcher.ui.Button1->isEnabled()) << "one print per program run";
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Sheet, MissingFileShowsTheErrorBoxAndPrintsNothing)
{
    projsheet::TForm1 launcher;
    launcher.ui.Button1->click();
    // With no calc90.txt the read raises IoError and the box gets its full stop; a job is still
    // recorded, but it holds no pages, and the button is still disabled.
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_TRUE(output.jobs[0].pages.isEmpty());
    EXPECT_FALSE(launcher.ui.Button1->isEnabled());
}

TEST_F(Sheet, EmptyFileIsOneRowOfEmptyBoxesAndShortLinesPrintShortFields)
{
    host.write(u"calc90.txt"_s, "");
    projsheet::TForm1 launcher;
    launcher.ui.Button1->click();
    // An empty file splits into one empty line, so one row is printed with its boxes and an empty
    // date.
    ASSERT_EQ(output.jobs.at(0).pages.size(), 1);
    const auto &page = output.jobs[0].pages[0];
    EXPECT_EQ(namesOn(page).count(u"QRShape3"_s), 1);
    EXPECT_EQ(textOf(page, u"QRDATA"), QString());

    // An 18-character line: date in 1-10, "    12,5" in 11-18. The UFIR field is shortened to what
    // is there, and the reais field, which starts past the end, is empty.
    host.write(u"calc90.txt"_s, "01/02/2027    12,5\r\n");
    projsheet::TForm1 second;
    second.ui.Button1->click();
    // Each launcher's click adds its own job, so the second run is job 1.
    const auto &shortPage = output.jobs.at(1).pages.at(0);
    EXPECT_EQ(textOf(shortPage, u"QRVAL1"), u"    12,5"_s);
    EXPECT_EQ(textOf(shortPage, u"QRVAL2"), QString());
}

TEST_F(Sheet, LauncherIsTheDesignedWindow)
{
    projsheet::TForm1 launcher;
    EXPECT_EQ(launcher.windowTitle(), u"Form1"_s);
    EXPECT_EQ(launcher.geometry(), QRect(205, 127, 696, 480));
    EXPECT_EQ(launcher.ui.Label1->text(), u"FOLHA DE CALCULO FUTURO"_s);
    EXPECT_EQ(launcher.ui.BitBtn1->text(), u"SAÍDA"_s);
    launcher.show();
    // BitBtn1 closes the window.
    launcher.ui.BitBtn1->click();
    EXPECT_FALSE(launcher.isVisible());
}

} // namespace
