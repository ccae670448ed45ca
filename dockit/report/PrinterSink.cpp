#include "dockit/report/PrinterSink.h"

#include "dockit/records/IoError.h"
#include "dockit/report/PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace dockit::report {

PrinterSink::PrinterSink()
{
    // Checked before the run: no default printer is said at once, not after the pages.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw Error(u"There is no default printer"_s);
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
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw Error(u"There is no default printer"_s);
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
