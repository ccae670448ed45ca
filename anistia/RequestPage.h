#pragma once

#include "anistia/RunContext.h"
#include "dockit/FieldTable.h"
#include "dockit/ReportForm.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace anistia {

// The captions and switches of some elements as the template has them, put back at the start
// of every run, so that a page shows the request file as it is now and nothing of a run before.
class DesignState
{
public:
    DesignState(dockit::report::Report &report, std::initializer_list<QStringView> names);
    void add(dockit::report::Report &report, std::initializer_list<QStringView> names);
    void add(dockit::report::Report &report, QStringView name);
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

// As above, with `value` put where the twin's caption holds "{}": a line that quotes a number
// of the run, such as the short law number in a title.
void useWordingWith(dockit::report::Report &report, QStringView label, QStringView variant, QByteArrayView value);

// The second page of a request: it reads no file; its request page fills its place and date,
// process number and signer, and gives it the wording of the law.
class SecondPage : public dockit::ReportForm
{
public:
    // `wordingLabels`: the labels its request page may word for the law; `processLabel`: the
    // label of the process number.
    SecondPage(const QString &templatePath, std::initializer_list<QStringView> wordingLabels,
               QStringView processLabel = u"QRProcanis");

    // The design captions back, before the request page fills the page again.
    void startRun() const { m_design.restore(); }
    // Place and date, and process number, from line 3 of the request file.
    void fillFromLine3(const dockit::records::Text &line) const { m_line3.fill(line); }
    // The signer's name and CPF from line 4.
    void fillFromLine4(const dockit::records::Text &line) const { m_line4.fill(line); }
    void useWording(QStringView label, QStringView variant) { anistia::useWording(QuickRep1, label, variant); }

private:
    std::array<dockit::FieldColumns, 2> m_line3Columns;
    DesignState m_design;
    dockit::FieldTable m_line3;
    dockit::FieldTable m_line4;
};

// What sets one request page's reading of the request file apart from another's.
struct RequestReading
{
    // How a taxpayer who is an individual ("PF" in the inscription's first two columns) shows.
    enum class Individual {
        // CPF caption (the twin "QRcpfPF"), no inscription, the inscription caption one blank
        // (the twin "QRLabinscPF").
        CpfWithoutInscription,
        // CPF caption and no inscription; the inscription caption stays.
        CpfKeepingInscriptionCaption,
        // As a company: CNPJ caption and the inscription's columns as written.
        AsCompany,
    };
    Individual individual = Individual::CpfWithoutInscription;
    // "CIC" in the tax number's first three columns leaves the tax number empty.
    bool cicEmptiesTaxNumber = false;
    // The certificate number of line 3 prints on the page (`QRCert`).
    bool printsCertificate = true;
    // The label of the instalments of line 4, empty on a page paid at once; it shows the first
    // `instalmentsWidth` columns followed by the caption of its disabled twin "<label>Ending".
    QStringView instalmentsLabel = {};
    int instalmentsWidth = 21;
};

// A request page: at every run it reads the request file (C:\VESTRAN\REAN4383.txt) from its
// first line, fills its own party block and the second page created with it, and words itself
// for the law code and certificate type of the run. The process number prints whole on every
// page.
class RequestPage : public dockit::ReportForm
{
public:
    void QuickRep1BeforePrint();

protected:
    // `wordedAtRun`: the elements the page words or switches off for the law code, the
    // certificate type or line 1; the fields of the file are known to the page already.
    RequestPage(const QString &templatePath, const RunContext &context, SecondPage &secondPage,
                const RequestReading &reading, std::initializer_list<QStringView> wordedAtRun);

    // Wording by the launcher's law code and certificate type alone, before the file is read.
    virtual void applyWordingBeforeReading() {}
    // Wording once line 1 of the request file is there (an empty file is one empty line).
    virtual void applyWording(const dockit::records::Text &firstLine) { Q_UNUSED(firstLine); }

    RunContext m_context;
    SecondPage &m_secondPage;

private:
    void fillParty(const dockit::records::Text &line);
    void fillInstalments(const dockit::records::Text &line);

    RequestReading m_reading;
    std::vector<dockit::FieldColumns> m_line3Columns;
    DesignState m_design;
    dockit::FieldTable m_party;
    dockit::FieldTable m_line3;
};

} // namespace anistia
