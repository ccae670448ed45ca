// Whatever the host's folder holds, a program never crashes or hangs: it prints what the
// rules make of the file, or shows a clear error box.
#include "support/Fixtures.h"
#include "support/PaymentRecord.h"

#include "anistia/AgreementJoinedInstalmentRequest.h"
#include "anistia/CashRequest.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/JoinedCashRequest.h"
#include "anistia/JoinedInstalmentRequest.h"
#include "anistia/CompensationRequests.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/Requests2010.h"
#include "anistia/AmnestyStatement.h"
#include "anistia/CourtOrderStatement.h"
#include "anistia/Petitions.h"
#include "anistia/Terms.h"
#include "depositpay/ReleaseDocument.h"
#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "dockit/report/PdfSink.h"
#include "feeguide/CollectionsReport.h"
#include "feeguide/FeePaymentDocument.h"
#include "feeguide/GuideStatement.h"
#include "lumpsum/Launcher.h"
#include "parcelam/AmicableRequest1744.h"
#include "parcelam/AmicableRequest2705.h"
#include "parcelam/BalanceStatement.h"
#include "parcelam/JudicialRequest1744.h"
#include "parcelam/JudicialRequest2705.h"
#include "parcelam/Petitions.h"
#include "parcelam/Statement.h"
#include "projsheet/CalculationSheet.h"
#include "regsearch/GenericListing.h"
#include "regsearch/HistoryListing.h"
#include "regsearch/NameSearchListing.h"
#include "regsearch/VehicleListing.h"
#include "specialplan/Request123.h"
#include "specialplan/Request2705.h"
#include "specialplan/Request4246.h"
#include "specialplan/Request6490.h"
#include "parcelam/AppearanceLetter.h"
#include "parcelam/GuaranteeOffer.h"
#include "parcelam/ResponsibilityTerm.h"
#include "specialplan/AppearanceLetter.h"
#include "specialplan/GuaranteeProposal.h"
#include "specialplan/ResponsibilityTerm.h"
#include "specialplan/BalanceStatement.h"
#include "specialplan/Petitions.h"
#include "specialplan/Statement.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using namespace dockit;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

struct HostileFiles : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    // Both report forms over whatever the folder holds, printed to a real PDF file.
    QList<int> printBoth()
    {
        QList<int> pages;
        QTemporaryDir out;
        auto *sheet = new projsheet::TFCALCFUTURO;
        auto *payment = new TFVelp;
        for (report::Report *report : {&sheet->QuickRep1, &payment->QuickRep1}) {
            int count = 0;
            report::PdfSink sink([&] { return out.filePath(u"job.pdf"_s); });
            report->onAfterPrint = [&] { count = report->pageNumber(); };
            report->run(sink);
            pages.append(count);
        }
        delete sheet;
        delete payment;
        return pages;
    }
};

// Every byte value, NULs included, and a stretch of random bytes, with no Ctrl-Z (which ends
// a host file) so that all of it is read.
QByteArray byteSoup()
{
    QByteArray bytes;
    for (int round = 0; round < 40; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes.append(char(value));
    }
    QRandomGenerator random(1252);
    for (int i = 0; i < 20000; ++i)
        bytes.append(char(random.bounded(256)));
    bytes.replace('\x1A', 'z');
    return bytes;
}

// A PDF file sink that counts the pages it writes.
class CountingPdfSink : public report::PdfSink
{
public:
    using PdfSink::PdfSink;
    void addPage(report::Page &&page) override
    {
        ++pages;
        PdfSink::addPage(std::move(page));
    }
    int pages = 0;
};

// Creates the form (which reads its file), prints its report to a PDF file, frees the form.
// A form that reads its file when the report runs fails there, into the error box, as it
// does under a launcher's button.
template <typename Form, auto report = &Form::QuickRep1>
int printForm(const QString &pdf)
{
    auto form = std::make_unique<Form>();
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { ((*form).*report).run(sink); });
    return sink.pages;
}

// A statement printed as its button prints it: only when its file was read whole.
template <typename Statement>
int printStatement(const QString &pdf)
{
    auto form = std::make_unique<Statement>();
    if (!form->isRead())
        return 0;
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { form->QuickRep1.run(sink); });
    return sink.pages;
}

struct AloneJoinedStatement : anistia::TFDemani
{
    AloneJoinedStatement() : anistia::TFDemani(nullptr) {}
};

// The instalment request under law code "15" for joined certificates, its most changed
// wording, then the second page it filled.
int printInstalmentRequest(const QString &pdf)
{
    anistia::RunContext context;
    context.lawCode = "15";
    context.certificateType = "4";
    anistia::TFReq52 secondPage;
    anistia::TFReq22 request(context, secondPage);
    int pages = 0;
    for (report::Report *report : {&request.QuickRep1, &secondPage.QuickRep1}) {
        CountingPdfSink sink([&] { return pdf; });
        // A request page reads its file as it runs: a failure there is the error box.
        platform::Application::guarded([&] { report->run(sink); });
        pages += sink.pages;
        if (sink.pages == 0)
            break;
    }
    return pages;
}

// An anistia request page under a law code and certificate type, then the second page it
// filled; the second page prints only after a request page that printed.
// An anistia request page for a law code and certificate type, then the second page it filled.
template <typename Page, typename Second>
int printAnistiaRequest(const QString &pdf, const char *lawCode, const char *certificateType)
{
    anistia::RunContext context;
    context.lawCode = lawCode;
    context.certificateType = certificateType;
    context.shortLawNumber = "7.116";
    context.shortLawNumber = "5.647";
    Second secondPage;
    Page request(context, secondPage);
    int pages = 0;
    for (report::Report *report : {&request.QuickRep1, &secondPage.QuickRep1}) {
        CountingPdfSink sink([&] { return pdf; });
        platform::Application::guarded([&] { report->run(sink); });
        pages += sink.pages;
        if (sink.pages == 0)
            break;
    }
    return pages;
}

// A request's first page reads its file when its report starts, filling its second page too;
// what fails there is an error box, as the launcher shows it.
template <typename First, typename Second>
int printRequest(const QString &pdf)
{
    Second second;
    First first(second);
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { first.QuickRep1.run(sink); });
    return sink.pages;
}

// The request under complementary law 123 as law letter "U" asks for it.
int printRequest123(const QString &pdf)
{
    specialplan::TFPed2123 second;
    specialplan::TFPed1123 first(second, "U");
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { first.QuickRep1.run(sink); });
    return sink.pages;
}

// A request's first page reads its file as it runs; its second page is made from it after a
// run that did not fail.
template <typename First, typename Second>
int printFirstThenSecondPage(const QString &pdf)
{
    First first;
    int pages = 0;
    {
        CountingPdfSink sink([&] { return pdf; });
        platform::Application::guarded([&] { first.QuickRep1.run(sink); });
        pages = sink.pages;
    }
    if (pages == 0)
        return 0;
    Second second(first);
    CountingPdfSink sink([&] { return pdf; });
    second.QuickRep1.run(sink);
    return pages + sink.pages;
}

// The continuation petition in its short wording.
int printContinuationPetition(const QString &pdf)
{
    parcelam::TForm7 form("X");
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { form.QuickRep1.run(sink); });
    return sink.pages;
}

// The instalment statement after the summary it numbers on from, read from a summary file of
// one line written for the while.
int printInstalmentStatement(const QString &pdf)
{
    const QString summaryFile = qEnvironmentVariable("DOCKIT_DRIVE_C") + u"/VESTRAN/Demo1pdc.txt"_s;
    {
        QFile file(summaryFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RESUMO\r\n");
    }
    specialplan::TFResumo summary;
    QFile::remove(summaryFile);
    specialplan::TFDemparc statement(summary);
    CountingPdfSink sink([&] { return pdf; });
    platform::Application::guarded([&] { statement.QuickRep1.run(sink); });
    return sink.pages;
}

// Every report form of every program, by the host file it reads.
struct Form
{
    const char *name;
    QString file;
    int (*print)(const QString &pdf);
    // The pages it prints when its file cannot be read: a form may print its wording with
    // every field empty.
    int pagesWithoutItsFile = 0;
};

const Form kEveryForm[] = {
    {"TFVelp", u"Velp.txt"_s, printForm<TFVelp>},
    {"depositpay TForm10", u"depositpay.txt"_s, printForm<depositpay::TForm10>},
    {"regsearch TForm2", u"PESQNOME.TXT"_s, printForm<regsearch::TForm2>},
    {"regsearch TForm3", u"HISTORIC.TXT"_s, printForm<regsearch::TForm3>},
    {"regsearch TForm4", u"CPFVEIC.TXT"_s, printForm<regsearch::TForm4>},
    {"regsearch TForm5A", u"GENERICO.TXT"_s, printForm<regsearch::TForm5A>},
    {"feeguide TFVelp1", u"Mirtoorvalenha.txt"_s, printForm<feeguide::TFVelp1>},
    {"feeguide TForm3", u"Demonstr.txt"_s, printForm<feeguide::TForm3>},
    {"feeguide TFarrec1", u"MIRTOARR.TXT"_s, printForm<feeguide::TFarrec1, &feeguide::TFarrec1::RLReport1>},
    {"projsheet TFCALCFUTURO", u"calc90.txt"_s, printForm<projsheet::TFCALCFUTURO>},
    {"parcelam TForm3", u"PARCAPED.txt"_s, printForm<parcelam::TForm3>},
    {"parcelam TForm5", u"Parcjped.txt"_s, printForm<parcelam::TForm5>},
    {"parcelam TForm4", u"SALDOPDC.TXT"_s, printForm<parcelam::TForm4>},
    {"parcelam TFDemparc", u"demonst.TXT"_s, printForm<parcelam::TFDemparc>},
    {"parcelam TForm8", u"HISTORIC.TXT"_s, printForm<parcelam::TForm8>},
    {"parcelam TForm6", u"Parcjreq.txt"_s, printForm<parcelam::TForm6>},
    {"parcelam TForm7", u"Parcsusp.txt"_s, printContinuationPetition},
    {"parcelam TFPeticao", u"Parcsusp.txt"_s, printForm<parcelam::TFPeticao>},
    {"anistia TFReq22 and TFReq52", u"REAN4383.txt"_s, printInstalmentRequest},
    {"specialplan TForm3", u"PED6490.txt"_s, printRequest<specialplan::TForm3, specialplan::TForm9>},
    {"specialplan TFPed14246", u"PED4246.txt"_s, printRequest<specialplan::TFPed14246, specialplan::TFPed24246>},
    {"specialplan TFParcEsp1", u"PED2705.txt"_s, printRequest<specialplan::TFParcEsp1, specialplan::TFParcEsp2>},
    {"specialplan TFPed1123", u"PED123.txt"_s, printRequest123},
    {"parcelam TForm9 and TForm9a", u"Parcaped.txt"_s, printFirstThenSecondPage<parcelam::TForm9, parcelam::TForm9a>},
    {"parcelam TForm13 and TForm13a", u"Parcjped.txt"_s, printFirstThenSecondPage<parcelam::TForm13, parcelam::TForm13a>},
    {"specialplan TForm12", u"Comparec.txt"_s, printForm<specialplan::TForm12>, 1},
    {"specialplan TFTerm2075e", u"Assunres.txt"_s, printForm<specialplan::TFTerm2075e>, 1},
    {"specialplan TFGarantia", u"GARANTIA.TXT"_s, printForm<specialplan::TFGarantia>, 1},
    {"parcelam TForm12", u"Comparec.txt"_s, printForm<parcelam::TForm12>},
    {"parcelam TFTerm123", u"Assunres.txt"_s, printForm<parcelam::TFTerm123>},
    {"parcelam TFGarantia1", u"Garantia.txt"_s, printForm<parcelam::TFGarantia1>},
    {"anistia TFReq11 and TFReq51", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq11, anistia::TFReq51>(pdf, "14", "1"); }},
    {"anistia TFReq13 and TFReq53A", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq13, anistia::TFReq53A>(pdf, "13", "1"); }},
    {"anistia TFReq23 and TFReq53", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq23, anistia::TFReq53>(pdf, "13", "2"); }},
    {"anistia TFReq33 and TFReq53A", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq33, anistia::TFReq53A>(pdf, "14", "3"); }},
    {"anistia TFReq41 and TFReq52", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq41, anistia::TFReq52>(pdf, "14", "4"); }},
    {"anistia TFReq43 and TFReq53", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq43, anistia::TFReq53>(pdf, "13", "4"); }},
    {"anistia TFReq1 and TFReq5", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq1, anistia::TFReq5>(pdf, "11", "1"); }},
    {"anistia TFReq2 and TFReq5", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq2, anistia::TFReq5>(pdf, "11", "2"); }},
    {"anistia TFReq3 and TFReq5", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq3, anistia::TFReq5>(pdf, "11", "3"); }},
    {"anistia TFReq4 and TFReq5", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFReq4, anistia::TFReq5>(pdf, "11", "4"); }},
    {"anistia TFreq6 and TFReq7", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFreq6, anistia::TFReq7>(pdf, "11", "5"); }},
    {"anistia TFreq6a and TFReq7a", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFreq6a, anistia::TFReq7a>(pdf, "12", "6"); }},
    {"anistia TFreq6b and TFReq7b", u"REAN4383.txt"_s,
     [](const QString &pdf) { return printAnistiaRequest<anistia::TFreq6b, anistia::TFReq7b>(pdf, "13", "F"); }},
    {"anistia TFDemparc", u"demoani.TXT"_s, printStatement<anistia::TFDemparc>},
    {"anistia TFDemani", u"Demo2ani.TXT"_s, printStatement<AloneJoinedStatement>},
    {"anistia TFDEMPREC", u"Demprec.TXT"_s, printStatement<anistia::TFDEMPREC>},
    {"anistia TFDEMPREC1", u"Demprec.TXT"_s, printStatement<anistia::TFDEMPREC1>},
    {"anistia TForm6", u"SusAnis.txt"_s, printForm<anistia::TForm6>},
    {"anistia TForm7", u"Proanis.txt"_s, printForm<anistia::TForm7>},
    {"anistia TFRecon", u"TERMOREC.txt"_s, printForm<anistia::TFRecon>},
    {"anistia TFCiencia", u"TERMOCIE.txt"_s, printForm<anistia::TFCiencia>},
    {"specialplan TFsaldo", u"SALDOPDC.TXT"_s, printForm<specialplan::TFsaldo>},
    {"specialplan TFResumo", u"Demo1pdc.txt"_s, printForm<specialplan::TFResumo>},
    {"specialplan TFDemparc", u"Demo2pdc.TXT"_s, printInstalmentStatement},
    {"specialplan TForm6", u"PDCJSUSP.txt"_s, printForm<specialplan::TForm6>},
    {"specialplan TForm7", u"PDCJPROS.txt"_s, printForm<specialplan::TForm7>},
};

TEST_F(HostileFiles, EveryFormPrintsWhateverReadableFileItIsGiven)
{
    struct Content
    {
        const char *name;
        QByteArray bytes;
        // Refused with an error box: a line longer than any host file holds.
        bool refused = false;
    };
    QByteArray hugeLine(200 * 1024 * 1024, 'x');
    const Content contents[] = {
        {"ByteSoup", byteSoup()},
        {"OneLineOf200Megabytes", hugeLine, true},
        {"Empty", QByteArray()},
    };
    QTemporaryDir out;
    for (const Content &content : contents) {
        host.write(u"hostile"_s, content.bytes);
        for (const Form &form : kEveryForm) {
            SCOPED_TRACE(std::string(content.name) + " as " + form.name);
            boxes.boxes.clear();
            QFile::remove(host.vestran() + u'/' + form.file);
            ASSERT_TRUE(QFile::link(host.vestran() + u"/hostile"_s, host.vestran() + u'/' + form.file));
            const QString pdf = out.filePath(u"job.pdf"_s);
            QFile::remove(pdf);
            const int pages = form.print(pdf);
            EXPECT_EQ(QFile::exists(pdf), pages > 0) << "a file for a job with pages, none without";
            if (content.refused) {
                EXPECT_EQ(pages, form.pagesWithoutItsFile);
                ASSERT_EQ(boxes.texts().size(), 1);
                EXPECT_TRUE(boxes.texts().first().contains(u"a linha 1 tem 209.715.200 caracteres"_s))
                    << boxes.texts().first().toStdString();
            } else {
                EXPECT_EQ(boxes.texts().join(u" | ").toStdString(), "") << "pages: " << pages;
            }
            QFile::remove(host.vestran() + u'/' + form.file);
        }
    }
}

// What stands at a host file's path and is not a readable file, and the box the clerk reads.
struct Unreadable
{
    const char *name;
    std::function<void(const QString &path)> make;
    std::function<QString(const QString &path)> box;
};

QList<Unreadable> unreadableFiles()
{
    return {
        {"Missing", [](const QString &) {}, [](const QString &) { return u"File not found."_s; }},
        {"Folder", [](const QString &path) { QDir().mkpath(path); },
         [](const QString &path) { return u"Não foi possível ler o arquivo %1: é uma pasta, não um arquivo."_s.arg(path); }},
        // A pipe with no writer: refused at once, never waited on.
        {"Pipe", [](const QString &path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); },
         [](const QString &path) {
             return u"Não foi possível ler o arquivo %1: não é um arquivo comum (é uma fila ou um dispositivo)."_s.arg(path);
         }},
    };
}

TEST_F(HostileFiles, EveryFormShowsAClearErrorBoxForWhatIsNotAReadableFile)
{
    QTemporaryDir out;
    for (const Unreadable &c : unreadableFiles()) {
        for (const Form &form : kEveryForm) {
            SCOPED_TRACE(std::string(c.name) + " as " + form.name);
            HostFolder fresh;
            boxes.boxes.clear();
            const QString path = fresh.vestran() + u'/' + form.file;
            c.make(path);
            const QString pdf = out.filePath(u"job.pdf"_s);
            QFile::remove(pdf);
            EXPECT_EQ(form.print(pdf), form.pagesWithoutItsFile);
            EXPECT_EQ(boxes.texts().join(u" | "), c.box(path)) << boxes.texts().join(u" | ").toStdString();
            EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                      form.pagesWithoutItsFile > 0 ? QStringList{u"job.pdf"_s} : QStringList{})
                << "the job's file only, not even a temporary one";
        }
    }
}

// No format of the suite means a line longer than 4,096 characters: a file whose lines end in
// a line feed alone is one such line. It is refused with a box that names the file and the
// line, and hints at the line ends; a line of 4,096 characters is still read.
TEST_F(HostileFiles, ALineLongerThanAnyFormatIsRefusedNamingItsFileAndLine)
{
    QByteArray sheet = "01/01/2027\r\n" + QByteArray(4096, 'x') + "\r\n";
    host.write(u"calc90.txt"_s, sheet);
    QByteArray payments;
    for (int line = 0; line < 400; ++line)
        payments += QByteArray(249, 'x') + '\n';
    host.write(u"Velp.txt"_s, "line one\r\n" + payments);
    EXPECT_EQ(printBoth(), (QList<int>{1, 0}));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(boxes.texts().first(),
              u"Não foi possível ler o arquivo %1: a linha 2 tem 100.000 caracteres, mais do que os 4.096 que uma "
              "linha de um arquivo do sistema pode ter. O arquivo talvez não termine as linhas com CR LF."_s
                  .arg(host.vestran() + u"/Velp.txt"_s));
}

TEST_F(HostileFiles, EveryByteValueIncludingNulsPrints)
{
    const QByteArray bytes = byteSoup();
    host.write(u"calc90.txt"_s, bytes);
    host.write(u"Velp.txt"_s, bytes);
    const QList<int> pages = printBoth();
    EXPECT_GT(pages[0], 0);
    EXPECT_GT(pages[1], 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(HostileFiles, WhatIsNotAReadableFileIsAClearErrorBox)
{
    for (const Unreadable &c : unreadableFiles()) {
        SCOPED_TRACE(c.name);
        HostFolder fresh;
        boxes.boxes.clear();
        const QString sheet = fresh.vestran() + u"/calc90.txt"_s;
        const QString payments = fresh.vestran() + u"/Velp.txt"_s;
        c.make(sheet);
        c.make(payments);
        EXPECT_EQ(printBoth(), (QList<int>{0, 0}));
        EXPECT_EQ(boxes.texts(), (QStringList{c.box(sheet), c.box(payments)}));
    }
}

TEST_F(HostileFiles, FileThatChangesAfterStartUpIsReadAgainAtThePress)
{
    RecordingOutput output;
    QByteArray control = QByteArray(100, ' ');
    control[50] = 'P';
    control[99] = '1';
    host.writeLines(u"PARAM01.txt"_s, {control});
    host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord("AT START")}));
    lumpsum::TForm1 launcher;

    host.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord("GREW"), samplePaymentRecord("GREW TOO")}));
    launcher.ui.Button1->click();
    ASSERT_EQ(output.jobs.size(), 1);
    EXPECT_EQ(output.jobs[0].pages.size(), 2);
    EXPECT_EQ(textOf(output.jobs[0].pages[0], u"QRNome1").trimmed(), u"GREW"_s);
    EXPECT_EQ(launcher.ui.TNome->text().trimmed(), u"AT START"_s) << "the header shows the file as it was at start";

    QFile::remove(host.vestran() + u"/Velp.txt"_s);
    launcher.ui.Button1->click();
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});
    EXPECT_TRUE(output.jobs.at(1).pages.isEmpty());
    EXPECT_TRUE(launcher.ui.Button1->isEnabled()) << "the clerk can press again once the host writes the file";
}

} // namespace
