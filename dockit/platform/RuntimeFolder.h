#pragma once

#include "dockit/platform/Stops.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace dockit::platform {

// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and warns on every use when it is not
// set, as on a machine where nobody has logged in (a host's service, a fresh container).
// Made before the application object: when the variable is not set, the program gets a
// private folder of its own (mode 0700) for as long as this object lives, removed too
// should the program be stopped by a signal.
class RuntimeFolder
{
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

private:
    // Declared first so that it outlives the folder it names.
    std::optional<RemovedWhenStopped> m_removedWhenStopped;
    std::unique_ptr<QTemporaryDir> m_private;
};

} // namespace dockit::platform
