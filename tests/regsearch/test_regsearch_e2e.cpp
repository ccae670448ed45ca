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
    QList<QByteArray> lines{"JOSE CARLOS DA SILVA" + QByteArray(40, ' ') + "18/06/2025"};
    for (int i = 0; i < 80; ++i)
        lines.append("     CONTRIBUINTE " + QByteArray::number(1000 + i) + "      2019.0004521    1320456789");
    desk.writeLines(u"PESQNOME.TXT"_s, lines);
    const Finished run = desk.press(u"regsearch"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(desk.pdfs(), QStringList{u"preview-0001.pdf"_s});

    const QString pdf = desk.pdfPath(u"preview-0001.pdf"_s);
    const int pages = pageCount(pdf);
    EXPECT_EQ(pages, 3);
    const QSizeF landscape = pageSizePoints(pdf);
    EXPECT_NEAR(landscape.width(), 841.9, 1.0);
    EXPECT_NEAR(landscape.height(), 595.3, 1.0);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        const QRegularExpression number(u"Página :\\s+%1\\s"_s.arg(page));
        EXPECT_TRUE(number.match(text).hasMatch()) << "page " << page << ":\n" << text.toStdString();
        EXPECT_TRUE(text.contains(u"JOSE CARLOS DA SILVA"_s));
    }
}

// Issue 11: the message box alone told a host nothing; the run ends with the status of a
// document that did not come out.
TEST(RegsearchE2E, MissingNameSearchSaysSoAndLeavesNoPdf)
{
    Desk desk;
    const Finished run = desk.press(u"regsearch"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.standardError.contains("Arquivo pesquisa NOME nao foi gerado\n")) << run.standardError.toStdString();
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

} // namespace
