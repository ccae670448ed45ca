#pragma once

#include "dockit/report/Report.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace dockit::fuzz {

// Every target starts, once per process (its LLVMFuzzerInitialize), the offscreen
// application, a temporary drive C: with its VESTRAN folder, and nobody at the screen (boxes
// are answered at once).

// Writes a host file into VESTRAN with exactly these bytes, for one run.
void writeHostFile(const QString &name, const uint8_t *data, size_t size);
void writeHostFile(const QString &name, const QByteArray &content);

// Back to a freshly started program between runs.
void resetProgram();

// Runs a report to its page model, touches every drawn item and paints every page through
// the page renderer into a small picture, as a printer would.
void runToPages(report::Report &report);

// One input as the form's host file: a fresh program, the file written, a new form created
// (it reads the file) and its report run to pages, the form freed again.
template <typename Form>
void runForm(const QString &file, const uint8_t *data, size_t size)
{
    resetProgram();
    writeHostFile(file, data, size);
    Form form;
    runToPages(form.QuickRep1);
}

} // namespace dockit::fuzz
