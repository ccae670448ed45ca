#pragma once

#include "anistia/RunContext.h"
#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace anistia {

// The captions and switches of some elements as the template has them, put back at the start
// of every run, so that a page shows the request file as it is now and nothing of a run before.
class DesignState
{
public:
    DesignState(dockit::report::Report &report, std::initializer_list<QStringView> names);
    void add(dockit::report::Report &report, std::initializer_list<QStringView> names);
    void restore() const;

private:
    struct Kept
    {
        dockit::report::ReportElement *element;
        QByteArray caption;
        bool enabled;
    };
    std::vector<Kept> m_kept;
};

// The label takes the caption of its disabled twin in the template, named after it with the
// variant appended: "QRLabel3" with variant "Lei14" takes the caption of "QRLabel3Lei14".
void useWording(dockit::report::Report &report, QStringView label, QStringView variant);

// The second page of a request: it reads no file; its request page fills its place and date,
// process number and signer, and gives it the wording of the law.
class SecondPage : public dockit::ReportForm
{
public:
    // `wordingLabels`: the labels its request page may word for the law.
    SecondPage(const QString &templatePath, std::initializer_list<QStringView> wordingLabels);

    // The design captions back, before the request page fills the page again.
    void startRun() const { m_design.restore(); }
    // Place and date, and process number, from line 3 of the request file.
    void fillFromLine3(const dockit::records::Text &line) const { m_line3.fill(line); }
    // The signer's name and CPF from line 4.
    void fillFromLine4(const dockit::records::Text &line) const { m_line4.fill(line); }
    void useWording(QStringView label, QStringView variant) { anistia::useWording(QuickRep1, label, variant); }

private:
    DesignState m_design;
    dockit::FieldTable m_line3;
    dockit::FieldTable m_line4;
};

// A request page: at every run it reads the request file (C:\VESTRAN\REAN4383.txt) from its
// first line, fills its own party block and the second page created with it, and words itself
// for the law code and certificate type of the run.
class RequestPage : public dockit::ReportForm
{
public:
    void QuickRep1BeforePrint();

protected:
    RequestPage(const QString &templatePath, const RunContext &context, SecondPage &secondPage,
                std::initializer_list<QStringView> changedAtRun);

    // Line 1 of the request file is there (an empty file is one empty line).
    virtual void applyWording() = 0;
    // Line 4: the instalments.
    virtual void fillInstalments(const dockit::records::Text &line) = 0;

    RunContext m_context;
    SecondPage &m_secondPage;

private:
    void fillParty(const dockit::records::Text &line);

    DesignState m_design;
    dockit::FieldTable m_party;
    dockit::FieldTable m_line3;
};

} // namespace anistia
