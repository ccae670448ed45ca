#pragma once

#include "dockit/LauncherWindow.h"
#include "dockit/records/Records.h"

#include "lumpsum/ui_Launcher.h"

namespace lumpsum {

// The launcher of the payment documents paid at once, of the state services fee and of a
// judicial-deposit release: the case it was started for, the debtor, and the VELP button.
class TForm1 : public dockit::LauncherWindow
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    Ui::TForm1 ui;

    void FormCreate();
    void Button1Click();

    const dockit::records::Text &outputMode() const { return m_outputMode; }
    const dockit::records::Text &programSelector() const { return m_programSelector; }

private:
    void readControlRecord();
    void readHeader();

    dockit::records::Text m_outputMode = "P";
    dockit::records::Text m_programSelector;
};

} // namespace lumpsum
