#pragma once

#include <QByteArray>
#include <QString>

// Outside services the host backend contacts: the STUN server (external IPv4 address) and the
// connection-test server (blocked-port test). Their host names are settings so that tests and
// mirrors can point them elsewhere.
class NetworkServices
{
public:
    static const char* const kStunServerKey;
    static const char* const kConnectionTestServerKey;
    static const char* const kDefaultStunServer;
    static const char* const kDefaultConnectionTestServer;

    static constexpr unsigned short kStunPort = 3478;
    static constexpr unsigned short kConnectionTestReferencePort = 443;

    // The setting, or the default when it is absent or empty.
    static QByteArray stunServer();
    static QByteArray connectionTestServer();
};
