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

void ComputerSeeker::onComputerUpdated(NvComputer* computer)
{
    if (m_TimeoutTimer->isActive() && matchComputer(computer)) {
        seek();
    }
}

void ComputerSeeker::seek()
{
    // The host sought answers under its name or at the typed address. One online elsewhere that
    // still holds the address is a PC that moved away, and a host that presents a new
    // certificate, or proves its own under another PC's id, answers but cannot be polled: found
    // too, so that the action can say why instead of waiting for its time-out, but not while
    // another record sought may still answer: the PC at the address or under the name can be a
    // record of its own, and that one is the host sought.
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
                return;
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
        return;
    }
    // The add of the typed address tells whether another PC answers there.
    if (movedAway) {
        if (m_AddCompleted) {
            found(movedAway);
        }
    } else if (troubled) {
        found(troubled);
    }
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
    m_TimeoutTimer->stop();
    m_ComputerManager->stopPollingAsync();
    emit errorTimeout();
}
