// specialplan's appearance letter, responsibility term and guarantee proposal, printed by the
// program itself unattended and read back with poppler.
#include "e2e/Programs.h"

#include <QFile>
#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// The status of a run in which an error box was shown.
constexpr int kErrorBoxShown = 5;

TEST(SpecialplanLettersE2E, TheSamplePrintsTheLetterTheTermAndTheProposal)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    // The three buttons print in this order, and job-0001 to job-0003 below are matched to the
    // letter, the term and the proposal in that order.
    const Finished run = desk.press(u"specialplan"_s, u"Button5,Button9,Button10"_s);
    // EXPECT rather than ASSERT, so the PDFs are still checked; the program's standard error is
    // shown if the status is wrong.
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    // ASSERT here because the loop opens these files by name, so any other set would make every
    // later check fail.
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s}));
    const struct
    {
        QString pdf;
        QStringList texts;
    } documents[] = {
        {u"job-0001.pdf"_s,
         {u"COMPARECIMENTO"_s, u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s, u"2009.001.000321-10"_s,
          u"Solicitamos o seu comparecimento urgente na Rua Dom Manuel, 25 - Centro - TK"_s,
          u"São João do Monte, 20 de dezembro de 2026"_s}},
        {u"job-0002.pdf"_s,
         {u"TERMO DE ASSUNÇÃO DE RESPONSABILIDADE EM PARCELAMENTO"_s, u"JOSÉ ANTÔNIO PEREIRA"_s, u"123.456.789-01"_s,
          u"36 (TRINTA E SEIS)"_s, u"188.888,10"_s, u"irretrátravel"_s}},
        {u"job-0003.pdf"_s,
         {u"PROPOSTA DE GARANTIA"_s, u"CNPJ :"_s, u"12.345.678/0001-90"_s, u"INSCRIÇÃO :"_s, u"0812345678"_s,
          u"Juizo"_s, u"São João do Monte, 20 de dezembro de 2026"_s}},
    };
    for (const auto &document : documents) {
        SCOPED_TRACE(document.pdf.toStdString());
        const QString pdf = desk.pdfPath(document.pdf);
        EXPECT_EQ(pageCount(pdf), 1);
        // 842 points is the height of an A4 page, with one point of tolerance.
        EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0) << "A4";
        // simplified() turns line breaks and runs of blanks into single spaces, so a phrase that
        // poppler splits across lines still matches.
        const QString text = pdfText(pdf).simplified();
        for (const QString &expected : document.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    }
}

// Issue 17: a missing file is the error box, and the page still prints its wording with the
// fields empty.
TEST(SpecialplanLettersE2E, AMissingFilePrintsTheWordingWithEmptyFields)
{
    Desk desk;
    desk.copySample(u"specialplan"_s);
    // With Comparec.txt gone, Button5's letter has no file to read.
    QFile::remove(desk.vestran() + u"/Comparec.txt"_s);
    const Finished run = desk.press(u"specialplan"_s, u"Button5"_s);
    EXPECT_EQ(run.exitCode, kErrorBoxShown);
    EXPECT_TRUE(run.standardError.contains("File not found.\n")) << run.standardError.constData();
    // The letter still prints, as the only job.
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString text = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    EXPECT_TRUE(text.contains(u"COMPARECIMENTO"_s)) << text.toStdString();
    // A name the first test finds in this letter is absent here, so the fields stayed empty.
    EXPECT_FALSE(text.contains(u"COMERCIAL ALVORADA"_s)) << text.toStdString();
}

} // namespace
