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
        throw Error(u"O servidor de impressão %1 não responde"_s.arg(PrintServer::name()));
    throw Error(u"Não há impressora padrão"_s);
}

} // namespace

PrinterSink::PrinterSink()
{
    // Checked before the run: no default printer is said at once, not after the pages.
    defaultPrinter();
}

PrinterSink::PrinterSink(QPrinter &printer, QPageRanges pages) : m_printer(&printer), m_ranges(std::move(pages)) {}

PrinterSink::~PrinterSink()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

QString PrinterSink::printerName() const
{
    return m_printer ? m_printer->printerName() : QPrinterInfo::defaultPrinterName();
}

void PrinterSink::open()
{
    if (!m_printer) {
        m_defaultPrinter = std::make_unique<QPrinter>(defaultPrinter(), QPrinter::HighResolution);
        m_printer = m_defaultPrinter.get();
    }
    m_printer->setDocName(m_job.title);
    m_printer->setFullPage(true);
    m_printer->setPageLayout(m_job.page.sheetLayout());
    // The pages sent are the ones chosen here: the printer must not pick among them again.
    m_printer->setPageRanges({});
    m_printer->setPrintRange(QPrinter::AllPages);
    if (!m_painter.begin(m_printer))
        throw Error(u"A impressora %1 não pode imprimir"_s.arg(m_printer->printerName()));
}

void PrinterSink::addPage(Page &&page)
{
    ++m_seen;
    if (!m_ranges.isEmpty() && !m_ranges.contains(m_seen))
        return;
    if (!m_painter.isActive())
        open();
    else if (!m_printer->newPage())
        throw Error(u"A impressora %1 parou de imprimir"_s.arg(m_printer->printerName()));
    paintPage(m_painter, page);
    ++m_printed;
}

void PrinterSink::endJob()
{
    if (!m_painter.isActive())
        return;
    if (!m_painter.end())
        throw Error(u"A impressora %1 não aceitou o trabalho"_s.arg(m_printer->printerName()));
}

} // namespace dockit::report
