/*
 * Splits page dumps into labelled sections and compares two dumps section by section. dumpSections
 * cuts a dump into one section per page, plus one shared section for every other line. findSection
 * looks up a label. compareLines flags removed and added lines using a longest-common-run table,
 * or cuts at the first differing line when that table would be too large. describeDifferences
 * combines these into a text report; it lists the new dump's sections first, then those found only
 * in the approved one.
 */
#include "DumpDiff.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace dockit::pages {
namespace {

// Label of section 0, which holds the job lines, the case line, any line before the first job, and
// any unindented line that is not a page line.
const QString kCaseLines = u"the case's jobs and boxes"_s;

// Pages too long for a full comparison are taken as changed from their first differing line.
constexpr qsizetype kLargestComparison = 4'000'000;

} // namespace

QList<DumpSection> dumpSections(const QByteArray &dump)
{
    QList<DumpSection> sections{{kCaseLines, {}}};
    int job = 0;
    int page = 0;
    qsizetype current = 0;
    for (const QByteArray &line : dump.split('\n')) {
        // Blank lines are dropped, so they never count as a difference between two dumps.
        if (line.isEmpty())
            continue;
        // Only lines that start with a space stay in the current section. For "job 1", "page 1", "
        // text", "box x", the job and box lines go to section 0, and the page and text lines go to
        // "job 1, page 1".
        if (line.startsWith("job ")) {
            ++job;
            page = 0;
            current = 0;
        } else if (line.startsWith("page ")) {
            ++page;
            // Pages are numbered again from 1 within each job, so a page that comes before any job
            // line is labelled "job 0, page N".
            sections.append({u"job %1, page %2"_s.arg(job).arg(page), {}});
            current = sections.size() - 1;
        } else if (!line.startsWith(' ')) {
            current = 0;
        }
        sections[current].lines.append(line);
    }
    return sections;
}

const DumpSection *findSection(const QList<DumpSection> &sections, const QString &label)
{
    for (const DumpSection &section : sections) {
        // The returned pointer points into `sections` and is valid only while that list is not
        // changed.
        if (section.label == label)
            return &section;
    }
    return nullptr;
}

LineChanges compareLines(const QList<QByteArray> &before, const QList<QByteArray> &after)
{
    const qsizetype n = before.size();
    const qsizetype m = after.size();
    LineChanges changes{QList<bool>(n, false), QList<bool>(m, false)};
    // Above 4,000,000 cells (e.g. 2,001 by 2,000 lines), the table is skipped. Every line after
    // the longest equal prefix is flagged on both sides, even if it matches later.
    if (n * m > kLargestComparison) {
        qsizetype first = 0;
        while (first < n && first < m && before[first] == after[first])
            ++first;
        std::fill(changes.removed.begin() + first, changes.removed.end(), true);
        std::fill(changes.added.begin() + first, changes.added.end(), true);
        return changes;
    }
    // common[i][j]: the longest common run of lines of before[i..] and after[j..].
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    // The table is filled from the ends backward; row n and column m stay 0 as the empty tails.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        // Equal lines are matched right away, which never shortens the common run.
        if (i < n && j < m && before[i] == after[j]) {
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            changes.removed[i++] = true;
        } else {
            changes.added[j++] = true;
        }
    }
    return changes;
}

QString describeDifferences(const QByteArray &approved, const QByteArray &fresh, int maxLines)
{
    const QList<DumpSection> before = dumpSections(approved);
    const QList<DumpSection> after = dumpSections(fresh);
    // Labels follow the new dump's order, and sections only in the approved dump come last.
    QStringList labels;
    for (const DumpSection &section : after)
        labels.append(section.label);
    for (const DumpSection &section : before) {
        if (!labels.contains(section.label))
            labels.append(section.label);
    }
    QString text;
    for (const QString &label : labels) {
        const DumpSection *a = findSection(before, label);
        const DumpSection *b = findSection(after, label);
        if (a && b && a->lines == b->lines)
            continue;
        if (!a) {
            text += u"%1: new, not in the approved dump\n"_s.arg(label);
            continue;
        }
        if (!b) {
            text += u"%1: approved, no longer printed\n"_s.arg(label);
            continue;
        }
        // Gone lines first, then new ones, each in page order: a moved item reads as its
        // two lines one above the other.
        const LineChanges changes = compareLines(a->lines, b->lines);
        QStringList changed;
        for (qsizetype i = 0; i < a->lines.size(); ++i) {
            if (changes.removed[i])
                changed.append(u"- "_s + QString::fromUtf8(a->lines[i]));
        }
        for (qsizetype j = 0; j < b->lines.size(); ++j) {
            if (changes.added[j])
                changed.append(u"+ "_s + QString::fromUtf8(b->lines[j]));
        }
        // The count covers every differing line. With 45 lines and maxLines 40, 40 are shown,
        // followed by "... and 5 more".
        text += u"%1: %2 lines differ\n"_s.arg(label).arg(changed.size());
        for (qsizetype k = 0; k < changed.size() && k < maxLines; ++k)
            text += changed[k] + u'\n';
        if (changed.size() > maxLines)
            text += u"  ... and %1 more\n"_s.arg(changed.size() - maxLines);
    }
    return text;
}

} // namespace dockit::pages
