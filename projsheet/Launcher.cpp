#include "projsheet/Launcher.h"

#include "projsheet/CalculationSheet.h"

namespace projsheet {

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
}

// One print per program run: the button stays disabled after it.
void TForm1::Button1Click()
{
    printAndKeepDisabled(ui.Button1, [] () -> dockit::report::Report & { return (new TFCALCFUTURO)->QuickRep1; });
}

} // namespace projsheet
