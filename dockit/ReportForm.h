#pragma once

#include "dockit/report/Report.h"

#include <QObject>

namespace dockit {

// A report form: one report, `QuickRep1`, made from the form's template, and the handlers
// of its document. Forms are owned by the application and live until the program ends.
class ReportForm : public QObject
{
public:
    explicit ReportForm(const QString &templatePath);

    report::Report QuickRep1;

protected:
    // The element of that name in the form's template: a name the template lacks fails here.
    report::ReportElement &bind(QStringView name) { return QuickRep1.element(name); }

    // Runs the creation handler: a failure shows the error box, and the form is created all
    // the same with what the handler had set before the failure. Answers whether the handler
    // ran to its end.
    template <typename Handler>
    static bool create(Handler &&formCreate);

    // The same for a form that answers no need-data (its bands print once) and whose template
    // does not print when empty: when the handler fails, the error box shows and the form
    // prints no page at all.
    template <typename Handler>
    void createOrPrintNoPage(Handler &&formCreate);
};

// Templates are read once per program: every new form of a kind shares its pattern.
std::shared_ptr<const report::ReportTemplate> sharedTemplate(const QString &path);

} // namespace dockit

#include "dockit/platform/Application.h"

template <typename Handler>
bool dockit::ReportForm::create(Handler &&formCreate)
{
    bool completed = false;
    platform::Application::guarded([&] {
        std::forward<Handler>(formCreate)();
        completed = true;
    });
    return completed;
}

template <typename Handler>
void dockit::ReportForm::createOrPrintNoPage(Handler &&formCreate)
{
    if (!create(std::forward<Handler>(formCreate)))
        QuickRep1.onNeedData = [](bool &moreData) { moreData = false; };
}
