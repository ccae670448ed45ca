#pragma once

#include "dockit/report/PageSink.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace dockit::report {

// Sends one job to the system's default printer (CUPS's default destination), with no
// dialog. The job is opened when the first page arrives; a run that fails part-way aborts it.
class PrinterSink : public PageSink
{
public:
    PrinterSink();
    ~PrinterSink() override;

    void addPage(Page &&page) override;
    void endJob() override;

private:
    void open();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_firstPage = true;
};

} // namespace dockit::report
