#pragma once

#include <QString>

#include <csignal>

namespace dockit::platform {

// A program stopped by a signal (the host ending it, `timeout`, Ctrl+C, a closed terminal, a
// timer, a resource limit) first removes what it would have removed on its way out: the
// hidden files of the jobs it was still writing and its private runtime folder. Then it ends
// as that signal ends a program, so the host sees the same status.
//
// The signals are those whose default action ends the program and that come from outside
// it: SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGIO, SIGPROF,
// SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSTKFLT, SIGPWR and the real-time signals. The signals of a
// fault in the program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS) keep
// their default action, for the core dump and the sanitizers. A signal that the program was
// started with ignored (SIGINT and SIGQUIT for a shell's background job, SIGHUP under nohup)
// stays ignored.
//
// Installed once, at program start, before anything is registered.
void cleanUpWhenStopped();

// The signals above, as a set.
sigset_t stopSignals();

// While it lives, the file at `path` (or the folder, which must then be empty) is removed
// should the program be stopped. Registrations are few at a time; more than a handful at
// once is an error.
class RemovedWhenStopped
{
public:
    enum class Kind { File, Folder };

    explicit RemovedWhenStopped(const QString &path, Kind kind = Kind::File);
    ~RemovedWhenStopped();
    RemovedWhenStopped(const RemovedWhenStopped &) = delete;
    RemovedWhenStopped &operator=(const RemovedWhenStopped &) = delete;

private:
    int m_slot;
};

// While it lives, the stop signals wait: something made and registered in its lifetime is
// never left behind by a signal that arrives in between.
class StopsHeldBack
{
public:
    StopsHeldBack();
    ~StopsHeldBack();
    StopsHeldBack(const StopsHeldBack &) = delete;
    StopsHeldBack &operator=(const StopsHeldBack &) = delete;

private:
    sigset_t m_previous;
};

} // namespace dockit::platform
