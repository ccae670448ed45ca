#pragma once

#include "dockit/report/PageModel.h"

#include <QString>

namespace dockit::report {

class PageSink;

// What a sink learns of a job when it begins: its name and the paper it goes on.
struct JobInfo
{
    QString title;
    PageSetup page;
};

// What goes to the printer or the preview window as one job: a report, or a composite report
// that joins several into one.
class Printable
{
public:
    virtual ~Printable() = default;

    // The job's name, as the printer queue and the preview window show it.
    virtual QString title() const = 0;

    // The case the document is about (a certificate or process number), where the form has
    // one: the preview proposes it in the name of a saved PDF.
    virtual QString caseName() const { return {}; }

    // Lays out a new run and hands its pages to the sink, between the sink's beginJob and
    // endJob. A run that fails part-way never reaches endJob.
    virtual void run(PageSink &sink) = 0;

    // Sends the pages of a new run to the default printer, or shows them in the preview
    // window and returns when that window is closed.
    void print();
    void preview();
};

} // namespace dockit::report
