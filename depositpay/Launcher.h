#pragma once

#include "dockit/LauncherWindow.h"
#include "depositpay/ui_Launcher.h"

namespace depositpay {

// The launcher of the judicial-deposit release document: one print button and the exit button.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void Button1Click();
};

} // namespace depositpay
