#include "e2e/Programs.h"
#include "support/PaymentRecord.h"

#include <QDateTime>
#include <QFile>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// The status of a run that ended during start-up.
constexpr int kEndedAtStartUp = 3;

QByteArray controlLine(char mode, char selector)
{
    QByteArray line = QByteArray("Amig\xe1vel" "2  200512345678" "11111111111").leftJustified(100, ' ');
    line[50] = mode;
    line[99] = selector;
    return line;
}

// A copy of the program whose file bears the given modification date, run in place of the
// built one.
class DatedCopy
{
public:
    explicit DatedCopy(const QDateTime &modified)
        : m_builtDir(qgetenv("DOCKIT_BIN_DIR"))
    {
        const QString copy = m_dir.filePath(u"parcelam"_s);
        EXPECT_TRUE(QFile::copy(QString::fromLocal8Bit(m_builtDir) + u"/parcelam"_s, copy));
        QFile file(copy);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        qputenv("DOCKIT_BIN_DIR", m_dir.path().toLocal8Bit());
    }
    ~DatedCopy() { qputenv("DOCKIT_BIN_DIR", m_builtDir); }

private:
    QByteArray m_builtDir;
    QTemporaryDir m_dir;
};

TEST(ParcelamE2E, ABuildOlderThan25November2015IsRefused)
{
    struct Case
    {
        QDate built;
        bool refused;
    };
    const Case cases[] = {{QDate(2015, 11, 24), true}, {QDate(2015, 11, 25), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.built.toString(Qt::ISODate).toStdString());
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '2')});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
        const DatedCopy program(QDateTime(c.built, QTime(10, 30)));
        const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
        const QByteArray message = QString(u"ATUALIZAR  A   VERSÃO   DO   PROGRAMA   PARCELAM\n"_s).toLocal8Bit();
        EXPECT_EQ(run.standardError.contains(message), c.refused) << run.standardError.constData();
        EXPECT_EQ(run.exitCode, c.refused ? kEndedAtStartUp : 0);
        EXPECT_EQ(desk.pdfs().size(), c.refused ? 0 : 1);
    }
}

TEST(ParcelamE2E, EachRefusalPrintsItsText)
{
    struct Case
    {
        char selector;
        QString message;
    };
    const Case cases[] = {
        {'1', u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s},
        {'3', u" OPÇÃO SOLICITADA FOI ANISTIA"_s},
        {'4', u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"_s},
        {'5', u" OPÇÃO SOLICITADA FOI VELP TAXA DE SERVIÇOS"_s},
        {'6', u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("selector ") + c.selector);
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', c.selector)});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
        const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
        EXPECT_EQ(run.exitCode, kEndedAtStartUp);
        EXPECT_TRUE(run.standardError.contains(QString(c.message + u'\n').toLocal8Bit())) << run.standardError.constData();
        EXPECT_TRUE(desk.pdfs().isEmpty());
    }
}

TEST(ParcelamE2E, MissingControlFileEndsAtStartUp)
{
    Desk desk;
    const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
    EXPECT_EQ(run.exitCode, kEndedAtStartUp);
    EXPECT_TRUE(run.standardError.contains(QString(u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT\n"_s).toLocal8Bit()));
}

TEST(ParcelamE2E, SamplePrintsItsPaymentDocumentAndItsRequest)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    const Finished run = desk.press(u"parcelam"_s, u"Botao1,Botao5"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
    const QString payment = pdfText(desk.pdfPath(u"job-0001.pdf"_s));
    EXPECT_TRUE(payment.contains(u"Acrescimos de 20%"_s)) << payment.toStdString();
    const QString request = desk.pdfPath(u"job-0002.pdf"_s);
    EXPECT_EQ(pageCount(request), 1);
    EXPECT_NEAR(pageSizePoints(request).width(), 595.0, 1.0);
    const QString text = pdfText(request).simplified();
    for (const QString &expected : {u"PEDIDO DE PARCELAMENTO AMIGÁVEL"_s, u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s,
                                    u"(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"_s,
                                    u"1.234,56"_s, u"Niterói, 10 de março de 2026"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

TEST(ParcelamE2E, AJudicialCaseOfResolution1744PrintsItsRequestWithInstalmentsInWords)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    QByteArray control = controlLine('P', '2');
    control.replace(0, 9, "Judicial1");
    desk.writeLines(u"PARAM01.txt"_s, {control});
    const Finished run = desk.press(u"parcelam"_s, u"Botao5"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString text = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    for (const QString &expected : {u"PEDIDO DE PARCELAMENTO - JUDICIAL"_s, u"DEZ"_s, u"9.876,54"_s, u"CPF :"_s,
                                    u"1ª VARA DE FAZENDA PÚBLICA DA COMARCA DE NITERÓI"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

} // namespace
