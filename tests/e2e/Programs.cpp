/*
 * Implements the end-to-end harness. A Desk owns a temporary root with c/VESTRAN, where input
 * files are written or copied, and print, where the programs leave their PDFs. press() starts the
 * built program with --press and an environment that points DOCKIT_DRIVE_C and DOCKIT_PRINT_DIR
 * into that root and selects Qt's offscreen platform, then waits in finish(). The free functions
 * read the resulting PDFs through external tools via runTool, which turns a tool that cannot run
 * into a test failure and empty output.
 */
#include "Programs.h"

#include "support/Fixtures.h"

#include "dockit/report/PageModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace dockit::e2e {

Desk::Desk()
{
    // Both folders exist before any program runs, so written inputs and program output have
    // somewhere to go.
    QDir(m_root.path()).mkpath(u"c/VESTRAN"_s);
    QDir(m_root.path()).mkpath(u"print"_s);
}

QString Desk::vestran() const { return m_root.filePath(u"c/VESTRAN"_s); }
QString Desk::printFolder() const { return m_root.filePath(u"print"_s); }

void Desk::write(const QString &name, const QByteArray &content) const
{
    QFile file(vestran() + u'/' + name);
    // A failed open is recorded by EXPECT_TRUE, but the test goes on and the write does nothing.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void Desk::writeLines(const QString &name, const QList<QByteArray> &lines) const
{
    write(name, testing::hostLines(lines));
}

void Desk::copySample(const QString &program) const
{
    const QDir sample(QStringLiteral(DOCKIT_SAMPLES_DIR) + u'/' + program + u"/VESTRAN"_s);
    const QStringList names = sample.entryList(QDir::Files);
    // An ASSERT in a void helper returns only from copySample; the calling test records the
    // failure and carries on.
    ASSERT_FALSE(names.isEmpty()) << "no sample case in " << sample.path().toStdString();
    for (const QString &name : names)
        ASSERT_TRUE(QFile::copy(sample.filePath(name), vestran() + u'/' + name)) << name.toStdString();
}

Finished Desk::press(const QString &program, const QString &buttons, const QStringList &environment) const
{
    const std::unique_ptr<QProcess> process = start(program, buttons, environment);
    return finish(*process);
}

std::unique_ptr<QProcess> Desk::start(const QString &program, const QString &buttons,
                                      const QStringList &environment, const std::function<void()> &inChild) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(this->environment(environment));
    // setChildProcessModifier runs inChild in the child after fork and before exec, a Unix-only
    // QProcess feature.
    if (inChild)
        process->setChildProcessModifier(inChild);
    process->start(programPath(program), {u"--press"_s, buttons});
    // A program that fails to start is recorded as a failure, yet the process is still returned;
    // finish() then gives a default Finished with exit code -1.
    if (!process->waitForStarted())
        ADD_FAILURE() << program.toStdString() << " did not start (is DOCKIT_BIN_DIR set?)";
    return process;
}

QProcessEnvironment Desk::environment(const QStringList &changes) const
{
    // The environment starts from the test's own. The three inserts come before the caller's
    // changes, so a change can override or remove any of them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DOCKIT_DRIVE_C"_s, m_root.filePath(u"c"_s));
    env.insert(u"DOCKIT_PRINT_DIR"_s, printFolder());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (const QString &change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        // A change without '=' removes that variable. Otherwise the text before the first '=' is
        // the name and everything after it is the value, so "A=b=c" sets A to "b=c".
        if (equals < 0)
            env.remove(change);
        else
            env.insert(change.left(equals), change.mid(equals + 1));
    }
    return env;
}

QString programPath(const QString &program)
{
    return qEnvironmentVariable("DOCKIT_BIN_DIR") + u'/' + program;
}

Finished Desk::finish(QProcess &process)
{
    if (process.error() == QProcess::FailedToStart)
        return {};
    EXPECT_TRUE(process.waitForFinished(60000)) << process.program().toStdString() << " did not end";
    // A crash or kill is reported as -1, so only a normal exit yields the program's own exit code.
    // A wait that times out after 60 s is flagged above, and this line still reads whatever status
    // the process has.
    return Finished{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                    process.readAllStandardError()};
}

QStringList Desk::pdfs() const
{
    // The list is sorted by name, so job-0001.pdf comes before later job numbers.
    return QDir(printFolder()).entryList({u"*.pdf"_s}, QDir::Files, QDir::Name);
}

QString Desk::pdfPath(const QString &name) const { return printFolder() + u'/' + name; }

QByteArray runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, runs past 60 s or crashes gives empty output. The parsers below
    // then return 0, a zero size, or empty text.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << tool.toStdString() << " could not run";
        return {};
    }
    return process.readAllStandardOutput();
}

int pageCount(const QString &pdf)
{
    // Reads the number after "Pages:" in pdfinfo's report; with no match the empty capture
    // converts to 0.
    static const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    return pages.match(QString::fromUtf8(runTool(u"pdfinfo"_s, {pdf}))).captured(1).toInt();
}

QSizeF pageSizePoints(const QString &pdf)
{
    // Takes the first "Page size" pdfinfo prints, in points; A4 reads as about 595.3 by 841.9.
    static const QRegularExpression size(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s);
    const auto match = size.match(QString::fromUtf8(runTool(u"pdfinfo"_s, {pdf})));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QString pdfText(const QString &pdf, int page)
{
    QStringList arguments{u"-layout"_s};
    // A page of 0 or less extracts the whole document; otherwise -f and -l both name that one
    // page. -layout keeps the columns in place, and "-" sends the text to standard output.
    if (page > 0)
        arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    arguments << pdf << u"-"_s;
    return QString::fromUtf8(runTool(u"pdftotext"_s, arguments));
}

QString scanBarcodes(const QString &pdf, int page, double topMm, double heightMm)
{
    constexpr double kDpi = 200.0;
    // Converts millimetres to pixels at 200 dpi; for example, 210 mm / 25.4 × 200 ≈ 1653.5, which
    // rounds to 1654.
    const auto px = [](double mm) { return QString::number(qRound(mm / dockit::report::kMmPerInch * kDpi)); };
    QTemporaryDir dir;
    const QString png = dir.filePath(u"band"_s);
    // Renders only that page, cropped to a full-width band from topMm down, into a single file.
    // pdftoppm adds the .png suffix itself, which is why zbarimg is given png + ".png".
    runTool(u"pdftoppm"_s, {u"-r"_s, QString::number(kDpi), u"-png"_s, u"-singlefile"_s, u"-f"_s,
                            QString::number(page), u"-l"_s, QString::number(page), u"-x"_s, u"0"_s, u"-y"_s,
                            px(topMm), u"-W"_s, px(210.0), u"-H"_s, px(heightMm), pdf, png});
    // -Sdisable followed by -Si25.enable limits zbarimg to Interleaved 2 of 5, and --raw prints
    // only the decoded data.
    return QString::fromLatin1(
               runTool(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, u"-Sdisable"_s, u"-Si25.enable"_s, png + u".png"_s}))
        .trimmed();
}

} // namespace dockit::e2e
