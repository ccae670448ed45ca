/*
 * Checks which forms the launcher's request button prints for each certificate type and law code
 * in print mode, and that nothing else happens. Each printed page is recognized by a signature
 * line through formOf, and RequestDispatch::jobs turns the recorded output into a list of form
 * names, one per job. The test compares that list with the case's pair repeated once per copy. For
 * every case, start has to run before the launcher is built and its button clicked.
 */
#include "RequestRun.h"

#include "anistia/Launcher.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using anistia::testing::carries;
using namespace Qt::StringLiterals;

namespace {

// A line that only one form prints, by which a printed page is known.
struct Signature
{
    QString form;
    QString line;
};

// Each line must be found on the pages of its own form only. If another form's page also carried
// it, formOf would find two matches there and return "?", so a new entry needs a line that no
// other form prints.
const Signature kSignatures[] = {
    {u"TFReq22"_s, u"5. Que  todas  as  parcelas,  ou saldos de parcelas,  everão estar quitadas até 30.12.2016, "_s},
    {u"TFReq52"_s, u"8. Em   caso    de   inadimplemento   de   3(três)    parcelas      ou   caso   da   existência   de"_s},
    {u"TFReq11"_s, u"PAGAMENTO À VISTA"_s},
    {u"TFReq51"_s, u"Fazenda Estadual;"_s},
    {u"TFReq13"_s, u"PAGAMENTO PARCELA ÚNICA"_s},
    {u"TFReq53A"_s, u"apropriação  do pagamento   pela   Fazenda Estadual;"_s},
    {u"TFReq23"_s, u"PARCELAMENTO DE DÉBITO"_s},
    {u"TFReq53"_s, u"5 .Em    caso    de    parcelamento,   sobre  o  valor  de  cada  parcela incidirá a taxa de juros"_s},
    {u"TFReq33"_s, u"PAGAMENTO À VISTA DE CERTIDÕES REUNIDAS "_s},
    {u"TFReq41"_s, u"sendo-lhe  permitido pagar  os débitos em"_s},
    {u"TFReq43"_s, u"128/2013,  sendo-lhe   permitido   pagar os débito em, "_s},
    {u"TFReq1"_s, u"Lei,   no   Decreto   42.316 e na Resolução ORVALENHA nº 2771/2010."_s},
    {u"TFReq2"_s, u"com      o    estabelecido    na    referida    Lei ,  no     Decreto nº 43.316/2010 e na Resolução "_s},
    {u"TFReq3"_s, u"referida   Lei,   no   Decreto   42.316 e na Resolução ORVALENHA nº  2771/2010."_s},
    {u"TFReq4"_s, u"de  acordo  com o  estabelecido na  referida   Lei,   no   Decreto 42.316 e na Resolução ORVALENHA "_s},
    {u"TFReq5"_s, u"ou    8,    bem    como    na    hipótese    de    indeferimento    desse pedido."_s},
    {u"TFreq6"_s, u"e   alterações   posteriores   e   na   Resolução   SECC/ORVALENHA nº  32/2010."_s},
    {u"TFReq7"_s, u"6. Sob   as   penas   da   lei   penal ,   que  não  existe   depósito  em dinheiro  em   ação   na "_s},
    {u"TFreq6a"_s, u"ORVALENHA nº  33.080/2012."_s},
    {u"TFReq7a"_s, u"7. Que   expressamente   concorda   com   sua   intimação   e   de   seus   patronos    por   meio  "_s},
    {u"TFreq6b"_s, u"Convênio, no Decreto nº 44.780/2014 e na Resolução Conjunta SEFAZ/ORVALENHA nº 176/2014."_s},
    {u"TFReq7b"_s, u"12. Que expressamente concorda com sua intimação e de seus  patronos  por  meio  eletrônico,"_s},
};

// The form a page is, or "?" when no signature, or more than one, is on it.
QString formOf(const dockit::report::Page &page)
{
    // Every matching signature is collected rather than stopping at the first, so a page that
    // carries two signatures is reported as "?" instead of silently taking one form.
    QStringList forms;
    for (const Signature &signature : kSignatures) {
        if (carries(page, signature.line))
            forms << signature.form;
    }
    // No match gives "?", and neither do two or more matches give a form. So an unknown page and
    // an ambiguous one both fail the comparison with the expected form names.
    return forms.size() == 1 ? forms.front() : u"?"_s;
}

struct RequestDispatch : anistia::testing::RequestRun
{
    // Each job as the forms of its pages.
    QStringList jobs() const
    {
        // Each job holds one page in this dispatch, so a job normally reads as one form name. A
        // job with two pages would read "TFReq22+TFReq52" and could never equal a single expected
        // name.
        QStringList jobs;
        for (const RecordedJob &job : output.jobs) {
            QStringList pages;
            for (const dockit::report::Page &page : job.pages)
                pages << formOf(page);
            jobs << pages.join(u'+');
        }
        return jobs;
    }
};

// In print, every page is a job of its own: each copy is the request page, then its second
// page. A combination without a pair prints nothing and says nothing.
TEST_F(RequestDispatch, EachCertificateTypeAndLawCodePrintsItsPairInOrder)
{
    struct Case
    {
        char type;
        QByteArray law;
        QStringList pair; // request page, second page; empty for none
        int copies;
    };
    // Two copies of a pair give four jobs in the order request, second, request, second. Rows with
    // copies 0 and an empty pair expect the button to print nothing at all.
    const Case cases[] = {
        {'2', "12", {u"TFReq22"_s, u"TFReq52"_s}, 2},
        {'2', "14", {u"TFReq22"_s, u"TFReq52"_s}, 2},
        {'2', "15", {u"TFReq22"_s, u"TFReq52"_s}, 2},
        {'4', "15", {u"TFReq22"_s, u"TFReq52"_s}, 2},
        {'1', "12", {u"TFReq11"_s, u"TFReq51"_s}, 2},
        {'1', "13", {u"TFReq13"_s, u"TFReq53A"_s}, 2},
        {'1', "14", {u"TFReq11"_s, u"TFReq51"_s}, 2},
        {'1', "15", {u"TFReq11"_s, u"TFReq51"_s}, 2},
        {'2', "13", {u"TFReq23"_s, u"TFReq53"_s}, 2},
        {'3', "12", {u"TFReq33"_s, u"TFReq53A"_s}, 2},
        {'3', "13", {u"TFReq33"_s, u"TFReq53A"_s}, 2},
        {'3', "14", {u"TFReq33"_s, u"TFReq53A"_s}, 2},
        {'3', "15", {u"TFReq33"_s, u"TFReq53A"_s}, 2},
        {'4', "12", {u"TFReq41"_s, u"TFReq52"_s}, 2},
        {'4', "13", {u"TFReq43"_s, u"TFReq53"_s}, 2},
        {'4', "14", {u"TFReq41"_s, u"TFReq52"_s}, 2},
        // No pair: types without a column, codes outside "11" to "15", codes cut short.
        {'D', "12", {}, 0},
        {' ', "12", {}, 0},
        {'a', "12", {}, 0},
        {'H', "13", {}, 0},
        {'2', "1", {}, 0},
        {'2', "16", {}, 0},
        {'2', "10", {}, 0},
        {'2', "  ", {}, 0},
        {'1', "11", {u"TFReq1"_s, u"TFReq5"_s}, 2},
        {'2', "11", {u"TFReq2"_s, u"TFReq5"_s}, 2},
        {'3', "11", {u"TFReq3"_s, u"TFReq5"_s}, 2},
        {'4', "11", {u"TFReq4"_s, u"TFReq5"_s}, 2},
        // Compensation with court-order credits under law code "11": one copy.
        {'5', "11", {u"TFreq6"_s, u"TFReq7"_s}, 1},
        {'7', "11", {u"TFreq6"_s, u"TFReq7"_s}, 1},
        {'9', "11", {u"TFreq6"_s, u"TFReq7"_s}, 1},
        {'C', "11", {u"TFreq6"_s, u"TFReq7"_s}, 1},
        {'5', "12", {u"TFreq6a"_s, u"TFReq7a"_s}, 2},
        {'7', "12", {u"TFreq6a"_s, u"TFReq7a"_s}, 2},
        {'A', "12", {u"TFreq6a"_s, u"TFReq7a"_s}, 2},
        {'C', "12", {u"TFreq6a"_s, u"TFReq7a"_s}, 2},
        {'D', "13", {u"TFreq6b"_s, u"TFReq7b"_s}, 2},
        {'E', "13", {u"TFreq6b"_s, u"TFReq7b"_s}, 2},
        {'G', "13", {u"TFreq6b"_s, u"TFReq7b"_s}, 2},
        // Compensation pairs outside their law code, and lower-case codes.
        {'7', "13", {}, 0},
        {'7', "14", {}, 0},
        {'D', "11", {}, 0},
        {'G', "15", {}, 0},
        {'c', "11", {}, 0},
        {'d', "13", {}, 0},
    };
    // Each case starts the run again and builds a fresh launcher, so nothing from the previous
    // combination's jobs or boxes is meant to carry over.
    for (const Case &c : cases) {
        // The trace puts the type and law code into every failure message, because the same
        // assertions run for each row.
        SCOPED_TRACE(std::string("type ") + c.type + " law " + c.law.toStdString());
        start(c.type, c.law, 'P');
        anistia::TForm1 launcher;
        launcher.ui.Button4->click();
        // For copies 2 and pair {A, B}, this gives [A, B, A, B]. For copies 0, the list stays
        // empty and matches a run that prints no job.
        QStringList expected;
        for (int copy = 0; copy < c.copies; ++copy)
            expected << c.pair;
        EXPECT_EQ(jobs(), expected);
        // The recorded message texts are joined into the failure message, so a wrongly shown box
        // is visible when the check fails.
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
        // The button is enabled and the cursor is the arrow again after every run, including the
        // runs that print nothing.
        EXPECT_TRUE(launcher.ui.Button4->isEnabled());
        EXPECT_EQ(launcher.cursor().shape(), Qt::ArrowCursor);
    }
}

} // namespace
