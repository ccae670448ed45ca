#include "dockit/report/PreviewWindow.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

PreviewWindow *openPreview()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<PreviewWindow *>(widget); preview && preview->isVisible())
            return preview;
    }
    return nullptr;
}

TEST(PreviewWindow, OpensOnTheFirstPageAndWaitsUntilClosed)
{
    Report report(parseTemplate(R"(<report name="Rows">
      <page size="A4" top="10" bottom="10"/>
      <band name="Row" kind="detail" height="100"><text name="Cell" left="0" top="0" height="5"/></band>
    </report>)", u"Rows.xml"_s));
    int row = 0;
    int pagesWhenShown = -1;
    report.onBeforePrint = [&] { row = 0; };
    report.onNeedData = [&](bool &more) {
        more = row < 40;
        if (pagesWhenShown < 0 && openPreview())
            pagesWhenShown = openPreview()->pageCount();
        ++row;
    };

    QStringList seen;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        PreviewWindow *preview = openPreview();
        if (!preview || preview->isRunning())
            return;
        clerk.stop();
        seen << QString::number(preview->pageCount());
        preview->showPage(preview->currentPage() + 1);
        preview->showPage(99);
        seen << QString::number(preview->currentPage());
        preview->close();
    });
    clerk.start(10);
    PreviewWindow::showAndWait(report);

    EXPECT_EQ(pagesWhenShown, 1) << "the window shows the first page while the run goes on";
    EXPECT_EQ(seen, (QStringList{u"20"_s, u"19"_s})) << "two rows a page; navigation stops at the last page";
    EXPECT_FALSE(openPreview());
}

} // namespace
