/*
 * Test doubles for the host and the devices: HostFolder makes a temporary drive C with a VESTRAN
 * folder and points DOCKIT_DRIVE_C at it, RecordingOutput and BoxRecorder capture print jobs and
 * message boxes, and the free helpers turn recorded pages into text or find drawn items by name.
 * Each fixture sets global state when built and undoes it when destroyed, so two of the same kind
 * alive at once would clash.
 */
#include "Fixtures.h"

#include "dockit/records/Cp1252.h"
#include "dockit/report/PageDump.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/Report.h"

#include <QDir>
#include <QFile>

namespace dockit::testing {

using records::fromCp1252;

HostFolder::HostFolder()
{
    // write opens files under VESTRAN and QFile makes no folders, so the folder must exist first.
    QDir(m_dir.path()).mkpath(QStringLiteral("VESTRAN"));
    qputenv("DOCKIT_DRIVE_C", m_dir.path().toLocal8Bit());
}

HostFolder::~HostFolder()
{
    // Unset rather than restored: a value set before the fixture was built is lost.
    qunsetenv("DOCKIT_DRIVE_C");
}

void HostFolder::write(const QString &name, const QByteArray &content) const
{
    QFile file(vestran() + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write a fixture file");
    file.write(content);
}

QByteArray hostLines(const QList<QByteArray> &lines)
{
    QByteArray content;
    // Every line, the last too, ends in CR LF: {"A", "B"} gives "A\r\nB\r\n"; an empty list gives
    // no bytes.
    for (const QByteArray &line : lines)
        content += line + "\r\n";
    return content;
}

void HostFolder::writeLines(const QString &name, const QList<QByteArray> &lines) const
{
    write(name, hostLines(lines));
}

void RecordingOutput::record(RecordedJob::Kind kind, report::Printable &report)
{
    report::RecordingSink sink;
    report.run(sink);
    jobs.append(RecordedJob{kind, sink.job().title, sink.takePages()});
}

BoxRecorder::BoxRecorder()
{
    platform::Application::reset();
    platform::Application::setUnattended(true);
    platform::Application::setBoxObserver(
        [this](platform::Application::BoxKind kind, const QString &text) { boxes.append({kind, text}); });
}

BoxRecorder::~BoxRecorder()
{
    // Cleared before reset, since the observer holds this, which is about to be destroyed.
    platform::Application::setBoxObserver({});
    platform::Application::reset();
}

QStringList BoxRecorder::texts() const
{
    QStringList result;
    for (const auto &box : boxes)
        result.append(box.second);
    return result;
}

QString dumpPage(const report::Page &page)
{
    return QString::fromUtf8(report::dumpPage(page));
}

QString dumpPages(const QList<report::Page> &pages)
{
    QString dump;
    for (const report::Page &page : pages)
        dump += testing::dumpPage(page);
    return dump;
}

const report::DrawnItem *findItem(const report::Page &page, QStringView name)
{
    for (const report::DrawnItem &item : page.items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

QString textOf(const report::Page &page, QStringView name)
{
    const report::DrawnItem *item = findItem(page, name);
    return item ? fromCp1252(item->text) : QString();
}

QStringList namesOn(const report::Page &page)
{
    QStringList names;
    for (const report::DrawnItem &item : page.items)
        names.append(item.name);
    return names;
}

int countOn(const report::Page &page, QStringView name)
{
    return int(namesOn(page).count(name.toString()));
}

QList<report::Page> runToPages(report::Report &report)
{
    report::RecordingSink sink;
    report.run(sink);
    return sink.takePages();
}

QByteArray columns(std::initializer_list<std::pair<int, QString>> fields)
{
    QByteArray line;
    for (const auto &[start, text] : fields)
        line = line.leftJustified(start - 1, ' ') + records::toCp1252(text);
    return line;
}

} // namespace dockit::testing
