#pragma once

#include "backend/computermanager.h"
#include "backend/nvcomputer.h"

#include <QReadLocker>
#include <QString>

// What the command-line actions share about the host they found.
namespace CliHost {

// The found host's name and pairing, read under its lock: polling rewrites both.
struct State
{
    QString name;
    bool paired = false;
};

inline State read(NvComputer* computer)
{
    QReadLocker lock(&computer->lock);
    return { computer->name, computer->pairState == NvComputer::PS_PAIRED };
}

// Polling held by an action until it ends: the seeker stops its polling once it found the
// host, and later host updates must come whether or not the window has the focus that makes it
// poll.
class PollingHold
{
public:
    void take(ComputerManager* manager)
    {
        if (m_Manager == nullptr) {
            m_Manager = manager;
            m_Manager->startPolling();
        }
    }

    void release()
    {
        if (m_Manager != nullptr) {
            m_Manager->stopPollingAsync();
            m_Manager = nullptr;
        }
    }

private:
    ComputerManager* m_Manager = nullptr;
};

} // namespace CliHost
