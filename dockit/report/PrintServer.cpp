#include "dockit/report/PrintServer.h"

#include <cups/cups.h>

namespace dockit::report {
namespace {

// A server that is up answers at once; an office server down or unreachable is given this long.
constexpr int connectTimeoutMs = 5000;

} // namespace

QString PrintServer::name()
{
    const QString server = QString::fromLocal8Bit(cupsServer());
    // A socket path is the local service itself; a host name is given with its port.
    if (server.startsWith(u'/'))
        return server;
    return server + u':' + QString::number(ippPort());
}

bool PrintServer::answers()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                connectTimeoutMs, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace dockit::report
