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

    // A picture set at run time, and what it shows ("barcode" and its digits, say), as the
    // page model names it.
    void setPicture(const QImage &picture, const QString &source)
    {
        m_picture = picture;
        m_pictureSource = source;
    }
    const QImage &picture() const { return m_picture; }
    const QString &pictureSource() const { return m_pictureSource; }

private:
    const ElementTemplate *m_design;
    QByteArray m_caption;
    bool m_enabled;
    QImage m_picture;
    QString m_pictureSource;
};

// The run-time state of one band: whether it prints, and the events its form handles.
class ReportBand
{
public:
    explicit ReportBand(const BandTemplate &design) : m_design(&design), m_enabled(design.enabled) {}

    const BandTemplate &design() const { return *m_design; }
    const QString &name() const { return m_design->name; }

    // A disabled band does not print and raises no event; the flag stays as set.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Before the band prints; clearing `printBand` leaves it out this time.
    std::function<void(bool &printBand)> beforePrint;
    // After the band has printed.
    std::function<void()> afterPrint;
    // Sub-detail bands only: asked after each detail row, once before the first sub-row and
    // after each printed sub-row; without it the band prints once per detail row.
    std::function<void(bool &moreData)> needData;

private:
    friend class Report;
    friend class PageLayout;
    const BandTemplate *m_design;
    bool m_enabled;
    std::vector<ReportElement *> m_elements;
};

// One report of a form: its template, the state of its bands and elements and the events its
// form handles. A run raises, in order: before-print once; need-data before the first row and
// after each printed row; start-page as each page begins; band before-print and after-print
// for each band; after-print once. A report whose form answers no need-data prints its detail
// bands once.
class Report : public Printable
{
public:
    explicit Report(std::shared_ptr<const ReportTemplate> design);
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const ReportTemplate &design() const { return *m_design; }

    // The element or band of that name; throws when the template has none, so a form that
    // binds a name its template lacks fails as soon as it is created.
    ReportElement &element(QStringView name);
    ReportBand &band(QStringView name);

    std::function<void()> onBeforePrint;
    std::function<void(bool &moreData)> onNeedData;
    std::function<void()> onStartPage;
    std::function<void()> onAfterPrint;

    // The page being laid out ends before the next band prints; the page header heads the
    // next page. Nothing happens when no band has printed on the page yet.
    void newPage() { m_newPageRequested = true; }

    // What the form read for its runs (rows, records) is let go by `releaseRunData()`, once
    // the job that needed it is over: forms live until the program ends, their rows do not.
    void holdsRunData(std::function<void()> release) { m_releases.push_back(std::move(release)); }
    void releaseRunData() override
    {
        for (const auto &release : m_releases)
            release();
    }

    // The percentage done, as the form reports it.
    void setProgress(int percent) { m_progress = percent; }
    int progress() const { return m_progress; }

    // During a run: the number of the page being laid out.
    int pageNumber() const { return m_pageNumber; }

    // How many pages the reports of the program have handed to their sinks since it started:
    // a button whose press adds none produced no page.
    static qint64 pagesLaidOut();

    QString title() const override { return m_design->title; }

    // Lays the bands into pages and hands each finished page to the sink at once.
    // A run whose first need-data answers no row makes no page, unless the template prints
    // even when empty.
    void run(PageSink &sink) override;

    // The same run as one part of a job begun by someone else (a composite report), on that
    // job's paper.
    void runInto(PageSink &sink, const PageSetup &paper);

private:
    friend class PageLayout;

    void layOut(PageSink &sink, const PageSetup &setup);

    std::shared_ptr<const ReportTemplate> m_design;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
    QHash<QString, ReportElement *> m_byName;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    std::vector<std::function<void()>> m_releases;
    int m_progress = 0;
    int m_pageNumber = 0;
    bool m_newPageRequested = false;
};

} // namespace dockit::report
