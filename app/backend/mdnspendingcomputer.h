#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>

class MdnsResolver;
class MdnsServer;

// One announced host whose name is being resolved. Each attempt listens for 2 s; whatever
// arrived in that window is reported at once. Empty windows are retried a limited number of
// times, then the object gives up, says so and idles until its owner deletes it. It holds the
// server only while a resolver runs, so dropping the owner's reference lets the server end.
class MdnsPendingComputer : public QObject
{
    Q_OBJECT

public:
    static constexpr int k_ResolutionWindowMs = 2000;
    static constexpr int k_Retries = 10;

    // Starts resolving at once.
    MdnsPendingComputer(const QSharedPointer<MdnsServer>& server, const QByteArray& hostname,
                        quint16 port);
    ~MdnsPendingComputer() override;

    QByteArray hostname() const { return m_Hostname; }
    quint16 port() const { return m_Port; }
    // True while a resolution attempt is running.
    bool isResolving() const { return m_Resolver != nullptr; }

signals:
    void resolvedHost(MdnsPendingComputer* computer, QList<QHostAddress>& addresses);
    // The last retry came back empty; nothing more will happen.
    void gaveUp(MdnsPendingComputer* computer);

private slots:
    void handleResolvedTimeout();
    void handleResolvedAddress(const QHostAddress& address);

private:
    void resolve();
    void cleanup();

    QByteArray m_Hostname;
    quint16 m_Port;
    QWeakPointer<MdnsServer> m_ServerWeak;
    QSharedPointer<MdnsServer> m_Server;
    MdnsResolver* m_Resolver = nullptr;
    QList<QHostAddress> m_Addresses;
    int m_Retries = k_Retries;
    QTimer m_Timer;
};
