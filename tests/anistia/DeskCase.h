#pragma once

#include "support/Fixtures.h"

#include "anistia/Launcher.h"
#include "dockit/records/Cp1252.h"

#include <QList>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace anistia::testing {

// anistia's control line for a law code, certificate type and output mode, every gate open;
// the request gate is neither "0" nor "1", so any certificate type starts.
inline QByteArray controlLine(const QByteArray &law, char type, char mode)
{
    QByteArray line = QByteArray("7.158/2015") + "  200512345678" + law.leftJustified(2, ' ', true) + QByteArray(74, ' ');
    for (int gate : {27, 29, 30, 31, 33, 34, 52})
        line[gate - 1] = '1';
    line[35 - 1] = type;
    line[53 - 1] = mode;
    line[100 - 1] = '3';
    return line;
}

// The texts of every item of that name on the page, top to bottom, as Unicode.
inline QStringList textsOf(const dockit::report::Page &page, QStringView name)
{
    QStringList texts;
    for (const dockit::report::DrawnItem &item : page.items) {
        if (item.name == name)
            texts << dockit::records::fromCp1252(item.text);
    }
    return texts;
}

// A fake desk: the host's drive, the printer and the preview window, the boxes answered.
struct Desk : ::testing::Test
{
    dockit::testing::HostFolder host;
    dockit::testing::RecordingOutput output;
    dockit::testing::BoxRecorder boxes;

    // Starts anistia anew on one control line.
    void start(const QByteArray &law, char type, char mode)
    {
        dockit::platform::Application::reset();
        output.jobs.clear();
        boxes.boxes.clear();
        host.writeLines(QStringLiteral("PARAM01.txt"), {controlLine(law, type, mode)});
    }

    // Each job's title with, for each page, what the first footer item of `footers` that is on
    // the page prints.
    std::vector<std::string> jobsWithFooters(const QStringList &footers) const
    {
        std::vector<std::string> jobs;
        for (const dockit::testing::RecordedJob &job : output.jobs) {
            QStringList sheets;
            for (const dockit::report::Page &page : job.pages) {
                QString sheet;
                for (const QString &footer : footers) {
                    if (sheet.isNull())
                        sheet = dockit::testing::textOf(page, footer);
                }
                sheets << sheet;
            }
            jobs.push_back((job.title + u' ' + sheets.join(u',')).toStdString());
        }
        return jobs;
    }

    // The pages of every job recorded, all together.
    qsizetype pagesPrinted() const
    {
        qsizetype pages = 0;
        for (const dockit::testing::RecordedJob &job : output.jobs)
            pages += job.pages.size();
        return pages;
    }
};

} // namespace anistia::testing
