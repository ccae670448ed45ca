#pragma once

#include "dockit/report/PageSink.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace dockit::report {

// Sends one job to a printer. The job is opened when the first page to print arrives; a run
// that fails part-way aborts it.
class PrinterSink : public PageSink
{
public:
    // The system's default printer (CUPS's default destination), all pages, no dialog.
    PrinterSink();
    // A printer already chosen and set up (by the print dialog: printer, copies), printing
    // only the pages in the ranges (counted from 1 in the job), or all when they are empty.
    PrinterSink(QPrinter &printer, QPageRanges pages);
    ~PrinterSink() override;

    void addPage(Page &&page) override;
    void endJob() override;

    // The printer's name, and how many pages went to it.
    QString printerName() const;
    int pagesPrinted() const { return m_printed; }

private:
    void open();

    std::unique_ptr<QPrinter> m_defaultPrinter;
    QPrinter *m_printer = nullptr;
    QPageRanges m_ranges;
    QPainter m_painter;
    int m_seen = 0;
    int m_printed = 0;
};

} // namespace dockit::report
