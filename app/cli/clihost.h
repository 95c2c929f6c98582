#pragma once

#include "cli/clievent.h"
#include "cli/clilauncher.h"
#include "backend/computermanager.h"
#include "backend/computerseeker.h"
#include "backend/nvcomputer.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QString>

// What the command-line actions share about the host they seek and find.
namespace CliHost {

// The found host's record as the actions read it, under its lock: polling rewrites it.
struct State
{
    QString name;
    NvComputer::PairState pairState = NvComputer::PS_UNKNOWN;
    NvComputer::ComputerState state = NvComputer::CS_UNKNOWN;
    bool identityChanged = false;
    // Why the host, which proved the record's certificate under another PC's id, keeps the
    // record under its old one (ComputerManager::identityNote); empty when nothing is wrong.
    QString identityNote;
    // Where the host presents another certificate, another paired PC of the list answers: its
    // name and that address; empty when none does.
    QString answeringName;
    QString answeringAddress;
    // Where the host last answered.
    NvAddress activeAddress;

    bool paired() const { return pairState == NvComputer::PS_PAIRED; }
};

inline State read(NvComputer* computer)
{
    QReadLocker lock(&computer->lock);
    State state;
    state.name = computer->name;
    state.pairState = computer->pairState;
    state.state = computer->state;
    state.identityChanged = computer->identityChanged;
    state.activeAddress = computer->activeAddress;
    return state;
}

inline State read(ComputerManager* manager, NvComputer* computer)
{
    State state = read(computer);
    state.identityNote = manager->identityNote(computer);
    if (!state.identityChanged || state.activeAddress.isNull()) {
        return state;
    }
    // Online and paired there, it proved its own pinned certificate at that address.
    for (NvComputer* other : manager->getComputers()) {
        if (other == computer) {
            continue;
        }
        QReadLocker lock(&other->lock);
        if (other->state == NvComputer::CS_ONLINE && other->pairState == NvComputer::PS_PAIRED &&
            other->activeAddress == state.activeAddress) {
            state.answeringName = other->name;
            state.answeringAddress = ComputerManager::addressText(other->activeAddress);
            break;
        }
    }
    return state;
}

// Why the seek failed: the refusal the seeker reported, else that nothing answered in time. The
// list action writes it untranslated.
inline QString seekFailure(const QString& refusal, const QString& typed, bool translated = true)
{
    if (!refusal.isEmpty()) {
        return refusal;
    }
    return translated ? QCoreApplication::translate("CliHost", "Failed to connect to %1").arg(typed)
                      : QStringLiteral("Failed to connect to %1").arg(typed);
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

// What every action's private part holds, and the start of its Executed event. The states of
// every action begin with StateInit = 0 and StateSeekComputer = 1; the launcher's events reach
// handleEvent as the action's Executed, ComputerFound and TimedOut; a refused address is a
// TimedOut that carries the reason as its error.
template <class Launcher, class State, class Event, typename Event::Type TimedOut>
struct ActionPrivate : ActionEvents
{
    explicit ActionPrivate(Launcher* q) : q_ptr(q) {}

    virtual void handleEvent(const Event& event) = 0;

    void executed(ComputerManager* manager) override { handleEvent(makeEvent<Event>(Event::Executed, manager)); }
    void computerFound(NvComputer* computer) override
    {
        handleEvent(makeEvent<Event>(Event::ComputerFound, nullptr, computer));
    }
    void timedOut() override { handleEvent(Event(TimedOut)); }
    void refused(const QString& reason) override
    {
        handleEvent(makeEvent<Event>(TimedOut, nullptr, nullptr, reason));
    }
    bool isExecuted() const override { return m_State != State(0); }

    // Executed is taken once, in StateInit: the action seeks the host with the manager from here.
    bool beginExecution(ComputerManager* manager)
    {
        if (m_State != State(0)) {
            return false;
        }
        m_State = State(1);
        m_ComputerManager = manager;
        return true;
    }

    Launcher* q_ptr;
    QString m_ComputerName;
    ComputerManager* m_ComputerManager = nullptr; // not owned
    ComputerSeeker* m_ComputerSeeker = nullptr;   // a child of the launcher
    State m_State = State(0);
};

} // namespace CliHost
