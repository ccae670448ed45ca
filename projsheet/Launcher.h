#pragma once

#include "dockit/LauncherWindow.h"
#include "projsheet/ui_Launcher.h"

namespace projsheet {

// The launcher of the future calculation sheet: one print button and the exit button.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void Button1Click();
};

} // namespace projsheet
