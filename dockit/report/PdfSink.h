#pragma once

#include "dockit/report/PageSink.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>
#include <memory>

namespace dockit::report {

// Writes one job as one PDF file. The file is chosen and created when the first page
// arrives, so a run without pages leaves no file, and it appears under its name only
// when the job ends: a run that fails part-way leaves nothing behind.
class PdfSink : public PageSink
{
public:
    explicit PdfSink(std::function<QString()> choosePath);
    ~PdfSink() override;

    void addPage(Page &&page) override;
    void endJob() override;

    // The file written, once the job has ended with pages.
    const QString &path() const { return m_path; }

private:
    void open();

    std::function<QString()> m_choosePath;
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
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
