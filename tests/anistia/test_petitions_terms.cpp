/*
 * Tests the petition forms (Button5, Button6) and the term forms (Button9, Button10) through a
 * Desk fixture whose start prepares the host files for a law code, certificate type and output
 * mode. Input lines are built with columns, which places each text at a 1-based column of a
 * fixed-width record, mirroring the layout the host writes. Petitions read pairs of a law line and
 * a suit line, and terms read pairs of a person line and a signer line. Both print one page per
 * complete pair, and the recorded jobs and error boxes show what each press produced.
 */
#include "DeskCase.h"

#include "anistia/Petitions.h"
#include "anistia/Terms.h"

#include <QFile>

using namespace dockit::testing;
using namespace anistia::testing;
using anistia::Ui::TForm1;
using dockit::report::Page;
using namespace Qt::StringLiterals;

namespace {

// ---- petitions (Button5, Button6) --------------------------------------------------------

QByteArray lawLine()
{
    // Law number, date and article run together with no separator; the reader splits them by
    // width.
    return "7158" "30/11/2015" "2";
}

// Line B of a petition; the administrative process fills its 25 columns, as the host writes it.
QByteArray suitLine(const QString &party)
{
    // The administrative process at column 152 is cut to 25 characters, so "2015.01.123456-7 /
    // ANISTIA" keeps only "2015.01.123456-7 / ANISTI", and the place and date follow at column
    // 177.
    return columns({{1, u"0012345-67.2010.8.26.0100"_s}, {26, u"20051234567812"_s}, {40, party},
                    {110, u"1ª VARA DA FAZENDA PÚBLICA"_s}, {150, u"60"_s}, {152, u"2015.01.123456-7 / ANISTIA"_s.left(25)},
                    {177, u"Teskova, 30 de novembro de 2015"_s}});
}

struct Petitions : Desk
{
    // button is a member pointer into the form's ui, so one helper serves every button. The file
    // is written after start, so the test's lines are what the press reads.
    QList<Page> press(QPushButton *TForm1::*button, const QString &file, const QList<QByteArray> &lines, char mode = 'P')
    {
        start("15", '2', mode);
        host.writeLines(file, lines);
        anistia::TForm1 launcher;
        (launcher.ui.*button)->click();
        // Each press must leave its button enabled and record at most one job. The pages of that
        // job are returned, or an empty list if there is none.
        EXPECT_TRUE((launcher.ui.*button)->isEnabled());
        EXPECT_LE(output.jobs.size(), 1);
        return output.jobs.isEmpty() ? QList<Page>() : output.jobs[0].pages;
    }
};

TEST_F(Petitions, EachPairOfLinesIsAPetitionOnAPageOfItsOwn)
{
    struct Case
    {
        const char *name;
        QPushButton *TForm1::*button;
        QString file;
        QString court;
        QString law;
    };
    const Case cases[] = {
        {"suspension", &TForm1::Button5, u"SusAnis.txt"_s, u"QRvara"_s, u"QRLLei"_s},
        {"continuation", &TForm1::Button6, u"Proanis.txt"_s, u"QRVara"_s, u"QRLei"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Page> pages = press(c.button, c.file,
                                        {lawLine(), suitLine(u"FIRST PARTY"_s), lawLine(), suitLine(u"SECOND PARTY"_s), lawLine()});
        ASSERT_EQ(pages.size(), 2) << "five lines: two petitions, the last line dropped";
        EXPECT_EQ(textOf(pages[0], u"QRemp").trimmed(), u"FIRST PARTY"_s);
        EXPECT_EQ(textOf(pages[1], u"QRemp").trimmed(), u"SECOND PARTY"_s);
        for (const Page &page : pages) {
            EXPECT_EQ(textOf(page, c.law), u"7158  de   30/11/2015,"_s);
            EXPECT_EQ(textOf(page, u"QRLArt"), u"2"_s);
            EXPECT_EQ(textOf(page, u"QRfisc"), u"0012345-67.2010.8.26.0100"_s);
            EXPECT_EQ(textOf(page, u"QRcert"), u"20051234567812"_s);
            EXPECT_EQ(textOf(page, c.court).trimmed(), u"1ª VARA DA FAZENDA PÚBLICA"_s);
            // All 25 characters survive, up to the final 'I' of the cut text.
            EXPECT_EQ(textOf(page, u"QRproc"), u"2015.01.123456-7 / ANIST"_s + u'I');
            EXPECT_EQ(textOf(page, u"QRdata").trimmed(), u"Teskova, 30 de novembro de 2015"_s)
                << "the place and date follow the whole administrative process";
        }
    }
    // The instalment count comes from columns 150 and 151 of the suit line.
    EXPECT_EQ(textOf(press(&TForm1::Button5, u"SusAnis.txt"_s, {lawLine(), suitLine(u"P"_s)})[0], u"QRparc"), u"60"_s);
}

TEST_F(Petitions, NoPairNoPageAndAMissingFileSaysSo)
{
    // A lone law line forms no pair: no page is printed and no box is shown.
    EXPECT_TRUE(press(&TForm1::Button5, u"SusAnis.txt"_s, {lawLine()}).isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    QFile::remove(host.vestran() + u"/Proanis.txt"_s);
    start("15", '2', 'P');
    anistia::TForm1 launcher;
    launcher.ui.Button6->click();
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_EQ(pagesPrinted(), 0);
    EXPECT_TRUE(launcher.ui.Button6->isEnabled());
}

TEST_F(Petitions, PreviewInModeWNothingInAnyOtherMode)
{
    const QList<QByteArray> lines{lawLine(), suitLine(u"PARTY"_s)};
    press(&TForm1::Button6, u"Proanis.txt"_s, lines, 'W');
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview);
    // Mode 'X' prints no petition, unlike the terms below, which print in any mode but 'W'.
    EXPECT_TRUE(press(&TForm1::Button5, u"SusAnis.txt"_s, lines, 'X').isEmpty());
}

// ---- terms (Button9, Button10) -----------------------------------------------------------

QByteArray personLine(char personKind, const QString &name = u"JOSÉ ANTÔNIO DA SILVA"_s)
{
    // The person kind sits at column 196, and the tax number follows it at column 197.
    return columns({{1, u"2015.01.123456-7"_s}, {26, name}, {96, u"RUA DAS ACÁCIAS, 145"_s}, {166, u"TESKOVA"_s},
                    {196, QString(QLatin1Char(personKind))}, {197, u"123.456.789-01"_s}});
}

QByteArray signerLine(const QString &order, const QString &court = QString())
{
    // The three-character order at column 1 decides the certificate caption. The court at column
    // 172 stays blank unless one is given.
    return columns({{1, order}, {4, u"20051234567812"_s}, {18, u"Teskova, 30 de novembro de 2015"_s},
                    {72, u"JOÃO CARLOS MENDES"_s}, {142, u"987.654.321-00"_s}, {172, court}});
}

struct Terms : Desk
{
    void pressTerm(QPushButton *TForm1::*button, char mode)
    {
        start("15", '2', mode);
        anistia::TForm1 launcher;
        (launcher.ui.*button)->click();
    }
};

TEST_F(Terms, RecognitionTermTwiceInAnyModeButW)
{
    host.writeLines(u"TERMOREC.txt"_s, {personLine('1'), signerLine(u"002"_s), "IGNORED"});
    // A blank mode prints like 'P'. Only 'W' previews, and then once instead of twice. The third
    // line has no partner and adds no page.
    for (char mode : {'P', ' ', 'W'}) {
        SCOPED_TRACE(mode);
        pressTerm(&TForm1::Button9, mode);
        // Each pass calls start again, so the count covers only this mode's press.
        ASSERT_EQ(output.jobs.size(), mode == 'W' ? 1 : 2);
        for (const RecordedJob &job : output.jobs) {
            EXPECT_EQ(job.kind, mode == 'W' ? RecordedJob::Kind::Preview : RecordedJob::Kind::Print);
            ASSERT_EQ(job.pages.size(), 1);
            const Page &page = job.pages[0];
            EXPECT_EQ(textOf(page, u"QRNome").trimmed(), u"JOSÉ ANTÔNIO DA SILVA"_s);
            EXPECT_EQ(textOf(page, u"QRCGC").trimmed(), u"123.456.789-01"_s);
            EXPECT_EQ(textOf(page, u"QRLabel13"), u"CPF"_s);
            EXPECT_EQ(textOf(page, u"QRLabel7"), u"1ª CERTIDÃO"_s);
            EXPECT_EQ(textOf(page, u"QRCertidao"), u"20051234567812"_s);
            EXPECT_EQ(textOf(page, u"QRNomeresp").trimmed(), u"JOÃO CARLOS MENDES"_s);
            EXPECT_EQ(textOf(page, u"QRCPFResp").trimmed(), u"987.654.321-00"_s);
        }
    }
}

TEST_F(Terms, RecognitionCaptionsFollowPersonKindAndCertificateOrder)
{
    struct Case
    {
        char personKind;
        QString order;
        QString taxCaption;
        QString certificateCaption;
    };
    // Person kind '1' gives the caption CPF, while '2' and a blank give CNPJ. Orders 001, 000 and
    // "00 " keep the plain caption, while 010, A00 and the one-character "1" give "1ª CERTIDÃO".
    const Case cases[] = {
        {'1', u"001"_s, u"CPF"_s, u"CERTIDÃO"_s},       {'2', u"000"_s, u"CNPJ"_s, u"CERTIDÃO"_s},
        {' ', u"00 "_s, u"CNPJ"_s, u"CERTIDÃO"_s},      {'1', u"010"_s, u"CPF"_s, u"1ª CERTIDÃO"_s},
        {'1', u"A00"_s, u"CPF"_s, u"1ª CERTIDÃO"_s},    {'1', u"1"_s, u"CPF"_s, u"1ª CERTIDÃO"_s},
    };
    // One form prints every case in turn, as the preview prints again: every run starts fresh
    // from the file as it is then.
    anistia::TFRecon term;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personKind + (" " + c.order.toStdString()));
        host.writeLines(u"TERMOREC.txt"_s, {personLine(c.personKind), signerLine(c.order)});
        // runToPages runs the report directly on the form, so no start and no button press are
        // needed.
        const QList<Page> pages = runToPages(term.QuickRep1);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(textOf(pages[0], u"QRLabel13"), c.taxCaption);
        EXPECT_EQ(textOf(pages[0], u"QRLabel7"), c.certificateCaption);
    }
}

TEST_F(Terms, RecognitionTermOfOneLinePrintsNoSigner)
{
    host.writeLines(u"TERMOREC.txt"_s, {personLine('1')});
    anistia::TFRecon term;
    const QList<Page> pages = runToPages(term.QuickRep1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(textOf(pages[0], u"QRNome").trimmed(), u"JOSÉ ANTÔNIO DA SILVA"_s);
    // With no signer line, the signer fields stay empty while the person's fields still print.
    EXPECT_EQ(textOf(pages[0], u"QRCertidao"), QString());
    EXPECT_EQ(textOf(pages[0], u"QRNomeresp"), QString());
    EXPECT_EQ(textOf(pages[0], u"QRLabel33"), u"Nome:"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel7"), u"CERTIDÃO"_s);
}

TEST_F(Terms, AMissingTermFileSaysSoAndPrintsNothing)
{
    // Each pass expects exactly one box and no page. This relies on the desk holding neither term
    // file and on each start resetting the recorded boxes.
    for (QPushButton *TForm1::*button : {&TForm1::Button9, &TForm1::Button10}) {
        pressTerm(button, 'P');
        EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
        EXPECT_EQ(pagesPrinted(), 0);
    }
}

TEST_F(Terms, AcknowledgementTermsEachOnAPageOfTheirOwn)
{
    // In this term '1' gives the caption CNPJ and '2' gives CPF, the reverse of the recognition
    // term, while a blank kind gives CNPJ/CPF.
    host.writeLines(u"TERMOCIE.txt"_s, {personLine('1', u"FIRST"_s), signerLine(u"   "_s, u"1ª VARA DA FAZENDA"_s),
                                        personLine('2', u"SECOND"_s), signerLine(u"   "_s), personLine(' ', u"THIRD"_s),
                                        signerLine(u"   "_s), personLine('1', u"UNPAIRED"_s)});
    pressTerm(&TForm1::Button10, 'P');
    ASSERT_EQ(output.jobs.size(), 1) << "printed once";
    const QList<Page> &pages = output.jobs[0].pages;
    ASSERT_EQ(pages.size(), 3) << "seven lines: three terms";
    const QStringList names{u"FIRST"_s, u"SECOND"_s, u"THIRD"_s};
    const QStringList captions{u"CNPJ"_s, u"CPF"_s, u"CNPJ/CPF"_s};
    for (int term = 0; term < 3; ++term) {
        SCOPED_TRACE(term);
        EXPECT_EQ(textOf(pages[term], u"QRNome").trimmed(), names[term]);
        EXPECT_EQ(textOf(pages[term], u"QRLabel13"), captions[term]);
        EXPECT_EQ(textOf(pages[term], u"QRCertidao"), u"20051234567812"_s);
        EXPECT_EQ(textOf(pages[term], u"QRProcanis").trimmed(), u"2015.01.123456-7"_s);
    }
    // Only the first signer line names a court.
    EXPECT_EQ(textOf(pages[0], u"QRVara").trimmed(), u"1ª VARA DA FAZENDA"_s);

    // Preview also shows all three terms, in a single job.
    pressTerm(&TForm1::Button10, 'W');
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview);
    EXPECT_EQ(output.jobs[0].pages.size(), 3);
}

} // namespace
