/*
 * Writes a job's pages into one PDF, through a QPdfWriter on a JobFile device opened by the first
 * addPage, so an empty run creates no file. Each page is painted with the same paintPage routine
 * the preview uses. endJob finishes the file and only then gives it its name: either the print
 * folder's next name or the chosen path. writePdf drives such a sink over pages that are already
 * laid out.
 */
#include "dockit/report/PdfSink.h"

#include "dockit/records/IoError.h"
#include "dockit/report/PageRenderer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

// The device units per inch that the painter works in on the writer.
constexpr int kPdfDpi = 1200;

} // namespace

PdfSink::PdfSink(std::function<QString()> choosePath) : m_choosePath(std::move(choosePath)) {}

PdfSink::PdfSink(PrintFolder folder, QString kind) : m_folder(std::move(folder)), m_kind(std::move(kind)) {}

PdfSink::~PdfSink()
{
    // A run that failed before endJob leaves the painter active; painting is stopped here before
    // the writer and file are destroyed.
    if (m_painter.isActive())
        m_painter.end();
}

void PdfSink::open()
{
    // Until the job ends, a folder's file is called by the number it would take now.
    const QString path = m_folder ? m_folder->nextPath(m_kind) : m_choosePath();
    const QString folder = m_folder ? m_folder->path() : QFileInfo(path).absolutePath();
    m_file = std::make_unique<JobFile>(folder, m_folder ? m_kind : QFileInfo(path).fileName(), path);
    m_writer = std::make_unique<QPdfWriter>(&m_file->device());
    m_writer->setResolution(kPdfDpi);
    m_writer->setTitle(m_job.title);
    m_writer->setCreator(u"dockit"_s);
    m_writer->setPageLayout(m_job.page.sheetLayout());
    // Opening the painter on the writer is the step that reports failure, and the error names the
    // path the file was meant for.
    if (!m_painter.begin(m_writer.get()))
        throw Error(u"Não foi possível gravar o arquivo %1"_s.arg(path));
    // A chosen path is kept now for endJob's replace; a folder's final name comes from take() when
    // the job ends.
    if (!m_folder)
        m_path = path;
}

void PdfSink::addPage(Page &&page)
{
    if (!m_writer)
        open();
    // newPage goes only between pages, because the writer starts with its first page already open.
    if (!m_firstPage)
        m_writer->newPage();
    m_firstPage = false;
    paintPage(m_painter, page);
}

void PdfSink::endJob()
{
    // No page ever arrived, so there is no file to finish or name.
    if (!m_writer)
        return;
    m_painter.end();
    // The file is finished first; only then is it moved under its name, so a failure before this
    // point leaves nothing under that name.
    m_file->finish();
    if (m_folder)
        m_path = m_folder->take(*m_file, m_kind);
    else
        m_file->replace(m_path);
    m_file.reset();
}

void writePdf(const QString &path, const JobInfo &job, const QList<Page> &pages,
              const std::function<void(int)> &pageWritten)
{
    PdfSink sink([&path] { return path; });
    sink.beginJob(job);
    int written = 0;
    // Each page is copied from the const list because addPage takes ownership, which leaves the
    // caller's list whole.
    for (Page page : pages) {
        sink.addPage(std::move(page));
        // written counts from 1, so the callback hears 1 after the first page.
        if (pageWritten)
            pageWritten(++written);
    }
    sink.endJob();
}

} // namespace dockit::report
