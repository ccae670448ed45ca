#include "dockit/platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace dockit::platform {

RuntimeFolder::RuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Made and known to the stop handler in one step: a signal that arrives meanwhile waits.
    const StopsHeldBack held;
    m_private = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/runtime-XXXXXX"_s);
    // QTemporaryDir makes its folder for its owner only, as the variable requires. Without a
    // folder the variable stays unset and Qt says so itself.
    if (!m_private->isValid()) {
        m_private.reset();
        return;
    }
    m_removedWhenStopped.emplace(m_private->path(), RemovedWhenStopped::Kind::Folder);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_private->path()));
}

RuntimeFolder::~RuntimeFolder()
{
    if (m_private)
        qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace dockit::platform
