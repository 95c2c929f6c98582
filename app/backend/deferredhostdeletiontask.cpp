#include "deferredhostdeletiontask.h"

#include "boxartmanager.h"
#include "pcmonitorthread.h"

#include <QDebug>

#include <exception>

DeferredHostDeletionTask::DeferredHostDeletionTask(std::shared_ptr<NvComputer> computer,
                                                   ComputerPollingEntry* pollingEntry)
    : m_Computer(std::move(computer)), m_PollingEntry(pollingEntry)
{
}

DeferredHostDeletionTask::~DeferredHostDeletionTask()
{
    // A task that never ran still ends the polling before the record goes.
    delete m_PollingEntry;
}

void DeferredHostDeletionTask::run()
{
    try {
        // Waits for the polling thread, which writes the record, to end.
        delete m_PollingEntry;
        m_PollingEntry = nullptr;

        BoxArtManager::deleteBoxArt(m_Computer.get());
    }
    catch (const std::exception& e) {
        qWarning() << "Deleting the host's data failed:" << e.what();
    }
    // Released here; a task or signal that still holds the record keeps it until it is done.
    m_Computer.reset();
}
