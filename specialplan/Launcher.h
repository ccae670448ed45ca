#pragma once

#include "dockit/LauncherWindow.h"
#include "dockit/report/CompositeReport.h"
#include "dockit/records/Records.h"

#include "specialplan/ui_Launcher.h"


#include <vector>

namespace specialplan {

class TFPed1123;
class TFPed14246;
class TFPed2123;
class TFPed24246;

// The launcher of a special instalment plan for one tax-enforcement process: the law and
// the process the host prepared, and one button per document of the plan.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void FormCreate();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void QRCompositeReport1AddReports();
    void QRCompositeReport2AddReports();

    // Joins the two pages of the request under law 4246 into one job on Letter paper.
    dockit::report::CompositeReport QRCompositeReport1;
    // Joins the two pages of the request under complementary law 123 into one job on Letter.
    dockit::report::CompositeReport QRCompositeReport2;

    const dockit::records::Text &outputMode() const { return m_outputMode; }
    // Which regime's request the request button prints; the request forms read it too.
    const dockit::records::Text &lawLetter() const { return m_lawLetter; }

private:
    void readControlLine(const dockit::records::Text &line);
    void takeFirstLine(const dockit::records::Text &line);

    // The request's pages by the law letter, as the jobs that print them, in print order.
    Jobs requestJobs();

    dockit::records::Text m_outputMode = "P";
    dockit::records::Text m_lawLetter;
    int m_lineCount = 0;
    // The request pages the request button created last: the composite joins these.
    TFPed14246 *m_ped14246 = nullptr;
    TFPed24246 *m_ped24246 = nullptr;
    TFPed1123 *m_ped1123 = nullptr;
    TFPed2123 *m_ped2123 = nullptr;
};

} // namespace specialplan
