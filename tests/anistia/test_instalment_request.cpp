/*
 * Drives the launcher form in-process for the instalment request printed by Button4. Each test
 * calls start with a certificate type, law code and output mode, and optionally a request file, to
 * prepare the host files. It then creates a TForm1, clicks Button4 and reads the jobs recorded in
 * output. Pages are told apart by the named items they carry, and their text is compared item by
 * item. The checks cover which pages print, in what order, in how many copies and with what in
 * each field, while boxes records any error boxes shown instead.
 */
#include "RequestRun.h"

#include "anistia/InstalmentRequest.h"
#include "anistia/Launcher.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dockit::testing;
using anistia::testing::RequestFile;
using namespace Qt::StringLiterals;

namespace {

// Which page a printed page is, by the items only that page carries.
QString pageKind(const dockit::report::Page &page)
{
    // Both items of a pair must be present for a page to count as that kind. A page matching
    // neither pair becomes "?", so an unexpected page shows up in the comparison.
    if (findItem(page, u"QRcertvc") && findItem(page, u"QRParc"))
        return u"TFReq22"_s;
    if (findItem(page, u"QRdia") && findItem(page, u"QRNome5a"))
        return u"TFReq52"_s;
    return u"?"_s;
}

struct InstalmentRequest : anistia::testing::RequestRun
{
    // Each job's pages, by kind.
    QStringList jobs() const
    {
        QStringList kinds;
        for (const RecordedJob &job : output.jobs) {
            QStringList pages;
            for (const dockit::report::Page &page : job.pages)
                pages << pageKind(page);
            kinds << pages.join(u'+');
        }
        return kinds;
    }
};

TEST_F(InstalmentRequest, PreviewShowsTheRequestThenItsSecondPageAndOtherModesNothing)
{
    // Mode 'W' previews once: the request and the second page each open as a preview job, not in
    // two copies.
    start('2', "12", 'W');
    anistia::TForm1 previewing;
    previewing.ui.Button4->click();
    ASSERT_EQ(jobs(), (QStringList{u"TFReq22"_s, u"TFReq52"_s}));
    EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview);
    EXPECT_EQ(output.jobs[1].kind, RecordedJob::Kind::Preview);
    EXPECT_TRUE(previewing.ui.Button4->isEnabled()) << "enabled again once the second preview closed";

    // Mode 'X' is neither preview nor print. The empty job list afterwards relies on start
    // clearing what the preview run recorded.
    start('2', "12", 'X');
    anistia::TForm1 other;
    other.ui.Button4->click();
    EXPECT_TRUE(output.jobs.isEmpty());
}

TEST_F(InstalmentRequest, BothPagesShowTheRequestFile)
{
    start('2', "12", 'P');
    anistia::TForm1 launcher;
    launcher.ui.Button4->click();
    // Print mode gives two copies of the pair: jobs 0 and 2 are request pages, and jobs 1 and 3
    // are second pages.
    ASSERT_EQ(output.jobs.size(), 4);
    const dockit::report::Page &request = output.jobs[0].pages.at(0);
    const dockit::report::Page &second = output.jobs[1].pages.at(0);
    EXPECT_EQ(textOf(request, u"QRnome").trimmed(), u"JOSEFA MARIA DA CONCEICAO"_s);
    EXPECT_EQ(textOf(request, u"QRend").trimmed(), u"RUA DAS FLORES 123 CENTRO"_s);
    EXPECT_EQ(textOf(request, u"QRmuni").trimmed(), u"VILA TESKOVA"_s);
    EXPECT_EQ(textOf(request, u"QRcgc"), u"12.345.678/0001-90"_s);
    // The caption reads CNPJ for the default request file; the next test shows the CPF caption for
    // an individual.
    EXPECT_EQ(textOf(request, u"QRcpf"), u"CNPJ           :"_s);
    EXPECT_EQ(textOf(request, u"QRinsc"), u"0123456789"_s);
    // The two leading blanks are part of the printed text, so this comparison is not trimmed.
    EXPECT_EQ(textOf(request, u"QRCert"), u"  201100012345"_s);
    EXPECT_EQ(textOf(request, u"QRProcanis"), u"E-04/123456/2016 PROC 999"_s) << "all 25 columns";
    // The instalment count is printed as a number and in words, with the template's fixed spacing.
    EXPECT_EQ(textOf(request, u"QRParc"), u"(60) sessenta          parcelas   mensais,"_s);
    EXPECT_EQ(textOf(request, u"QRLabel13"),
              u"cabendo  ao  requerente  verificar  se  o  débito  encontra-se  liquidado  ou  não;"_s)
        << "item 5 ends on its second line";
    EXPECT_EQ(textOf(second, u"QRProcanis"), u"E-04/123456/2016 PROC 999"_s);
    EXPECT_EQ(textOf(second, u"QRdia").trimmed(), u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s);
    EXPECT_EQ(textOf(second, u"QRNome5").trimmed(), u"JOAO DA SILVA"_s);
    EXPECT_EQ(textOf(second, u"QRCpf5").trimmed(), u"123.456.789-01"_s);
    // Comparing full page dumps proves the second copy repeats every item, not only the ones
    // checked above.
    EXPECT_EQ(dumpPage(output.jobs[2].pages.at(0)), dumpPage(request)) << "the second copy is the same";
}

TEST_F(InstalmentRequest, AnIndividualShowsACpfAndNoInscription)
{
    // Only the tax number and the inscription differ from the default request file.
    RequestFile person;
    person.taxNumber = "123.456.789-01";
    person.inscription = "PF";
    start('2', "12", 'P', person);
    anistia::TForm1 launcher;
    launcher.ui.Button4->click();
    const dockit::report::Page &request = output.jobs.at(0).pages.at(0);
    EXPECT_EQ(textOf(request, u"QRcpf"), u"CPF              :"_s);
    EXPECT_EQ(textOf(request, u"QRcgc").trimmed(), u"123.456.789-01"_s);
    // For an individual, both the inscription label and its value print blank.
    EXPECT_EQ(textOf(request, u"QRLabinsc").trimmed(), QString());
    EXPECT_EQ(textOf(request, u"QRinsc").trimmed(), QString());
}

// Each run reads the file as it is then and starts from the template: a shorter file leaves
// the fields empty on the request page and the lines to fill by hand on the second page.
TEST_F(InstalmentRequest, EachRunShowsTheFileAsItIsNow)
{
    start('2', "12", 'P');
    anistia::TForm1 launcher;
    launcher.ui.Button4->click();
    // Replaces the request file with a single short line. Clearing output.jobs makes the four jobs
    // counted next come from the second press alone.
    host.writeLines(u"REAN4383.txt"_s, {QByteArray("7116")});
    output.jobs.clear();
    launcher.ui.Button4->click();
    ASSERT_EQ(output.jobs.size(), 4);
    const dockit::report::Page &request = output.jobs[0].pages.at(0);
    const dockit::report::Page &second = output.jobs[1].pages.at(0);
    // Nothing from the first run may survive: every field filled before is blank now.
    for (const QStringView name : {u"QRnome", u"QRcgc", u"QRCert", u"QRProcanis", u"QRParc"})
        EXPECT_EQ(textOf(request, name).trimmed(), QString()) << name.toString().toStdString();
    // Even with no tax number, the caption still reads CNPJ.
    EXPECT_EQ(textOf(request, u"QRcpf"), u"CNPJ           :"_s);
    // The second page returns to its blank template: underscore lines for the place and date, 53
    // underscores for the name and 22 for the CPF.
    EXPECT_EQ(textOf(second, u"QRdia"), u"__________________ , _____de _________de ______________-"_s);
    EXPECT_EQ(textOf(second, u"QRNome5"), QString(53, u'_'));
    EXPECT_EQ(textOf(second, u"QRCpf5"), QString(22, u'_'));
    EXPECT_EQ(textOf(second, u"QRProcanis"), QString());
}

TEST_F(InstalmentRequest, MissingRequestFileIsAnErrorBoxAndNoSecondPage)
{
    start('2', "12", 'P');
    QFile::remove(host.vestran() + u"/REAN4383.txt"_s);
    anistia::TForm1 launcher;
    launcher.ui.Button4->click();
    // A single box and no job at all: the second page is not printed when the request cannot be
    // read.
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_EQ(jobs().join(u""), QString()) << "no page at all";
    EXPECT_TRUE(launcher.ui.Button4->isEnabled()) << "the clerk can press again once the host writes the file";
}

// The wording of each law code: the title and the law line of the request page, the closing
// paragraph of the second page, and the certificate line for one or for joined certificates.
TEST_F(InstalmentRequest, WordingOfEachLawCode)
{
    // One row per law code and certificate type. The expected strings keep the template's exact
    // spacing, so they are compared untrimmed.
    struct Case
    {
        char type;
        QByteArray law;
        QString title;
        QString lawLine;
        QString decreeLine;
        QString secondNorms;     // second page, QRLabel11
        QString secondResolution; // second page, QRLabel2
        QString kind;            // QRtipoparc
        bool certificatePrinted;
    };
    const Case cases[] = {
        // Issue 14: under "12" the second page cites law 12's own decree and resolution.
        {'2', "12", u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   6.136/2011"_s,
         u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 6.136/2011, sendo-lhe"_s,
         u"com      o    estabelecido    na    referida    Lei ,  no     Decreto nº 43.443/2012 e na Resolução "_s,
         u"normas da Lei estadual  nº 6.136/2011,  do Decreto estadual  nº43.443/2012, e da  Resolução"_s,
         u"ORVALENHA nº 3.080/2012."_s, u"PARCELAMENTO"_s, true},
        // Issue 14: under "14" the second page's last line goes on from its law-14 lines.
        {'2', "14", u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   7.116/2015"_s,
         u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 7.116/2015, sendo-lhe"_s,
         u"com      o    estabelecido    na    referida    Lei ,  no     Decreto nº 45.492/2015 e na Resolução"_s,
         u"Resolução    ORVALENHA    nº 3.839/2015,     principalmente     se    existirem  outros  parcelamentos"_s,
         u"na Lei 7.116 a partir de 09 de dezembro  de 2015"_s, u"PARCELAMENTO"_s, true},
        {'2', "15", u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   7.158/2015"_s,
         u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 7.158/2015, sendo-lhe"_s,
         u"com      o    estabelecido    na    referida    Lei ,  no     Decreto nº 45.645/2016 e na Resolução"_s,
         u"normas da Lei estadual  nº 7.158/2015,  do Decreto estadual  nº45.645/2016, e da  Resolução"_s,
         u"ORVALENHA nº 3.899/2016."_s, u"PARCELAMENTO"_s, true},
        {'4', "15", u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   7.158/2015"_s,
         u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 7.158/2015, sendo-lhe"_s,
         u"com      o    estabelecido    na    referida    Lei ,  no     Decreto nº 45.645/2016 e na Resolução"_s,
         u"normas da Lei estadual  nº 7.158/2015,  do Decreto estadual  nº45.645/2016, e da  Resolução"_s,
         u"ORVALENHA nº 3.899/2016."_s, u"PARCELAMENTO DE CERTIDÕES REUNIDAS"_s, false},
    };
    // Each case starts afresh and presses once, giving four jobs again. Only jobs 0 and 1 are
    // checked, since the copies repeat them.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        start(c.type, c.law, 'P');
        anistia::TForm1 launcher;
        launcher.ui.Button4->click();
        ASSERT_EQ(output.jobs.size(), 4);
        const dockit::report::Page &request = output.jobs[0].pages.at(0);
        const dockit::report::Page &second = output.jobs[1].pages.at(0);
        EXPECT_EQ(textOf(request, u"QRLabel3"), c.title);
        EXPECT_EQ(textOf(request, u"QRLabel19"), c.lawLine);
        EXPECT_EQ(textOf(request, u"QRLabel7"), c.decreeLine);
        EXPECT_EQ(textOf(second, u"QRLabel11"), c.secondNorms);
        EXPECT_EQ(textOf(second, u"QRLabel2"), c.secondResolution);
        EXPECT_EQ(textOf(request, u"QRtipoparc"), c.kind);
        // Joined certificates (type 4) drop the certificate number and its caption item from the
        // page altogether rather than leaving them blank. The wording before them then points to
        // an attached statement.
        EXPECT_EQ(findItem(request, u"QRCert") != nullptr, c.certificatePrinted);
        EXPECT_EQ(findItem(request, u"Qrtpc") != nullptr, c.certificatePrinted);
        EXPECT_EQ(textOf(request, u"QRcertvc"),
                  c.certificatePrinted
                      ? u"corporificado    na      inscrição     em    Dívida  Ativa      de  nº  "_s
                      : u"corporificado nas inscrições em Dívida Ativa conforme demostrativo em anexo, o contribuinte,"_s);
    }
}

} // namespace
