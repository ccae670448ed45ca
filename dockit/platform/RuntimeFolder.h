#pragma once

#include <QTemporaryDir>

#include <memory>

namespace dockit::platform {

// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and warns on every use when it is not
// set, as on a machine where nobody has logged in (a host's service, a fresh container).
// Made before the application object: when the variable is not set, the program gets a
// private folder of its own (mode 0700) for as long as this object lives.
class RuntimeFolder
{
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_private;
};

} // namespace dockit::platform
