/*
 * Drives the regsearch launcher in-process. Each of its four buttons reads one host file and
 * previews a listing whose rows are the QRcert items. The Regsearch fixture builds the host
 * folder, the output and box recorders and a Brazilian default locale before the launcher, and
 * press clicks a button and returns the pages of its single preview job. The tests cover missing
 * files, header lines, sorting, the nothing-found notice, page size and layout, how long lines are
 * cut and the window's design.
 */
#include "support/Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "regsearch/Launcher.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

using dockit::report::Page;

// The texts of the rows on the pages, in print order.
QStringList rowsOn(const QList<Page> &pages)
{
    // Item texts are code page 1252 bytes, so they are decoded before comparison.
    QStringList rows;
    for (const Page &page : pages) {
        for (const auto &item : page.items) {
            if (item.name == u"QRcert")
                rows.append(dockit::records::fromCp1252(item.text));
        }
    }
    return rows;
}

// The name search orders by the user's locale; these tests speak for a Brazilian desk.
class BrazilianLocale
{
public:
    // m_previous is built from the default locale before this body changes it, so the destructor
    // restores the locale that was in force.
    BrazilianLocale() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    ~BrazilianLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

struct Regsearch : ::testing::Test
{
    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;
    BrazilianLocale locale;
    // Declared last, so the launcher is built after the locale is set and destroyed before it is
    // restored and before the recorders go.
    regsearch::TForm1 launcher;

    // Presses a button and gives the pages of the one preview it opened.
    QList<Page> press(QAbstractButton *button)
    {
        button->click();
        EXPECT_TRUE(button->isEnabled()) << "enabled again once the preview is closed";
        EXPECT_EQ(output.jobs.size(), 1);
        // Returning early keeps an empty job list from being indexed.
        if (output.jobs.isEmpty())
            return {};
        EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview) << "listings are only previewed";
        return output.jobs[0].pages;
    }
};

TEST_F(Regsearch, MissingFilesAreNamedAndOpenNothing)
{
    struct Case
    {
        QAbstractButton *button;
        QString message;
    };
    // The texts are compared exactly, including the double space before "nao" in three of them.
    const Case cases[] = {
        {launcher.ui.Button1, u"Arquivo pesquisa NOME nao foi gerado"_s},
        {launcher.ui.Button2, u"Arquivo pesquisa HISTORICO  nao foi gerado"_s},
        {launcher.ui.Button3, u"Arquivo pesquisa VEÍCULO  nao foi gerado"_s},
        {launcher.ui.Button4, u"Arquivo pesquisa INSCRITOS  nao foi gerado"_s},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so each click must produce exactly one box of its own.
        boxes.boxes.clear();
        c.button->click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].first, dockit::platform::Application::BoxKind::Message);
        EXPECT_EQ(boxes.boxes[0].second, c.message);
        EXPECT_TRUE(c.button->isEnabled());
    }
    EXPECT_TRUE(output.jobs.isEmpty());
}

TEST_F(Regsearch, NameSearchSortsItsRowsIgnoringCaseByTheLocale)
{
    // The header would sort first; it must stay in the page header. "BRUNO" and "bruno" are
    // equal when case is ignored, and keep their file order.
    host.writeLines(u"PESQNOME.TXT"_s, {"AAA ARGUMENTO DA PESQUISA" + QByteArray(35, ' ') + "18/06/2025",
                                        "     BRUNO", "     \xc1lvaro", "     ANA", "     Alice", "     carla",
                                        "     bruno"});
    const auto pages = press(launcher.ui.Button1);
    ASSERT_EQ(pages.size(), 1);
    // Case is ignored and accents are collated by the locale, so Álvaro falls between Alice and
    // ANA; BRUNO stays ahead of bruno as in the file.
    EXPECT_EQ(rowsOn(pages), (QStringList{u"     Alice"_s, u"     Álvaro"_s, u"     ANA"_s, u"     BRUNO"_s,
                                          u"     bruno"_s, u"     carla"_s}));
    EXPECT_EQ(textOf(pages[0], u"QRNome"), u"AAA ARGUMENTO DA PESQUISA"_s.leftJustified(60));
    EXPECT_EQ(textOf(pages[0], u"QRData"), u"18/06/2025"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel3"), u"CERTIDÃO"_s);
}

// The host's notice that nothing was found blanks the column headings and keeps its lines in
// file order, wherever it stands.
TEST_F(Regsearch, NothingFoundNoticeBlanksTheHeadingsAndKeepsFileOrder)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> lines;
        QString argument;
        QStringList rows;
    };
    // On the first line the notice is taken as the argument; the remaining rows still keep file
    // order.
    const Case cases[] = {
        {"AmongTheRows",
         {"JOSE DA SILVA", "     zelia", "==>> Nao existem certidoes para o argumento", "     abel"},
         u"JOSE DA SILVA"_s,
         {u"     zelia"_s, u"==>> Nao existem certidoes para o argumento"_s, u"     abel"_s}},
        {"OnTheFirstLine", {"==>> Nao existem certidoes", "     zelia", "     abel"}, u"==>> Nao existem certidoes"_s,
         {u"     zelia"_s, u"     abel"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        output.jobs.clear();
        host.writeLines(u"PESQNOME.TXT"_s, c.lines);
        const auto pages = press(launcher.ui.Button1);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(rowsOn(pages), c.rows);
        EXPECT_EQ(textOf(pages[0], u"QRNome"), c.argument);
        // Each column heading becomes a single space, while QRLabel11 keeps its caption.
        for (const auto *heading : {u"QRLabel1", u"QRLabel3", u"QRLabel4", u"QRLabel5", u"QRLabel7", u"QRLabel9"})
            EXPECT_EQ(textOf(pages[0], heading), u" "_s) << QStringView(heading).toString().toStdString();
        EXPECT_EQ(textOf(pages[0], u"QRLabel11"), u"ARGUMENTOS :"_s);
    }
}

TEST_F(Regsearch, NoticeIsMatchedExactlyOnItsFirstSixteenCharacters)
{
    // Neither the upper-case NAO nor the leading space matches the notice's 16 characters, so the
    // rows are sorted and the headings keep their captions.
    host.writeLines(u"PESQNOME.TXT"_s, {"JOSE DA SILVA", "     zelia", "==>> NAO EXISTEM", " ==>> Nao existem", "     abel"});
    const auto pages = press(launcher.ui.Button1);
    EXPECT_EQ(rowsOn(pages).first(), u"     abel"_s) << "no notice: sorted";
    EXPECT_EQ(textOf(pages.at(0), u"QRLabel1"), u"NOME"_s);
}

TEST_F(Regsearch, NameSearchIsALandscapeListingWithItsHeaderOnEveryPage)
{
    // The argument is 13 characters, plus 47 spaces, which pads it to 60 columns before the date.
    QList<QByteArray> lines{"JOSE DA SILVA" + QByteArray(47, ' ') + "18/06/2025"};
    for (int i = 0; i < 40; ++i)
        lines.append("     CONTRIBUINTE " + QByteArray::number(100 + i));
    host.writeLines(u"PESQNOME.TXT"_s, lines);
    const auto pages = press(launcher.ui.Button1);
    // 40 rows do not fit on one landscape page; each page repeats the header fields and shows its
    // own number.
    ASSERT_EQ(pages.size(), 2);
    for (const Page &page : pages) {
        // 297 by 210 mm is A4 in landscape.
        EXPECT_EQ(page.sizeMm, QSizeF(297.0, 210.0));
        EXPECT_EQ(textOf(page, u"QRLabel6"), u"Página :"_s);
        EXPECT_EQ(textOf(page, u"QRSysData1"), QString::number(page.number));
        EXPECT_EQ(textOf(page, u"QRData"), u"18/06/2025"_s);
        EXPECT_EQ(textOf(page, u"QRLabel1"), u"NOME"_s);
    }
    // Rows start under the 29.1 mm page header, in Courier New at 2.1 mm from the band's edge.
    const auto *first = findItem(pages[0], u"QRcert");
    // The 10 mm margin plus the 29.1 mm page header.
    EXPECT_NEAR(first->rectMm.top(), 10.0 + 29.1, 0.05);
    EXPECT_NEAR(first->rectMm.left(), 10.0 + 2.1, 0.05);
    EXPECT_EQ(first->font.family, u"Courier New"_s);
    EXPECT_EQ(rowsOn(pages).size(), 40);
}

TEST_F(Regsearch, HistoryKeepsFileOrderAndCutsLinesAt250)
{
    // 12 + 288 = 300 bytes; the row keeps only the first 250.
    const QByteArray longLine = "15/03/2021  " + QByteArray(300 - 12, 'x');
    host.writeLines(u"HISTORIC.TXT"_s, {"18/06/2025 CABECALHO", "20/08/2019  AJUIZAMENTO", longLine, "02/05/2019  NOTIFICACAO"});
    const auto pages = press(launcher.ui.Button2);
    ASSERT_EQ(pages.size(), 1);
    // The first line is the header: its date fills QRdatacab and it does not become a row.
    EXPECT_EQ(textOf(pages[0], u"QRdatacab"), u"18/06/2025"_s);
    EXPECT_EQ(rowsOn(pages), (QStringList{u"20/08/2019  AJUIZAMENTO"_s, QString::fromLatin1(longLine.left(250)),
                                          u"02/05/2019  NOTIFICACAO"_s}));
    EXPECT_EQ(findItem(pages[0], u"QRSysData1"), nullptr) << "the history has no page number";
    // Portrait A4.
    EXPECT_EQ(pages[0].sizeMm, QSizeF(210.0, 297.0));
}

TEST_F(Regsearch, VehicleLinesMoveRightByEightBlanksAndPrintEightyCharacters)
{
    const QByteArray plate = "QBA4F21  VW/GOL 1.6 MSI";
    // Padded with dots to 90 bytes. After the eight blanks, only 72 of them fit in the 80 printed
    // characters.
    const QByteArray longLine = QByteArray("NJX8213  ").leftJustified(90, '.');
    // The identifier is 18 characters, plus 12 spaces, which pads it to 30 columns before the
    // date.
    host.writeLines(u"CPFVEIC.TXT"_s, {"CPF 045.318.927-06" + QByteArray(12, ' ') + "18/06/2025", plate, longLine});
    const auto pages = press(launcher.ui.Button3);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRcpf"), u"CPF 045.318.927-06"_s.leftJustified(30));
    EXPECT_EQ(textOf(pages[0], u"QRData"), u"18/06/2025"_s);
    EXPECT_EQ(rowsOn(pages), (QStringList{u"        "_s + QString::fromLatin1(plate),
                                          u"        "_s + QString::fromLatin1(longLine.left(72))}));
}

// The observation heading lies below the page header's designed height: it heads the rows of
// every page, and no row covers it.
TEST_F(Regsearch, VehicleObservationHeadingTopsTheRowsOfEveryPage)
{
    QList<QByteArray> lines{"CNPJ 12.457.836/0001-90        18/06/2025"};
    for (int i = 0; i < 60; ++i)
        lines.append("KHT0" + QByteArray::number(100 + i) + "  GM/S10 LT DD4A         2015/2016  PRETA");
    host.writeLines(u"CPFVEIC.TXT"_s, lines);
    const auto pages = press(launcher.ui.Button3);
    // 60 vehicle rows take two portrait pages.
    ASSERT_EQ(pages.size(), 2);
    for (const Page &page : pages) {
        const auto *heading = findItem(page, u"QRLabel1");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(textOf(page, u"QRLabel1"), u"OBSERVAÇÃO"_s);
        // The heading's bottom may not pass the first row's top, with 0.05 mm of tolerance.
        EXPECT_LE(heading->rectMm.bottom(), findItem(page, u"QRcert")->rectMm.top() + 0.05);
        EXPECT_EQ(textOf(page, u"QRSysData1"), QString::number(page.number));
        // The 297 mm page height less the 10 mm bottom margin.
        EXPECT_LE(page.items.last().rectMm.bottom(), 297.0 - 10.0 + 0.05) << "rows stay inside the margins";
    }
}

TEST_F(Regsearch, GenericListTakesThreeHeaderLinesAndCutsRowsAt250)
{
    const QByteArray title = "RELACAO DE INSCRITOS EM DIVIDA ATIVA - ICMS";
    const QByteArray longRow = "2021.0053396  SEBASTIAO LIMA " + QByteArray(300, '.');
    // Three header lines: the title padded to 70 columns then the date, a second title and the
    // column headings. Rows start at the fourth line.
    host.writeLines(u"GENERICO.TXT"_s, {title.leftJustified(70, ' ') + "18/06/2025",
                                        "DEBITOS ACIMA DE R$ 50.000,00", "CERTIDAO      NOME", longRow, "2019.0015292  ANA"});
    const auto pages = press(launcher.ui.Button4);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRL1"), QString::fromLatin1(title.leftJustified(70, ' ')));
    EXPECT_EQ(textOf(pages[0], u"QRData"), u"18/06/2025"_s);
    EXPECT_EQ(textOf(pages[0], u"QRL2"), u"DEBITOS ACIMA DE R$ 50.000,00"_s);
    EXPECT_EQ(textOf(pages[0], u"QRNomecab"), u"CERTIDAO      NOME"_s);
    EXPECT_EQ(rowsOn(pages), (QStringList{QString::fromLatin1(longRow.left(250)), u"2019.0015292  ANA"_s}));
    EXPECT_EQ(textOf(pages[0], u"QRSysData1"), u"1"_s);
}

// Issue 11: the column headings are the host's third line, set in the rows' own font and at
// the rows' left, so each heading stands over its column.
TEST_F(Regsearch, GenericListHeadingsStandOverTheirColumns)
{
    host.writeLines(u"GENERICO.TXT"_s, {"RELACAO DE INSCRITOS", "", "CERTIDAO      NOME", "2021.0053396  SEBASTIAO LIMA"});
    const auto pages = press(launcher.ui.Button4);
    ASSERT_EQ(pages.size(), 1);
    const auto *headings = findItem(pages[0], u"QRNomecab");
    const auto *row = findItem(pages[0], u"QRcert");
    ASSERT_TRUE(headings && row);
    // The same font and the same left edge keep the heading characters over the row characters.
    EXPECT_EQ(headings->font, row->font);
    EXPECT_NEAR(headings->rectMm.left(), row->rectMm.left(), 0.01);
    // "NOME" starts at column 15 of both lines.
    EXPECT_NEAR(headings->rectMm.width() / 18 * 14, row->rectMm.width() / 28 * 14, 0.01);
}

TEST_F(Regsearch, FilesWithoutRowsOpenAPreviewWithoutPages)
{
    struct Case
    {
        const char *name;
        QString file;
        QByteArray content;
        QAbstractButton *button;
    };
    // Header lines alone, or an empty file, leave no rows. The preview still opens, with no pages
    // and no box.
    const Case cases[] = {
        {"GenericOfTwoLines", u"GENERICO.TXT"_s, "RELACAO DE INSCRITOS\r\nDEBITOS\r\n", launcher.ui.Button4},
        {"EmptyNameSearch", u"PESQNOME.TXT"_s, "", launcher.ui.Button1},
        {"HistoryHeaderOnly", u"HISTORIC.TXT"_s, "18/06/2025\r\n", launcher.ui.Button2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        output.jobs.clear();
        host.write(c.file, c.content);
        EXPECT_TRUE(press(c.button).isEmpty());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Regsearch, LauncherIsTheDesignedWindow)
{
    EXPECT_EQ(launcher.windowTitle(), u"PESQUISA CADASTRAL"_s);
    // Read as dynamic properties set on the launcher window.
    EXPECT_TRUE(launcher.property("maximised").toBool());
    EXPECT_FALSE(launcher.property("systemMenu").toBool());
    EXPECT_EQ(launcher.ui.Label2->text(), u"Versão Data:"_s);
    EXPECT_NE(launcher.ui.a->text(), u"a"_s) << "the version date replaces the placeholder";
    const QStringList captions{launcher.ui.Button1->text(), launcher.ui.Button2->text(), launcher.ui.Button3->text(),
                               launcher.ui.Button4->text()};
    EXPECT_EQ(captions, (QStringList{u"PESQUISAS CADASTRAIS"_s, u"HISTÓRICO"_s, u"RELAÇÃO DE VEÍCULOS"_s,
                                     u"RELAÇÃO DE INSCRITOS"_s}));
}

} // namespace
