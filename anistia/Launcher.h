#pragma once

#include "anistia/RunContext.h"
#include "dockit/ControlRecord.h"
#include "dockit/LauncherWindow.h"

#include "anistia/ui_Launcher.h"

namespace anistia {

// The launcher of a tax amnesty's documents for one debt certificate: it reads every line of
// the control file, refuses a start meant for another program or a request for a certificate
// type it does not know, shows the law, the certificate and the output mode, and closes the
// buttons whose documents the host did not prepare.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void FormCreate();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();

    const RunContext &context() const { return m_context; }

private:
    void applyControlLine(const dockit::ControlRecord &control);
    void checkCertificateType(const dockit::ControlRecord &control);
    void showCertificateType(const dockit::ControlRecord &control);

    RunContext m_context;
    // Set by the first request line whose certificate type is known; never set back.
    bool m_certificateTypeChecked = false;
};

} // namespace anistia
