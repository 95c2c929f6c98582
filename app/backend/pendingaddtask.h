#pragma once

#include "nvaddress.h"
#include "nvcomputer.h"

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariant>

class ComputerManager;
class NvHTTP;

// Adds a host reached at an address, typed by the user or found by discovery: fetches its
// serverinfo, merges it into a known record or inserts a new one and starts polling it.
class PendingAddTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingAddTask(ComputerManager* computerManager, NvAddress address, NvAddress mdnsIpv6Address,
                   bool mdns, QString customName);

    void run() override;

    static constexpr int kServiceUnavailableRetryMs = 5000;

signals:
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking);
    void computerStateChanged(NvComputer* computer);

private:
    void addComputer();
    QString fetchServerInfo(NvHTTP& http);
    // Sets the host's external IPv4 address from a STUN query.
    static void findExternalAddress(NvComputer* computer);
    static bool isSiteLocalV4(const NvAddress& address);

    ComputerManager* m_ComputerManager;
    NvAddress m_Address;
    NvAddress m_MdnsIpv6Address;
    bool m_Mdns;
    QString m_CustomName;
};
