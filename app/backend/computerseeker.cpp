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
}

void ComputerSeeker::start(int timeoutMs)
{
    m_TimeoutTimer->start(timeoutMs);
    m_ComputerManager->addNewHostManually(m_ComputerName);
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
    if (!m_TimeoutTimer->isActive() || !matchComputer(computer)) {
        return;
    }
    bool online;
    bool identityChanged;
    {
        QReadLocker locker(&computer->lock);
        online = computer->state == NvComputer::CS_ONLINE;
        identityChanged = computer->identityChanged;
    }
    if (!online) {
        // A host that presents a new certificate, or proves its own under another PC's id,
        // answers but cannot be polled: found too, so that the action can say why instead of
        // waiting for its time-out.
        if (!identityChanged && m_ComputerManager->identityNote(computer).isEmpty()) {
            return;
        }
        if (!m_AddCompleted && !namesComputer(computer)) {
            return;
        }
    }
    m_ComputerManager->stopPollingAsync();
    m_TimeoutTimer->stop();
    emit computerFound(computer);
}

void ComputerSeeker::onAddCompleted()
{
    if (m_AddCompleted) {
        return;
    }
    m_AddCompleted = true;
    // A host online at the address comes before a record whose host there changed identity.
    const QList<NvComputer*> computers = m_ComputerManager->getComputers();
    for (bool online : { true, false }) {
        for (NvComputer* computer : computers) {
            bool isOnline;
            {
                QReadLocker locker(&computer->lock);
                isOnline = computer->state == NvComputer::CS_ONLINE;
            }
            if (isOnline == online) {
                onComputerUpdated(computer);
                if (!m_TimeoutTimer->isActive()) {
                    return;
                }
            }
        }
    }
}

void ComputerSeeker::onTimeout()
{
    m_TimeoutTimer->stop();
    m_ComputerManager->stopPollingAsync();
    emit errorTimeout();
}
