#pragma once

#include "dockit/report/PageModel.h"
#include "dockit/report/Printable.h"
#include "dockit/report/Template.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace dockit::report {

class PageSink;

// The run-time state of one template element: what a form's handlers change.
class ReportElement
{
public:
    explicit ReportElement(const ElementTemplate &design);

    const ElementTemplate &design() const { return *m_design; }
    const QString &name() const { return m_design->name; }

    // The caption prints in the element's font and alignment from the next band print on.
    void setCaption(QByteArrayView caption) { m_caption = caption.toByteArray(); }
    const QByteArray &caption() const { return m_caption; }

    // A disabled element does not print; the flag stays as set until it is set again.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void setPicture(const QImage &picture) { m_picture = picture; }
    const QImage &picture() const { return m_picture; }

private:
    const ElementTemplate *m_design;
    QByteArray m_caption;
    bool m_enabled;
    QImage m_picture;
};

// One report of a form: its template, the state of its elements and the events its form
// handles. A run raises, in order: before-print once; need-data before the first row and
// after each printed detail band; band before-print for each band; after-print once.
class Report : public Printable
{
public:
    explicit Report(std::shared_ptr<const ReportTemplate> design);
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const ReportTemplate &design() const { return *m_design; }

    // The element of that name; throws when the template has none, so a form that binds a
    // name its template lacks fails as soon as it is created.
    ReportElement &element(QStringView name);

    std::function<void()> onBeforePrint;
    std::function<void(bool &moreData)> onNeedData;
    std::function<void()> onAfterPrint;
    void setBandBeforePrint(QStringView band, std::function<void(bool &printBand)> handler);

    // The percentage done, as the form reports it.
    void setProgress(int percent) { m_progress = percent; }
    int progress() const { return m_progress; }

    // During a run: the number of the page being laid out.
    int pageNumber() const { return m_pageNumber; }

    QString title() const override { return m_design->name; }

    // Lays the bands into pages and hands each finished page to the sink at once.
    // A run whose first need-data answers no row makes no page.
    void run(PageSink &sink) override;

private:
    friend class PageLayout;

    struct BandState
    {
        const BandTemplate *design;
        std::vector<ReportElement *> elements;
        std::function<void(bool &)> beforePrint;
    };

    std::shared_ptr<const ReportTemplate> m_design;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
    QHash<QString, ReportElement *> m_byName;
    std::vector<BandState> m_bands;
    int m_progress = 0;
    int m_pageNumber = 0;
};

} // namespace dockit::report
