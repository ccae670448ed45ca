#pragma once

#include "dockit/platform/Application.h"
#include "dockit/report/Output.h"
#include "dockit/report/PageModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

#include <utility>

namespace dockit::report {
class Report;
}

namespace dockit::testing {

// Lines as the host writes them: each ended by CR LF.
QByteArray hostLines(const QList<QByteArray> &lines);

// A host's drive C: in a temporary folder, with its VESTRAN directory; DOCKIT_DRIVE_C
// points at it for as long as it lives.
class HostFolder
{
public:
    HostFolder();
    ~HostFolder();

    QString root() const { return m_dir.path(); }
    QString vestran() const { return m_dir.path() + QStringLiteral("/VESTRAN"); }
    // Writes the file under VESTRAN with exactly these bytes.
    void write(const QString &name, const QByteArray &content) const;
    // Lines joined with CR LF, the host's line end, with one after the last line.
    void writeLines(const QString &name, const QList<QByteArray> &lines) const;

private:
    QTemporaryDir m_dir;
};

struct RecordedJob
{
    enum class Kind { Print, Preview };
    Kind kind;
    QString title;
    QList<report::Page> pages;
};

// Takes the place of the printer and the preview window: every run is recorded.
class RecordingOutput : public report::Output
{
public:
    RecordingOutput() { Output::install(this); }
    ~RecordingOutput() override { Output::install(nullptr); }

    void print(report::Printable &report) override { record(RecordedJob::Kind::Print, report); }
    // The preview window is closed at once.
    void preview(report::Printable &report, std::function<void()> whenClosed) override
    {
        record(RecordedJob::Kind::Preview, report);
        if (whenClosed)
            whenClosed();
    }

    QList<RecordedJob> jobs;

private:
    void record(RecordedJob::Kind kind, report::Printable &report);
};

// Every message and error box, answered at once, as the clerk would read it.
class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();

    QList<std::pair<platform::Application::BoxKind, QString>> boxes;
    QStringList texts() const;
};

// The page as text, as its pinned dump reads: one line per drawn item in drawing order. Meant
// to be read, and compared as a whole.
QString dumpPage(const report::Page &page);
QString dumpPages(const QList<report::Page> &pages);

// The first item of that name on the page, or nullptr.
const report::DrawnItem *findItem(const report::Page &page, QStringView name);
// The text of the named item as Unicode, or a null string when it is not on the page.
QString textOf(const report::Page &page, QStringView name);
// The names of the items on the page, in drawing order.
QStringList namesOn(const report::Page &page);
// How many items of that name the page draws.
int countOn(const report::Page &page, QStringView name);

// A report run to its pages, with no output in between.
QList<report::Page> runToPages(report::Report &report);

// A host line of fixed columns from (start, text) pairs, blanks between, in code page 1252.
QByteArray columns(std::initializer_list<std::pair<int, QString>> fields);

} // namespace dockit::testing
