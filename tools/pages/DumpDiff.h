#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace dockit::pages {

// A case's page dump cut where a reader looks for a difference: each page of each job on its
// own ("job 2, page 3"), and everything else (the case line, the job lines, the boxes and
// notes) together as "the case's jobs and boxes".
struct DumpSection
{
    QString label;
    QList<QByteArray> lines;
};
QList<DumpSection> dumpSections(const QByteArray &dump);

// The section of that label, or nullptr.
const DumpSection *findSection(const QList<DumpSection> &sections, const QString &label);

// Which lines of `before` are gone and which lines of `after` are new, one flag per line: the
// shortest edit that keeps the longest run of common lines in order.
struct LineChanges
{
    QList<bool> removed;
    QList<bool> added;
};
LineChanges compareLines(const QList<QByteArray> &before, const QList<QByteArray> &after);

// What differs between the approved dump and the new one, section by section: the label of
// each differing section and its differing lines ("- " approved, "+ " new), at most
// `maxLines` lines for each section. Empty when the two read the same.
QString describeDifferences(const QByteArray &approved, const QByteArray &fresh, int maxLines = 40);

} // namespace dockit::pages
