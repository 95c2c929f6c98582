/*
 * Adds a host to the list from an address the user gave or mDNS found. It reads the host's server
 * info without a certificate first, then uses the unique id and the pinned certificates to decide
 * whether the answer belongs to a listed record, to a known host that changed, or to a new PC.
 * Results leave as signals to the manager, and a user's add also gets completion signals that an
 * mDNS find does not. Where both locks are held, the manager's list lock is taken before a
 * record's own lock. Network requests run with neither held, apart from what the called helpers do
 * themselves.
 */
#include "pendingaddtask.h"

#include "computermanager.h"
#include "networkservices.h"
#include "nvhttp.h"
#include "settings/streamingpreferences.h"

#include <QDebug>
#include <QHostAddress>
#include <QReadLocker>
#include <QWriteLocker>

#include <arpa/inet.h>

#include <algorithm>
#include <exception>

extern "C" {
#include "Skarva.h"
}

// The manager must not be null, as the initializers already read from it. addTaskStarted is paired
// with addTaskFinished at the end of run, so a task that is created also has to be run. The
// network blocking setting is copied here and counts as off when the manager has no preferences.
PendingAddTask::PendingAddTask(ComputerManager* computerManager, NvAddress address,
                               NvAddress mdnsIpv6Address, bool mdns, QString customName)
    : m_ComputerManager(computerManager),
      m_Address(std::move(address)),
      m_MdnsIpv6Address(std::move(mdnsIpv6Address)),
      m_Mdns(mdns),
      m_CustomName(std::move(customName)),
      m_DetectNetworkBlocking(computerManager->m_Prefs && computerManager->m_Prefs->detectNetworkBlocking),
      m_Shutdown(computerManager->m_ShutdownCancellation)
{
    m_ComputerManager->addTaskStarted();
    connect(this, &PendingAddTask::computerAddCompleted,
            computerManager, &ComputerManager::computerAddCompleted);
    connect(this, &PendingAddTask::computerStateChanged,
            computerManager, &ComputerManager::handleComputerStateChanged);
    connect(this, &PendingAddTask::hostIdentityMoved,
            computerManager, &ComputerManager::handleHostIdentityMoved);
    connect(this, &PendingAddTask::addedHostIdentityChanged,
            computerManager, &ComputerManager::addedHostIdentityChanged);
    connect(this, &PendingAddTask::addedHostRefused, computerManager, &ComputerManager::addedHostRefused);
}

QString PendingAddTask::addressText() const
{
    return ComputerManager::addressText(m_Address);
}

// Returns true when the answer was settled on an existing record, so the caller must not add one.
// It first collects the candidates under the locks, then asks the host with those released,
// because each request can take long.
bool PendingAddTask::claimedByKnownHost(NvHTTP& http, const NvComputer& answering)
{
    const QString newUuid = answering.uuid;
    const NvAddress address = http.address();
    // Every paired record that has the address (behind one NAT several report the same one),
    // by the certificate it pins: the host there is asked once to prove each.
    QList<std::pair<QSslCertificate, QList<std::shared_ptr<NvComputer>>>> candidates;
    {
        QReadLocker locker(&m_ComputerManager->m_Lock);
        for (const auto& known : std::as_const(m_ComputerManager->m_KnownHosts)) {
            QSslCertificate cert;
            {
                QReadLocker hostLock(&known->lock);
                cert = known->serverCert;
            }
            // An unpaired record has no certificate the host could prove, so it cannot claim the
            // answer.
            if (cert.isNull() || !known->uniqueAddresses().contains(address)) {
                continue;
            }
            // Records with the same certificate share one request: three records of which two pin
            // the same one lead to two requests.
            auto same = std::find_if(candidates.begin(), candidates.end(),
                                     [&cert](const auto& candidate) { return candidate.first == cert; });
            if (same != candidates.end()) {
                same->second.append(known);
            } else {
                candidates.append({ cert, { known } });
            }
        }
    }

    for (const auto& [pinned, records] : std::as_const(candidates)) {
        NvHTTP pinnedHttp(address, http.httpsPort(), pinned);
        pinnedHttp.setCancellation(m_Shutdown);
        try {
            const QString provenUuid = pinnedHttp.getPinnedServerInfoReply(NvHTTP::NVLL_VERBOSE).text("uniqueid");
            if (provenUuid == newUuid) {
                // The known host itself, under a new id: the manager renames its record.
                emit hostIdentityMoved(records.first().get(), newUuid, address);
                return true;
            }
            // The host proved this certificate but under another id than the answer being added,
            // so this group has no claim and the next one is tried.
            continue;
        }
        catch (const HostCertificateException& e) {
            // Only a different certificate leads on to the reinstall check below. A timeout or
            // another failure says nothing about who is at the address.
            if (e.kind() != HostCertificateException::HC_IDENTITY_CHANGED) {
                continue;
            }
        }
        catch (const std::exception&) {
            continue;
        }

        // Reached only when the host showed another certificate than the pinned one. The first
        // record that accepts the answer as its reinstall ends the search.
        for (const std::shared_ptr<NvComputer>& previous : records) {
            if (claimReinstalled(http, *previous, answering)) {
                return true;
            }
        }
    }
    return false;
}

bool PendingAddTask::claimReinstalled(NvHTTP& http, NvComputer& previous, const NvComputer& answering)
{
    // Another certificate where the known host was. Its reinstall only when the address is one
    // it was found at itself, not only the external one it reported, and the host there
    // reports the same MAC; anything else is another PC and is added as such.
    const NvAddress address = http.address();
    QString previousName;
    NvAddress reported;
    {
        QReadLocker hostLock(&previous.lock);
        previousName = previous.name;
        reported = previous.remoteAddress;
    }
    // False only when the address equals the reported external one and is not among the reached
    // ones. The address is already known to belong to the record, since claimedByKnownHost picked
    // it by that.
    const bool ownAddress = address != reported || ComputerManager::reachedAddresses(previous).contains(address);
    if (!ownAddress || !ComputerManager::mayBeReinstallOf(previous, answering)) {
        qInfo() << ComputerManager::addressText(address) << "was an address of" << previousName
                << "- another PC answers there now and is added as a PC of its own";
        return false;
    }

    // The record asks for a new pairing rather than a second record of the same PC appearing
    // beside it, and the user is told which record the address belongs to.
    {
        QWriteLocker locker(&previous.lock);
        // Address and port are filled in only when unset, so a connection the record already uses
        // is not replaced by this one.
        if (previous.activeAddress.isNull()) {
            previous.activeAddress = address;
        }
        if (previous.activeHttpsPort == 0) {
            previous.activeHttpsPort = http.httpsPort();
        }
        previous.identityChanged = true;
    }
    // Sent after the record's lock is released, so a slot that locks the record does not wait on
    // this task.
    emit computerStateChanged(&previous);
    if (!m_Mdns) {
        emit addedHostIdentityChanged(addressText(), previousName);
    }
    return true;
}

// Fills serverInfo and returns true, or returns false with the failure already reported to a user
// who asked for the add, so callers simply return. Two cases stay unreported: shutdown, and
// another certificate when the caller passed otherCertificate, which is then set for the caller to
// handle.
bool PendingAddTask::fetchServerInfo(NvHTTP& http, NvXmlReply& serverInfo, bool* otherCertificate)
{
    if (m_Shutdown->isCancelled()) {
        return false;
    }

    try {
        try {
            serverInfo = http.getServerInfoReply(NvHTTP::NVLL_VERBOSE);
            return true;
        }
        catch (const QtNetworkReplyException& e) {
            // Only a 503 is worth a second try. Any other network error is thrown on to the outer
            // handler, which also receives a failure of the retry, so there are at most two
            // requests.
            if (e.getError() != QNetworkReply::ServiceUnavailableError) {
                throw;
            }
            qWarning() << "Retrying request in 5 seconds after ServiceUnavailableError";
            // A true result means the wait was cut short by shutdown, and the retry is skipped.
            if (m_Shutdown->wait(kServiceUnavailableRetryMs)) {
                return false;
            }
            serverInfo = http.getServerInfoReply(NvHTTP::NVLL_VERBOSE);
            qInfo() << "Retry successful";
            return true;
        }
    }
    catch (const std::exception& e) {
        qInfo() << "Failed to get serverinfo from" << http.address().toString() << ":" << e.what();
        const auto* certificate = dynamic_cast<const HostCertificateException*>(&e);
        // With a null otherCertificate a changed certificate falls through and is reported like
        // any other failed request.
        if (otherCertificate && certificate && certificate->kind() == HostCertificateException::HC_IDENTITY_CHANGED) {
            *otherCertificate = true;
            return false;
        }
    }

    // Quitting is no failure to report.
    if (!m_Mdns && !m_Shutdown->isCancelled()) {
        unsigned int portTestResult = 0;
        if (m_DetectNetworkBlocking) {
            QByteArray server = NetworkServices::connectionTestServer();
            portTestResult = SkTestClientConnectivity(server.constData(),
                                                      NetworkServices::kConnectionTestReferencePort,
                                                      PORT_FLAG_TCP_HTTPS | PORT_FLAG_TCP_HTTP);
        }
        // With the test switched off the result stays 0 and blocked is false. An inconclusive test
        // does not count as blocked either; any other nonzero result does.
        bool blocked = portTestResult != 0 && portTestResult != PORT_TEST_INCONCLUSIVE;
        emit computerAddCompleted(false, blocked, addressText());
    }
    return false;
}

bool PendingAddTask::mayTake(const NvHTTP& http, const NvComputer& listed, const NvComputer& answering)
{
    // A record that pins a certificate is the host's only when the host proved that certificate
    // here; one that pins none, where the client reached that record's PC itself or when both
    // report the same MAC: naming its id is no evidence.
    if (ComputerManager::mayBeListedTwice(http.serverCert(), listed, http.address())) {
        return true;
    }
    // The check above failed, so a record with a pinned certificate ends here with false. Only an
    // unpaired one can still be taken, on the strength of the MAC comparison.
    bool pinsNone;
    {
        QReadLocker hostLock(&listed.lock);
        pinsNone = listed.serverCert.isNull();
    }
    return pinsNone && ComputerManager::mayBeReinstallOf(listed, answering);
}

// Tells the user why nothing was added. The completion that follows carries true although the list
// is unchanged: the refusal has its own signal, and false is kept for requests that failed.
void PendingAddTask::refuseListedId(const NvHTTP& http, const NvComputer& listed)
{
    qInfo() << ComputerManager::addressText(http.address()) << "answers under the id of a PC of the list"
            << "it cannot be - nothing is added or taken";
    if (!m_Mdns) {
        emit addedHostRefused(addressText(), ComputerManager::listedIdRefusal(addressText(), listed));
        emit computerAddCompleted(true, false, addressText());
    }
}

// Tells whether the address is a private IPv4 one. A host name does not parse as an IP address and
// gives false without a DNS lookup. The 12-bit prefix covers second bytes 16 to 31, so 20 is
// inside and 32 is not.
bool PendingAddTask::isSiteLocalV4(const NvAddress& address)
{
    QHostAddress host(address.address());
    if (host.protocol() != QAbstractSocket::IPv4Protocol) {
        return false;
    }
    return host.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           host.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           host.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

// Stores the public address that STUN sees for this client as the host's remote address. That
// holds only when both are behind the same router, so callers check for a local connection first.
// On failure the record keeps what it had.
void PendingAddTask::findExternalAddress(NvComputer* computer)
{
    if (m_Shutdown->isCancelled()) {
        return;
    }
    QByteArray server = NetworkServices::stunServer();
    unsigned int wanAddr = 0;
    int err = SkFindExternalAddressIP4(server.constData(), NetworkServices::kStunPort, &wanAddr);
    if (err == 0) {
        // The result is in network byte order while QHostAddress takes host order. On a
        // little-endian machine the bytes 1, 2, 3, 4 read as 0x04030201, and ntohl turns that into
        // 0x01020304.
        computer->setRemoteAddress(QHostAddress(ntohl(wanAddr)));
    }
    else {
        qWarning() << "STUN failed to get WAN address:" << err;
    }
}

void PendingAddTask::addComputer()
{
    NvHTTP http(m_Address, 0, QSslCertificate());
    http.setCancellation(m_Shutdown);

    qInfo() << "Processing new PC at" << m_Address.toString() << "from" << (m_Mdns ? "mDNS" : "user")
            << "with IPv6 address" << m_MdnsIpv6Address.toString();

    NvXmlReply serverInfo;
    bool fetched = fetchServerInfo(http, serverInfo);
    // http keeps the address that answered, which later decides whether m_Address may be recorded
    // as reached.
    if (!fetched && !m_MdnsIpv6Address.isNull()) {
        http.setAddress(m_MdnsIpv6Address);
        fetched = fetchServerInfo(http, serverInfo);
    }
    if (!fetched) {
        return;
    }

    // Built from an answer no certificate has backed yet, so its uuid is a claim that the steps
    // below have to check.
    auto newComputer = std::make_shared<NvComputer>(http, serverInfo);

    std::shared_ptr<NvComputer> listed;
    {
        QReadLocker locker(&m_ComputerManager->m_Lock);
        listed = m_ComputerManager->m_KnownHosts.value(newComputer->uuid);
        if (listed) {
            QReadLocker hostLocker(&listed->lock);
            http.setServerCert(listed->serverCert);
        }
    }

    // The id is new to the list, but a known host may have changed its id or been reinstalled.
    // This has to come before any insert, or the same PC would get a second record.
    if (!listed && claimedByKnownHost(http, *newComputer)) {
        if (!m_Mdns) {
            emit computerAddCompleted(true, false, addressText());
        }
        return;
    }

    if (listed) {
        // Now over HTTPS with the pinned certificate, so the pair state is the real one. Another
        // certificate where the client never reached the listed PC is a known host of the address
        // under that id, whose record then says why it cannot take it, or another PC; at one of
        // the listed PC's own addresses, polling marks its record for a new pairing.
        const bool elsewhere = !ComputerManager::reachedAddresses(*listed).contains(http.address());
        bool otherCertificate = false;
        if (!fetchServerInfo(http, serverInfo, elsewhere ? &otherCertificate : nullptr)) {
            // Without the flag, fetchServerInfo has already reported the failure or the
            // application is quitting.
            if (!otherCertificate) {
                return;
            }
            if (!claimedByKnownHost(http, *newComputer)) {
                refuseListedId(http, *listed);
            }
            else if (!m_Mdns) {
                emit computerAddCompleted(true, false, addressText());
            }
            return;
        }
        NvComputer pinned(http, serverInfo);
        // Merges the second answer before mayTake compares the record with the listed one.
        newComputer->update(pinned);
        if (!mayTake(http, *listed, *newComputer)) {
            refuseListedId(http, *listed);
            return;
        }
    }

    {
        QWriteLocker locker(&newComputer->lock);
        if (m_Mdns) {
            // When only the IPv6 address answered, m_Address was not reached and is not recorded.
            if (http.address() == m_Address) {
                newComputer->localAddress = m_Address;
                newComputer->discoveredAddress = m_Address;
            }
            if (!m_MdnsIpv6Address.isNull()) {
                newComputer->ipv6Address = m_MdnsIpv6Address;
            }
        }
        else {
            newComputer->manualAddress = m_Address;
        }
    }
    // The STUN request blocks, so for an mDNS find it runs here, before the list is locked and
    // while no other thread knows the new record.
    if (m_Mdns) {
        bool localIsV4;
        {
            QReadLocker locker(&newComputer->lock);
            localIsV4 = QHostAddress(newComputer->localAddress.address()).protocol() ==
                        QAbstractSocket::IPv4Protocol;
        }
        if (localIsV4) {
            findExternalAddress(newComputer.get());
        }
    }

    const bool addressIsSiteLocalV4 = isSiteLocalV4(m_Address);

    // When set, this runs in the gap where another task can still list the same id, which the
    // second look-up below has to cope with.
    if (m_ComputerManager->m_AddTaskListingHook) {
        m_ComputerManager->m_AddTaskListingHook();
    }
    std::shared_ptr<NvComputer> existing;
    std::unique_ptr<QReadLocker> readLocker(new QReadLocker(&m_ComputerManager->m_Lock));
    std::unique_ptr<QWriteLocker> writeLocker;
    existing = m_ComputerManager->m_KnownHosts.value(newComputer->uuid);
    if (!existing) {
        // A QReadWriteLock cannot be upgraded, so the read lock is given up before the write lock
        // is taken. The list may change in between.
        readLocker.reset();
        writeLocker.reset(new QWriteLocker(&m_ComputerManager->m_Lock));
        // Another task may have added it meanwhile.
        existing = m_ComputerManager->m_KnownHosts.value(newComputer->uuid);
    }

    if (existing) {
        // Listed by another task since the look-up above: the same check, on that record.
        if (existing != listed && !mayTake(http, *existing, *newComputer)) {
            // Either lock may be the one held here; resetting the empty pointer does nothing. Both
            // go before the signals are sent.
            readLocker.reset();
            writeLocker.reset();
            refuseListedId(http, *existing);
            return;
        }
        bool changed = existing->update(*newComputer);
        readLocker.reset();
        writeLocker.reset();
        newComputer.reset();

        if (!m_Mdns) {
            emit computerAddCompleted(true, false, addressText());
        }
        if (changed) {
            {
                QReadLocker locker(&existing->lock);
                qInfo() << existing->name << "is now at" << existing->activeAddress.toString();
            }
            emit computerStateChanged(existing.get());
        }
        return;
    }

    // Only a record new to the list gets the custom name, as the branch for a listed one has
    // returned by now.
    if (!m_CustomName.isEmpty()) {
        QWriteLocker locker(&newComputer->lock);
        newComputer->name = m_CustomName;
        newComputer->hasCustomName = true;
    }
    // Insert and polling start happen under one write lock, so no task that locks the list finds
    // the record between the two steps.
    m_ComputerManager->m_KnownHosts.insert(newComputer->uuid, newComputer);
    m_ComputerManager->startPollingComputer(newComputer.get());
    writeLocker.reset();

    if (!m_Mdns) {
        // Runs after the insert and without the list lock, as it may wait on the network. Over a
        // VPN the client's public address need not be the host's, so the request is skipped.
        if (addressIsSiteLocalV4 &&
            newComputer->getActiveAddressReachability(m_Shutdown.get()) != NvComputer::RI_VPN) {
            findExternalAddress(newComputer.get());
        }
        emit computerAddCompleted(true, false, addressText());
    }
    emit computerStateChanged(newComputer.get());
}

// A standard exception that leaves addComputer becomes a failed add for the user instead of
// leaving the task. addTaskFinished is reached after that and after each early return, which keeps
// the manager's count of tasks balanced.
void PendingAddTask::run()
{
    try {
        addComputer();
    }
    catch (const std::exception& e) {
        qWarning() << "Adding the host at" << m_Address.toString() << "failed:" << e.what();
        if (!m_Mdns) {
            emit computerAddCompleted(false, false, addressText());
        }
    }
    // Last use of the manager.
    m_ComputerManager->addTaskFinished();
}
