#pragma once

#include "dockit/LauncherWindow.h"
#include "dockit/records/Records.h"

#include "parcelam/ui_Launcher.h"

namespace parcelam {

// What the launcher read from the control file and keeps for the run; the report forms
// only read it.
struct RunContext
{
    // The last control line: its plan kind (columns 1-8) chooses the request.
    dockit::records::Text lastControlLine;
    // Column 9 of the last line: "1" is resolution 1744/2003.
    dockit::records::Text resolutionCode;
    // Column 31 of the last line: "X" shortens the continuation petition.
    dockit::records::Text continuationFlag;
};

// The request a case asks for: its plan kind and its resolution. Resolution 1744/2003 has a
// one-page request, resolution 2705/2009 (and any other code) a request of two pages.
enum class Request { Amicable1744, AmicablePair, Judicial1744, JudicialPair };

Request chooseRequest(const RunContext &context);

// The launcher of a common instalment plan, amicable or judicial, for one debt certificate:
// refuses an outdated program or a case meant for another program, titles itself from the
// control file and opens only the buttons whose documents the host prepared.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void FormCreate();
    void Botao1Click();
    void Botao5Click();
    void Botao6Click();
    void Botao7Click();
    void Botao8Click();
    void Botao9Click();
    void Botao10Click();
    void Botao11Click();
    void Botao12Click();
    void Botao13Click();
    void Botao14Click();

    const dockit::records::Text &outputMode() const { return m_outputMode; }
    const RunContext &runContext() const { return m_context; }

private:
    void applyControlLine(const dockit::records::Text &line);
    Jobs requestJobs() const;

    dockit::records::Text m_outputMode = "P";
    RunContext m_context;
};

// The program file's own build is older than the oldest one the host still accepts.
bool isOutdated(const QByteArray &versionStamp);

} // namespace parcelam
