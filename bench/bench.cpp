// Figures for the suite against the bare drawing floor: payment documents to PDF, start-up,
// and a long listing's preview. Prints a table; each figure stands beside its target.
//
//   dockit_bench [--quick]
#include "support/PaymentRecord.h"

#include "dockit/PaymentDocument.h"
#include "dockit/platform/Application.h"
#include "dockit/records/Cp1252.h"
#include "dockit/report/Fonts.h"
#include "dockit/report/PageRenderer.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/PdfSink.h"
#include "dockit/report/PreviewWindow.h"
#include "regsearch/HistoryListing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace dockit;
using namespace dockit::records;
using namespace Qt::StringLiterals;

namespace {

QTextStream out(stdout);

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void writeHostFile(const QString &drive, const QString &name, const QByteArray &content)
{
    QDir(drive).mkpath(u"VESTRAN"_s);
    QFile file(drive + u"/VESTRAN/"_s + name);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

QByteArray paymentFile(int records)
{
    QByteArray content;
    for (int i = 0; i < records; ++i) {
        const testing::PaymentRecord record = testing::samplePaymentRecord("CONTRIBUINTE " + QByteArray::number(i + 1));
        for (const QByteArray &line : record.lines())
            content += line + "\r\n";
    }
    return content;
}

// One child process per measurement, so that each peak resident memory is its own.
struct Figures
{
    double seconds = 0;
    int pages = 0;
    qint64 bytes = 0;
    long peakKb = 0;
};

Figures runChild(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s} + arguments);
    child.waitForFinished(-1);
    const QStringList values = QString::fromLatin1(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (child.exitCode() != 0 || values.size() != 4) {
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(arguments.join(u' ')),
                     child.readAllStandardError().constData());
        std::exit(1);
    }
    return Figures{values[0].toDouble(), values[1].toInt(), values[2].toLongLong(), values[3].toLong()};
}

// The engine: the payment document form reads the file, lays its pages and writes the PDF.
Figures childEngine(int records, const QString &dir)
{
    writeHostFile(dir, u"Velp.txt"_s, paymentFile(records));
    qputenv("DOCKIT_DRIVE_C", dir.toLocal8Bit());
    const QString pdf = dir + u"/engine.pdf"_s;
    QElapsedTimer timer;
    timer.start();
    auto *form = new TFVelp;
    int pages = 0;
    form->QuickRep1.onAfterPrint = [&] { pages = form->QuickRep1.pageNumber(); };
    report::PdfSink sink([&] { return pdf; });
    form->QuickRep1.run(sink);
    return Figures{timer.nsecsElapsed() / 1e9, pages, QFileInfo(pdf).size(), peakResidentKb()};
}

// The floor: the same pages, recorded first, drawn by bare QPainter calls into Qt's PDF
// writer, with no report engine: a font set and a text drawn for every label, the barcode
// as the picture it is.
Figures childFloor(int records, const QString &dir)
{
    writeHostFile(dir, u"Velp.txt"_s, paymentFile(records));
    qputenv("DOCKIT_DRIVE_C", dir.toLocal8Bit());
    auto *form = new TFVelp;
    report::RecordingSink recorded;
    form->QuickRep1.run(recorded);
    const QList<report::Page> pages = recorded.pages();

    const QString pdf = dir + u"/floor.pdf"_s;
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const double px = 1200 / dockit::report::kMmPerInch;
    const auto toDevice = [px](const QRectF &mm) {
        return QRectF(mm.left() * px, mm.top() * px, mm.width() * px, mm.height() * px);
    };
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const report::DrawnItem &item : pages[i].items) {
            const QRectF rect = toDevice(item.rectMm);
            switch (item.kind) {
            case report::DrawnItem::Kind::Box:
                painter.setPen(QPen(Qt::black, 4));
                painter.setBrush(Qt::white);
                painter.drawRect(rect);
                break;
            case report::DrawnItem::Kind::Text:
                painter.fillRect(rect, Qt::white);
                painter.setFont(report::toQFont(item.font));
                painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromCp1252(item.text));
                break;
            case report::DrawnItem::Kind::Image:
                painter.drawImage(rect, item.image);
                break;
            }
        }
    }
    painter.end();
    return Figures{timer.nsecsElapsed() / 1e9, int(pages.size()), QFileInfo(pdf).size(), peakResidentKb()};
}

// The history listing: time until the preview window shows its first page, and the whole
// listing laid out and written as a PDF.
Figures childListing(int rows, const QString &dir, bool toPdf)
{
    QByteArray content = "12/12/2026\r\n";
    for (int i = 0; i < rows; ++i)
        content += QByteArray("  200512345678  ") + QByteArray::number(100000 + i)
                   + "  12/03/2019  INSCRICAO EM DIVIDA ATIVA - ICMS EXERCICIO 2017 - PARCELA 001/060  SITUACAO: ATIVA\r\n";
    writeHostFile(dir, u"HISTORIC.TXT"_s, content);
    qputenv("DOCKIT_DRIVE_C", dir.toLocal8Bit());

    QElapsedTimer timer;
    timer.start();
    auto *form = new regsearch::TForm3;
    if (toPdf) {
        const QString pdf = dir + u"/listing.pdf"_s;
        int pages = 0;
        form->QuickRep1.onAfterPrint = [&] { pages = form->QuickRep1.pageNumber(); };
        report::PdfSink sink([&] { return pdf; });
        form->QuickRep1.run(sink);
        return Figures{timer.nsecsElapsed() / 1e9, pages, QFileInfo(pdf).size(), peakResidentKb()};
    }
    double firstPage = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<report::PreviewWindow *>(widget);
            if (preview && preview->isVisible() && preview->pageCount() > 0) {
                if (firstPage < 0)
                    firstPage = timer.nsecsElapsed() / 1e9;
                if (!preview->isRunning())
                    preview->close();
            }
        }
    });
    watch.start(1);
    report::PreviewWindow::showAndWait(form->QuickRep1);
    return Figures{firstPage, 0, 0, peakResidentKb()};
}

// Start-up from process start to the launcher shown (and closed), against the bare window;
// the two programs take turns so that both meet the same machine, after a few warm-up runs.
std::pair<double, double> medianStartSeconds(const QString &launcher, const QStringList &arguments,
                                             const QString &bare, const QString &drive)
{
    const auto once = [&](const QString &program, const QStringList &args) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"DOCKIT_DRIVE_C"_s, drive);
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        process.waitForFinished(-1);
        return timer.nsecsElapsed() / 1e9;
    };
    for (int i = 0; i < 3; ++i) {
        once(launcher, arguments);
        once(bare, {});
    }
    QList<double> launcherTimes;
    QList<double> bareTimes;
    for (int i = 0; i < 41; ++i) {
        launcherTimes.append(once(launcher, arguments));
        bareTimes.append(once(bare, {}));
    }
    std::sort(launcherTimes.begin(), launcherTimes.end());
    std::sort(bareTimes.begin(), bareTimes.end());
    return {launcherTimes[launcherTimes.size() / 2], bareTimes[bareTimes.size() / 2]};
}

// A program run unattended with `buttons` pressed on the host files of `drive`; its peak
// resident memory is its own (the largest child waited for). `nothingPrinted` accepts the
// status of a run whose presses produced no page, as asked.
Figures runPresses(const QString &program, const QStringList &buttons, const QString &drive,
                   const QString &printFolder, bool nothingPrinted)
{
    constexpr int kNothingPrinted = 6;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DOCKIT_DRIVE_C"_s, drive);
    if (!printFolder.isEmpty())
        env.insert(u"DOCKIT_PRINT_DIR"_s, printFolder);
    run.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    run.start(QCoreApplication::applicationDirPath() + u'/' + program, {u"--press"_s, buttons.join(u',')});
    run.waitForFinished(-1);
    if (run.exitCode() != (nothingPrinted ? kNothingPrinted : 0)) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), run.readAllStandardError().constData());
        std::exit(1);
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return Figures{timer.nsecsElapsed() / 1e9, int(buttons.size()), 0, usage.ru_maxrss};
}

// lumpsum pressed `presses` times on a payment file of `records` records, as a clerk does
// through a day: each press creates a new form that reads the whole file. The control line's
// output mode is neither P nor W, so every press reads and lets go without printing, and the
// figure is the memory the forms keep.
Figures childPresses(int presses, const QString &dir)
{
    constexpr int kRecords = 20000;
    QByteArray control(100, ' ');
    control[50] = 'X';
    control[99] = '1';
    writeHostFile(dir, u"PARAM01.txt"_s, control + "\r\n");
    writeHostFile(dir, u"Velp.txt"_s, paymentFile(kRecords));
    return runPresses(u"lumpsum"_s, QStringList(presses, u"Button1"_s), dir, QString(), true);
}

// The first line of a sample host file of anistia's law-15 case, then its further lines
// repeated to `lines` lines.
QByteArray grownSample(const QString &name, int lines)
{
    QFile sample(QCoreApplication::applicationDirPath() + u"/../../samples/anistia/law15/VESTRAN/"_s + name);
    sample.open(QIODevice::ReadOnly);
    QList<QByteArray> sampleLines = sample.readAll().split('\n');
    for (QByteArray &line : sampleLines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    QByteArray content = sampleLines.first() + "\r\n";
    QList<QByteArray> body;
    for (const QByteArray &line : sampleLines.sliced(1)) {
        if (!line.isEmpty())
            body.append(line);
    }
    for (int i = 0; i < lines; ++i)
        content += body[i % body.size()] + "\r\n";
    return content;
}

// anistia's statements button (Button7: the host's amnesty statement and the statement of
// joined certificates) pressed `presses` times on host files of `lines` lines each, each press
// previewed unattended, so kept as two PDF files: the memory a long statement's runs need,
// press after press.
Figures childStatements(int presses, int lines, const QString &dir)
{
    const QString drive = dir + u"/statements"_s;
    QDir(drive).removeRecursively();
    QByteArray control = grownSample(u"PARAM01.txt"_s, 0).chopped(2);
    control[52] = 'W';
    writeHostFile(drive, u"PARAM01.txt"_s, control + "\r\n");
    writeHostFile(drive, u"demoani.TXT"_s, grownSample(u"demoani.TXT"_s, lines));
    writeHostFile(drive, u"Demo2ani.TXT"_s, grownSample(u"Demo2ani.TXT"_s, lines));
    const QString out = drive + u"/out"_s;
    QDir().mkpath(out);
    return runPresses(u"anistia"_s, QStringList(presses, u"Button7"_s), drive, out, false);
}

QString verdict(bool met) { return met ? u"met"_s : u"MISSED"_s; }

int parent(bool quick)
{
    QTemporaryDir dir;
    const QList<int> sizes = quick ? QList<int>{1, 100} : QList<int>{1, 100, 1000, 10000};

    out << "Payment documents to PDF (engine: form reads Velp.txt, lays out, writes the PDF;\n"
           "floor: the recorded pages drawn by bare QPainter calls into QPdfWriter;\n"
           "fastest of three turns up to 1,000 records)\n\n";
    out << QString(u"%1 %2 %3 %4 %5 %6 %7\n"_s)
               .arg(u"records"_s, 8).arg(u"engine s"_s, 10).arg(u"pages/s"_s, 9).arg(u"peak MB"_s, 8)
               .arg(u"KB/page"_s, 8).arg(u"floor s"_s, 9).arg(u"engine/floor"_s, 13);
    Figures thousand;
    Figures tenThousand;
    double thousandRatio = 0;
    for (const int records : sizes) {
        // Engine and floor take turns, three times up to 1,000 records; the fastest of each
        // counts, the run least disturbed by the rest of the machine.
        Figures engine;
        Figures floor;
        for (int turn = 0; turn < (records <= 1000 ? 3 : 1); ++turn) {
            const Figures e = runChild({u"engine"_s, QString::number(records), dir.path()});
            const Figures f = runChild({u"floor"_s, QString::number(records), dir.path()});
            if (turn == 0 || e.seconds < engine.seconds)
                engine = e;
            if (turn == 0 || f.seconds < floor.seconds)
                floor = f;
        }
        const double ratio = engine.seconds / floor.seconds;
        out << QString(u"%1 %2 %3 %4 %5 %6 %7\n"_s)
                   .arg(records, 8).arg(engine.seconds, 10, 'f', 3).arg(engine.pages / engine.seconds, 9, 'f', 0)
                   .arg(engine.peakKb / 1024.0, 8, 'f', 1).arg(engine.bytes / 1024.0 / engine.pages, 8, 'f', 1)
                   .arg(floor.seconds, 9, 'f', 3).arg(ratio, 13, 'f', 2);
        out.flush();
        if (records == 1000) {
            thousand = engine;
            thousandRatio = ratio;
        }
        if (records == 10000)
            tenThousand = engine;
    }

    const QString bin = QCoreApplication::applicationDirPath();
    const QString sample = QDir(bin + u"/../../samples/lumpsum"_s).absolutePath();
    const auto [launcher, bare] =
        medianStartSeconds(bin + u"/lumpsum"_s, {u"--press"_s, QString()}, bin + u"/bare_window"_s, sample);

    const Figures onePress = runChild({u"presses"_s, u"1"_s, dir.path()});
    const Figures eightPresses = runChild({u"presses"_s, u"8"_s, dir.path()});
    const double pressGrowth = double(eightPresses.peakKb) / double(onePress.peakKb);

    const QString statementLines = quick ? u"20000"_s : u"200000"_s;
    QList<Figures> statements;
    for (const QString &presses : {u"1"_s, u"2"_s, u"3"_s})
        statements.append(runChild({u"statements"_s, presses, dir.path(), statementLines}));
    const double statementGrowth = double(statements.last().peakKb) / double(statements.first().peakKb);

    const int rows = quick ? 10000 : 100000;
    const Figures firstPage = runChild({u"preview"_s, QString::number(rows), dir.path()});
    const Figures listing = runChild({u"listing"_s, QString::number(rows), dir.path()});

    out << "\nStart-up to the launcher shown and closed (offscreen, median of 41, taking turns):\n"
        << QString(u"  lumpsum %1 s, bare Qt window %2 s, ratio %3\n"_s)
               .arg(launcher, 0, 'f', 3).arg(bare, 0, 'f', 3).arg(launcher / bare, 0, 'f', 2);
    out << QString(u"\nHistory listing of %1 rows: first preview page after %2 s; whole PDF %3 pages in %4 s"
                   u" (%5 pages/s), peak %6 MB\n"_s)
               .arg(rows).arg(firstPage.seconds, 0, 'f', 3).arg(listing.pages).arg(listing.seconds, 0, 'f', 2)
               .arg(listing.pages / listing.seconds, 0, 'f', 0).arg(listing.peakKb / 1024.0, 0, 'f', 1);

    out << QString(u"\nlumpsum on a payment file of 20000 records: peak %1 MB after 1 press, %2 MB after 8 presses\n"_s)
               .arg(onePress.peakKb / 1024.0, 0, 'f', 1).arg(eightPresses.peakKb / 1024.0, 0, 'f', 1);

    out << QString(u"anistia's statements on host files of %1 lines, previewed: peak %2 MB after 1 press, %3 MB after 2,"
                   u" %4 MB after 3\n"_s)
               .arg(statementLines)
               .arg(statements[0].peakKb / 1024.0, 0, 'f', 1)
               .arg(statements[1].peakKb / 1024.0, 0, 'f', 1)
               .arg(statements[2].peakKb / 1024.0, 0, 'f', 1);

    out << "\nTargets\n";
    if (!quick) {
        out << QString(u"  engine / floor on 1,000 payment documents <= 1.0: %1 (%2)\n"_s)
                   .arg(thousandRatio, 0, 'f', 2).arg(verdict(thousandRatio <= 1.0));
        out << QString(u"  10,000-page job peak resident memory < 150 MB: %1 MB (%2)\n"_s)
                   .arg(tenThousand.peakKb / 1024.0, 0, 'f', 1).arg(verdict(tenThousand.peakKb < 150 * 1024));
        const double kbPerPage = thousand.bytes / 1024.0 / thousand.pages;
        out << QString(u"  bytes per payment-document page in a 1,000-page job <= 12 KB: %1 KB (%2)\n"_s)
                   .arg(kbPerPage, 0, 'f', 1).arg(verdict(kbPerPage <= 12.0));
    }
    out << QString(u"  8 presses within 10 % of the peak of 1 press: %1 x (%2)\n"_s)
               .arg(pressGrowth, 0, 'f', 2).arg(verdict(pressGrowth <= 1.1));
    out << QString(u"  3 statement presses within 10 % of the peak of 1 press: %1 x (%2)\n"_s)
               .arg(statementGrowth, 0, 'f', 2).arg(verdict(statementGrowth <= 1.1));
    out << QString(u"  start-up <= 1.3 x bare Qt window: %1 (%2)\n"_s)
               .arg(launcher / bare, 0, 'f', 2).arg(verdict(launcher / bare <= 1.3));
    out << QString(u"  first preview page of a %1-row listing within 0.5 s: %2 s (%3)\n"_s)
               .arg(rows).arg(firstPage.seconds, 0, 'f', 3).arg(verdict(firstPage.seconds <= 0.5));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Application::setUnattended(false);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) != u"--child")
        return parent(args.contains(u"--quick"_s));

    const QString kind = args.value(1);
    const int count = args.value(2).toInt();
    const QString dir = args.value(3);
    Figures f;
    if (kind == u"engine")
        f = childEngine(count, dir);
    else if (kind == u"floor")
        f = childFloor(count, dir);
    else if (kind == u"presses")
        f = childPresses(count, dir);
    else if (kind == u"statements")
        f = childStatements(count, args.value(4).toInt(), dir);
    else if (kind == u"preview")
        f = childListing(count, dir, false);
    else
        f = childListing(count, dir, true);
    std::printf("%f %d %lld %ld\n", f.seconds, f.pages, static_cast<long long>(f.bytes), f.peakKb);
    return 0;
}
