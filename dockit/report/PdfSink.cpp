#include "dockit/report/PdfSink.h"

#include "dockit/records/IoError.h"
#include "dockit/report/PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

constexpr int kPdfDpi = 1200;

QPageLayout layoutOf(const PageSetup &page)
{
    return QPageLayout(QPageSize(page.paperSizeMm, QPageSize::Millimeter, page.paperName), page.orientation,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

PdfSink::PdfSink(std::function<QString()> choosePath) : m_choosePath(std::move(choosePath)) {}

PdfSink::~PdfSink()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_file)
        m_file->cancelWriting();
}

void PdfSink::open()
{
    const QString path = m_choosePath();
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        throw Error(u"Não foi possível criar o arquivo %1: %2"_s.arg(path, m_file->errorString()));
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kPdfDpi);
    m_writer->setTitle(m_job.title);
    m_writer->setCreator(u"dockit"_s);
    m_writer->setPageLayout(layoutOf(m_job.page));
    if (!m_painter.begin(m_writer.get()))
        throw Error(u"Não foi possível gravar o arquivo %1"_s.arg(path));
    m_path = path;
}

void PdfSink::addPage(Page &&page)
{
    if (!m_writer)
        open();
    if (!m_firstPage)
        m_writer->newPage();
    m_firstPage = false;
    paintPage(m_painter, page);
}

void PdfSink::endJob()
{
    if (!m_writer)
        return;
    m_painter.end();
    if (!m_file->commit())
        throw Error(u"Não foi possível gravar o arquivo %1: %2"_s.arg(m_path, m_file->errorString()));
    m_file.reset();
}

void writePdf(const QString &path, const JobInfo &job, const QList<Page> &pages,
              const std::function<void(int)> &pageWritten)
{
    PdfSink sink([&path] { return path; });
    sink.beginJob(job);
    int written = 0;
    for (Page page : pages) {
        sink.addPage(std::move(page));
        if (pageWritten)
            pageWritten(++written);
    }
    sink.endJob();
}

} // namespace dockit::report
