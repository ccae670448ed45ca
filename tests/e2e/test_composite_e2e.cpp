#include "Programs.h"

#include "support/Fixtures.h"

#include "dockit/records/Records.h"
#include "dockit/report/CompositeReport.h"
#include "dockit/report/Report.h"
#include "dockit/report/Template.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dockit::report;
using namespace dockit::testing;
using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// Two pages of one request, as the plan requests are: the first reads the host's file each
// time its report starts and fills the second.
const QByteArray kFirst = R"(<report name="TFPed1" title="Pedido">
  <page size="A4 small"/>
  <band name="B" kind="title" height="250"><text name="QRnome" left="0" top="0" height="5"/></band>
</report>)";
const QByteArray kSecond = R"(<report name="TFPed2">
  <page size="Letter"/>
  <band name="B" kind="detail" height="100"><text name="QRnome" left="0" top="0" height="5" caption="design"/></band>
</report>)";

// Issue 10: a composite job leaves one file holding the first report's pages then the
// second's, on the composite's paper; started twice it leaves two, each reading afresh.
TEST(CompositeE2E, OneFilePerJobFirstReportThenSecondOnTheCompositesPaper)
{
    HostFolder host;
    QTemporaryDir folder;
    qputenv("DOCKIT_PRINT_DIR", folder.path().toLocal8Bit());
    BoxRecorder boxes; // unattended: previews are kept as files

    Report first(parseTemplate(kFirst, u"first"_s));
    Report second(parseTemplate(kSecond, u"second"_s));
    first.onBeforePrint = [&] {
        const dockit::records::Text name = dockit::records::readFirstLine(u"C:\\VESTRAN\\PED.txt");
        first.element(u"QRnome").setCaption("PRIMEIRA " + name);
        second.element(u"QRnome").setCaption("SEGUNDA " + name);
    };
    PageSetup letter;
    letter.paperName = u"Letter"_s;
    letter.paperSizeMm = QSizeF(215.9, 279.4);
    CompositeReport composite(u"Pedido de Parcelamento"_s, letter);
    composite.onAddReports = [&] {
        composite.addReport(first);
        composite.addReport(second);
    };

    host.writeLines(u"PED.txt"_s, {"ANA"});
    composite.print();
    host.writeLines(u"PED.txt"_s, {"BRUNO"});
    composite.print();
    host.writeLines(u"PED.txt"_s, {"CARLA"});
    composite.preview();
    qunsetenv("DOCKIT_PRINT_DIR");

    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"preview-0003.pdf"_s}));
    const QStringList names{u"ANA"_s, u"BRUNO"_s, u"CARLA"_s};
    for (int i = 0; i < 3; ++i) {
        const QString pdf = folder.filePath(files[i]);
        SCOPED_TRACE(files[i].toStdString());
        EXPECT_EQ(pageCount(pdf), 2);
        const QSizeF points = pageSizePoints(pdf);
        EXPECT_NEAR(points.width(), 612.0, 1.0) << "Letter, the composite's paper";
        EXPECT_NEAR(points.height(), 792.0, 1.0);
        EXPECT_TRUE(pdfText(pdf, 1).contains(u"PRIMEIRA "_s + names[i]));
        EXPECT_TRUE(pdfText(pdf, 2).contains(u"SEGUNDA "_s + names[i]));
    }
}

} // namespace
