/*
 * Checks the wording and fields of the request pages and their second pages, printed through the
 * launcher's request button. The RequestPages fixture writes a control line and a request file,
 * presses the button and requires four jobs: two copies, each made of a request page and its
 * second page. request() and second() hand out the first copy's pages, and textOf reads a label's
 * text by name. The last test builds a request form and its second form directly and prints them
 * twice, to show that a second run keeps nothing from the first.
 */
#include "RequestRun.h"

#include "anistia/AgreementInstalmentRequest.h"
#include "anistia/Launcher.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using anistia::testing::controlLine;
using anistia::testing::RequestFile;
using namespace Qt::StringLiterals;

namespace {

// The request pages of the amnesty laws and of the ICMS agreement, and their second pages,
// printed through the launcher's request button; the control file's law number is that of
// law 7.116/2015, whose short number some titles quote.
struct RequestPages : anistia::testing::RequestRun
{
    // With no file given, the default RequestFile's lines are written, so each test only sets the
    // fields it cares about.
    void press(char type, const QByteArray &law, const RequestFile &request = {})
    {
        press(type, law, request.lines());
    }
    // This overload takes raw lines, so a test can change single columns or pass no lines at all.
    void press(char type, const QByteArray &law, const QList<QByteArray> &requestLines)
    {
        // The control file is written after start, so this line is the file in place when the
        // button is pressed.
        start(type, law, 'P');
        QByteArray line = controlLine(type, law, 'P');
        // The first ten bytes are overwritten, and "7.116/2015" is exactly ten characters, so the
        // rest of the control line keeps its columns.
        line.replace(0, 10, "7.116/2015");
        host.writeLines(u"PARAM01.txt"_s, {line});
        host.writeLines(u"REAN4383.txt"_s, requestLines);
        anistia::TForm1 launcher;
        launcher.ui.Button4->click();
        // An ASSERT inside a helper only returns from press, not from the test. Callers therefore
        // check the job count again before they index the jobs.
        ASSERT_EQ(output.jobs.size(), 4) << boxes.texts().join(u' ').toStdString();
    }
    // Jobs 0 and 1 are the first copy's request page and second page, and jobs 2 and 3 are the
    // second copy. Both accessors need at least two recorded jobs.
    const dockit::report::Page &request() const { return output.jobs.at(0).pages.at(0); }
    const dockit::report::Page &second() const { return output.jobs.at(1).pages.at(0); }
};

enum Page { Request, Second };

// The lines each law code words: the law, its decree and its resolution, on the request page
// and on its second page. Under "12", "13" and "15" the request for joined certificates paid at
// once keeps the ICMS agreement's wording it was designed with.
TEST_F(RequestPages, WordingOfEachLawCode)
{
    struct Case
    {
        char type;
        QByteArray law;
        Page page;
        QString label;
        QString text;
    };
    // Rows are grouped by type and law code. The loop presses once per group, and every following
    // row of that group reads the same output.
    const Case cases[] = {
        {'1', "14", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 7.116/2015"_s},
        {'1', "14", Request, u"QRLabel19"_s, u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 7.116/2015, sendo-lhe"_s},
        {'1', "14", Request, u"QRLabel7"_s, u"Lei,   no   Decreto   45.492/2015 e na Resolução ORVALENHA nº 3.839/2015."_s},
        {'1', "14", Request, u"QRLabel15"_s, u"2.Que está ciente  e concorda  com os  termos da Lei estadual  nº  7.116, de 26 de novembro"_s},
        {'1', "14", Request, u"QRLabel22"_s, u"de     2015,    do    Decreto    estadual   nº  45.492,   de   09   de   dezembro de   2015,    e   da"_s},
        {'1', "14", Request, u"QRLabel23"_s, u"Resolução ORVALENHA nº 3.839,  de 11  de dezembro de  2015"_s},
        {'1', "14", Second, u"QRLabel10"_s, u"se    descumpridas    as    normas    da    lei    estadual    nº    7.116/2015 ,"_s},
        {'1', "14", Second, u"QRLabel21"_s, u"do   Decreto   estadual   nº 45.492/2015,   e   da   Resolução   ORVALENHA   nº 3.839/2015, restando"_s},
        {'1', "15", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   7.158/2015"_s},
        {'1', "15", Request, u"QRLabel19"_s, u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 7.158/2015, sendo-lhe"_s},
        {'1', "15", Request, u"QRLabel7"_s, u"Lei ,  no     Decreto nº 45.645/2016 e na Resolução ORVALENHA   nº 3.899/2016."_s},
        {'1', "15", Request, u"QRLabel15"_s, u"2.Está   ciente  e   concorda  com os  termos da  Lei estadual  nº  7.158, de 17 de  dezembro"_s},
        {'1', "15", Request, u"QRLabel22"_s, u"de     2015,    do    Decreto    estadual   nº  45.645,   de   03    de   maio   de    2016,  e     da"_s},
        {'1', "15", Request, u"QRLabel23"_s, u"Resolução ORVALENHA nº 3.889,  de  01  de junho de  2016;"_s},
        {'1', "15", Second, u"QRLabel10"_s, u"se    descumpridas    as    normas    da    lei    estadual    nº    7.158/2015 ,"_s},
        {'1', "15", Second, u"QRLabel21"_s, u"do   Decreto   estadual   nº 45.645/2016,   e   da   Resolução   ORVALENHA   nº 3.899/2016, restando"_s},
        {'1', "12", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   6.136/2011"_s},
        {'1', "12", Request, u"QRLabel19"_s, u"acima  identificado,   requer    a    fruição  dos  benefícios  da   Lei    nº 6.136/2011, sendo-lhe"_s},
        {'1', "12", Request, u"QRLabel7"_s, u"Lei,   no   Decreto   43.443/2012 e na Resolução ORVALENHA nº 3.080/2012."_s},
        {'1', "12", Request, u"QRLabel15"_s, u"2.Que está ciente  e concorda  com os  termos da Lei estadual  nº  6.136, de 29 de dezembro"_s},
        {'1', "12", Request, u"QRLabel22"_s, u"de     2011,    do    Decreto    estadual   nº  43.443,   de   1º   de   fevereiro  de   2012,    e   da"_s},
        {'1', "12", Request, u"QRLabel23"_s, u"Resolução ORVALENHA nº 3.080,  de 1º  de fevereiro  de  2012;"_s},
        {'1', "12", Second, u"QRLabel10"_s, u"se    descumpridas    as    normas    da    lei    estadual    nº    6.136/2011 , "_s},
        {'1', "12", Second, u"QRLabel21"_s, u"do   Decreto   estadual   nº 43.443/2012,   e   da   Resolução   ORVALENHA   nº 3.080/2012, restando"_s},
        {'4', "14", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 7.116/2015"_s},
        {'4', "14", Request, u"QRLabel19"_s, u"contribuinte , acima  identificado,   requer  a   fruição  dos  benefícios  da   Lei  nº7.116 /2015,"_s},
        {'4', "14", Request, u"QRLabel7"_s, u"de acordo com o estabelecido na referida  Lei,   no   Decreto   45.492/2015 e na    Resolução"_s},
        {'4', "14", Request, u"QRLabel27"_s, u"ORVALENHA nº  3.839/2015."_s},
        {'4', "14", Request, u"QRLabel15"_s, u"2. Está ciente e concorda  com os  termos da   Lei  estadual   nº  7.116, de 26 de novembro"_s},
        {'4', "14", Request, u"QRLabel22"_s, u"de     2015,    do    Decreto    estadual   nº  45.492,   de   09  de   dezembro   de   2015,   e   da"_s},
        {'4', "14", Request, u"QRLabel23"_s, u"Resolução ORVALENHA nº 3.839/2015,  de 11 de dezembro de  2015;"_s},
        {'4', "14", Second, u"QRLabel2"_s, u"na Lei 7.116 a partir de 09 de dezembro  de 2015"_s},
        {'4', "14", Second, u"QRLabel10"_s, u"normas      da      Lei   estadual  nº 7.116/2015,    do Decreto   estadual  nº 45.492/2015,  e  da"_s},
        {'4', "14", Second, u"QRLabel11"_s, u"Resolução    ORVALENHA    nº 3.839/2015,     principalmente     se    existirem  outros  parcelamentos"_s},
        {'4', "12", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   6.136/2011"_s},
        {'4', "12", Request, u"QRLabel19"_s, u"contribuinte , acima  identificado,   requer  a   fruição  dos  benefícios  da   Lei  nº 6.136/2011, "_s},
        {'4', "12", Request, u"QRLabel7"_s, u"de acordo com o estabelecido na referida  Lei,   no   Decreto   43.443/2012 e na    Resolução"_s},
        {'4', "12", Request, u"QRLabel27"_s, u"ORVALENHA nº  3.080/20.12."_s},
        {'4', "12", Second, u"QRLabel11"_s, u"normas da Lei estadual  nº 6.136/2011,  do Decreto estadual  nº43.443/2012, e da  Resolução"_s},
        {'4', "12", Second, u"QRLabel2"_s, u"ORVALENHA nº 3.080/2012."_s},
        {'3', "14", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº7.116/2015"_s},
        {'3', "14", Request, u"QRLabel19"_s, u"contribuinte, acima identificado,requer a fruição dos benefícios da Lei nº   7116 /2015,"_s},
        {'3', "14", Request, u"QRLabel7"_s, u"referido      Convênio,    no     Decreto    nº   45.492/2015     e    na    Resolução            Conjunta"_s},
        {'3', "14", Request, u"QRLabel28"_s, u"SEFAZ/ORVALENHA nº  3.839/2015."_s},
        {'3', "14", Request, u"QRLabel15"_s, u"2. Está ciente e concorda  com os  termos do   Decreto Lei  nº 45.492, de 09 de     dezembro,"_s},
        {'3', "14", Request, u"QRLabel22"_s, u"de     2015,    do    Decreto    estadual       nº  45.492,   de   09  de   dezembro   de   2015,   e     da"_s},
        {'3', "14", Request, u"QRLabel23"_s, u"Resolução Conjunta SEFAZ/ ORVALENHA nº 3.839,  de 11 de dezembro de  2015;"_s},
        {'3', "14", Second, u"QRLabel10"_s, u"se      descumpridas     as     demais       normas    do   Decreto   Lei nº "_s},
        {'3', "14", Second, u"QRLabel21"_s, u"7.116/2015,     do      Decreto      estadual      nº    45.292/2015,     e     da   Resolução   Conjunta"_s},
        {'3', "14", Second, u"QRLabel14"_s, u"SEFAZ/ORVALENHA  nº  3.839/2015,  restando  estabelecido  que  a  quitação   efetiva   do   débito   se"_s},
        {'3', "12", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO  CONVÊNIO ICMS  128/2013"_s},
        {'3', "12", Request, u"QRLabel19"_s, u"contribuinte, acima identificado,  requer a fruição dos benefícios do Convênio ICMS nº 128/2013, "_s},
        {'3', "12", Request, u"QRLabel7"_s, u"referido      Convênio,    no     Decreto    nº   44.78/2014     e    na    Resolução            Conjunta"_s},
        {'3', "12", Request, u"QRLabel28"_s, u"SEFAZ/ORVALENHA nº  176/2014."_s},
        {'3', "12", Second, u"QRLabel10"_s, u"se      descumpridas     as     demais       normas    do   Convênio   ICMS nº "_s},
        {'3', "12", Second, u"QRLabel21"_s, u"128/2013,     do      Decreto      estadual      nº    44.780/2014,     e     da   Resolução   Conjunta"_s},
        {'3', "12", Second, u"QRLabel14"_s, u"SEFAZ/ORVALENHA  nº   176/2014,  restando  estabelecido  que  a  quitação   efetiva   do   débito   se"_s},
        {'3', "13", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO  CONVÊNIO ICMS  128/2013"_s},
        {'3', "13", Request, u"QRLabel19"_s, u"contribuinte, acima identificado,  requer a fruição dos benefícios do Convênio ICMS nº 128/2013, "_s},
        {'3', "13", Request, u"QRLabel7"_s, u"referido      Convênio,    no     Decreto    nº   44.78/2014     e    na    Resolução            Conjunta"_s},
        {'3', "13", Request, u"QRLabel28"_s, u"SEFAZ/ORVALENHA nº  176/2014."_s},
        {'3', "13", Second, u"QRLabel10"_s, u"se      descumpridas     as     demais       normas    do   Convênio   ICMS nº "_s},
        {'3', "13", Second, u"QRLabel21"_s, u"128/2013,     do      Decreto      estadual      nº    44.780/2014,     e     da   Resolução   Conjunta"_s},
        {'3', "13", Second, u"QRLabel14"_s, u"SEFAZ/ORVALENHA  nº   176/2014,  restando  estabelecido  que  a  quitação   efetiva   do   débito   se"_s},
        {'3', "15", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO  CONVÊNIO ICMS  128/2013"_s},
        {'3', "15", Request, u"QRLabel19"_s, u"contribuinte, acima identificado,  requer a fruição dos benefícios do Convênio ICMS nº 128/2013, "_s},
        {'3', "15", Request, u"QRLabel7"_s, u"referido      Convênio,    no     Decreto    nº   44.78/2014     e    na    Resolução            Conjunta"_s},
        {'3', "15", Request, u"QRLabel28"_s, u"SEFAZ/ORVALENHA nº  176/2014."_s},
        {'3', "15", Second, u"QRLabel10"_s, u"se      descumpridas     as     demais       normas    do   Convênio   ICMS nº "_s},
        {'3', "15", Second, u"QRLabel21"_s, u"128/2013,     do      Decreto      estadual      nº    44.780/2014,     e     da   Resolução   Conjunta"_s},
        {'3', "15", Second, u"QRLabel14"_s, u"SEFAZ/ORVALENHA  nº   176/2014,  restando  estabelecido  que  a  quitação   efetiva   do   débito   se"_s},
        {'1', "13", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO CONVÊNIO ICMS 128/2013 "_s},
        {'2', "13", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO CONVÊNIO ICMS 128/2013 "_s},
        {'4', "13", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DO CONVÊNIO ICMS 128/2013 "_s},
    };
    // A type of 0 matches no row, so the first row always triggers a press.
    char type = 0;
    QByteArray law;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString() + " " + c.label.toStdString());
        // Only a change of type or law code causes a new press. A row placed away from its group
        // still works, but it runs the launcher again.
        if (c.type != type || c.law != law) {
            type = c.type;
            law = c.law;
            press(type, law);
        }
        // Checked again here because press's own assertion does not stop this loop.
        ASSERT_EQ(output.jobs.size(), 4);
        EXPECT_EQ(textOf(c.page == Request ? request() : second(), c.label), c.text);
    }
}

// Every page prints the whole process number; the certificate number only where the request
// is for one certificate; the instalments with their line's ending; the second page the place
// and date, the process number under its own label, and the signer.
TEST_F(RequestPages, EachPageShowsTheRequestFile)
{
    struct Case
    {
        char type;
        QByteArray law;
        // QString equality treats null and empty alike, so "not printed" here also accepts a label
        // printed empty.
        QString certificate; // null: not printed
        QString instalmentsLabel;
        QString instalments;
        QString secondProcessLabel;
    };
    const Case cases[] = {
        {'1', "12", u"  201100012345"_s, {}, {}, u"QRProcanis"_s},
        {'1', "13", u"  201100012345"_s, {}, {}, u"QRProcanis"_s},
        {'2', "13", u"  201100012345"_s, u"QRParc"_s, u"(60) sessenta          parcelas   mensais,"_s, u"QRProc"_s},
        {'3', "12", {}, {}, {}, u"QRProcanis"_s},
        // The joined-certificate instalment pages take 20 columns of the field.
        {'4', "12", {}, u"Qrparc"_s, u"(60) sessenta       parcelas "_s, u"QRProcanis"_s},
        {'4', "13", {}, u"Qrparc"_s, u"(60) sessenta       parcelas "_s, u"QRProc"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        press(c.type, c.law);
        ASSERT_EQ(output.jobs.size(), 4);
        // Name, address and town are padded by the page, so they are compared trimmed. The tax
        // number, inscription and process number must match exactly, width included.
        EXPECT_EQ(textOf(request(), u"QRnome").trimmed(), u"JOSEFA MARIA DA CONCEICAO"_s);
        EXPECT_EQ(textOf(request(), u"QRend").trimmed(), u"RUA DAS FLORES 123 CENTRO"_s);
        EXPECT_EQ(textOf(request(), u"QRmuni").trimmed(), u"VILA TESKOVA"_s);
        EXPECT_EQ(textOf(request(), u"QRcgc"), u"12.345.678/0001-90"_s);
        EXPECT_EQ(textOf(request(), u"QRinsc"), u"0123456789"_s);
        EXPECT_EQ(textOf(request(), u"QRProcanis"), u"E-04/123456/2016 PROC 999"_s);
        EXPECT_EQ(textOf(request(), u"QRCert"), c.certificate);
        // Only cases with an instalments label check that field. The pages paid at once leave it
        // out.
        if (!c.instalmentsLabel.isEmpty())
            EXPECT_EQ(textOf(request(), c.instalmentsLabel), c.instalments);
        // The process number on the second page sits under a label that differs between forms, so
        // each case names the one to read.
        EXPECT_EQ(textOf(second(), c.secondProcessLabel), u"E-04/123456/2016 PROC 999"_s);
        EXPECT_EQ(textOf(second(), u"QRdia").trimmed(), u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s);
        EXPECT_EQ(textOf(second(), u"QRNome5").trimmed(), u"JOAO DA SILVA"_s);
        EXPECT_EQ(textOf(second(), u"QRCpf5").trimmed(), u"123.456.789-01"_s);
        // Comparing whole page dumps shows that the second copy repeats the first, field for
        // field, on both pages.
        EXPECT_EQ(dumpPage(output.jobs.at(2).pages.at(0)), dumpPage(request())) << "the second copy is the same";
        EXPECT_EQ(dumpPage(output.jobs.at(3).pages.at(0)), dumpPage(second()));
    }
}

// "PF" in the inscription's first columns: a CPF caption of the page's own and no inscription,
// but on the agreement's instalment request, which always shows a company.
TEST_F(RequestPages, AnIndividualShowsEachPagesCpfCaption)
{
    struct Case
    {
        char type;
        QByteArray law;
        QString taxCaption;
        QString inscriptionCaption;
        QString inscription;
    };
    // Under type 2 and law code 13, the page keeps its CNPJ caption and its inscription label and
    // prints "PF" padded to ten columns. The other pages replace the caption with a CPF caption
    // and blank the inscription.
    const Case cases[] = {
        {'1', "12", u"CPF               :"_s, u" "_s, {}},
        {'1', "13", u"CPF               :"_s, u" "_s, {}},
        {'2', "13", u"CNPJ           :"_s, u"INSCRIÇÃO :"_s, u"PF        "_s},
        {'3', "12", u"CPF                 :"_s, u" "_s, {}},
        {'4', "12", u"CPF                 :"_s, u" "_s, {}},
        {'4', "13", u"CPF                 :"_s, u" "_s, {}},
    };
    // A CPF-formatted number with "PF" as the inscription marks an individual. All other fields
    // keep their defaults.
    RequestFile person;
    person.taxNumber = "123.456.789-01";
    person.inscription = "PF";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        press(c.type, c.law, person);
        ASSERT_EQ(output.jobs.size(), 4);
        EXPECT_EQ(textOf(request(), u"QRcpf"), c.taxCaption);
        EXPECT_EQ(textOf(request(), u"QRcgc").trimmed(), u"123.456.789-01"_s);
        EXPECT_EQ(textOf(request(), u"QRLabinsc"), c.inscriptionCaption);
        // Both sides are trimmed, so an empty expectation and a blank-padded field compare by
        // content alone.
        EXPECT_EQ(textOf(request(), u"QRinsc").trimmed(), c.inscription.trimmed());
    }
}

// The requests paid at once for one certificate print no tax number where the host wrote "CIC".
TEST_F(RequestPages, CicLeavesTheTaxNumberOutOnlyWhereThePageSaysSo)
{
    RequestFile cic;
    cic.taxNumber = "CIC 123456";
    // The third value says whether the tax number is printed. The request pages paid at once for
    // one certificate are the ones that drop it.
    for (const auto &[type, law, printed] : {std::tuple{'1', "12", false}, {'1', "13", false}, {'2', "13", true}, {'3', "13", true}}) {
        SCOPED_TRACE(std::string("type ") + type + " law " + law);
        press(type, law, cic);
        ASSERT_EQ(output.jobs.size(), 4);
        // When the number is dropped, the field must be empty after trimming.
        EXPECT_EQ(textOf(request(), u"QRcgc").trimmed(), printed ? u"CIC 123456"_s : QString());
    }
}

TEST_F(RequestPages, ADebtInALawsuitIsTitledSo)
{
    // Each press writes the lines again, so changing one byte between presses is enough to switch
    // the flag.
    QList<QByteArray> lines = RequestFile{}.lines();
    press('2', "13", lines);
    EXPECT_EQ(textOf(request(), u"QRAMIG"), u"AMIGÁVEL "_s);
    // Index 16 is column 17, counted from 1, of the first line. 'J' there makes the page print the
    // lawsuit title.
    lines[0][17 - 1] = 'J';
    press('2', "13", lines);
    EXPECT_EQ(textOf(request(), u"QRAMIG"), u"AJUIZADO"_s);
    // A lower-case 'j' is not taken as the flag, so the page goes back to the friendly title.
    lines[0][17 - 1] = 'j';
    press('2', "13", lines);
    EXPECT_EQ(textOf(request(), u"QRAMIG"), u"AMIGÁVEL "_s) << "the flag is case-sensitive";
}

// An empty file is one empty line: the wording of law code 14 still applies, the request line
// quotes an empty law number, the fields print nothing and the second page keeps its lines to
// fill in by hand.
TEST_F(RequestPages, AnEmptyRequestFileStillTakesTheWordingOfTheLaw)
{
    // The empty list is spelled out as QList<QByteArray> so that the raw-lines overload is chosen.
    // The request file is then written with no lines.
    press('3', "14", QList<QByteArray>{});
    EXPECT_EQ(textOf(request(), u"QRLabel3"), u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº7.116/2015"_s);
    // The law number taken from the file is blank, leaving spaces before "/2015" in the sentence.
    // The title above still quotes the control line's number.
    EXPECT_EQ(textOf(request(), u"QRLabel19"), u"contribuinte, acima identificado,requer a fruição dos benefícios da Lei nº    /2015,"_s);
    EXPECT_EQ(textOf(request(), u"QRnome").trimmed(), QString());
    EXPECT_EQ(textOf(request(), u"QRProcanis").trimmed(), QString());
    // With no file data, the place-and-date line and the signer's name print their underscore
    // placeholders for filling in by hand.
    EXPECT_EQ(textOf(second(), u"QRdia"), u"__________________ , _____de _________de ______________-"_s);
    EXPECT_EQ(textOf(second(), u"QRNome5"), QString(53, u'_'));
    EXPECT_EQ(textOf(second(), u"QRLabel10"), u"se      descumpridas     as     demais       normas    do   Decreto   Lei nº "_s);

    // Types 1 and 4 under law code 14 also keep their title when the request file is empty.
    press('1', "14", QList<QByteArray>{});
    EXPECT_EQ(textOf(request(), u"QRLabel3"), u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 7.116/2015"_s);
    press('4', "14", QList<QByteArray>{});
    EXPECT_EQ(textOf(request(), u"QRLabel3"), u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 7.116/2015"_s);
    // The instalments field of type 4 prints nothing when the file gives no instalments.
    EXPECT_EQ(textOf(request(), u"Qrparc").trimmed(), QString());
}

// A page printed again prints the file as it is then, from the template: nothing of the
// earlier run stays on it or on its second page.
TEST_F(RequestPages, EachRunStartsFromTheTemplate)
{
    // The forms are built directly, without the launcher, from a context with law code 13 and type
    // 2.
    anistia::RunContext context;
    context.lawCode = "13";
    context.certificateType = "2";
    // The second form is declared before the request form that takes it, so it is destroyed after
    // that form.
    anistia::TFReq53 second;
    anistia::TFReq23 request(context, second);
    QList<QByteArray> lines = RequestFile{}.lines();
    lines[0][17 - 1] = 'J';
    host.writeLines(u"REAN4383.txt"_s, lines);
    // Printing the request form first and then the second form makes them jobs 0 and 1.
    output.print(request.QuickRep1);
    output.print(second.QuickRep1);
    ASSERT_EQ(output.jobs.size(), 2);
    EXPECT_EQ(textOf(output.jobs[0].pages.at(0), u"QRAMIG"), u"AJUIZADO"_s);
    EXPECT_EQ(textOf(output.jobs[1].pages.at(0), u"QRProc"), u"E-04/123456/2016 PROC 999"_s);

    // The second run reads a file of one short line, so every field the first run filled must now
    // come out empty.
    host.writeLines(u"REAN4383.txt"_s, {QByteArray("7116")});
    // The jobs are cleared so that indices 0 and 1 refer to the second run only.
    output.jobs.clear();
    output.print(request.QuickRep1);
    output.print(second.QuickRep1);
    ASSERT_EQ(output.jobs.size(), 2);
    const dockit::report::Page &page = output.jobs[0].pages.at(0);
    // A one-line file of four bytes has no column 17, so the lawsuit title of the first run must
    // not stay on the page.
    EXPECT_EQ(textOf(page, u"QRAMIG"), u"AMIGÁVEL "_s);
    for (const QStringView name : {u"QRnome", u"QRcgc", u"QRCert", u"QRProcanis", u"QRParc"})
        EXPECT_EQ(textOf(page, name).trimmed(), QString()) << name.toString().toStdString();
    EXPECT_EQ(textOf(output.jobs[1].pages.at(0), u"QRProc").trimmed(), QString());
    // The CPF line on the second page returns to its 22 underscores instead of keeping the earlier
    // signer's number.
    EXPECT_EQ(textOf(output.jobs[1].pages.at(0), u"QRCpf5"), QString(22, u'_'));
}

} // namespace
