/*
 * Resolves one host name in timed windows. Addresses the resolver reports are gathered until a
 * single-shot timer fires; the timeout handler then hands them on, opens another window or gives
 * up. Opening a window first tears down the previous resolver and its hold on the server.
 */
#include "mdnspendingcomputer.h"

#include "mdns/mdnsresolver.h"
#include "mdns/mdnsserver.h"

#include <QDebug>

MdnsPendingComputer::MdnsPendingComputer(const QSharedPointer<MdnsServer>& server,
                                         const QByteArray& hostname, quint16 port)
    : m_Hostname(hostname),
      m_Port(port),
      m_ServerWeak(server)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &MdnsPendingComputer::handleResolvedTimeout);
    resolve();
}

MdnsPendingComputer::~MdnsPendingComputer()
{
    cleanup();
}

void MdnsPendingComputer::cleanup()
{
    m_Timer.stop();
    // The resolver works with a raw server pointer, so it goes before the reference that may be
    // the server's last.
    delete m_Resolver;
    m_Resolver = nullptr;
    m_Server.reset();
}

void MdnsPendingComputer::resolve()
{
    cleanup();

    // Discovery may have stopped since the last window; then there is nothing to ask with.
    m_Server = m_ServerWeak.toStrongRef();
    if (!m_Server) {
        return;
    }

    m_Resolver = new MdnsResolver(m_Server.data(), m_Hostname, this);
    connect(m_Resolver, &MdnsResolver::resolved, this, &MdnsPendingComputer::handleResolvedAddress);
    m_Timer.start(k_ResolutionWindowMs);
}

void MdnsPendingComputer::handleResolvedAddress(const QHostAddress& address)
{
    qInfo() << "Resolved" << m_Hostname << "to" << address;
    m_Addresses.append(address);
}

void MdnsPendingComputer::handleResolvedTimeout()
{
    if (!m_Addresses.isEmpty()) {
        emit resolvedHost(this, m_Addresses);
        return;
    }

    // Ten retries follow the first window: eleven windows of 2 s, about 22 s without an answer
    // before giving up.
    if (m_Retries-- > 0) {
        qInfo() << "Resolving" << m_Hostname << "timed out. Retrying...";
        resolve();
    }
    else {
        qWarning() << "Giving up on resolving" << m_Hostname << "after repeated failures";
        // Done before the signal, so that receivers already see isResolving() as false.
        cleanup();
        emit gaveUp(this);
    }
}
