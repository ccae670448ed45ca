/*
 * Builds the list of pinned page cases and runs each one to a text dump. A folder case sets
 * DOCKIT_DRIVE_C to its folder and creates the program's launcher window under a CaseRecorder that
 * replaces output and boxes. It then presses the buttons its `buttons` file names and returns a
 * header line followed by every job's pages and every box, in order. A full-width case writes one
 * document's lines into a host folder and prints it under the same recorder. pinnedCases walks
 * each launcher's sample folders and test case folders in name order, then adds the full-width
 * documents.
 */
#include "PinnedCases.h"

#include "support/Fixtures.h"
#include "support/FullWidthDocuments.h"

#include "dockit/LauncherWindow.h"
#include "dockit/platform/Application.h"
#include "dockit/records/Cp1252.h"
#include "dockit/report/Output.h"
#include "dockit/report/PageDump.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/Printable.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;
using dockit::platform::Application;
using dockit::records::toCp1252;
using dockit::report::quoteDumpText;

namespace pinned {
namespace {

const QString kSourceDir = QStringLiteral(DOCKIT_SOURCE_DIR);

QByteArray quoted(const QString &text)
{
    // Text is converted to CP1252 bytes before quoting, so every string in the dump goes through
    // one encoding.
    return quoteDumpText(toCp1252(text));
}

// Sends each page to the dump as it is laid out.
class DumpingSink : public dockit::report::PageSink
{
public:
    explicit DumpingSink(QByteArray &dump) : m_dump(dump) {}
    // Each page is dumped as it arrives and not kept, so a job's pages appear in the order run()
    // produces them.
    void addPage(dockit::report::Page &&page) override { m_dump += dockit::report::dumpPage(page); }

private:
    QByteArray &m_dump;
};

// Takes the place of the printer, the preview window and the boxes: every job, with its
// pages, and every box, in the order they come, as one dump.
class CaseRecorder : public dockit::report::Output
{
public:
    // The output is installed and Application reset before the box observer is set, and the
    // destructor undoes these steps in reverse order. Each case therefore starts from a clean
    // Application and leaves no observer or output behind for the next.
    CaseRecorder()
    {
        Output::install(this);
        Application::reset();
        Application::setUnattended(true);
        Application::setBoxObserver([this](Application::BoxKind kind, const QString &text) {
            m_dump += (kind == Application::BoxKind::Error ? "error " : "message ") + quoted(text) + '\n';
        });
    }
    ~CaseRecorder() override
    {
        Application::setBoxObserver({});
        Application::reset();
        Output::install(nullptr);
    }

    void print(dockit::report::Printable &report) override { record("print", report); }
    void preview(dockit::report::Printable &report, std::function<void()> whenClosed) override
    {
        record("preview", report);
        // The preview counts as closed at once, so whatever waits on its close goes on within the
        // same click and is recorded in order.
        if (whenClosed)
            whenClosed();
    }

    void note(const QString &text) { m_dump += "note " + quoted(text) + '\n'; }
    const QByteArray &dump() const { return m_dump; }

private:
    void record(const char *kind, dockit::report::Printable &report)
    {
        QByteArray pages;
        DumpingSink sink(pages);
        report.run(sink);
        // The job line is written after run() returns, so a run that throws adds nothing and does
        // not use up a job number.
        m_dump += "job " + QByteArray::number(++m_jobs) + ' ' + kind + ' ' + quoted(report.title()) + '\n' + pages;
    }

    QByteArray m_dump;
    int m_jobs = 0;
};

// A case folder: its VESTRAN folder is the host's, its `buttons` file names the buttons to
// press, in turn, separated by commas.
QStringList buttonsOf(const QString &folder)
{
    QFile file(folder + u"/buttons"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming drops a trailing newline, and SkipEmptyParts turns an empty file into no buttons
    // instead of one empty name.
    return QString::fromUtf8(file.readAll()).trimmed().split(u',', Qt::SkipEmptyParts);
}

QByteArray runFolderCase(const Launcher &launcher, const QString &id, const QString &folder)
{
    const QStringList buttons = buttonsOf(folder);
    // Set before the window is created and cleared only after it is destroyed, so the whole life
    // of the window sees the case folder as drive C:.
    qputenv("DOCKIT_DRIVE_C", folder.toLocal8Bit());
    CaseRecorder recorder;
    QByteArray header = "case " + quoted(id) + " program " + launcher.program + " buttons "
        + quoted(buttons.join(u',')) + '\n';
    std::unique_ptr<dockit::LauncherWindow> window(launcher.create());
    // An end at start-up is noted once here; every button after that is then noted as not pressed
    // instead of clicked.
    if (Application::endRequested())
        recorder.note(u"the program ended at start-up"_s);
    for (const QString &name : buttons) {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (Application::endRequested())
            recorder.note(u"%1 not pressed: the program has ended"_s.arg(name));
        else if (!button)
            recorder.note(u"%1 not pressed: the window has no such button"_s.arg(name));
        else if (!button->isEnabled())
            recorder.note(u"%1 not pressed: the button is disabled"_s.arg(name));
        else
            button->click();
    }
    // The window is destroyed before the recorder's destructor resets Application and uninstalls
    // the output.
    window.reset();
    qunsetenv("DOCKIT_DRIVE_C");
    return header + recorder.dump();
}

QByteArray runFullWidthCase(const dockit::testing::DocumentCase &document)
{
    dockit::testing::HostFolder host;
    host.writeLines(document.file, document.lines());
    CaseRecorder recorder;
    document.print();
    return "case " + quoted(u"full-width/"_s + QLatin1StringView(document.name)) + " file "
        + quoted(document.file) + '\n' + recorder.dump();
}

void addFolderCase(std::vector<PinnedCase> &cases, const Launcher &launcher, const QString &id, const QString &folder)
{
    if (!QFile::exists(folder + u"/buttons"_s))
        return;
    // The lambda holds a reference to the Launcher element of the list launchers() returns, while
    // id and folder are copied into it.
    cases.push_back({id, QString::fromLatin1(launcher.program),
                     [&launcher, id, folder] { return runFolderCase(launcher, id, folder); }});
}

QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

QDate pinnedDate()
{
    // A fixed date: the pinned-page test pins the report date to it, so dumps that print the day's
    // date stay the same from one day to the next.
    return QDate(2027, 1, 15);
}

std::vector<PinnedCase> pinnedCases()
{
    std::vector<PinnedCase> cases;
    // Case ids are paths under the sources: samples/PROGRAM, samples/PROGRAM/CASE and
    // cases/PROGRAM/CASE. A sample's VESTRAN subfolder is host data, not a case, so it is skipped.
    for (const Launcher &launcher : launchers()) {
        const QString program = QString::fromLatin1(launcher.program);
        const QString sample = kSourceDir + u"/samples/"_s + program;
        addFolderCase(cases, launcher, u"samples/"_s + program, sample);
        for (const QString &name : subfolders(sample)) {
            if (name != u"VESTRAN")
                addFolderCase(cases, launcher, u"samples/%1/%2"_s.arg(program, name), sample + u'/' + name);
        }
        const QString own = kSourceDir + u"/tests/pages/cases/"_s + program;
        for (const QString &name : subfolders(own))
            addFolderCase(cases, launcher, u"cases/%1/%2"_s.arg(program, name), own + u'/' + name);
    }
    for (const dockit::testing::DocumentCase &document : dockit::testing::fullWidthDocuments()) {
        // Full-width cases have an empty program, so the pinned-page failure message names no
        // program for them.
        cases.push_back({u"full-width/"_s + QLatin1StringView(document.name), QString(),
                         [document] { return runFullWidthCase(document); }});
    }
    return cases;
}

} // namespace pinned
