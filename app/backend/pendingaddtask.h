#pragma once

#include "nvaddress.h"
#include "nvcomputer.h"

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariant>

#include <memory>

class ComputerManager;
class NvHTTP;
class NvXmlReply;
class RequestCancellation;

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
    // address: the one that was tried, as the user would write it.
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking, QString address);
    void computerStateChanged(NvComputer* computer);
    void hostIdentityMoved(NvComputer* computer, QString newUuid, NvAddress reachedAt);
    // name: the record whose host can be the one that answered, under a new identity.
    void addedHostIdentityChanged(QString address, QString name);
    // A manual add reached a PC under the id of another PC of the list: nothing was added.
    void addedHostRefused(QString address, QString reason);

private:
    void addComputer();
    // A new id answered where a paired host was known: true when that host is found to be the
    // one that answered (under its new id, or reinstalled with a new certificate) and needs no
    // new record.
    bool claimedByKnownHost(NvHTTP& http, const NvComputer& answering);
    // The known host's record, whose pinned certificate the host at the address no longer
    // presents, is marked for a new pairing when the host there can be it reinstalled.
    bool claimReinstalled(NvHTTP& http, NvComputer& previous, const NvComputer& answering);
    QString addressText() const;
    // False on failure (a manual add has then reported it). With otherCertificate, a host that
    // presents another certificate than the pinned one sets it instead and nothing is reported.
    bool fetchServerInfo(NvHTTP& http, NvXmlReply& serverInfo, bool* otherCertificate = nullptr);
    // Whether the host that answered at http's address may be merged into the record listed
    // under its id. Takes both records' read locks.
    static bool mayTake(const NvHTTP& http, const NvComputer& listed, const NvComputer& answering);
    // The host at the address names the id of a PC of the list it cannot be: nothing is added.
    void refuseListedId(const NvHTTP& http, const NvComputer& listed);
    // Sets the host's external IPv4 address from a STUN query.
    void findExternalAddress(NvComputer* computer);
    static bool isSiteLocalV4(const NvAddress& address);

    ComputerManager* m_ComputerManager;
    NvAddress m_Address;
    NvAddress m_MdnsIpv6Address;
    bool m_Mdns;
    QString m_CustomName;
    // Read from the preferences on the main thread when the task is made.
    bool m_DetectNetworkBlocking;
    // The manager's: set when the application quits or the manager goes.
    std::shared_ptr<RequestCancellation> m_Shutdown;
};
