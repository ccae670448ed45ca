#pragma once

#include "dockit/LauncherWindow.h"
#include "feeguide/ui_Launcher.h"

namespace feeguide {

// The fee desk's launcher: print the fee payment documents and end, or preview them, the
// guide statement or the day's collections.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
};

} // namespace feeguide
