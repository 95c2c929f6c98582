/*
 * Wakes a remote PC: signs in to the service, sends the power-on command, then probes the host on
 * countdown ticks until it answers or the time runs out. startWake sets up the flow and the
 * replies of the API client carry it from step to step, while the clock drives retries and probes.
 * A flow is marked by m_flowActive and a generation number. Receivers of a signal may cancel or
 * restart, so a step that must go on after an emit compares the generation first.
 */
#include "service/poweronmanager.h"

#include "backend/credentials/securestore.h"
#include "service/corvantisapihelpers.h"
#include "service/hardshutdownmanager.h"
#include "service/powerflowtexts.h"
#include "service/probetask.h"
#include "service/remotepowerapi.h"
#include "settings/streamingpreferences.h"

#include <QUrl>
#include <QtDebug>

namespace {

bool debugLogging()
{
    return StreamingPreferences::get()->powerOnDebugLogging;
}

}

PowerOnManager::PowerOnManager(QObject* parent)
    : QObject(parent)
{
    connect(&m_clock, &PowerFlowClock::tick, this, &PowerOnManager::onTick);
    connect(&m_clock, &PowerFlowClock::countdownEnded, this, &PowerOnManager::onCountdownEnded);
    connect(&m_clock, &PowerFlowClock::retryDue, this, &PowerOnManager::onRetryDue);
    replaceApi();

    m_hardShutdown = new HardShutdownManager(this);
    connect(m_hardShutdown, &HardShutdownManager::started, this, [this](const QString& uuid) {
        // An empty uuid matches nothing, not even the empty m_hostUuid before the first flow. A
        // shutdown of another host leaves this flow alone.
        if (!uuid.isEmpty() && uuid.compare(m_hostUuid, Qt::CaseInsensitive) == 0) {
            cancel();
            m_api->cancelPending();
        }
    });
}

PowerOnManager::~PowerOnManager() = default;

void PowerOnManager::replaceApi()
{
    if (m_api != nullptr) {
        disconnect(m_api, nullptr, this, nullptr);
        m_api->cancelPending();
        // Later: a start may come from a receiver of the old client's own signal.
        m_api->deleteLater();
    }
    m_api = new RemotePowerApi(this);
    connect(m_api, &RemotePowerApi::authenticatedDetails, this, &PowerOnManager::onAuthenticatedDetails);
    connect(m_api, &RemotePowerApi::authenticated, this, &PowerOnManager::onAuthenticated);
    connect(m_api, &RemotePowerApi::authenticatedWithInfo, this, &PowerOnManager::onAuthenticatedWithInfo);
    connect(m_api, &RemotePowerApi::authFailed, this, &PowerOnManager::onAuthFailed);
    connect(m_api, &RemotePowerApi::powerOnAccepted, this, &PowerOnManager::onPowerOnAccepted);
    connect(m_api, &RemotePowerApi::powerOnFailed, this, &PowerOnManager::onPowerOnFailed);
}

void PowerOnManager::startWake(const QString& hostUuid, const QString& hostName, const QString& hostAddress, int port,
                               const QString& apiBaseUrl, const QString& vid, bool baremetal, const QString& mode)
{
    if (m_hardShutdown->stage() != HardShutdownManager::Idle) {
        emit errorOccurred(tr("Wait for the hard-shutdown request to finish before starting a PC."));
        return;
    }

    // A start during a running flow replaces it without emitting finished for it. The new
    // generation also voids the old probe, whose result would otherwise count for the new host.
    m_flowGeneration++;
    m_flowActive = true;
    // The old probe's result will be ignored and cannot clear this flag, so without the reset the
    // new flow would never probe.
    m_probeInFlight = false;
    m_clock.stop();
    m_clock.resetAttempts();
    m_token.clear();
    m_usage.reset();

    // A new client, so that no reply of an earlier flow can arrive.
    replaceApi();

    m_hostUuid = hostUuid;
    m_hostName = hostName;
    m_hostAddress = hostAddress;
    m_port = port > 0 ? port : kDefaultPort;
    m_vid = vid;
    m_baremetal = baremetal;
    m_mode = mode.isEmpty() ? QStringLiteral("gaming") : mode;
    m_apiBaseUrl = apiBaseUrl;
    if (!m_apiBaseUrl.isEmpty()) {
        m_api->setBaseUrl(QUrl(m_apiBaseUrl));
    }

    // Receivers may cancel or start again: each step checks that its flow still runs.
    const quint64 generation = m_flowGeneration;
    emit wakeStarted(m_hostUuid);
    emit statusChanged(PowerFlowText::preparing(m_hostName));
    if (generation != m_flowGeneration) {
        return;
    }

    // A cleared or unreadable service login hides the older combined record.
    const auto stored = SecureStore::getCredentials(m_hostUuid, SecureStore::APIAuth);
    if (stored) {
        signIn(stored->username, stored->password);
    }
    else {
        // The flow stays active with no countdown running, so it waits for submitCredentials
        // without a time limit.
        emit credentialsRequired(m_hostUuid, m_hostName);
    }
}

void PowerOnManager::signIn(const QString& username, const QString& password)
{
    // Cleared per sign-in, so that a repeated sign-in within the flow may send its own start
    // command.
    m_sentForSignIn = false;
    const quint64 generation = m_flowGeneration;
    emit statusChanged(PowerFlowText::loggingIn());
    if (generation == m_flowGeneration) {
        m_api->authenticate(username, password, false);
    }
}

void PowerOnManager::submitCredentials(const QString& username, const QString& password, bool save)
{
    if (!m_flowActive) {
        return;
    }
    if (save) {
        if (SecureStore::needEncryptionPasswordForPersistence() && !SecureStore::hasEncryptionPassword()) {
            // The login is kept with its own host id, because another flow may have changed
            // m_hostUuid by the time the encryption password is set.
            m_pendingHostUuid = m_hostUuid;
            m_pendingUser = username;
            m_pendingPass = password;
            m_pendingPersist = true;
            emit encryptionPasswordRequired(m_hostUuid);
        }
        else if (!SecureStore::setCredentials(m_hostUuid, SecureStore::APIAuth, { username, password }, true)) {
            emit credentialsNotSaved(m_hostUuid);
        }
    }
    signIn(username, password);
}

// False has two meanings: a refused encryption password keeps the pending login for another try, a
// failed write drops it and also emits credentialsNotSaved.
bool PowerOnManager::setLocalEncryptionPassword(const QString& password)
{
    if (!SecureStore::needEncryptionPasswordForPersistence()) {
        return true;
    }
    if (!SecureStore::setEncryptionPassword(password)) {
        return false;
    }
    if (!m_pendingPersist) {
        return true;
    }
    const QString hostUuid = m_pendingHostUuid;
    const bool stored = SecureStore::setCredentials(hostUuid, SecureStore::APIAuth, { m_pendingUser, m_pendingPass }, true);
    forgetPendingLogin();
    if (!stored) {
        emit credentialsNotSaved(hostUuid);
        return false;
    }
    return true;
}

void PowerOnManager::forgetPendingLogin()
{
    m_pendingHostUuid.clear();
    m_pendingUser.clear();
    m_pendingPass.clear();
    m_pendingPersist = false;
}

void PowerOnManager::onAuthenticatedDetails(const QByteArray& response)
{
    if (!m_flowActive) {
        return;
    }
    m_hardShutdown->rememberLogin(m_hostUuid, m_hostAddress, m_apiBaseUrl, response);
}

void PowerOnManager::onAuthenticated(const QString& token)
{
    if (!m_flowActive) {
        return;
    }
    m_token = token;
    m_usage.signedIn(m_apiBaseUrl, token, m_hostUuid, m_vid);
    // A known machine id allows the command at once; otherwise it waits for
    // onAuthenticatedWithInfo to bring one.
    if (!m_vid.isEmpty()) {
        sendPowerOn("[RPO] Auth OK; vmid=");
    }
    else if (debugLogging()) {
        qInfo() << "[RPO] Auth OK; awaiting vmid from authenticatedWithInfo()";
    }
}

void PowerOnManager::onAuthenticatedWithInfo(const QString& token, const QString& vmid, bool baremetal, const QString& mode)
{
    if (!m_flowActive) {
        return;
    }
    m_token = token;
    // An id given to startWake wins over the one in the reply. If m_sentForSignIn is already set,
    // the first command used the caller's baremetal and mode, and the values taken here reach only
    // later commands.
    if (m_vid.isEmpty()) {
        m_vid = vmid;
    }
    m_usage.signedIn(m_apiBaseUrl, token, m_hostUuid, m_vid);
    m_baremetal = baremetal;
    if (!mode.isEmpty()) {
        m_mode = mode;
    }
    // One start job per sign-in: a known machine id was already sent for on authenticated.
    if (!m_sentForSignIn) {
        sendPowerOn("[RPO] Auth+Info OK; vmid=");
    }
}

void PowerOnManager::onAuthFailed(const QString& message)
{
    if (!m_flowActive) {
        return;
    }
    // The flow is not ended: a new login through submitCredentials continues it.
    emit errorOccurred(message);
    emit credentialsRequired(m_hostUuid, m_hostName);
}

void PowerOnManager::sendPowerOn(const char* debugPrefix)
{
    if (debugLogging()) {
        qInfo().noquote() << debugPrefix << CorvantisApiHelpers::loggedMachineId(m_vid) << "baremetal=" << (m_baremetal ? "true" : "false") << "mode=" << m_mode;
    }
    m_sentForSignIn = true;
    m_clock.firstCommand();
    const quint64 generation = m_flowGeneration;
    emit statusChanged(PowerFlowText::sending());
    if (generation != m_flowGeneration) {
        return;
    }
    // The countdown is not restarted by retries.
    m_clock.startCountdown();
    // startCountdown emits tick(330) before it returns, so onTick has already run its receivers,
    // which may have ended the flow, and requested the first probe.
    if (generation != m_flowGeneration) {
        return;
    }
    m_api->powerOn(m_token, m_vid, m_baremetal, m_mode);
}

void PowerOnManager::onPowerOnAccepted()
{
    if (!m_flowActive) {
        return;
    }
    // A retry still waiting would send a second start job. The flow itself goes on until a probe
    // finds the host, the countdown ends or it is cancelled.
    m_clock.stopRetry();
    emit statusChanged(PowerFlowText::accepted());
}

void PowerOnManager::onPowerOnFailed(const QString& message)
{
    if (!m_flowActive) {
        return;
    }
    // The countdown goes on in every case: a host that comes up anyway is still found.
    if (PowerFlowText::isRecentlyShutDown(message)) {
        // With 60 seconds between an answer and the next command, the fourth goes out after about
        // 180 seconds plus answer times, which leaves up to 150 of the 330 seconds for the host to
        // come up.
        if (m_clock.scheduleRetry()) {
            emit statusChanged(PowerFlowText::recentlyShutDown());
        }
        else {
            emit errorOccurred(PowerFlowText::tooManyAttempts());
        }
        return;
    }
    m_clock.stopRetry();
    emit errorOccurred(message);
}

void PowerOnManager::onRetryDue(int attempt)
{
    if (!m_flowActive) {
        return;
    }
    const quint64 generation = m_flowGeneration;
    emit statusChanged(PowerFlowText::retrying(attempt, PowerFlowClock::kMaxPowerOnAttempts));
    if (generation == m_flowGeneration) {
        m_api->powerOn(m_token, m_vid, m_baremetal, m_mode);
    }
}

void PowerOnManager::onTick(int secondsRemaining)
{
    if (!m_flowActive) {
        return;
    }
    const quint64 generation = m_flowGeneration;
    emit countdownTick(secondsRemaining);
    if (generation == m_flowGeneration) {
        probe();
    }
}

void PowerOnManager::onCountdownEnded()
{
    if (!m_flowActive) {
        return;
    }
    endFlow();
    emit errorOccurred(PowerFlowText::timedOut());
    emit finished();
}

void PowerOnManager::probe()
{
    // One probe at a time: ticks that come while a slow one runs are skipped.
    if (!m_flowActive || m_probeInFlight) {
        return;
    }
    m_probeInFlight = true;
    ProbeTask::start(this, m_hostAddress, m_port, m_flowGeneration,
                     [this](bool online, quint64 generation) { probeComplete(online, generation); });
}

// Needs an active flow but no countdown, so it can find the host online and end the flow before a
// command was sent.
void PowerOnManager::forceCheckNow()
{
    probe();
}

void PowerOnManager::probeComplete(bool online, quint64 generation)
{
    if (generation != m_flowGeneration) {
        // The in-flight flag is left alone, since it may belong to the probe of a newer flow.
        return;
    }
    m_probeInFlight = false;
    if (m_flowActive && online) {
        endFlow();
        emit onlineDetected();
        emit finished();
    }
}

void PowerOnManager::endFlow()
{
    m_clock.stop();
    // Voids the running probe and stops steps that are in the middle of emitting. API requests are
    // not cancelled here; their replies fail the m_flowActive test, and startWake replaces the
    // client.
    m_flowGeneration++;
    m_flowActive = false;
    m_probeInFlight = false;
}

// Emits finished even when no flow is running.
void PowerOnManager::cancel()
{
    endFlow();
    emit finished();
}

bool PowerOnManager::clearSavedCredentials(const QString& hostUuid)
{
    return SecureStore::clearCredentials(hostUuid, SecureStore::APIAuth);
}

// Ends the flow with the same steps and signals as a successful probe.
void PowerOnManager::debugTriggerOnline()
{
    if (m_flowActive) {
        endFlow();
        emit onlineDetected();
        emit finished();
    }
}

void PowerOnManager::debugTriggerError(const QString& message)
{
    if (m_flowActive) {
        endFlow();
        emit errorOccurred(message);
        emit finished();
    }
}

void PowerOnManager::debugTriggerStatus(const QString& message)
{
    if (m_flowActive) {
        emit statusChanged(message);
    }
}
