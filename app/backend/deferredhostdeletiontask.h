#pragma once

#include "nvcomputer.h"

#include <QRunnable>

#include <memory>

class ComputerPollingEntry;

// Ends a removed host's polling, deletes its box art and releases the record. Runs on a pool
// thread because ending the polling waits for a request in flight.
class DeferredHostDeletionTask : public QRunnable
{
public:
    // BA_KEEP: a record folded into another one of the same id, whose art that one shows.
    enum BoxArt { BA_DELETE, BA_KEEP };

    DeferredHostDeletionTask(std::shared_ptr<NvComputer> computer, ComputerPollingEntry* pollingEntry,
                             BoxArt boxArt = BA_DELETE);
    ~DeferredHostDeletionTask() override;

    void run() override;

private:
    std::shared_ptr<NvComputer> m_Computer;
    ComputerPollingEntry* m_PollingEntry;
    BoxArt m_BoxArt;
};
