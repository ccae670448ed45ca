// parcelam's appearance letter, responsibility term and guarantee, printed by the program
// itself unattended and read back with poppler.
#include "e2e/Programs.h"

#include <QFile>
#include <QSizeF>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// The status of a run in which an error box was shown.
constexpr int kErrorBoxShown = 5;

TEST(ParcelamLettersE2E, TheSamplePrintsTheLetterTheTermAndTheGuarantee)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    const Finished run = desk.press(u"parcelam"_s, u"Botao10,Botao8,Botao9"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s}));
    const struct
    {
        QString pdf;
        QStringList texts;
    } documents[] = {
        {u"job-0001.pdf"_s,
         {u"PROCURADORIA DA DÍVIDA ATIVA - PG-05"_s, u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s, u"E-04/123.456/2015"_s,
          u"relacionado, referente a certidão 200512345678 ,sob pena de cancelamento do mesmo."_s,
          u"Niterói, 10 de março de 2026"_s}},
        {u"job-0002.pdf"_s,
         {u"0012345-67.2019.8.19.0021"_s, u"representado pela Certidão de Dívida Ativa nº 200512345678"_s,
          u"1.234,56"_s, u"JOSÉ ANTÔNIO PEREIRA"_s, u"Niterói, 10 de março de 2026"_s}},
        {u"job-0003.pdf"_s,
         {u"CNPJ :"_s, u"12.345.678/0001-90"_s, u"0012345678"_s, u"E-04/123.456/2015"_s, u"Juízo"_s,
          u"Niterói, 10 de março de 2026"_s}},
    };
    for (const auto &document : documents) {
        SCOPED_TRACE(document.pdf.toStdString());
        const QString pdf = desk.pdfPath(document.pdf);
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0) << "A4";
        const QString text = pdfText(pdf).simplified();
        for (const QString &expected : document.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    }
}

// Issue 19: a guarantee file of one line printed its five boxes ticked and the date's design
// text; its boxes now print empty and its date nothing.
TEST(ParcelamLettersE2E, AOneLineGuaranteePrintsItsBoxesEmpty)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    QFile sample(desk.vestran() + u"/Garantia.txt"_s);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray line1 = sample.readLine().trimmed();
    sample.close();
    desk.writeLines(u"Garantia.txt"_s, {line1});
    const Finished run = desk.press(u"parcelam"_s, u"Botao9"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString text = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    EXPECT_TRUE(text.contains(u"Penhora / Depósito Judicial"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(u"\\bx\\b"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Niterói, 10 de março"_s)) << text.toStdString();
}

// Issue 19: after "File not found." a letter or a term whose file could not be read printed
// its template's texts; now nothing comes out.
TEST(ParcelamLettersE2E, AMissingLetterOrTermFilePrintsNothing)
{
    const struct
    {
        QString button;
        QString file;
    } cases[] = {{u"Botao10"_s, u"Comparec.txt"_s}, {u"Botao8"_s, u"Assunres.txt"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        Desk desk;
        desk.copySample(u"parcelam"_s);
        QFile::remove(desk.vestran() + u'/' + c.file);
        const Finished run = desk.press(u"parcelam"_s, c.button);
        EXPECT_EQ(run.exitCode, kErrorBoxShown);
        EXPECT_TRUE(run.standardError.contains("File not found.\n")) << run.standardError.constData();
        EXPECT_TRUE(desk.pdfs().isEmpty());
    }
}

} // namespace
