#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

namespace dockit {
class LauncherWindow;
}

namespace pinned {

// A program's launcher, created on the drive C: that DOCKIT_DRIVE_C names.
struct Launcher
{
    const char *program;
    dockit::LauncherWindow *(*create)();
};
const std::vector<Launcher> &launchers();

// One case whose pages are pinned: its name (also the path of its approved dump under
// tests/pages/approved, without ".pages"), the program it runs and how it runs to its dump.
struct PinnedCase
{
    QString id;
    QString program;
    std::function<QByteArray()> run;
    friend void PrintTo(const PinnedCase &c, std::ostream *os) { *os << c.id.toStdString(); }
};

// Every case: each bundled sample (samples/PROGRAM and samples/PROGRAM/CASE) and each case
// of tests/pages/cases/PROGRAM/CASE, run through the program's launcher pressing the
// buttons its `buttons` file names; then every document form at its host's full width.
std::vector<PinnedCase> pinnedCases();

// The date the pinned pages print where a document prints the day's date.
QDate pinnedDate();

} // namespace pinned
