// Pictures of pinned pages, drawn again from their dumps (tests/pages/approved):
//   dockit_pages render DUMP FOLDER [DPI]          every page of one case, one PNG each
//   dockit_pages diff BEFORE AFTER FOLDER [DPI]    every page that differs between two folders of
//                                                  dumps, before and after side by side, the
//                                                  changed items boxed (red before, green after)
// scripts/pages runs it; it prints where each picture went.
#include "DumpDiff.h"
#include "PagePictures.h"

#include "dockit/platform/DesignFonts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace dockit::pages;

namespace {

constexpr double kDefaultDpi = 100.0;

void say(const QString &text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
}

// An unreadable file gives the same empty result as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "samples/anistia/law15" and "job 2, page 3" make "samples--anistia--law15-job2-page3.png".
QString pictureName(const QString &id, const QString &label)
{
    QString name = id;
    name.replace(u'/', u"--"_s);
    QString page = label;
    page.remove(u' ').replace(u',', u'-');
    return name + u'-' + page + u".png"_s;
}

// Page sections begin with their "page " line. Section 0, and an empty section, never do.
bool isPage(const DumpSection &section)
{
    return !section.lines.isEmpty() && section.lines.first().startsWith("page ");
}

int render(const QString &dumpPath, const QString &folder, double dpi)
{
    const QByteArray dump = readAll(dumpPath);
    // An empty dump is rejected too, with exit code 2.
    if (dump.isEmpty()) {
        std::fprintf(stderr, "dockit_pages: cannot read %s\n", qPrintable(dumpPath));
        return 2;
    }
    QDir().mkpath(folder);
    // completeBaseName removes only the last suffix, so "law15.pages" gives "law15".
    const QString id = QFileInfo(dumpPath).completeBaseName();
    // Only page sections become pictures; section 0 is not drawn.
    for (const DumpSection &section : dumpSections(dump)) {
        if (!isPage(section))
            continue;
        const QString path = folder + u'/' + pictureName(id, section.label);
        drawDumpedPage(section.lines, dpi).save(path);
        say(path);
    }
    return 0;
}

QStringList dumpsUnder(const QString &relative)
{
    const QString folder = QFileInfo(relative).absoluteFilePath();
    QStringList ids;
    // Ids keep their subfolders: FOLDER/samples/x.pages gives "samples/x", with the six characters
    // of ".pages" cut off.
    QDirIterator dumps(folder, {u"*.pages"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (dumps.hasNext())
        ids.append(QDir(folder).relativeFilePath(dumps.next()).chopped(int(qstrlen(".pages"))));
    return ids;
}

// The pages of one case that differ, each as a picture; answers how many.
int diffCase(const QString &id, const QByteArray &before, const QByteArray &after, const QString &folder, double dpi)
{
    const QList<DumpSection> a = dumpSections(before);
    const QList<DumpSection> b = dumpSections(after);
    QStringList labels;
    // A label present in either dump is compared once, in first-seen order.
    for (const QList<DumpSection> *sections : {&a, &b}) {
        for (const DumpSection &section : *sections) {
            if (!labels.contains(section.label))
                labels.append(section.label);
        }
    }
    int differing = 0;
    for (const QString &label : labels) {
        const DumpSection *was = findSection(a, label);
        const DumpSection *is = findSection(b, label);
        if (was && is && was->lines == is->lines)
            continue;
        ++differing;
        // A differing section 0 is printed as text, since it holds no page to draw.
        if ((was && !isPage(*was)) || (is && !isPage(*is))) {
            say(u"%1, %2:\n%3"_s.arg(id, label,
                                     describeDifferences(was ? was->lines.join('\n') : QByteArray(),
                                                         is ? is->lines.join('\n') : QByteArray())));
            continue;
        }
        // A side without this page compares as empty, so every line on the other side is flagged
        // and boxed.
        const QList<QByteArray> none;
        const LineChanges changes = compareLines(was ? was->lines : none, is ? is->lines : none);
        const QImage left = was ? drawDumpedPageMarked(was->lines, changes.removed, Qt::red, dpi) : QImage();
        const QImage right = is ? drawDumpedPageMarked(is->lines, changes.added, QColor(0, 160, 0), dpi) : QImage();
        const QString path = folder + u'/' + pictureName(id, label);
        sideBySide(left, was ? u"before: %1"_s.arg(label) : u"before: not printed"_s, right,
                   is ? u"after: %1"_s.arg(label) : u"after: not printed"_s)
            .save(path);
        say(u"%1, %2: %3"_s.arg(id, label, path));
    }
    return differing;
}

int diff(const QString &beforeFolder, const QString &afterFolder, const QString &folder, double dpi)
{
    QDir().mkpath(folder);
    // The union of both folders is sorted, so cases are reported in a fixed order. A case missing
    // from one folder reads as an empty dump.
    QStringList ids = dumpsUnder(beforeFolder);
    for (const QString &id : dumpsUnder(afterFolder)) {
        if (!ids.contains(id))
            ids.append(id);
    }
    ids.sort();
    int differing = 0;
    for (const QString &id : ids) {
        differing += diffCase(id, readAll(beforeFolder + u'/' + id + u".pages"_s),
                              readAll(afterFolder + u'/' + id + u".pages"_s), folder, dpi);
    }
    say(differing == 0 ? u"No page differs."_s : u"%1 pages or case lines differ; pictures in %2"_s.arg(differing).arg(folder));
    // Exit code 1 when anything differs, 0 when nothing does, and 2 from usage.
    return differing == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: dockit_pages render DUMP FOLDER [DPI]\n"
                         "       dockit_pages diff BEFORE_FOLDER AFTER_FOLDER FOLDER [DPI]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Without a platform set, offscreen is used, so no display is needed; an existing setting is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Called after the application exists and before any page is drawn.
    dockit::platform::substituteDesignFonts();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 3 && args[0] == u"render")
        return render(args[1], args[2], args.size() > 3 ? args[3].toDouble() : kDefaultDpi);
    if (args.size() >= 4 && args[0] == u"diff")
        return diff(args[1], args[2], args[3], args.size() > 4 ? args[4].toDouble() : kDefaultDpi);
    return usage();
}
