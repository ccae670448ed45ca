#include "dockit/report/PrinterSink.h"

#include "dockit/records/IoError.h"
#include "dockit/report/PageRenderer.h"
#include "dockit/report/PrintServer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

// The default destination; when there is none, why: the print server is down or has none.
QPrinterInfo defaultPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return info;
    if (!PrintServer::answers())
        throw Error(u"The print server %1 does not answer"_s.arg(PrintServer::name()));
    throw Error(u"There is no default printer"_s);
}

} // namespace

PrinterSink::PrinterSink()
{
    // Checked before the run: no default printer is said at once, not after the pages.
    defaultPrinter();
}

PrinterSink::~PrinterSink()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

void PrinterSink::open()
{
    const QPrinterInfo info = defaultPrinter();
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_printer->setDocName(m_job.title);
    m_printer->setFullPage(true);
    m_printer->setPageLayout(QPageLayout(QPageSize(m_job.page.paperSizeMm, QPageSize::Millimeter, m_job.page.paperName),
                                         m_job.page.orientation, QMarginsF(0, 0, 0, 0)));
    if (!m_painter.begin(m_printer.get()))
        throw Error(u"The printer %1 cannot print"_s.arg(info.printerName()));
}

void PrinterSink::addPage(Page &&page)
{
    if (!m_printer)
        open();
    if (!m_firstPage && !m_printer->newPage())
        throw Error(u"The printer %1 stopped printing"_s.arg(m_printer->printerName()));
    m_firstPage = false;
    paintPage(m_painter, page);
}

void PrinterSink::endJob()
{
    if (!m_printer)
        return;
    if (!m_painter.end())
        throw Error(u"The printer %1 did not take the job"_s.arg(m_printer->printerName()));
}

} // namespace dockit::report
