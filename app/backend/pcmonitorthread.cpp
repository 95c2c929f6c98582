#include "pcmonitorthread.h"

#include "computermanager.h"
#include "nvhttp.h"
#include "service/corvantisapihelpers.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>

#include <atomic>
#include <exception>

static std::atomic<int> s_PauseSteps{PcMonitorThread::kDefaultPauseSteps};

PcMonitorThread::PcMonitorThread(std::shared_ptr<NvComputer> computer)
    : m_Computer(std::move(computer))
{
    QReadLocker locker(&m_Computer->lock);
    setObjectName("Polling thread for " + m_Computer->name);
}

void PcMonitorThread::setPauseSteps(int steps)
{
    s_PauseSteps.store(steps > 0 ? steps : kDefaultPauseSteps);
}

bool PcMonitorThread::tryPollComputer(const NvAddress& address, bool& changed)
{
    QSslCertificate serverCert;
    QString uuid;
    QString name;
    {
        QReadLocker locker(&m_Computer->lock);
        serverCert = m_Computer->serverCert;
        uuid = m_Computer->uuid;
        name = m_Computer->name;
    }

    NvHTTP http(address, 0, serverCert);
    NvXmlReply serverInfo;
    try {
        serverInfo = http.getServerInfoReply(NvHTTP::NVLL_NONE, true);
    }
    catch (const HostCertificateException& e) {
        // Like another host's uuid at the address: nothing of the answer is taken.
        if (e.kind() == HostCertificateException::HC_IDENTITY_CHANGED) {
            if (!m_IdentityChangeLogged) {
                m_IdentityChangeLogged = true;
                qWarning().noquote() << name << "at" << address.toString()
                                     << "presents another certificate than the one it was paired with:"
                                     << e.statusMessage();
            }
            // The screens say so and offer a new pairing instead of a plain "offline"; the
            // pairing goes to the address that answered.
            {
                QWriteLocker locker(&m_Computer->lock);
                // A pairing that took the host's new certificate while this poll ran has made
                // its answer stale.
                if (m_Computer->serverCert != serverCert) {
                    return false;
                }
                if (m_Computer->activeAddress.isNull()) {
                    m_Computer->activeAddress = address;
                }
                if (m_Computer->activeHttpsPort == 0) {
                    m_Computer->activeHttpsPort = http.httpsPort();
                }
                // Under the same lock, so no reader sees the address without the mark.
                if (!m_Computer->identityChanged) {
                    m_Computer->identityChanged = true;
                    changed = true;
                }
            }
        }
        return false;
    }
    catch (const std::exception&) {
        return false;
    }
    m_IdentityChangeLogged = false;

    NvComputer newComputer(http, serverInfo);
    if (newComputer.uuid != uuid) {
        // Once per id: a move the manager refused stays refused while the host says the same,
        // and the user has been told.
        if (!serverCert.isNull() && newComputer.uuid == m_ReportedUuid) {
            return false;
        }
        if (!serverCert.isNull() && pinnedUuid(http) == newComputer.uuid) {
            m_ReportedUuid = newComputer.uuid;
            qInfo() << name << "answers at" << address.toString() << "with the pinned certificate under a new id";
            emit hostIdentityMoved(m_Computer.get(), newComputer.uuid, address);
            return false;
        }
        qInfo() << "Found unexpected PC" << newComputer.name << "looking for" << name;
        return false;
    }

    // Its own id again after another listed PC's: the change said below ends the note on its
    // card, also where its state stays the same.
    const bool answeredAsAnother = !m_ReportedUuid.isEmpty();
    m_ReportedUuid.clear();
    // Unpaired, nothing proves the answer comes from the record's PC, and its id is public.
    if (serverCert.isNull() && ComputerManager::isAnotherPcUnderItsId(*m_Computer, newComputer, address)) {
        if (!m_AnotherPcLogged) {
            m_AnotherPcLogged = true;
            qWarning().noquote() << name << "- another PC answers under its id at"
                                 << CorvantisApiHelpers::keptText(address.toString())
                                 << "with another MAC; nothing of its answer is taken";
        }
        return false;
    }
    m_AnotherPcLogged = false;
    changed = m_Computer->update(newComputer);
    changed = setIdentityChanged(false) || changed || answeredAsAnother;
    return true;
}

QString PcMonitorThread::pinnedUuid(NvHTTP& http)
{
    try {
        return http.getPinnedServerInfoReply(NvHTTP::NVLL_NONE, true).text("uniqueid");
    }
    catch (const std::exception&) {
        return QString();
    }
}

bool PcMonitorThread::setIdentityChanged(bool identityChanged)
{
    QWriteLocker locker(&m_Computer->lock);
    if (m_Computer->identityChanged == identityChanged) {
        return false;
    }
    m_Computer->identityChanged = identityChanged;
    return true;
}

bool PcMonitorThread::updateAppList(bool& changed)
{
    QList<NvApp> appList;
    try {
        NvHTTP http(m_Computer.get());
        appList = http.getAppList();
    }
    catch (const std::exception&) {
        return false;
    }

    if (appList.isEmpty()) {
        return false;
    }

    QWriteLocker locker(&m_Computer->lock);
    changed = m_Computer->updateAppList(appList);
    return true;
}

void PcMonitorThread::pollOnce(int& pollsSinceLastAppListFetch)
{
    bool stateChanged = false;
    bool online = false;
    bool wasOnline;
    QSslCertificate pinned;
    {
        QReadLocker locker(&m_Computer->lock);
        wasOnline = m_Computer->state == NvComputer::CS_ONLINE;
        pinned = m_Computer->serverCert;
    }

    for (int pass = 0; pass < (wasOnline ? 2 : 1) && !online; pass++) {
        for (const NvAddress& address : m_Computer->uniqueAddresses()) {
            if (isInterruptionRequested()) {
                return;
            }
            if (tryPollComputer(address, stateChanged)) {
                if (!wasOnline) {
                    QReadLocker locker(&m_Computer->lock);
                    qInfo() << m_Computer->name << "is now online at"
                            << m_Computer->activeAddress.toString();
                }
                online = true;
                break;
            }
        }
    }

    if (!online) {
        QWriteLocker locker(&m_Computer->lock);
        // A pairing that pinned another certificate while this poll ran has made it stale: the
        // pairing has just reached the host.
        if (m_Computer->state != NvComputer::CS_OFFLINE && m_Computer->serverCert == pinned) {
            qInfo() << m_Computer->name << "is now offline";
            m_Computer->state = NvComputer::CS_OFFLINE;
            stateChanged = true;
        }
    }

    pollsSinceLastAppListFetch++;

    bool fetchApps;
    {
        QReadLocker locker(&m_Computer->lock);
        fetchApps = m_Computer->state == NvComputer::CS_ONLINE &&
                    m_Computer->pairState == NvComputer::PS_PAIRED &&
                    (m_Computer->appList.isEmpty() ||
                     pollsSinceLastAppListFetch >= kPollsBetweenAppListFetches);
    }
    if (fetchApps) {
        // The interface hears about the state before the app list request starts.
        if (stateChanged) {
            emit computerStateChanged(m_Computer.get());
            stateChanged = false;
        }
        if (updateAppList(stateChanged)) {
            pollsSinceLastAppListFetch = 0;
        }
    }

    if (stateChanged) {
        emit computerStateChanged(m_Computer.get());
    }
}

void PcMonitorThread::run()
{
    int pollsSinceLastAppListFetch = kPollsBetweenAppListFetches;

    while (!isInterruptionRequested()) {
        try {
            pollOnce(pollsSinceLastAppListFetch);
        }
        catch (const std::exception& e) {
            // A poll that fails in an unexpected way counts as a missed poll, not a crash.
            qWarning() << objectName() << "poll failed:" << e.what();
        }

        const int steps = s_PauseSteps.load();
        for (int i = 0; i < steps && !isInterruptionRequested(); i++) {
            QThread::msleep(kPauseStepMs);
        }
    }
}

ComputerPollingEntry::~ComputerPollingEntry()
{
    interrupt();
    for (QThread* thread : std::as_const(m_InactiveList)) {
        thread->wait();
        delete thread;
    }
}

bool ComputerPollingEntry::isActive() const
{
    return m_ActiveThread != nullptr;
}

void ComputerPollingEntry::setActiveThread(QThread* thread)
{
    cleanInactiveList();
    Q_ASSERT(!isActive());
    m_ActiveThread = thread;
}

void ComputerPollingEntry::interrupt()
{
    cleanInactiveList();
    if (m_ActiveThread) {
        m_ActiveThread->requestInterruption();
        m_InactiveList.append(m_ActiveThread);
        m_ActiveThread = nullptr;
    }
}

void ComputerPollingEntry::cleanInactiveList()
{
    for (auto it = m_InactiveList.begin(); it != m_InactiveList.end();) {
        if ((*it)->isFinished()) {
            delete *it;
            it = m_InactiveList.erase(it);
        }
        else {
            ++it;
        }
    }
}

int ComputerPollingEntry::runningThreadCount() const
{
    int count = m_ActiveThread && !m_ActiveThread->isFinished() ? 1 : 0;
    for (QThread* thread : m_InactiveList) {
        if (!thread->isFinished()) {
            count++;
        }
    }
    return count;
}
