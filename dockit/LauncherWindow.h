#pragma once

#include <QByteArray>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

namespace dockit {

namespace platform {
void setCaption(QLabel *label, const QString &text);
}

namespace report {
class Report;
}

// A launcher label takes host text (code page 1252) and sizes itself to it.
void setCaption(QLabel *label, const QByteArray &cp1252);
using platform::setCaption;

// Columns 7-10, 4-5 and 1-2 of the version date joined, at most 8 characters:
// "25/11/2015 10:30:00" gives "20151125".
QByteArray versionStamp(const QString &versionDate);

// What every launcher window shares: how it opens, the version date, the report-button
// sequences and the exit button. A launcher's layout is its .ui file; its code is its handlers.
class LauncherWindow : public QWidget
{
public:
    explicit LauncherWindow(QWidget *parent = nullptr);

    // Opens the window as its design says: the dynamic properties "maximised" (false) and
    // "systemMenu" (true: caption bar with close, minimise and maximise boxes). The focus
    // starts where Qt's focus chain starts, at the first widget created: each .ui file creates
    // the first widget of its tab order before the other buttons.
    void showAtStart();

    const QByteArray &versionStamp() const { return m_versionStamp; }

protected:
    // Creates a report form and gives its report.
    using FormFactory = std::function<report::Report &()>;

    // Closing the launcher ends the program; the preview windows it opened close with it.
    void closeEvent(QCloseEvent *event) override;
    // The focus frame shows whenever the window is active, not only after the first Tab.
    void changeEvent(QEvent *event) override;

    // Finishes the window after its designed widgets are set up: placed at its designed
    // "position" (a dynamic property), labels sized to their text, the exit button connected.
    void setUpLauncher(QAbstractButton *exitButton);

    // Runs a click handler; a failure leaves it and shows the error box.
    void connectClick(QAbstractButton *button, std::function<void()> handler);

    // Shows the version date in `a` and keeps the version stamp built from it.
    void showVersionDate(QLabel *a);

    // The standard sequence: busy cursor, button disabled, a new form, print for output mode
    // "P" or preview for "W" (anything else: neither), default cursor, button enabled again.
    // A failure while printing leaves the busy cursor and the disabled button as they are.
    void standardSequence(QAbstractButton *button, QByteArrayView outputMode, const FormFactory &create);
    // A new form, the button disabled for the rest of the run, print.
    void printAndKeepDisabled(QAbstractButton *button, const FormFactory &create);
    // A new form, preview.
    void previewOnly(const FormFactory &create);
    // A new form, print, then the end of the program.
    void printAndEnd(const FormFactory &create);

private:
    QByteArray m_versionStamp;
};

} // namespace dockit
