#include "computerseeker.h"

#include "computermanager.h"

#include <QReadLocker>

#include <algorithm>

ComputerSeeker::ComputerSeeker(ComputerManager* manager, QString computerName, QObject* parent)
    : QObject(parent),
      m_ComputerManager(manager),
      m_ComputerName(std::move(computerName)),
      m_TimeoutTimer(new QTimer(this))
{
    m_TimeoutTimer->setSingleShot(true);

    for (NvComputer* computer : m_ComputerManager->getComputers()) {
        if (matchComputer(computer)) {
            computer->wake();
        }
    }

    connect(m_TimeoutTimer, &QTimer::timeout, this, &ComputerSeeker::onTimeout);
    connect(m_ComputerManager, &ComputerManager::computerStateChanged,
            this, &ComputerSeeker::onComputerUpdated);
    connect(m_ComputerManager, &ComputerManager::computerAddCompleted,
            this, &ComputerSeeker::onAddCompleted);
    connect(m_ComputerManager, &ComputerManager::addedHostRefused, this, &ComputerSeeker::onAddRefused);
}

void ComputerSeeker::start(int timeoutMs)
{
    m_TimeoutTimer->start(timeoutMs);
    m_Added = m_ComputerManager->addNewHostManually(m_ComputerName);
    m_ComputerManager->startPolling();
}

bool ComputerSeeker::namesComputer(NvComputer* computer) const
{
    const QString sought = m_ComputerName.toLower();
    QReadLocker locker(&computer->lock);
    return computer->name.toLower() == sought || computer->uuid.toLower() == sought;
}

bool ComputerSeeker::isTyped(const NvAddress& address) const
{
    const QString sought = m_ComputerName.toLower();
    return !address.isNull() && (address.address().toLower() == sought || address.toString().toLower() == sought);
}

bool ComputerSeeker::matchComputer(NvComputer* computer) const
{
    if (namesComputer(computer)) {
        return true;
    }
    const QList<NvAddress> addresses = computer->uniqueAddresses();
    return std::any_of(addresses.begin(), addresses.end(), [this](const NvAddress& address) { return isTyped(address); });
}

void ComputerSeeker::onComputerUpdated(NvComputer*)
{
    // Any record: another one's first poll may be what a troubled match waits for.
    if (m_TimeoutTimer->isActive()) {
        seek();
    }
}

bool ComputerSeeker::othersUnpolledAt(NvComputer* computer) const
{
    NvAddress address;
    {
        QReadLocker locker(&computer->lock);
        address = computer->activeAddress;
    }
    if (address.isNull()) {
        return false;
    }
    for (NvComputer* other : m_ComputerManager->getComputers()) {
        if (other == computer) {
            continue;
        }
        // Only a record with a pinned certificate can prove it is the PC there.
        bool unpolled;
        {
            QReadLocker locker(&other->lock);
            unpolled = other->state == NvComputer::CS_UNKNOWN && !other->serverCert.isNull();
        }
        if (unpolled && other->uniqueAddresses().contains(address)) {
            return true;
        }
    }
    return false;
}

bool ComputerSeeker::seek(bool timedOut)
{
    // A match online under the typed name or at the typed address is the host sought. Failing
    // that, once every match has been polled: a match online elsewhere (it moved away), or one
    // whose host answers under another identity, so that the action can say why. The PC at a
    // typed address may be a record of its own: its add must have completed first.
    NvComputer* troubled = nullptr;
    NvComputer* movedAway = nullptr;
    bool unpolled = false;
    for (NvComputer* candidate : m_ComputerManager->getComputers()) {
        if (!matchComputer(candidate)) {
            continue;
        }
        NvComputer::ComputerState state;
        bool identityChanged;
        NvAddress active;
        {
            QReadLocker locker(&candidate->lock);
            state = candidate->state;
            identityChanged = candidate->identityChanged;
            active = candidate->activeAddress;
        }
        if (state == NvComputer::CS_ONLINE) {
            if (isTyped(active) || namesComputer(candidate)) {
                found(candidate);
                return true;
            }
            movedAway = movedAway ? movedAway : candidate;
            continue;
        }
        unpolled = unpolled || state == NvComputer::CS_UNKNOWN;
        // One found only by the typed address waits for the address to be added: another PC
        // that took the address gets its own record.
        if (!troubled && (identityChanged || !m_ComputerManager->identityNote(candidate).isEmpty()) &&
            (m_AddCompleted || namesComputer(candidate))) {
            troubled = candidate;
        }
    }
    if (unpolled) {
        return false;
    }
    // The add of the typed address tells whether another PC answers there.
    if (movedAway) {
        if (m_AddCompleted) {
            found(movedAway);
            return true;
        }
    } else if (troubled) {
        // The PC at its address may be another record of the list, which the action then names;
        // one that has not answered by the time-out tells nothing, and the host did answer.
        if (timedOut || !othersUnpolledAt(troubled)) {
            found(troubled);
            return true;
        }
    }
    return false;
}

void ComputerSeeker::found(NvComputer* computer)
{
    m_ComputerManager->stopPollingAsync();
    m_TimeoutTimer->stop();
    emit computerFound(computer);
}

void ComputerSeeker::onAddRefused(const QString& address, const QString& reason)
{
    if (!m_TimeoutTimer->isActive() || address != m_Added) {
        return;
    }
    m_ComputerManager->stopPollingAsync();
    m_TimeoutTimer->stop();
    emit errorRefused(reason);
}

void ComputerSeeker::onAddCompleted()
{
    if (m_AddCompleted) {
        return;
    }
    m_AddCompleted = true;
    if (m_TimeoutTimer->isActive()) {
        seek();
    }
}

void ComputerSeeker::onTimeout()
{
    if (seek(true)) {
        return;
    }
    m_TimeoutTimer->stop();
    m_ComputerManager->stopPollingAsync();
    emit errorTimeout();
}
