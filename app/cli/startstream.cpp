/*
 * Finds a host, then an application on it, and hands a ready Session to whoever listens to
 * sessionCreated. The search for the application has no step of its own: each host update in
 * StateSeekApp runs seekApp again until a match is found with nothing else running. If another
 * application runs, appQuitRequired asks the user, quitRunningApp() sends the request, and a later
 * update picks up the changed state. Polling is held throughout, since those updates depend on it,
 * and finish() releases it on every final outcome.
 */
#include "startstream.h"

#include "backend/computermanager.h"
#include "cli/clihost.h"
#include "cli/streamtexts.h"
#include "settings/streamingpreferences.h"
#include "streaming/session.h"

#include <QDebug>
#include <QQmlEngine>
#include <QReadLocker>
#include <QTimer>

namespace CliStartStream {

namespace {
// Both are in milliseconds: 30 seconds to find the host, then a fresh 10 seconds to find the
// application.
const int k_SeekComputerTimeoutMs = 30000;
const int k_SeekAppTimeoutMs = 10000;
}

class LauncherPrivate : public CliHost::ActionPrivate<Launcher, State, Event, Event::Timedout>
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
            // Polling held until a final state: the application list and the quit come with host
            // updates.
            m_ComputerSeeker = CliHost::seek(q, m_ComputerManager, m_ComputerName, k_SeekComputerTimeoutMs, &m_Polling);
            // Updates start to arrive while the host is still being sought; they have no effect
            // before StateSeekApp.
            QObject::connect(m_ComputerManager, &ComputerManager::computerStateChanged, q,
                             &Launcher::onComputerUpdated);
            QObject::connect(m_ComputerManager, &ComputerManager::quitAppCompleted, q, &Launcher::onQuitAppCompleted);
            emit q->searchingComputer();
            break;

        case Event::ComputerFound: {
            if (m_State != StateSeekComputer) {
                return;
            }
            const QString refusal = CliStreamTexts::refusal(CliHost::read(m_ComputerManager, event.computer),
                                                            m_ComputerName);
            if (!refusal.isEmpty()) {
                finish(StateFailure);
                emit q->failed(refusal);
                return;
            }
            // Stored before the state changes, because seekApp uses m_Computer without a null
            // check and relies on StateSeekApp meaning that it is set.
            m_Computer = event.computer;
            m_State = StateSeekApp;
            m_TimeoutTimer->start(k_SeekAppTimeoutMs);
            emit q->searchingApp();
            break;
        }

        case Event::ComputerUpdated:
            // The state check also stops later updates from creating a second session once one has
            // started.
            if (m_State == StateSeekApp) {
                seekApp();
            }
            break;

        case Event::AppQuitRequested:
            // The state is left alone here, so the update that follows the quit can still reach
            // seekApp.
            if (m_State == StateSeekApp) {
                m_ComputerManager->quitRunningApp(m_Computer, 0);
            }
            break;

        case Event::AppQuitCompleted:
            // On success the next host update finds the application with nothing running.
            if (m_State == StateSeekApp && !event.errorMessage.isEmpty()) {
                finish(StateFailure);
                emit q->failed(CliStreamTexts::quitFailed(event.errorMessage));
            }
            break;

        case Event::Timedout:
            // The host search and m_TimeoutTimer both report through this event; the state tells
            // which of them ran out.
            if (m_State == StateSeekComputer) {
                finish(StateFailure);
                emit q->failed(CliHost::seekFailure(event.errorMessage, m_ComputerName));
            } else if (m_State == StateSeekApp) {
                finish(StateFailure);
                emit q->failed(Launcher::tr("Failed to find application %1").arg(m_AppName));
            }
            break;
        }
    }

    // The polling thread rewrites the list and the running game: both are read under the lock.
    void seekApp()
    {
        Q_Q(Launcher);
        QList<NvApp> apps;
        int runningId;
        {
            // Copies are taken so that the lock is not held while signals are emitted and the
            // session is built.
            QReadLocker lock(&m_Computer->lock);
            apps = m_Computer->appList;
            runningId = m_Computer->currentGameId;
        }
        // Nothing to search yet; the next update tries again while the timer keeps running.
        if (apps.isEmpty()) {
            return;
        }

        // Case is ignored but the whole name must match: "steam" finds "Steam", not "Steam Link".
        // The first match in the list wins.
        const QString wanted = m_AppName.toLower();
        // Points into the local copy of the list, so it is valid only within this call and only
        // while apps is not modified.
        const NvApp* match = nullptr;
        for (const NvApp& app : std::as_const(apps)) {
            if (app.name.toLower() == wanted) {
                match = &app;
                break;
            }
        }
        if (match == nullptr) {
            // A later update may bring it, until the time-out.
            return;
        }
        // From here the wait is for the user or for the quit, not for the list. A timer left
        // running would end it with a message that the application was not found.
        m_TimeoutTimer->stop();

        // 0 means that nothing runs. With 7 running, a wanted 7 goes straight on to the session,
        // while a wanted 9 first needs the other one to quit.
        if (runningId != 0 && runningId != match->id) {
            // Kept when the running id is not in the host's list, so the user is still asked.
            QString runningName = QStringLiteral("<UNKNOWN>");
            for (const NvApp& app : std::as_const(apps)) {
                if (app.id == runningId) {
                    runningName = app.name;
                    break;
                }
            }
            qInfo() << "Another application is running:" << runningName;
            emit q->appQuitRequired(runningName);
            return;
        }

        // Done before the session is announced, so an update arriving during the signal finds the
        // search closed.
        finish(StateStartSession);
        auto* session = new Session(m_Computer, *match, m_Preferences);
        // The stream screen only borrows it: it deletes itself after readyForDeletion.
        QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
        emit q->sessionCreated(match->name, session);
    }

    // Enters a final state.
    void finish(State state)
    {
        m_State = state;
        m_Polling.release();
    }

    QString m_AppName;
    // Borrowed from the caller and passed on to the Session, so it has to stay alive beyond this
    // action.
    StreamingPreferences* m_Preferences = nullptr;
    NvComputer* m_Computer = nullptr;
    CliHost::PollingHold m_Polling;
    QTimer* m_TimeoutTimer = nullptr;
};

Launcher::Launcher(QString computer, QString app, StreamingPreferences* preferences, QObject* parent)
    : ActionLauncher(new LauncherPrivate(this), parent)
{
    Q_D(Launcher);
    d->m_ComputerName = computer;
    d->m_AppName = app;
    d->m_Preferences = preferences;
    // A child of the launcher, so it is deleted with it. Being single-shot, it fires at most once
    // for each start.
    d->m_TimeoutTimer = new QTimer(this);
    d->m_TimeoutTimer->setSingleShot(true);
    connect(d->m_TimeoutTimer, &QTimer::timeout, this, &Launcher::onTimeout);
}

// The answer to appQuitRequired; it has no effect outside StateSeekApp.
void Launcher::quitRunningApp()
{
    d_func()->handleEvent(Event(Event::AppQuitRequested));
}

void Launcher::onComputerUpdated(NvComputer* computer)
{
    d_func()->handleEvent(CliHost::makeEvent<Event>(Event::ComputerUpdated, nullptr, computer));
}

// Only an error matters to the handler: a successful quit shows up through the next host update
// instead.
void Launcher::onQuitAppCompleted(QVariant error)
{
    d_func()->handleEvent(
        CliHost::makeEvent<Event>(Event::AppQuitCompleted, nullptr, nullptr, CliStreamTexts::quitError(error)));
}

}
