/*
 * Wires the launcher's four buttons to reports. The first prints the fee payment documents and
 * ends the program. The other three only preview: the fee payment documents, the guide statement,
 * or the collections report. Each click builds a new form inside a lambda, so the form exists only
 * once the launcher asks for its report.
 */
#include "feeguide/Launcher.h"

#include "feeguide/CollectionsReport.h"
#include "feeguide/GuideStatement.h"
#include "feeguide/FeePaymentDocument.h"

namespace feeguide {

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
    connectClick(ui.Button2, [this] { Button2Click(); });
    connectClick(ui.Button3, [this] { Button3Click(); });
    connectClick(ui.Button4, [this] { Button4Click(); });
}

// The host starts the program to print the day's fee documents: once printed, it ends.
void TForm1::Button1Click()
{
    printAndEnd([] () -> dockit::report::Report & { return (new TFVelp1)->QuickRep1; });
}

void TForm1::Button2Click()
{
    previewOnly([] () -> dockit::report::Report & { return (new TFVelp1)->QuickRep1; });
}

void TForm1::Button3Click()
{
    previewOnly([] () -> dockit::report::Report & { return (new TForm3)->QuickRep1; });
}

void TForm1::Button4Click()
{
    // The collections form exposes its report as RLReport1 rather than QuickRep1.
    previewOnly([] () -> dockit::report::Report & { return (new TFarrec1)->RLReport1; });
}

} // namespace feeguide
