/*
 * Drives a flow of sign-in, power-on and pairing as a chain of signals from the service client,
 * the clock and the probe. A sign-in reply leads to sendPowerOn, which starts the countdown; its
 * ticks probe the host until probeComplete sees it online and asks for pairing. m_generation
 * identifies the running flow and cancelPending raises it. Steps such as sendPowerOn save it
 * before they emit and compare it afterwards, because a receiver may cancel or restart the flow
 * inside the emit. m_active makes the service and clock handlers ignore signals that arrive once a
 * flow has been cancelled.
 */
#include "service/autopairmanager.h"

#include "service/powerflowtexts.h"
#include "service/probetask.h"
#include "service/remotepowerapi.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <QtDebug>

AutoPairManager::AutoPairManager(QObject* parent)
    : QObject(parent),
      m_api(new RemotePowerApi(this))
{
    connect(&m_clock, &PowerFlowClock::tick, this, &AutoPairManager::onTick);
    connect(&m_clock, &PowerFlowClock::countdownEnded, this, &AutoPairManager::onCountdownEnded);
    connect(&m_clock, &PowerFlowClock::retryDue, this, &AutoPairManager::onRetryDue);
    connect(m_api, &RemotePowerApi::authenticated, this, &AutoPairManager::onAuthenticated);
    connect(m_api, &RemotePowerApi::authenticatedWithInfo, this, &AutoPairManager::onAuthenticatedWithInfo);
    connect(m_api, &RemotePowerApi::authFailed, this, &AutoPairManager::onAuthFailed);
    connect(m_api, &RemotePowerApi::powerOnAccepted, this, &AutoPairManager::onPowerOnAccepted);
    connect(m_api, &RemotePowerApi::powerOnFailed, this, &AutoPairManager::onPowerOnFailed);
    connect(m_api, &RemotePowerApi::hostIpAvailable, this, &AutoPairManager::onHostIpAvailable);
}

// The service client is a child object, so it still exists here; QObject's destructor deletes it
// afterwards.
AutoPairManager::~AutoPairManager()
{
    cancelPending();
}

bool AutoPairManager::isUsableHostAddress(const QString& address)
{
    if (address.isEmpty()) {
        return false;
    }
    // The literal parser stops at a zero character ("203\0x" reads as 203): no address holds a
    // control character, a blank or a zero.
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f) {
            return false;
        }
    }
    QHostAddress literal;
    if (literal.setAddress(address)) {
        return true;
    }
    // Dot-separated labels of letters, digits and inner hyphens; the last label not all digits,
    // so that a malformed IPv4 literal is no name either.
    // Anchored as a whole: "^...$" would also take a final line feed.
    static const QRegularExpression s_HostName(QRegularExpression::anchoredPattern(QStringLiteral(
        "(?=.{1,253}\\.?$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*"
        "(?![0-9]+\\.?$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.?")));
    // A label has at most 63 characters: one at the front, up to 61 inside and one at the end. The
    // whole name may have 253, plus a final dot.
    return s_HostName.match(address).hasMatch();
}

bool AutoPairManager::holdsLogin() const
{
    return !m_username.isEmpty() || !m_password.isEmpty() || !m_sunshineUsername.isEmpty() ||
           !m_sunshinePassword.isEmpty();
}

// Raising the generation makes the result of a probe still under way stale, so clearing
// m_probeInFlight is correct even while that probe runs, and the next flow can probe at once. The
// logins are left alone, because a start call must keep a web-interface login set before it.
void AutoPairManager::cancelPending()
{
    m_generation++;
    m_active = false;
    m_probeInFlight = false;
    m_clock.stop();
    m_api->cancelPending();
}

void AutoPairManager::forgetLogins()
{
    m_username.clear();
    m_password.clear();
    m_sunshineUsername.clear();
    m_sunshinePassword.clear();
    m_persistCredentials = false;
}

// finished is emitted even when no flow was active.
void AutoPairManager::cancel()
{
    cancelPending();
    forgetLogins();
    emit finished();
}

void AutoPairManager::authenticateAndStartNew(const QString& username, const QString& password, bool persistCredentials,
                                              const QString& apiBaseUrl)
{
    cancelPending();
    m_active = true;
    m_newHostMode = true;
    m_persistCredentials = persistCredentials;

    // The empty address keeps probe idle until onHostIpAvailable supplies one, and the empty
    // machine id makes onAuthenticated wait for the detailed reply.
    m_hostUuid.clear();
    m_hostAddress.clear();
    m_hostName = QStringLiteral("Gaming PC");
    m_port = kDefaultPort;
    m_apiBaseUrl = apiBaseUrl;
    m_vmid.clear();
    m_baremetal = true;
    m_mode = QStringLiteral("gaming");
    m_pcIndex = -1;
    m_clock.resetAttempts();
    m_token.clear();
    m_usage.reset();

    const quint64 generation = m_generation;
    emit statusChanged(PowerFlowText::preparing(m_hostName));
    if (generation != m_generation) {
        return;
    }
    // Fills only the parts setSunshineCredentials left empty. This has to follow the generation
    // check, or this call's login would land in the state of a flow that a receiver has just
    // started.
    if (m_sunshineUsername.isEmpty()) {
        m_sunshineUsername = username;
    }
    if (m_sunshinePassword.isEmpty()) {
        m_sunshinePassword = password;
    }
    submitCredentials(username, password);
}

// A port of zero or less becomes 47984 and an empty mode becomes "gaming". The status goes out
// last, so nothing here can overwrite what a receiver starts in response. The flow then waits,
// active, for submitCredentials.
void AutoPairManager::begin(const QString& hostUuid, const QString& hostName, const QString& hostAddress, int port,
                            const QString& apiBaseUrl, const QString& vmid, bool baremetal, const QString& mode,
                            int computerIndex)
{
    cancelPending();
    m_active = true;
    m_newHostMode = false;
    m_hostUuid = hostUuid;
    m_hostName = hostName;
    m_hostAddress = hostAddress;
    m_port = port > 0 ? port : kDefaultPort;
    m_apiBaseUrl = apiBaseUrl;
    m_vmid = vmid;
    m_baremetal = baremetal;
    m_mode = mode.isEmpty() ? QStringLiteral("gaming") : mode;
    m_pcIndex = computerIndex;
    m_clock.resetAttempts();
    m_token.clear();
    m_usage.reset();
    emit statusChanged(PowerFlowText::preparing(m_hostName));
}

void AutoPairManager::authenticateAndStart(const QString& username, const QString& password, const QString& hostUuid,
                                           const QString& hostName, const QString& hostAddress, int port,
                                           const QString& apiBaseUrl, const QString& vmid, bool baremetal,
                                           const QString& mode, int computerIndex, bool persistCredentials)
{
    // begin starts one new generation; a receiver of its status may start yet another.
    const quint64 generation = m_generation + 1;
    begin(hostUuid, hostName, hostAddress, port, apiBaseUrl, vmid, baremetal, mode, computerIndex);
    // With m_generation at 4 before the call, begin makes it 5. A receiver that starts another
    // flow makes it 6, and this call then leaves that flow's state alone.
    if (generation != m_generation) {
        return;
    }
    m_persistCredentials = persistCredentials;
    if (m_sunshineUsername.isEmpty()) {
        m_sunshineUsername = username;
    }
    if (m_sunshinePassword.isEmpty()) {
        m_sunshinePassword = password;
    }
    submitCredentials(username, password);
}

void AutoPairManager::submitCredentials(const QString& username, const QString& password)
{
    m_username = username;
    m_password = password;
    // An empty base address keeps the one the client has from an earlier flow.
    if (!m_apiBaseUrl.isEmpty()) {
        m_api->setBaseUrl(QUrl(m_apiBaseUrl));
    }
    // Each sign-in may send one start command of its own, also when the login is submitted again
    // within the same flow.
    m_sentForSignIn = false;
    const quint64 generation = m_generation;
    emit statusChanged(PowerFlowText::loggingIn());
    if (generation == m_generation) {
        m_api->authenticate(username, password, m_persistCredentials);
    }
}

void AutoPairManager::setSunshineCredentials(const QString& username, const QString& password)
{
    m_sunshineUsername = username;
    m_sunshinePassword = password;
}

void AutoPairManager::onAuthenticated(const QString& token)
{
    if (!m_active) {
        return;
    }
    m_token = token;
    m_usage.signedIn(m_apiBaseUrl, token, m_hostUuid, m_vmid);
    // A new host has no machine id yet: it waits for the reply's details.
    if (!m_vmid.isEmpty()) {
        sendPowerOn();
    }
}

void AutoPairManager::onAuthenticatedWithInfo(const QString& token, const QString& vmid, bool baremetal,
                                              const QString& mode)
{
    if (!m_active) {
        return;
    }
    m_token = token;
    // A machine id given by the caller wins over the one in the reply. The bare-metal flag is
    // taken from the reply in either case, the mode only when the reply names one.
    if (m_vmid.isEmpty()) {
        m_vmid = vmid;
    }
    m_usage.signedIn(m_apiBaseUrl, token, m_hostUuid, m_vmid);
    m_baremetal = baremetal;
    if (!mode.isEmpty()) {
        m_mode = mode;
    }
    // Already set when onAuthenticated sent the command for this sign-in; then only the token and
    // the details are refreshed here.
    if (!m_sentForSignIn) {
        sendPowerOn();
    }
}

void AutoPairManager::onHostIpAvailable(const QString& ip)
{
    if (!m_active || ip.isEmpty()) {
        return;
    }
    if (!isUsableHostAddress(ip)) {
        qWarning() << "[AutoPair] Ignoring a host address from the service that is neither an IP address nor a host name";
        return;
    }
    // Replaces the caller's address in known-host mode too, and the next probe uses it.
    m_hostAddress = ip;
    emit hostIpResolved(ip);
}

void AutoPairManager::onAuthFailed(const QString& message)
{
    if (!m_active) {
        return;
    }
    // A refused login must not be kept. The flow stays active, so submitCredentials can be called
    // again.
    m_persistCredentials = false;
    emit errorOccurred(message);
}

void AutoPairManager::sendPowerOn()
{
    // Set before the first emit, so that the mark is in place whatever a receiver does.
    m_sentForSignIn = true;
    m_clock.firstCommand();
    // Receivers may cancel or start again: each step checks that its flow still runs.
    const quint64 generation = m_generation;
    emit statusChanged(PowerFlowText::sending());
    if (generation != m_generation) {
        return;
    }
    m_clock.startCountdown();
    if (generation != m_generation) {
        return;
    }
    m_api->powerOn(m_token, m_vmid, m_baremetal, m_mode);
}

void AutoPairManager::onPowerOnAccepted()
{
    if (!m_active) {
        return;
    }
    // Only the retry ends here. The countdown goes on, since its ticks are what find the host
    // online.
    m_clock.stopRetry();
    emit statusChanged(PowerFlowText::accepted());
}

// Sorts the failure by its text: a refused web-interface login, a host shut down too recently, a
// host already running, or a plain error.
void AutoPairManager::onPowerOnFailed(const QString& message)
{
    if (!m_active) {
        return;
    }
    const QString lower = message.toLower();
    // Both parts are required: "Invalid credentials (401)" asks for the web-interface login, while
    // a text with "401" alone goes on to the other cases.
    if (lower.contains(QLatin1String("invalid credentials")) && lower.contains(QLatin1String("401"))) {
        emit sunshineCredentialsRequired(message);
    }
    else if (PowerFlowText::isRecentlyShutDown(message)) {
        // false means that no attempt is left.
        if (m_clock.scheduleRetry()) {
            emit statusChanged(PowerFlowText::recentlyShutDown());
        }
        else {
            emit errorOccurred(PowerFlowText::tooManyAttempts());
        }
    }
    else if (message.startsWith(QLatin1String("CODE=3")) || lower.contains(QLatin1String("already powered on"))) {
        m_clock.stopRetry();
        const quint64 generation = m_generation;
        emit statusChanged(QStringLiteral("Host already running. Continuing with pairing…"));
        if (generation == m_generation) {
            // Probes at once instead of waiting for the next tick. If the host does not answer
            // yet, later ticks try again.
            probe();
        }
    }
    else {
        emit errorOccurred(message);
    }
}

// Repeats the command with the token and machine details of the sign-in. It does not restart the
// countdown, so retries do not extend the total wait.
void AutoPairManager::onRetryDue(int attempt)
{
    if (!m_active) {
        return;
    }
    const quint64 generation = m_generation;
    emit statusChanged(PowerFlowText::retrying(attempt, PowerFlowClock::kMaxPowerOnAttempts));
    if (generation == m_generation) {
        m_api->powerOn(m_token, m_vmid, m_baremetal, m_mode);
    }
}

void AutoPairManager::onTick(int secondsRemaining)
{
    if (!m_active) {
        return;
    }
    const quint64 generation = m_generation;
    emit countdownTick(secondsRemaining);
    if (generation == m_generation) {
        probe();
    }
}

void AutoPairManager::onCountdownEnded()
{
    if (!m_active) {
        return;
    }
    // The user is told the flow failed, so it ends here: no retry may send a start job after
    // that, no login stays behind, and a probe still under way reports to no one (an online
    // host then could only be half handled, with nothing left to pair with).
    cancelPending();
    forgetLogins();
    emit errorOccurred(PowerFlowText::timedOut());
    emit finished();
}

// Runs at most one probe per flow at a time: a tick that finds one under way, or no address yet,
// is skipped. probeComplete or cancelPending clears the mark.
void AutoPairManager::probe()
{
    if (!m_active || m_probeInFlight || m_hostAddress.isEmpty()) {
        return;
    }
    m_probeInFlight = true;
    // The generation travels with the probe, so that its result can be matched to the flow that
    // asked.
    ProbeTask::start(this, m_hostAddress, m_port, m_generation,
                     [this](bool online, quint64 generation) { probeComplete(generation, online); });
}

void AutoPairManager::probeComplete(quint64 generation, bool online)
{
    // A stale result must leave before m_probeInFlight is touched, because that mark may now
    // belong to a newer flow's probe.
    if (!m_active || generation != m_generation) {
        return;
    }
    m_probeInFlight = false;
    // The mark is already cleared, so the next tick probes again.
    if (!online) {
        return;
    }
    // Stopped before the signal, so that the time-out cannot end a flow whose host has been found.
    m_clock.stop();
    emit onlineDetected();
    // A receiver may have cancelled or started over.
    if (!m_active || generation != m_generation) {
        return;
    }
    // Each part falls back on its own: web-interface user "admin" without a password, and service
    // login "joe" with "pw", give "admin:pw". This matters after begin and submitCredentials,
    // which do not fill the web-interface login.
    const QString user = !m_sunshineUsername.isEmpty() ? m_sunshineUsername : m_username;
    const QString pass = !m_sunshinePassword.isEmpty() ? m_sunshinePassword : m_password;
    // Without a login there is nothing to pair with; the flow still ends.
    if (!user.isEmpty() && !pass.isEmpty()) {
        const QString userpass = user + QLatin1Char(':') + pass;
        // A new host has no row in the list yet, so it is named by its address.
        if (m_newHostMode) {
            emit pairWithCredentialsForAddressRequested(m_hostAddress, userpass, m_persistCredentials);
        }
        else {
            emit pairWithCredentialsRequested(m_pcIndex, userpass, m_persistCredentials);
        }
    }
    // Drops the service login once the request has gone out. The web-interface login stays until
    // forgetLogins clears it or setSunshineCredentials replaces it.
    m_persistCredentials = false;
    m_username.clear();
    m_password.clear();
    emit finished();
}
