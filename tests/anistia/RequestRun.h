#pragma once

#include "RequestFile.h"
#include "support/Fixtures.h"

#include "dockit/platform/Application.h"
#include "dockit/records/Cp1252.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace anistia::testing {

// anistia's control line for a certificate type, law code and output mode, every gate open;
// the request gate is neither "0" nor "1", so any certificate type starts.
inline QByteArray controlLine(char type, const QByteArray &law, char mode)
{
    QByteArray line = QByteArray("6.136/2011") + "  200512345678" + law.leftJustified(2, ' ', true) + QByteArray(74, ' ');
    for (int gate : {27, 29, 30, 31, 33, 34, 52})
        line[gate - 1] = '1';
    line[35 - 1] = type;
    line[53 - 1] = mode;
    line[100 - 1] = '3';
    return line;
}

// The page carries a text item reading exactly `text`.
inline bool carries(const dockit::report::Page &page, QStringView text)
{
    for (const dockit::report::DrawnItem &item : page.items) {
        if (item.kind == dockit::report::DrawnItem::Kind::Text && dockit::records::fromCp1252(item.text) == text)
            return true;
    }
    return false;
}

// A control file and a request file on a fake drive C:, the jobs printed or previewed and the
// boxes shown.
struct RequestRun : ::testing::Test
{
    dockit::testing::HostFolder host;
    dockit::testing::RecordingOutput output;
    dockit::testing::BoxRecorder boxes;

    void start(char type, const QByteArray &law, char mode, const RequestFile &request = {})
    {
        dockit::platform::Application::reset();
        output.jobs.clear();
        boxes.boxes.clear();
        host.writeLines(QStringLiteral("PARAM01.txt"), {controlLine(type, law, mode)});
        host.writeLines(QStringLiteral("REAN4383.txt"), request.lines());
    }
};

} // namespace anistia::testing
