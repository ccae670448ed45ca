#pragma once

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace dockit {

namespace platform {
void setCaption(QLabel *label, const QString &text);
}

namespace report {
class Printable;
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

    // A design larger than the room it gets (a small screen, a large scale factor) scrolls
    // instead of being cut: its widgets move, in their tab order, into a scroll area that
    // fills the window. A design that fits is left as it is.
    void fitInto(const QSize &room);

    // The exit button, which ends the program rather than print.
    const QAbstractButton *exitButton() const { return m_exitButton; }

protected:
    // Creates a report form and gives its report.
    using FormFactory = std::function<report::Report &()>;
    // Creates the forms of a button's document and gives the jobs that print it, in order.
    using Jobs = std::vector<report::Printable *>;
    using JobsFactory = std::function<Jobs()>;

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
    void standardSequence(QAbstractButton *button, QByteArrayView outputMode, const FormFactory &create);
    // The same over several jobs: each printed in turn for "P", or previewed in turn for "W",
    // the next preview opening when the one before is closed (none once the launcher is
    // closing). The busy cursor shows while the jobs are produced; the button comes back, and
    // what the jobs read is let go, when the last is done, however the sequence ends.
    void produceInTurn(QAbstractButton *button, QByteArrayView outputMode, const JobsFactory &create);
    // Without busy cursor and leaving the button as it is: the jobs previewed in turn for
    // output mode "W", printed in turn for any other mode (an empty one too).
    void printUnlessPreview(QByteArrayView outputMode, const JobsFactory &create);
    // A new form, the button disabled for the rest of the run, print.
    void printAndKeepDisabled(QAbstractButton *button, const FormFactory &create);
    // A new form, preview.
    void previewOnly(const FormFactory &create);
    // A new form, print, then the end of the program.
    void printAndEnd(const FormFactory &create);

private:
    void previewInTurn(const Jobs &jobs, std::size_t next, const std::function<void()> &end);

    QByteArray m_versionStamp;
    const QAbstractButton *m_exitButton = nullptr;
    bool m_closing = false;
};

} // namespace dockit
