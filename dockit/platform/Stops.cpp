#include "dockit/platform/Stops.h"

#include "dockit/base/Error.h"

#include <QFile>

#include <atomic>
#include <climits>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::platform {
namespace {

// The signal handler may only read plain memory and call async-signal-safe functions, so the
// paths live in fixed slots; a slot is read only while it is marked ready.
struct Slot
{
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    bool folder = false;
    char path[PATH_MAX];
};

constexpr int kSlots = 16;
Slot g_slots[kSlots];

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the slots");

constexpr int kStopSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE, SIGALRM,   SIGTERM, SIGUSR1, SIGUSR2,
                                SIGIO,   SIGPROF,   SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSTKFLT, SIGPWR};

template <typename Each>
void forEachStopSignal(Each &&each)
{
    for (const int signal : kStopSignals)
        each(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        each(signal);
}

// Entered with every stop signal held back (the action's mask), so a second signal, of the
// same kind or another, waits until the cleaning is done; nothing resets the handler before.
extern "C" void cleanUpAndStop(int signal)
{
    for (Slot &slot : g_slots) {
        if (!slot.ready.load())
            continue;
        if (slot.folder)
            ::rmdir(slot.path);
        else
            ::unlink(slot.path);
    }
    // Then the signal's own default action, at once: let through, it ends the program as it
    // would have without this handler.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

} // namespace

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    forEachStopSignal([&set](int signal) { sigaddset(&set, signal); });
    return set;
}

void cleanUpWhenStopped()
{
    struct sigaction action = {};
    action.sa_handler = cleanUpAndStop;
    action.sa_mask = stopSignals();
    forEachStopSignal([&action](int signal) {
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    });
}

RemovedWhenStopped::RemovedWhenStopped(const QString &path, Kind kind) : m_slot(-1)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= PATH_MAX)
        throw Error(u"Não foi possível criar %1: o caminho é longo demais"_s.arg(path));
    for (int i = 0; i < kSlots && m_slot < 0; ++i) {
        bool free = false;
        if (g_slots[i].taken.compare_exchange_strong(free, true))
            m_slot = i;
    }
    if (m_slot < 0)
        throw Error(u"Não foi possível criar %1: trabalhos demais ao mesmo tempo"_s.arg(path));
    Slot &slot = g_slots[m_slot];
    slot.folder = kind == Kind::Folder;
    std::memcpy(slot.path, bytes.constData(), size_t(bytes.size()) + 1);
    slot.ready.store(true);
}

RemovedWhenStopped::~RemovedWhenStopped()
{
    g_slots[m_slot].ready.store(false);
    g_slots[m_slot].taken.store(false);
}

StopsHeldBack::StopsHeldBack()
{
    const sigset_t held = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

StopsHeldBack::~StopsHeldBack()
{
    ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

} // namespace dockit::platform
