/*
 * Asks one named host to quit its running application. Executed starts the search, ComputerFound
 * either refuses the host or sends the quit request, and AppQuitCompleted ends the event loop with
 * 0 or emits failed. Host polling is held from the search until finish() runs, so each final
 * outcome has to go through that method rather than set m_State directly.
 */
#include "quitstream.h"

#include "backend/computermanager.h"
#include "cli/clihost.h"
#include "cli/streamtexts.h"

#include <QCoreApplication>

namespace CliQuitStream {

namespace {
// In milliseconds, so 10 seconds.
const int k_SeekTimeoutMs = 10000;
}

class LauncherPrivate : public CliHost::ActionPrivate<Launcher, State, Event, Event::ComputerSeekTimedout>
{
    Q_DECLARE_PUBLIC(Launcher)

public:
    explicit LauncherPrivate(Launcher* q) : ActionPrivate(q) {}

    void handleEvent(const Event& event) override
    {
        Q_Q(Launcher);
        switch (event.type) {
        case Event::Executed:
            if (!beginExecution(event.computerManager)) {
                return;
            }
            // Connected ahead of the request, so that its completion is not missed; one that
            // arrives while the host is still being sought is ignored by the state check.
            QObject::connect(m_ComputerManager, &ComputerManager::quitAppCompleted, q, &Launcher::onQuitAppCompleted);
            // Polling held until a final state: the quit completes with a later host update.
            m_ComputerSeeker = CliHost::seek(q, m_ComputerManager, m_ComputerName, k_SeekTimeoutMs, &m_Polling);
            emit q->searchingComputer();
            break;

        case Event::ComputerFound: {
            if (m_State != StateSeekComputer) {
                return;
            }
            const QString refusal = CliStreamTexts::refusal(CliHost::read(m_ComputerManager, event.computer),
                                                            m_ComputerName);
            // An empty refusal means that the host can be used; otherwise the text is what the
            // user gets to read.
            if (!refusal.isEmpty()) {
                finish(StateFailure);
                emit q->failed(refusal);
                return;
            }
            // Set before quitRunningApp is called, because AppQuitCompleted is accepted only in
            // this state.
            m_State = StateQuitApp;
            emit q->quittingApp();
            m_ComputerManager->quitRunningApp(event.computer, 0);
            break;
        }

        case Event::AppQuitCompleted:
            if (m_State != StateQuitApp) {
                return;
            }
            if (event.errorMessage.isEmpty()) {
                // There is no separate success state: StateQuitApp stays, and the call serves to
                // release the polling.
                finish(StateQuitApp);
                QCoreApplication::exit(0);
            } else {
                finish(StateFailure);
                emit q->failed(CliStreamTexts::quitFailed(event.errorMessage));
            }
            break;

        case Event::ComputerSeekTimedout:
            if (m_State != StateSeekComputer) {
                return;
            }
            finish(StateFailure);
            emit q->failed(CliHost::seekFailure(event.errorMessage, m_ComputerName));
            break;
        }
    }

    // Enters a final state.
    void finish(State state)
    {
        m_State = state;
        m_Polling.release();
    }

    // Filled by the seek call, which gets its address, and let go in finish().
    CliHost::PollingHold m_Polling;
};

Launcher::Launcher(QString computer, QObject* parent) : ActionLauncher(new LauncherPrivate(this), parent)
{
    Q_D(Launcher);
    d->m_ComputerName = computer;
}

// quitError reduces the signal's QVariant to text, where empty means that the quit succeeded.
void Launcher::onQuitAppCompleted(QVariant error)
{
    d_func()->handleEvent(
        CliHost::makeEvent<Event>(Event::AppQuitCompleted, nullptr, nullptr, CliStreamTexts::quitError(error)));
}

}
