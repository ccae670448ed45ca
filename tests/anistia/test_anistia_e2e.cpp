/*
 * Runs the anistia program end to end and checks what it leaves behind. Each test builds a Desk
 * from the program's sample files and may rewrite the single control line of PARAM01.txt to choose
 * a law code, certificate type or output mode. It then runs the program, pressing one or more
 * buttons. The Finished result carries the exit status and standard error, and the desk lists the
 * PDFs produced, one job-NNNN.pdf per print job in the order printed. Page counts, page sizes and
 * extracted text then show which documents printed, in which order and with which data.
 */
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
    // Reads the sample as copied into the desk, so it must be called after copySample. Only the
    // first line is taken, and trimmed() drops its line end and surrounding blanks before the
    // edit.
    QFile file(desk.vestran() + u"/PARAM01.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray line = file.readLine().trimmed();
    // The column is 1-based: column 35, the certificate type, changes index 34. The rest of the
    // line is kept, so each helper below edits one field of an otherwise unchanged sample.
    line[column - 1] = value;
    return line;
}

TEST(AnistiaE2E, SamplePrintsOnePaymentDocumentPerRecord)
{
    // Default sample with an untouched control line: Button1 must print exactly one job and write
    // nothing to standard error.
    Desk desk;
    desk.copySample(u"anistia"_s);
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    EXPECT_EQ(run.standardError, QByteArray());
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    EXPECT_GE(pageCount(desk.pdfPath(u"job-0001.pdf"_s)), 1);
    // About 595 points wide is A4 portrait; the one-point tolerance absorbs rounding in the
    // measured size.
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
    // With every page printed as a job of its own, two copies of a two-page request appear as four
    // one-page PDFs rather than two two-page ones.
    const QStringList jobs{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s, u"job-0004.pdf"_s};
    ASSERT_EQ(desk.pdfs(), jobs);
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(jobs[job].toStdString());
        const QString pdf = desk.pdfPath(jobs[job]);
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0);
        const QString text = pdfText(pdf).simplified();
        // Even indexes (job-0001, job-0003) must be request pages and odd ones the second pages
        // that follow them. The same strings on both copies show each copy carries the same data.
        if (job % 2 == 0) {
            EXPECT_TRUE(text.contains(u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 6.136/2011"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOSEFA MARIA DA CONCEIÇÃO"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"(60) sessenta"_s)) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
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
    // Only column 35 changes, so law code 12 and print mode still come from the sample.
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
            EXPECT_TRUE(text.contains(u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"JOAO DA SILVA"_s)) << text.toStdString();
        }
    }
}

TEST(AnistiaE2E, DivergentCertificateTypeEndsAtStartUpSayingWhy)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    // 'H' is a certificate type the program rejects. The run must stop at start-up with its
    // message and produce no PDF.
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlWith(desk, 35, 'H')});
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    EXPECT_EQ(run.exitCode, kEndedAtStartUp);
    // The message is compared byte for byte, including its double blanks and its single trailing
    // newline.
    EXPECT_EQ(run.standardError, "DIVERGENCIA NOS PARAMETROS REQ = 1  OPCAO ANISTIA = H  COMUNICAR AO ANALISTA\n");
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

TEST(AnistiaE2E, ClosedGateLeavesItsButtonUnpressed)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    // Setting column 27 to '0' is what disables Button1 here. The run reports the disabled button
    // instead of clicking it.
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlWith(desk, 27, '0')});
    const Finished run = desk.press(u"anistia"_s, u"Button1"_s);
    // Exit status 4 marks a button that could not be pressed, and no document may appear.
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.standardError, "Button1 não foi pressionado: o botão está desabilitado\n");
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

// The sample's control line for another certificate type under law 5.647/2010 (law code "11").
QByteArray sampleControlUnderLaw2010(const Desk &desk, char certificateType)
{
    // Builds on the column-35 edit. It then overwrites the first ten bytes with the law name and
    // the two bytes at 0-based offset 24 (1-based columns 25 and 26) with the law code. Both
    // widths match their replacements, so no other field shifts.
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
    // Type '7' prints one copy, so two jobs, where the paid-at-once case below prints two copies
    // and so four jobs.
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
            // The request page must carry the certificate number from the sample; the second pages
            // are checked only for their own lines.
            EXPECT_TRUE(text.contains(u"201100012345"_s)) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(u"UFIR-TK"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"VILA TESKOVA, 10 DE JANEIRO DE 2016"_s)) << text.toStdString();
        }
    }
}

// The sample's control line with a law code, a certificate type and an output mode.
QByteArray sampleControlFor(const Desk &desk, const QByteArray &law, char type, char mode = 'P')
{
    QByteArray line = sampleControlWith(desk, 35, type);
    // law must be exactly two bytes, matching the two columns it replaces at offset 24.
    line.replace(24, 2, law);
    // Column 53 (index 52) holds the output mode. Every caller below leaves the default 'P', which
    // prints.
    line[53 - 1] = mode;
    return line;
}

QStringList jobNames(int count)
{
    QStringList names;
    for (int job = 1; job <= count; ++job)
        names << u"job-%1.pdf"_s.arg(job, 4, 10, QChar(u'0'));
    return names;
}

// The words of a page's text, one blank between them.
QString pageText(const Desk &desk, const QString &pdf, int page)
{
    // Pages are numbered from 1 as the tests pass them. simplified() collapses line breaks and
    // runs of blanks so phrases can be matched regardless of layout.
    return pdfText(desk.pdfPath(pdf), page).simplified();
}

// Law code 15 with joined certificates: the host's statement twice, then the statement of
// joined certificates twice, its sheet following the host's.
TEST(AnistiaE2E, AmnestyStatementsPrintFourJobsInOrderWithTheirSheets)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlFor(desk, "15", '3')});
    // Button7 prints the statements. The first two jobs must be the host's statement and the last
    // two the joined-certificates statement.
    const Finished run = desk.press(u"anistia"_s, u"Button7"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), jobNames(4));
    for (int job : {0, 1}) {
        const QString pdf = jobNames(4)[job];
        ASSERT_EQ(pageCount(desk.pdfPath(pdf)), 1);
        const QString text = pageText(desk, pdf, 1);
        EXPECT_TRUE(text.startsWith(u"ESTADO DO TESKOVA ORVALENHA PROCURADORIA DA DÍVIDA ATIVA DEMONSTRATIVO DA ANISTIA"_s))
            << text.toStdString();
        // Comparing positions shows the rows keep the file's order: the row starting "01
        // 11/01/2016" must come before the one starting "12 22/12/2016".
        EXPECT_LT(text.indexOf(u"01 11/01/2016"_s), text.indexOf(u"12 22/12/2016"_s)) << "rows in file order";
        // The trailing page number is 1 on the host's sheet. The joined statement below ends in 2
        // because its numbering continues after the host's sheet.
        EXPECT_TRUE(text.endsWith(u" 1"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"DEMOANI"_s)) << "the first line is not printed";
    }
    for (int job : {2, 3}) {
        const QString pdf = jobNames(4)[job];
        ASSERT_EQ(pageCount(desk.pdfPath(pdf)), 1);
        const QString text = pageText(desk, pdf, 1);
        EXPECT_TRUE(text.contains(u"Relação das Certidões Reunidas"_s)) << text.toStdString();
        EXPECT_LT(text.indexOf(u"20051234567812"_s), text.indexOf(u"20071234567814"_s));
        // The grand totals in Brazilian number format; any change in how rows are summed or
        // formatted shows up here.
        EXPECT_TRUE(text.contains(u"TOTAL GERAL 117.345,67 23.469,13 11.734,56 152.549,36"_s)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u" 2"_s)) << text.toStdString();
    }
}

TEST(AnistiaE2E, CourtOrderStatementOfLawElevenPrintsTwiceEachPageNumbered)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlFor(desk, "11", '5')});
    // Two leading lines, then 60 fixed-width rows: "TJT", a 12-digit number from 100000000001 to
    // 100000000060, a date, a CNPJ and an amount right-justified to 18 columns.
    QList<QByteArray> lines{"COMERCIO SAO JOAO LTDA", "2010.01.000001-1"};
    for (int row = 1; row <= 60; ++row)
        lines << "TJT" + QByteArray::number(100000000000 + row) + "15/03/2010" + "12.345.678/0001-90"
                     + QByteArray("80.000,00").rightJustified(18);
    desk.writeLines(u"Demprec.TXT"_s, lines);
    const Finished run = desk.press(u"anistia"_s, u"Button8"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    // Two copies, each a job of its own. The 60 rows do not fit one page, so each copy spans two
    // pages: the first row on page 1, the last on page 2, each page carrying its own number.
    ASSERT_EQ(desk.pdfs(), jobNames(2));
    for (const QString &pdf : jobNames(2)) {
        ASSERT_EQ(pageCount(desk.pdfPath(pdf)), 2);
        EXPECT_TRUE(pageText(desk, pdf, 1).contains(u"100000000001"_s));
        EXPECT_TRUE(pageText(desk, pdf, 1).endsWith(u" 1"_s)) << pageText(desk, pdf, 1).toStdString();
        EXPECT_TRUE(pageText(desk, pdf, 2).contains(u"100000000060"_s));
        EXPECT_TRUE(pageText(desk, pdf, 2).endsWith(u" 2"_s)) << pageText(desk, pdf, 2).toStdString();
    }
}

TEST(AnistiaE2E, PetitionsAndTermsPrintAPageForEachOfTheirs)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    // Each petition takes a law line (law number, date and article) followed by a suit line. The
    // law line after the last pair forms no petition.
    const QByteArray lawLine = "7158" "30/11/2015" "2";
    const auto suit = [](const QByteArray &party) {
        // Fixed widths in order: a 25-column court process, a 14-digit certificate, a 70-column
        // party, a 40-column court, the two-digit instalment count, a 25-column administrative
        // process, then the place and date.
        return QByteArray("0012345-67.2010.8.26.0100").leftJustified(25) + "20051234567812" + party.leftJustified(70)
               + QByteArray("1a VARA").leftJustified(40) + "60" + QByteArray("2015.01.123456-7").leftJustified(25)
               + "Teskova, 30 de novembro de 2015";
    };
    desk.writeLines(u"SusAnis.txt"_s, {lawLine, suit("FIRST PARTY"), lawLine, suit("SECOND PARTY"), lawLine});
    const auto person = [](const QByteArray &name) {
        // A person line: the court process, a 70-column name, 100 blanks, and the person kind '2'
        // as its last byte.
        return QByteArray("0012345-67.2010.8.26.0100") + name.leftJustified(70) + QByteArray(100, ' ') + '2';
    };
    // A signer line: three blank order columns, the certificate, then the place and date.
    const QByteArray signer = "   20051234567812Teskova, 30 de novembro de 2015";
    // Seven lines make three person-and-signer pairs. The last person has no signer and must not
    // print.
    desk.writeLines(u"TERMOCIE.txt"_s, {person("FIRST"), signer, person("SECOND"), signer, person("THIRD"), signer,
                                        person("UNPAIRED")});
    // Both buttons in one run, separated by a comma: the petitions print as job 1 and the terms as
    // job 2.
    const Finished run = desk.press(u"anistia"_s, u"Button5,Button10"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), jobNames(2));
    ASSERT_EQ(pageCount(desk.pdfPath(jobNames(2)[0])), 2);
    EXPECT_TRUE(pageText(desk, jobNames(2)[0], 1).contains(u"FIRST PARTY"_s));
    EXPECT_TRUE(pageText(desk, jobNames(2)[0], 2).contains(u"SECOND PARTY"_s));
    EXPECT_TRUE(pageText(desk, jobNames(2)[0], 2).contains(u"da lei 7158 de 30/11/2015,"_s));
    ASSERT_EQ(pageCount(desk.pdfPath(jobNames(2)[1])), 3);
    const char *const names[] = {"FIRST", "SECOND", "THIRD"};
    for (int page = 1; page <= 3; ++page) {
        const QString text = pageText(desk, jobNames(2)[1], page);
        // Each term page carries one person, in file order.
        EXPECT_TRUE(text.contains(u"NOME : "_s + QLatin1StringView(names[page - 1]))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CPF : "_s)) << text.toStdString();
    }
}

// A missing host file: its error box, nothing printed for it, the status of a shown error
// box; the other statement of the same button still prints.
TEST(AnistiaE2E, MissingFilesSayFileNotFoundAndPrintNothingForThem)
{
    Desk desk;
    desk.copySample(u"anistia"_s);
    desk.writeLines(u"PARAM01.txt"_s, {sampleControlFor(desk, "15", '4')});
    // Removes the host's statement file. Its box is shown, yet the joined statement of the same
    // button still prints twice, now as jobs 1 and 2.
    QFile::remove(desk.vestran() + u"/demoani.TXT"_s);
    const Finished statements = desk.press(u"anistia"_s, u"Button7"_s);
    // Exit status 5 marks a run that showed an error box.
    EXPECT_EQ(statements.exitCode, 5);
    EXPECT_EQ(statements.standardError, "File not found.\n");
    ASSERT_EQ(desk.pdfs(), jobNames(2));
    EXPECT_TRUE(pageText(desk, jobNames(2)[0], 1).contains(u"Relação das Certidões Reunidas"_s));

    Desk empty;
    empty.copySample(u"anistia"_s);
    // A second, separate desk, so the first run's PDFs do not count here.
    for (const char *file : {"Demprec.TXT", "SusAnis.txt", "Proanis.txt", "TERMOREC.txt", "TERMOCIE.txt"})
        QFile::remove(empty.vestran() + u'/' + QLatin1StringView(file));
    // Each of the five buttons reads one of the removed files. Each must show its own box, giving
    // five lines in all, and nothing may print.
    const Finished run = empty.press(u"anistia"_s, u"Button5,Button6,Button8,Button9,Button10"_s);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.standardError, QByteArray("File not found.\n").repeated(5));
    EXPECT_TRUE(empty.pdfs().isEmpty());
}

} // namespace
