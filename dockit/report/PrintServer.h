#pragma once

#include <QString>

namespace dockit::report {

// The CUPS server the desk prints through: the local service, or the office's server named
// by CUPS_SERVER or by ServerName in the client configuration (client.conf).
class PrintServer
{
public:
    // As CUPS names it: host:port, or the local service's socket path.
    static QString name();
    // Whether the server takes a connection now.
    static bool answers();
};

} // namespace dockit::report
