/*
 * Keeps the program-wide state in one State made on first use. Every message and error box goes
 * through showBox, which writes the text to standard error, counts errors and tells the observer.
 * Only then does it show a modal box, and only when the end was not requested and someone is at
 * the screen. reset zeroes the counters.
 */
#include "dockit/platform/Application.h"

#include "dockit/base/Error.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace dockit::platform {
namespace {

struct State
{
    QString title;
    bool endRequested = false;
    bool unattended = false;
    int errorsShown = 0;
    int documentsNotProduced = 0;
    std::function<void(Application::BoxKind, const QString &)> observer;
};

State &state()
{
    static State s;
    return s;
}

void toStandardError(const QString &text)
{
    QString line = text;
    // Carriage returns and newlines become spaces, so each box is one line on standard error.
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void showBox(Application::BoxKind kind, const QString &text)
{
    toStandardError(text);
    // Counted before the early return, so unattended runs still count their errors.
    if (kind == Application::BoxKind::Error)
        ++state().errorsShown;
    if (state().observer)
        state().observer(kind, text);
    // After the end request a box closes at once; with nobody at the screen it is answered at once.
    if (state().endRequested || state().unattended)
        return;
    QMessageBox box(kind == Application::BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    state().title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void Application::setTitle(const QString &title) { state().title = title; }
QString Application::title() { return state().title; }

void Application::requestEnd()
{
    state().endRequested = true;
    // exit only makes the running loop return, so the handler in progress continues.
    QCoreApplication::exit(0);
}

bool Application::endRequested() { return state().endRequested; }

int Application::errorsShown() { return state().errorsShown; }
int Application::documentsNotProduced() { return state().documentsNotProduced; }

void Application::setUnattended(bool unattended) { state().unattended = unattended; }
bool Application::unattended() { return state().unattended; }

void Application::showMessage(const QString &text) { showBox(BoxKind::Message, text); }
void Application::showMissingFile(const QString &text)
{
    // Counted before the box, whether or not the box is shown.
    ++state().documentsNotProduced;
    showBox(BoxKind::Message, text);
}

void Application::showError(const QString &text) { showBox(BoxKind::Error, errorBoxText(text)); }

void Application::handleException(const std::exception &failure) noexcept
{
    try {
        // An Error gives its own message; any other failure's what() is read as local 8-bit text.
        const auto *error = dynamic_cast<const Error *>(&failure);
        showError(error ? error->message() : QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        std::fputs("Uma falha não pôde ser mostrada\n", stderr);
    }
}

void Application::setBoxObserver(std::function<void(BoxKind, const QString &)> observer)
{
    state().observer = std::move(observer);
}

void Application::reset()
{
    // The title, the unattended flag and the observer stay as they were.
    State &s = state();
    s.endRequested = false;
    s.errorsShown = 0;
    s.documentsNotProduced = 0;
}

QString errorBoxText(const QString &message)
{
    // "Falha" becomes "Falha."; "Fim." keeps its single full stop.
    return message.endsWith(u'.') ? message : message + u'.';
}

} // namespace dockit::platform
