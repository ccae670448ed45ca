// The requests under law 5.647/2010 (law code "11") and the compensation requests: what each
// page takes from the request file and how it words itself for the run.
#include "RequestRun.h"

#include "anistia/Launcher.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using anistia::testing::RequestFile;
using namespace Qt::StringLiterals;

namespace {

struct Requests2010 : anistia::testing::RequestRun
{
    // The control line with the law number of columns 1-10 the host writes for the law code.
    void startWithLaw(char type, const QByteArray &law, const QByteArray &lawNumber, char mode,
                      const RequestFile &request = {})
    {
        start(type, law, mode, request);
        QByteArray line = anistia::testing::controlLine(type, law, mode);
        line.replace(0, 10, lawNumber.leftJustified(10, ' ', true));
        host.writeLines(u"PARAM01.txt"_s, {line});
    }
    // Presses the request button; the request page and the second page of the first copy.
    std::pair<dockit::report::Page, dockit::report::Page> pressRequest()
    {
        anistia::TForm1 launcher;
        launcher.ui.Button4->click();
        EXPECT_GE(output.jobs.size(), 2);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
        if (output.jobs.size() < 2)
            return {};
        return {output.jobs[0].pages.at(0), output.jobs[1].pages.at(0)};
    }
};

// The lines each page words at run time, by certificate type: one court-order credit or one
// certificate reads in the singular, several in the plural; a title quotes the law number.
TEST_F(Requests2010, WordingOfEachCertificateTypeAndLawCode)
{
    enum Page { Request, Second };
    struct Case
    {
        char type;
        QByteArray law;
        QByteArray lawNumber; // control columns 1-10
        Page page;
        QString element;
        QString text;
    };
    const QString oneDebt = u"Confessando-se         devedor     ao    ESTADO    DO   TESKOVA       do         débito"_s;
    const Case cases[] = {
        // The title of the joined certificates paid at once cites the law of 2010, a blank after "Nº".
        {'3', "11", "5.647/2010", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 5.647/2010"_s},
        // The number as the host wrote its five columns.
        {'3', "11", "5.64", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 5.64 /2010"_s},
        {'1', "11", "5.647/2010", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   5.647/2010"_s},
        {'4', "11", "5.647/2010", Request, u"QRLabel3"_s, u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº   5.647/2010"_s},
        // Court-order credits under law 5.647/2010: types 5 and 6 speak of one credit.
        {'5', "11", "5.647/2010", Request, u"L1"_s, oneDebt},
        {'6', "11", "5.647/2010", Request, u"L2"_s, u"corporificado    na     inscrição  em  Dívida  Ativa "_s},
        {'6', "11", "5.647/2010", Request, u"L4"_s,
         u"lhe  permitido    compensar o débito   com o crédito   do   Precatório"_s},
        {'5', "11", "5.647/2010", Request, u"L31"_s,
         u" do     montante    de   crédito      do          precatório"_s},
        {'5', "11", "5.647/2010", Request, u"L52"_s,
         u"tenham  por objetivo o questionamento do  débito    acima   mencionado,     comprometendo-se"_s},
        {'5', "11", "5.647/2010", Second, u"L62"_s, u"qual  se  discuta  o  débito  que  se  deseja compensar."_s},
        {'7', "11", "5.647/2010", Request, u"L1"_s,
         u"Confessando-se         devedor     ao    ESTADO    DO   TESKOVA       dos     débitos"_s},
        {'7', "11", "5.647/2010", Request, u"L43"_s,
         u"acerca  do principal  ou   acessórios   relativo   aos  montantes   de   crédito     dos   precatórios "_s},
        {'C', "11", "5.647/2010", Second, u"L62"_s, u"qual se discuta os débitos que se desejam compensar."_s},
        // Court-order credits under law 6.136/2011.
        {'6', "12", "6.136/2011", Request, u"L2"_s, u"corporificado "_s},
        {'5', "12", "6.136/2011", Request, u"L15"_s,
         u"mencionado    e   detalhado     no    demonstrativo  em    anexo, apurado      de acordo  com   a "_s},
        {'5', "12", "6.136/2011", Request, u"L65"_s,
         u"benefícios    da       Lei   6.136/11   e   imediato   prosseguimento   da   cobrança   do     débito;"_s},
        {'8', "12", "6.136/2011", Request, u"L60"_s,
         u"6. Que    se    compromete    a   saldar    a    diferença    de     no      mínimo   5%   dos débitos "_s},
        {'A', "12", "6.136/2011", Request, u"L2"_s, u"corporificados "_s},
        // Accumulated ICMS credit balances: F and G are one certificate.
        {'F', "13", "128/2013", Request, u"L1"_s, oneDebt},
        {'G', "13", "128/2013", Request, u"L2"_s, u"corporificado "_s},
        {'D', "13", "128/2013", Request, u"L1"_s,
         u"Confessando-se         devedor     ao    ESTADO    DO   TESKOVA      dos     débitos"_s},
        {'E', "13", "128/2013", Request, u"L2"_s, u"corporificados  "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString() + " " + c.element.toStdString());
        startWithLaw(c.type, c.law, c.lawNumber, 'P');
        const auto [request, second] = pressRequest();
        EXPECT_EQ(textOf(c.page == Request ? request : second, c.element), c.text);
    }
}

// Each page shows the file's fields, the certificate only where the page names one
// certificate, and the whole process number.
TEST_F(Requests2010, BothPagesShowTheRequestFile)
{
    struct Case
    {
        char type;
        QByteArray law;
        bool certificate;
        QString instalmentsLabel; // empty on a page paid at once
    };
    const Case cases[] = {
        {'1', "11", true, {}},
        {'2', "11", true, u"QRParc"_s},
        {'3', "11", false, {}},
        {'4', "11", false, u"QRpARC"_s},
        {'7', "11", false, {}},
        {'7', "12", false, {}},
        {'D', "13", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        startWithLaw(c.type, c.law, "5.647/2010", 'P');
        const auto [request, second] = pressRequest();
        EXPECT_EQ(textOf(request, u"QRnome").trimmed(), u"JOSEFA MARIA DA CONCEICAO"_s);
        EXPECT_EQ(textOf(request, u"QRcgc"), u"12.345.678/0001-90"_s);
        EXPECT_EQ(textOf(request, u"QRinsc"), u"0123456789"_s);
        EXPECT_EQ(textOf(request, u"QRProcanis"), u"E-04/123456/2016 PROC 999"_s) << "all 25 columns";
        EXPECT_EQ(textOf(request, u"QRCert"), c.certificate ? u"  201100012345"_s : QString());
        if (!c.instalmentsLabel.isEmpty())
            EXPECT_EQ(textOf(request, c.instalmentsLabel), u"(60) sessenta          parcelas   mensais,"_s);
        EXPECT_EQ(textOf(second, u"QRProcanis"), u"E-04/123456/2016 PROC 999"_s);
        EXPECT_EQ(textOf(second, u"QRdia").trimmed(), u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s);
        EXPECT_EQ(textOf(second, u"QRNome5").trimmed(), u"JOAO DA SILVA"_s);
        EXPECT_EQ(textOf(second, u"QRCpf5").trimmed(), u"123.456.789-01"_s);
    }
}

// An individual shows the page's own CPF caption and no inscription; the compensation
// requests keep their inscription caption.
TEST_F(Requests2010, AnIndividualShowsTheCpfCaptionOfItsPage)
{
    struct Case
    {
        char type;
        QByteArray law;
        QString cpfCaption;
        QString inscriptionCaption;
    };
    const Case cases[] = {
        {'1', "11", u"CPF               :"_s, u" "_s},
        {'2', "11", u"CPF              :"_s, u" "_s},
        {'3', "11", u"CPF                 :"_s, u" "_s},
        {'4', "11", u"CPF                 :"_s, u" "_s},
        {'5', "11", u"CPF              :"_s, u"INSCRIÇÃO :"_s},
        {'9', "12", u"CPF              :"_s, u"INSCRIÇÃO :"_s},
        {'G', "13", u"CPF              :"_s, u"INSCRIÇÃO :"_s},
    };
    RequestFile person;
    person.taxNumber = "123.456.789-01";
    person.inscription = "PF";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        startWithLaw(c.type, c.law, "5.647/2010", 'P', person);
        const auto [request, second] = pressRequest();
        EXPECT_EQ(textOf(request, u"QRcpf"), c.cpfCaption);
        EXPECT_EQ(textOf(request, u"QRcgc").trimmed(), u"123.456.789-01"_s);
        EXPECT_EQ(textOf(request, u"QRLabinsc"), c.inscriptionCaption);
        EXPECT_EQ(textOf(request, u"QRinsc").trimmed(), QString());
    }
}

// A request file of one line leaves the fields empty and the lines to fill by hand on the
// second page; the wording of the certificate type does not depend on the file.
TEST_F(Requests2010, AFileOfOneLineLeavesTheFieldsEmptyAndWordsThePageAllTheSame)
{
    startWithLaw('5', "11", "5.647/2010", 'P');
    host.writeLines(u"REAN4383.txt"_s, {QByteArray("7116")});
    const auto [request, second] = pressRequest();
    for (const QStringView name : {u"QRnome", u"QRcgc", u"QRinsc", u"QRProcanis"})
        EXPECT_EQ(textOf(request, name).trimmed(), QString()) << name.toString().toStdString();
    EXPECT_EQ(textOf(request, u"QRcpf"), u"CNPJ          :"_s);
    EXPECT_EQ(textOf(request, u"L1"), u"Confessando-se         devedor     ao    ESTADO    DO   TESKOVA       do         débito"_s);
    EXPECT_EQ(textOf(second, u"QRProcanis"), QString());
    EXPECT_EQ(textOf(second, u"QRdia"), u"__________________ , _____de _________de ______________-"_s);
    EXPECT_EQ(textOf(second, u"QRNome5"), QString(53, u'_'));
    EXPECT_EQ(textOf(second, u"QRCpf5"), QString(22, u'_'));
    EXPECT_EQ(textOf(second, u"L62"), u"qual  se  discuta  o  débito  que  se  deseja compensar."_s);
}

// In preview the request page shows first and its second page once it is closed, whatever the
// number of copies printed.
TEST_F(Requests2010, PreviewShowsTheRequestThenItsSecondPage)
{
    for (const auto &[type, law] : {std::pair{'G', QByteArray("13")}, std::pair{'7', QByteArray("11")}}) {
        SCOPED_TRACE(std::string("type ") + type + " law " + law.toStdString());
        startWithLaw(type, law, "5.647/2010", 'W');
        anistia::TForm1 launcher;
        launcher.ui.Button4->click();
        ASSERT_EQ(output.jobs.size(), 2);
        EXPECT_EQ(output.jobs[0].kind, RecordedJob::Kind::Preview);
        EXPECT_TRUE(findItem(output.jobs[0].pages.at(0), u"QRcgc")) << "the request page first";
        EXPECT_TRUE(findItem(output.jobs[1].pages.at(0), u"QRNome5")) << "then its second page";
        EXPECT_TRUE(launcher.ui.Button4->isEnabled());
    }
}

} // namespace
