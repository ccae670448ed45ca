#pragma once

#include <functional>

namespace dockit::report {

class Printable;

// Where a report's print and preview go. The system output sends prints to the default
// printer (or the print folder) and shows previews; tests install a recorder instead.
class Output
{
public:
    virtual ~Output() = default;
    virtual void print(Printable &report) = 0;
    // Returns once the pages show; `whenClosed` runs when their window closes.
    virtual void preview(Printable &report, std::function<void()> whenClosed) = 0;

    static Output &current();
    // Installs another output; nullptr goes back to the system output.
    static void install(Output *output);
};

class SystemOutput : public Output
{
public:
    void print(Printable &report) override;
    void preview(Printable &report, std::function<void()> whenClosed) override;
};

} // namespace dockit::report
