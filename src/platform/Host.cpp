/*
 * Keeps two global hosts, the registered production host and an installed override, and host()
 * prefers the override.
 */
#include "Host.h"

#include <QtGlobal>

namespace {
Host* g_production = nullptr;
Host* g_host = nullptr;
} // namespace

Host& host() {
    // An installed override works even when no production host was registered.
    if (g_host)
        return *g_host;
    if (!g_production)
        qFatal("No host: the program's start must install the production host (installQtHost) before "
               "anything asks the user or the desktop.");
    return *g_production;
}

Host* setHost(Host* h) {
    Host* previous = g_host;
    g_host = h;
    return previous;
}

void setProductionHost(Host* h) {
    g_production = h;
}
