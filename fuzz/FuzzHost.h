#pragma once

#include "dockit/report/Report.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace dockit::fuzz {

// Once per process: the offscreen application, a temporary drive C: with its VESTRAN
// folder, and nobody at the screen (boxes are answered at once).
void startHost();

// Writes a host file into VESTRAN with exactly these bytes, for one run.
void writeHostFile(const QString &name, const uint8_t *data, size_t size);
void writeHostFile(const QString &name, const QByteArray &content);

// Back to a freshly started program between runs.
void resetProgram();

// Runs a report to its page model and touches every drawn item, as a printer would.
void runToPages(report::Report &report);

} // namespace dockit::fuzz
