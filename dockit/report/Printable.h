#pragma once

#include "dockit/report/PageModel.h"

#include <QString>

#include <functional>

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

    // Lets go of what the job read for its runs, once the job is over.
    virtual void releaseRunData() {}

    // Sends the pages of a new run to the default printer.
    void print();
    // Shows the pages of a new run in a preview window and returns once it shows them; the
    // launcher stays usable. `whenClosed` runs when that window is closed (at once when
    // nobody is at the screen and the preview is kept as a file).
    void preview(std::function<void()> whenClosed = {});
};

} // namespace dockit::report
