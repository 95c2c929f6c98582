#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <string>

class MdnsServer;
struct DnsMessage;

// Resolves one host name (e.g. "gaming-pc.local.") to its IPv4 and IPv6 addresses and reports
// each address once, as it arrives. Asks at once, then after 1 s, 2 s, 4 s, ... up to one hour,
// and takes addresses from any response that carries them, asked for or not. Runs until it is
// deleted; the owner decides how long to wait.
class MdnsResolver : public QObject
{
    Q_OBJECT

public:
    static constexpr int k_FirstQueryIntervalMs = 1000;
    static constexpr int k_MaxQueryIntervalMs = 3600 * 1000;

    // A resolver whose server is gone is idle.
    MdnsResolver(MdnsServer* server, const QByteArray& hostname, QObject* parent = nullptr);
    ~MdnsResolver() override;

    QByteArray hostname() const;

    // The addresses reported so far, in order of arrival. Link-local IPv6 addresses carry the
    // interface they were learned on as their scope, since they cannot be reached without it;
    // the same address is reported once whatever interface it also arrives on.
    QList<QHostAddress> addresses() const;

signals:
    // Emitted from within the server's message handling; receivers may delete the resolver.
    void resolved(const QHostAddress& address);

private slots:
    void handleMessage(const DnsMessage& message, const QHostAddress& sender, int interfaceIndex);
    void sendQuery();
    void restartQueries();

private:
    QPointer<MdnsServer> m_Server;
    std::string m_Hostname;
    QList<QHostAddress> m_Addresses;
    QTimer m_QueryTimer;
    int m_QueryIntervalMs = k_FirstQueryIntervalMs;
};
