#include "e2e/Programs.h"

#include <QFile>
#include <QSizeF>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace Qt::StringLiterals;

namespace {

// The exit status of a run that ended at start-up, before any button was pressed.
constexpr int kEndedAtStartUp = 3;

// The sample's control line with one column changed (1-based).
QByteArray sampleControlWith(const Desk &desk, int column, char value)
{
    QFile file(desk.vestran() + u"/PARAM01.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray line = file.readLine().trimmed();
    line[column - 1] = value;
    return line;
}

TEST(AnistiaE2E, SamplePrintsOnePaymentDocumentPerRecord)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    EXPECT_EQ(run.standardError, QByteArray());
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    EXPECT_GE(pageCount(desk.pdfPath(u"job-0001.pdf"_s)), 1);
    EXPECT_NEAR(pageSizePoints(desk.pdfPath(u"job-0001.pdf"_s)).width(), 595.0, 1.0);
}

// Certificate type 2 under law code 12 in print mode: two copies of the request, each request
// page followed by its second page, every page a job of its own.
TEST(AnistiaE2E, RequestPrintsFourOnePageJobsInTurn)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    const Finished run = desk.press(u"anistia"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    const QStringList jobs{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s, u"job-0004.pdf"_s};
    ASSERT_EQ(desk.pdfs(), jobs);
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(jobs[job].toStdString());
        const QString pdf = desk.pdfPath(jobs[job]);
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0);
        const QString text = pdfText(pdf).simplified();
        if (job % 2 == 0) {
            EXPECT_TRUE(text.contains(u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 6.136/2011"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOSEFA MARIA DA CONCEIÇÃO"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"(60) sessenta"_s)) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(u"PORTO ALEGRE, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOAO DA SILVA"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"E-04/123456/2016 PROC 999"_s)) << text.toStdString();
        }
    }
}

// Joined certificates paid at once (certificate type 3) under law code 12: the same four jobs,
// the request page of the joined certificates and the second page it shares with the ICMS
// agreement's request.
TEST(AnistiaE2E, JoinedCertificatesRequestPrintsFourOnePageJobsInTurn)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlWith(desk, 35, '3')});
    const Finished run = desk.press(u"anistia"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    const QStringList jobs{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s, u"job-0004.pdf"_s};
    ASSERT_EQ(desk.pdfs(), jobs);
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(jobs[job].toStdString());
        const QString pdf = desk.pdfPath(jobs[job]);
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_NEAR(pageSizePoints(pdf).width(), 595.0, 1.0);
        EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0);
        const QString text = pdfText(pdf).simplified();
        if (job % 2 == 0) {
            EXPECT_TRUE(text.contains(u"PAGAMENTO À VISTA DE CERTIDÕES REUNIDAS"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOSEFA MARIA DA CONCEIÇÃO"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"E-04/123456/2016 PROC 999"_s)) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(u"apropriação do pagamento pela Fazenda Estadual;"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"PORTO ALEGRE, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOAO DA SILVA"_s)) << text.toStdString();
        }
    }
}

TEST(AnistiaE2E, DivergentCertificateTypeEndsAtStartUpSayingWhy)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlWith(desk, 35, 'H')});
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, kEndedAtStartUp);
    EXPECT_EQ(run.standardError, "DIVERGENCIA NOS PARAMETROS REQ = 1  OPCAO ANISTIA = H  COMUNICAR AO ANALISTA\n");
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

TEST(AnistiaE2E, ClosedGateLeavesItsButtonUnpressed)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlWith(desk, 27, '0')});
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.standardError, "Button1 not pressed: the button is disabled\n");
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

// The sample's control line for another certificate type under law 5.647/2010 (law code "11").
QByteArray sampleControlUnderLaw2010(const Desk &desk, char certificateType)
{
    QByteArray line = sampleControlWith(desk, 35, certificateType);
    line.replace(0, 10, "5.647/2010");
    line.replace(24, 2, "11");
    return line;
}

// Court-order credits under law code "11" print one copy: the request page, then its second
// page, each a job.
TEST(AnistiaE2E, CourtOrderCompensationUnderLaw2010PrintsOneCopy)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlUnderLaw2010(desk, '7')});
    const Finished run = desk.press(u"anistia"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
    const QString request = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    EXPECT_TRUE(request.contains(u"COMPENSAÇÃO DE PRECATÓRIOS"_s)) << request.toStdString();
    EXPECT_TRUE(request.contains(u"JOSEFA MARIA DA CONCEIÇÃO"_s)) << request.toStdString();
    const QString second = pdfText(desk.pdfPath(u"job-0002.pdf"_s)).simplified();
    EXPECT_TRUE(second.contains(u"qual se discuta os débitos que se desejam compensar."_s)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"JOAO DA SILVA"_s)) << second.toStdString();
}

// One certificate paid at once under law code "11": two copies of the pair, four jobs.
TEST(AnistiaE2E, PaidAtOnceRequestUnderLaw2010PrintsTwoCopies)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlUnderLaw2010(desk, '1')});
    const Finished run = desk.press(u"anistia"_s, u"Button4"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    const QStringList jobs{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s, u"job-0004.pdf"_s};
    ASSERT_EQ(desk.pdfs(), jobs);
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(jobs[job].toStdString());
        const QString pdf = desk.pdfPath(jobs[job]);
        EXPECT_EQ(pageCount(pdf), 1);
        const QString text = pdfText(pdf).simplified();
        if (job % 2 == 0) {
            EXPECT_TRUE(text.contains(u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 5.647/2010"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"201100012345"_s)) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(u"UFIR-TK"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"PORTO ALEGRE, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
        }
    }
}

} // namespace
