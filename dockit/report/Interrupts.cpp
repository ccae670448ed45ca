#include "dockit/report/Interrupts.h"

#include "dockit/records/IoError.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

// The signal handler may only read plain memory and call async-signal-safe functions, so the
// paths live in fixed slots; a slot is read only while it is marked ready.
struct Slot
{
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[PATH_MAX];
};

constexpr int kSlots = 8;
Slot g_slots[kSlots];

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the slots");

extern "C" void removeUnfinishedAndStop(int signal)
{
    for (Slot &slot : g_slots) {
        if (slot.ready.load())
            ::unlink(slot.path);
    }
    // The handler was installed with SA_RESETHAND: the signal raised again, once this handler
    // returns, ends the program as it would have without it, so the host sees the same status.
    std::raise(signal);
}

} // namespace

void removeUnfinishedJobsOnStop()
{
    struct sigaction action = {};
    action.sa_handler = removeUnfinishedAndStop;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

UnfinishedFile::UnfinishedFile(const QString &path) : m_slot(-1)
{
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= PATH_MAX)
        throw Error(u"Não foi possível criar o arquivo %1: o nome é longo demais"_s.arg(path));
    for (int i = 0; i < kSlots && m_slot < 0; ++i) {
        bool free = false;
        if (g_slots[i].taken.compare_exchange_strong(free, true))
            m_slot = i;
    }
    if (m_slot < 0)
        throw Error(u"Não foi possível criar o arquivo %1: trabalhos demais ao mesmo tempo"_s.arg(path));
    std::memcpy(g_slots[m_slot].path, bytes.constData(), size_t(bytes.size()) + 1);
    g_slots[m_slot].ready.store(true);
}

UnfinishedFile::~UnfinishedFile()
{
    g_slots[m_slot].ready.store(false);
    g_slots[m_slot].taken.store(false);
}

} // namespace dockit::report
