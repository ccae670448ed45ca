#pragma once

#include "dockit/report/JobFile.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/PrintFolder.h"

#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>
#include <optional>

namespace dockit::report {

// Writes one job as one PDF file. The file is created when the first page arrives, so a
// run without pages leaves no file, and it appears under its name only when the job ends
// (JobFile): a run that fails part-way, or is stopped, leaves nothing behind.
class PdfSink : public PageSink
{
public:
    // Into the file `choosePath` names when the first page arrives, replacing a file there.
    explicit PdfSink(std::function<QString()> choosePath);
    // Into the print folder, as its next file of that kind ("job" or "preview").
    PdfSink(PrintFolder folder, QString kind);
    ~PdfSink() override;

    void addPage(Page &&page) override;
    void endJob() override;

    // The file written, once the job has ended with pages.
    const QString &path() const { return m_path; }

private:
    void open();

    std::function<QString()> m_choosePath;
    std::optional<PrintFolder> m_folder;
    QString m_kind;
    QString m_path;
    std::unique_ptr<JobFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_firstPage = true;
};

// Writes a list of pages already laid out, as the preview window's "save as PDF" does.
// After each page, pageWritten hears how many are written; an exception it throws stops
// the writing and leaves no file.
void writePdf(const QString &path, const JobInfo &job, const QList<Page> &pages,
              const std::function<void(int)> &pageWritten = {});

} // namespace dockit::report
