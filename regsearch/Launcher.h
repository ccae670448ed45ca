#pragma once

#include "dockit/LauncherWindow.h"
#include "regsearch/ui_Launcher.h"

namespace regsearch {

// The launcher of the registry-search listings: one button per search the host may have run.
// A listing is only previewed; the clerk prints it from the preview window.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

private:
    // Previews the listing when the host wrote its file; otherwise says that it did not.
    void openSearch(QAbstractButton *button, QStringView file, const QString &notWritten, const FormFactory &create);
};

} // namespace regsearch
