#include "computerseeker.h"

#include "computermanager.h"

#include <QReadLocker>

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

bool ComputerSeeker::matchComputer(NvComputer* computer) const
{
    if (namesComputer(computer)) {
        return true;
    }
    const QString sought = m_ComputerName.toLower();
    for (const NvAddress& address : computer->uniqueAddresses()) {
        if (address.address().toLower() == sought || address.toString().toLower() == sought) {
            return true;
        }
    }
    return false;
}

void ComputerSeeker::onComputerUpdated(NvComputer* computer)
{
    if (m_TimeoutTimer->isActive() && matchComputer(computer)) {
        seek();
    }
}

void ComputerSeeker::seek()
{
    // A host that presents a new certificate, or proves its own under another PC's id, answers
    // but cannot be polled: found too, so that the action can say why instead of waiting for its
    // time-out. Not while another record sought may still answer: the PC at its address or under
    // its name can be a record of its own, and that one is the host sought.
    NvComputer* troubled = nullptr;
    bool unpolled = false;
    for (NvComputer* candidate : m_ComputerManager->getComputers()) {
        if (!matchComputer(candidate)) {
            continue;
        }
        NvComputer::ComputerState state;
        bool identityChanged;
        {
            QReadLocker locker(&candidate->lock);
            state = candidate->state;
            identityChanged = candidate->identityChanged;
        }
        if (state == NvComputer::CS_ONLINE) {
            found(candidate);
            return;
        }
        unpolled = unpolled || state == NvComputer::CS_UNKNOWN;
        // One found only by the typed address waits for the address to be added: another PC
        // that took the address gets its own record.
        if (!troubled && (identityChanged || !m_ComputerManager->identityNote(candidate).isEmpty()) &&
            (m_AddCompleted || namesComputer(candidate))) {
            troubled = candidate;
        }
    }
    if (troubled && !unpolled) {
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
