/*
 * Checks three platform helpers: how a version date is shown and cut into an eight-digit stamp,
 * how an end request affects a guarded handler and the boxes that follow it, and how error box
 * text gains its final full stop. BoxRecorder collects the kind and text of each box shown while
 * it lives.
 */
#include "support/Fixtures.h"

#include "dockit/LauncherWindow.h"
#include "dockit/platform/Application.h"
#include "dockit/platform/VersionDate.h"
#include "dockit/records/IoError.h"

#include <gtest/gtest.h>

using namespace dockit;
using namespace dockit::platform;
using namespace Qt::StringLiterals;

namespace {

TEST(VersionDate, ShownDayMonthYearAndStamped)
{
    // A time other than midnight follows the day/month/year date, with seconds.
    EXPECT_EQ(formatVersionDate(QDateTime(QDate(2012, 1, 5), QTime(9, 15))), u"05/01/2012 09:15:00"_s);
    EXPECT_EQ(formatVersionDate(QDateTime(QDate(2015, 11, 25), QTime(0, 0))), u"25/11/2015"_s)
        << "the time is left out at exactly midnight";
    EXPECT_EQ(versionStamp(u"05/01/2012 09:15:00"_s), "20120105");
    EXPECT_EQ(versionStamp(u"25/11/2015"_s), "20151125");
    // versionStamp reads fixed columns: year from characters 7-10 ("1-25"), month from 4-5 ("5-")
    // and day from 1-2 ("20"), whatever they hold.
    EXPECT_EQ(versionStamp(u"2015-11-25"_s), "1-255-20") << "another date format gives whatever those columns hold";
}

TEST(EndRequest, HandlerGoesOnAndLaterBoxesCloseAtOnce)
{
    dockit::testing::BoxRecorder recorder;
    QStringList steps;
    // The lambda keeps running after requestEnd, and guarded turns the thrown IoError into an
    // error box.
    Application::guarded([&] {
        Application::showMessage(u" OPÇÃO SOLICITADA FOI ANISTIA"_s);
        Application::requestEnd();
        steps << u"after the request"_s;
        throw records::IoError::fileNotFound();
    });
    // With a clerk at the screen, a box after the request still closes at once.
    Application::setUnattended(false);
    Application::showError(u"Late"_s);
    EXPECT_TRUE(Application::endRequested());
    EXPECT_EQ(steps, QStringList{u"after the request"_s});
    // Three boxes in order: the message, the caught error with its full stop added, and the late
    // error.
    EXPECT_EQ(recorder.texts(), (QStringList{u" OPÇÃO SOLICITADA FOI ANISTIA"_s, u"File not found."_s, u"Late."_s}));
    EXPECT_EQ(recorder.boxes[0].first, Application::BoxKind::Message);
    EXPECT_EQ(recorder.boxes[1].first, Application::BoxKind::Error);
}

TEST(ErrorBox, AddsTheFullStopOnce)
{
    EXPECT_EQ(errorBoxText(u"File not found"_s), u"File not found."_s);
    EXPECT_EQ(errorBoxText(u"There is no default printer."_s), u"There is no default printer."_s);
}

} // namespace
