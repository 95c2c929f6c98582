#include "deferredhostdeletiontask.h"

#include "boxartmanager.h"
#include "pcmonitorthread.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>

DeferredHostDeletionTask::DeferredHostDeletionTask(std::shared_ptr<NvComputer> computer,
                                                   ComputerPollingEntry* pollingEntry, BoxArt boxArt)
    : m_Computer(std::move(computer)), m_PollingEntry(pollingEntry), m_BoxArt(boxArt)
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

        if (m_BoxArt == BA_DELETE) {
            BoxArtManager::deleteBoxArt(m_Computer.get());
        }
    }
    catch (const std::exception& e) {
        qWarning() << "Deleting the host's data failed:" << e.what();
    }
    // The last reference goes on the main thread, after every signal that the polling thread
    // queued there with this record has been delivered; a task still holding it keeps it longer.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        std::shared_ptr<NvComputer> record = std::move(m_Computer);
        QMetaObject::invokeMethod(app, [record]() {}, Qt::QueuedConnection);
    }
    m_Computer.reset();
}
