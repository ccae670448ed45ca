#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace dockit::platform {

// The program as a whole: its title, the end request, and the message and error boxes.
// Every box's text also goes to standard error, one line, so a host that started the
// program can see why it stopped.
class Application
{
public:
    enum class BoxKind { Message, Error };

    // The caption of every message and error box.
    static void setTitle(const QString &title);
    static QString title();

    // The end of the program is requested: the running handler goes on, every box shown
    // afterwards closes at once, and the program ends when control returns to the loop.
    static void requestEnd();
    static bool endRequested();

    // Nobody at the screen: boxes are answered at once and previews are kept as files.
    static void setUnattended(bool unattended);
    static bool unattended();

    // A message box: the text, an OK button, no icon; returns when it is closed.
    static void showMessage(const QString &text);
    // A message box saying that a host file a document or the whole run needs is missing:
    // the document does not come out, which an unattended run reports in its exit status.
    static void showMissingFile(const QString &text);
    // The error box: stop icon, OK button; the text gets its full stop.
    static void showError(const QString &text);
    // Shows a failure that left a handler in the error box.
    static void handleException(const std::exception &failure) noexcept;

    // Runs a handler; a failure leaves it and is shown in the error box, never further.
    template <typename Handler>
    static void guarded(Handler &&handler) noexcept
    {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception &failure) {
            handleException(failure);
        } catch (...) {
            handleException(std::runtime_error("Falha desconhecida"));
        }
    }

    // How many error boxes have been shown since the program started.
    static int errorsShown();
    // How many missing host files were reported in a message box since the program started.
    static int documentsNotProduced();

    // Sees every box as it is shown (tests read what the clerk would read).
    static void setBoxObserver(std::function<void(BoxKind, const QString &)> observer);

    // Back to the state of a program that has just started.
    static void reset();
};

// The text of the error box for a run-time message: the message and a full stop.
QString errorBoxText(const QString &message);

} // namespace dockit::platform
