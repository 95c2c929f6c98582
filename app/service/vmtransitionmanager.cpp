/*
 * Sends requests to one host's web API and turns the replies and timer ticks into flow state and
 * signals. sendRequest tags each reply with m_generation, and the reply slots start with
 * takeCurrentReply, which drops those of an earlier flow, then let failureOf sort the errors. A
 * shutdown runs from shutdownHost through onShutdownReply and beginCooldown to the countdown,
 * which ends by asking for power-on. Polling alternates between onPollTimeout and
 * onPollAppListReply until a status handler or a failure ends it. setComputer must have supplied
 * the address and pinned certificate first.
 */
#include "vmtransitionmanager.h"

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "settings/downloadsources.h"
#include "vmreadiness.h"
#include "vmtransitionreplies.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

namespace {

const char* const kGenerationProperty = "generation";
// Marks a reply whose TLS peer was not the pinned certificate.
const char* const kPinMismatchProperty = "corvantisPinMismatch";

// Splits seconds into the format's two places: 330 gives 5 and 30, 59 gives 0 and 59.
QString minutesAndSeconds(const QString& format, int seconds)
{
    return format.arg(seconds / 60).arg(seconds % 60);
}

} // namespace

using namespace vm_transition;

VmTransitionManager::VmTransitionManager(QObject* parent, QNetworkAccessManager* nam)
    : QObject(parent), m_nam(nam != nullptr ? nam : &m_defaultNam)
{
    m_preparationDeadline.setSingleShot(true);
    m_preparationDeadline.setInterval(kFlowDeadlineMs);
    m_stopDeadline.setSingleShot(true);
    m_stopDeadline.setInterval(kFlowDeadlineMs);
    // Not single-shot, unlike the other timers: it ticks every second until onCountdownTimeout,
    // cancel or the destructor stops it.
    m_countdownTimer.setInterval(1000);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(kPollIntervalMs);

    connect(&m_countdownTimer, &QTimer::timeout, this, &VmTransitionManager::onCountdownTimeout);
    connect(&m_pollTimer, &QTimer::timeout, this, &VmTransitionManager::onPollTimeout);
    // Both deadlines end the flow through failPreparation. Their messages spell out 240 seconds,
    // which has to stay in step with kFlowDeadlineMs (240000).
    connect(&m_stopDeadline, &QTimer::timeout, this, [this]() {
        failPreparation(tr("The selected VM did not confirm shutdown within 240 seconds. Check its status before "
                           "trying again."));
    });
    connect(&m_preparationDeadline, &QTimer::timeout, this, [this]() {
        failPreparation(tr("VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service "
                           "inside the VM. The VM may still be starting."));
    });
    // The signal belongs to the manager, so with a shared one it also reports other clients'
    // replies; handleSslErrors passes those over.
    connect(m_nam, &QNetworkAccessManager::sslErrors, this, &VmTransitionManager::handleSslErrors);
}

VmTransitionManager::~VmTransitionManager()
{
    m_countdownTimer.stop();
    m_pollTimer.stop();
    ++m_generation; // their aborted replies find no flow
    // Replies of a shared access manager would outlive us; ours alone go.
    abortOwnReplies();
}

int VmTransitionManager::webApiPort(int gameStreamPort)
{
    // The web API sits six ports above the control port: 47984 gives 47990. The upper limit keeps
    // the sum within 65535, and a port outside the range, such as 0, gives the default.
    return gameStreamPort >= 1 && gameStreamPort <= 65529 ? gameStreamPort + 6 : kDefaultWebApiPort;
}

void VmTransitionManager::setTimingsForTesting(int cooldownSeconds, int pollIntervalMs, int deadlineMs)
{
    // Read when the next cool-down begins. The countdown still ticks once a second, so a value of
    // 2 takes about two seconds.
    m_cooldownSeconds = cooldownSeconds;
    m_pollTimer.setInterval(pollIntervalMs);
    m_preparationDeadline.setInterval(deadlineMs);
    m_stopDeadline.setInterval(deadlineMs);
}

void VmTransitionManager::setComputer(const QString& hostAddress, int gameStreamPort, const QString& username,
                                      const QString& password, const QString& hostUuid,
                                      const QByteArray& serverCertPem)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(serverCertPem, QSsl::Pem);
    // Only the first certificate in the PEM data is pinned. Data without one gives a null
    // certificate, with which shutdownHost refuses to start.
    setComputer(hostAddress, gameStreamPort, username, password, hostUuid,
                certificates.isEmpty() ? QSslCertificate() : certificates.first());
}

void VmTransitionManager::setComputer(const QString& hostAddress, int gameStreamPort, const QString& username,
                                      const QString& password, const QString& hostUuid,
                                      const QSslCertificate& serverCert)
{
    // Ends the running flow before the fields change, so that none of its later requests goes to
    // the new host with the old flow's state.
    if (m_flowActive) {
        cancel();
    }
    m_hostAddress = hostAddress;
    m_gameStreamPort = gameStreamPort;
    m_username = username;
    m_password = password;
    m_hostUuid = hostUuid;
    m_serverCert = serverCert;
}

// ---- requests and their bookkeeping ----

QNetworkReply* VmTransitionManager::sendRequest(Method method, const QString& path, const QByteArray& contentType,
                                                const QByteArray& body, Handler handler, const QUrlQuery& query)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_hostAddress);
    url.setPort(webApiPort(m_gameStreamPort));
    url.setPath(path);
    if (!query.isEmpty()) {
        url.setQuery(query);
    }

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Accept", "application/json");
    // Redirects are not followed, so the credentials go to no address but the one built above.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_username.isEmpty()) {
        QByteArray credentials = (m_username + QLatin1Char(':') + m_password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        credentials.fill(0);
    }

    QNetworkReply* reply = method == Method::Post ? m_nam->post(request, body) : m_nam->get(request);
    // Every poll would otherwise buffer whatever the host sends.
    DownloadSources::limitReplySize(reply, path == QLatin1String("/applist") ? NvHTTP::kMaxXmlReplyBytes
                                                                             : NvHTTP::kMaxWebApiReplyBytes);
    reply->setProperty(kGenerationProperty, QVariant::fromValue(m_generation));
    // A QPointer turns null when its reply is deleted; such entries are cleared out here before
    // the new one is added.
    m_replies.removeAll(nullptr);
    m_replies.append(reply);

    // A certificate the system trusts raises no TLS error: compare the peer itself on every
    // connection before anything (the credentials) is sent.
    const QSslCertificate pinned = m_serverCert;
    // The handler holds its own copy of the certificate, so a later setComputer does not change
    // what this reply is compared with.
    connect(reply, &QNetworkReply::encrypted, reply, [reply, pinned]() {
        if (reply->sslConfiguration().peerCertificate() != pinned) {
            // Set before the abort, because abort emits finished and failureOf reads the property
            // there. Without it the aborted reply would have no HTTP status and count as Dropped,
            // which onShutdownReply takes for a host going down.
            reply->setProperty(kPinMismatchProperty, true);
            reply->abort();
        }
    });
    // The reply is the timer's context, so the watchdog goes away with it. An abort before any
    // HTTP status arrived counts as Dropped: a poll is tried again, and a shutdown moves on to its
    // cool-down.
    QTimer::singleShot(kReplyWatchdogMs, reply, [reply]() {
        if (reply->isRunning()) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, handler);
    return reply;
}

// Lets TLS errors pass only when each of them concerns the pinned certificate itself, as with a
// self-signed one whose host name does not match. Returning without ignoreSslErrors leaves the
// handshake to fail, which failureOf reports as Untrusted.
void VmTransitionManager::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (!m_replies.contains(reply) || m_serverCert.isNull()) {
        return;
    }
    for (const QSslError& error : errors) {
        if (error.certificate() != m_serverCert) {
            // An error that names no certificate proves no mismatch, so the reply is left
            // unmarked, but the errors are still not ignored.
            if (!error.certificate().isNull()) {
                reply->setProperty(kPinMismatchProperty, true);
            }
            return;
        }
    }
    reply->ignoreSslErrors(errors);
}

// Finds the reply through sender(), so it works only in a slot run directly by the reply's
// finished signal. A null result means the slot must return without touching any state.
QNetworkReply* VmTransitionManager::takeCurrentReply()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr) {
        return nullptr;
    }
    // Deletion waits for the event loop, so the calling slot can still read the body. Stale
    // replies are released here too.
    reply->deleteLater();
    m_replies.removeAll(reply);
    // A reply tagged 4 that finishes once cancel has moved m_generation to 5 is dropped, even if a
    // new flow is already active.
    if (!m_flowActive || reply->property(kGenerationProperty).toULongLong() != m_generation) {
        return nullptr;
    }
    return reply;
}

// The order of the checks matters. A pin mismatch or an oversized body can end in an abort, which
// by its error code alone would look like an ordinary network failure, so both are tested before
// that code is judged.
VmTransitionManager::ReplyFailure VmTransitionManager::failureOf(QNetworkReply* reply) const
{
    const QNetworkReply::NetworkError error = reply->error();
    if (reply->property(kPinMismatchProperty).toBool() || error == QNetworkReply::SslHandshakeFailedError) {
        return ReplyFailure::Untrusted;
    }
    if (DownloadSources::replyTooLarge(reply)) {
        return ReplyFailure::TooLarge;
    }
    if (error == QNetworkReply::NoError) {
        return ReplyFailure::None;
    }
    if (error == QNetworkReply::AuthenticationRequiredError) {
        return ReplyFailure::Authentication;
    }
    // The status tells a lost connection from an answer: an HTTP 500 has one and ends as Other,
    // while a connection closed before any answer has none.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        return ReplyFailure::Dropped;
    }
    return ReplyFailure::Other;
}

QString VmTransitionManager::errorTextOf(QNetworkReply* reply) const
{
    // Tests the mismatch before the size, as failureOf does, so that the text fits the failure it
    // reported.
    if (reply->property(kPinMismatchProperty).toBool()) {
        return tr("The host presented a different certificate than the paired one.");
    }
    if (DownloadSources::replyTooLarge(reply)) {
        return tr("The host's reply was too large.");
    }
    return CorvantisApiHelpers::replyFailureText(reply);
}

void VmTransitionManager::abortOwnReplies()
{
    // Works on a copy, since abort emits finished at once and takeCurrentReply then removes
    // entries from m_replies. The QPointers guard against a reply deleted while the loop runs.
    const QList<QPointer<QNetworkReply>> replies = m_replies;
    m_replies.clear();
    for (const QPointer<QNetworkReply>& reply : replies) {
        if (reply && reply->isRunning()) {
            reply->abort();
        }
    }
}

// ---- state ----

void VmTransitionManager::setStatusLine(const QString& text)
{
    m_statusLine = text;
    emit statusChanged();
}

void VmTransitionManager::setFlowActive(bool active)
{
    // Signals only a real change, as setVmStarting does; setAccepted and setWaitingForOnline
    // signal on every call.
    if (m_flowActive != active) {
        m_flowActive = active;
        emit flowActiveChanged();
    }
}

void VmTransitionManager::setVmStarting(bool starting)
{
    if (m_vmStarting != starting) {
        m_vmStarting = starting;
        emit vmStartingChanged();
    }
}

void VmTransitionManager::setAccepted(bool accepted)
{
    m_accepted = accepted;
    emit acceptedChanged();
}

void VmTransitionManager::setWaitingForOnline(bool waiting)
{
    m_waitingForOnline = waiting;
    emit waitingForOnlineChanged();
}

void VmTransitionManager::cancel()
{
    // Must come before abortOwnReplies: the aborted replies run their slots at once, while
    // m_flowActive is still true, and only the changed generation makes takeCurrentReply drop
    // them.
    ++m_generation;
    m_preparationDeadline.stop();
    m_stopDeadline.stop();
    m_stopPreflight = false;
    m_gpuCheckPending = false;
    m_confirming = false;
    m_vmStopping = false;

    abortOwnReplies();

    m_countdownTimer.stop();
    m_pollTimer.stop();
    m_waitingForOnline = false;
    emit waitingForOnlineChanged();
    m_vmStarting = false;
    emit vmStartingChanged();
    m_remainingSeconds = 0;
    m_flowActive = false;
    m_accepted = false;
    // With -1 here onPollTimeout sends nothing.
    m_pollingVmId = -1;

    // The fields above are reset by now, so slots reading flowActive, accepted or remainingSeconds
    // see the idle values. m_statusLine keeps its text.
    emit flowActiveChanged();
    emit acceptedChanged();
    emit statusChanged();
    emit countdownTick(0);
    emit cancelled();
}

void VmTransitionManager::failPreparation(const QString& message)
{
    // Comes first so that the message is set on an idle flow; listeners get cancelled before
    // errorOccurred.
    cancel();
    setStatusLine(message);
    emit errorOccurred(message);
}

// ---- host shutdown and cool-down ----

void VmTransitionManager::startTransition(const QString& targetMode)
{
    if (m_flowActive) {
        emit errorOccurred(QStringLiteral("A transition is already in progress"));
        return;
    }
    // Case is ignored, so "BareMetal" is accepted. Any other word is refused before any state
    // changes.
    const QString mode = targetMode.toLower();
    if (mode != QLatin1String("baremetal") && mode != QLatin1String("passthrough")) {
        emit errorOccurred(QStringLiteral("Invalid mode selected. Please try again."));
        return;
    }
    m_accepted = false;
    m_lastTargetMode = mode;
    setStatusLine(QStringLiteral("Requesting %1 mode...").arg(mode));
    shutdownHost();
}

void VmTransitionManager::shutdownHost()
{
    if (m_flowActive) {
        emit errorOccurred(QStringLiteral("A transition is already in progress"));
        return;
    }
    // These checks precede setFlowActive, so a refused call leaves no flow open and the next
    // attempt is not blocked.
    if (m_hostAddress.isEmpty()) {
        emit errorOccurred(tr("The host address is unknown. Refresh the host and try again."));
        return;
    }
    if (m_serverCert.isNull()) {
        emit errorOccurred(tr("The host has no pinned certificate. Pair with it before changing its mode."));
        return;
    }
    // Must be set before the request goes out, since takeCurrentReply drops any reply that
    // finishes without an active flow.
    setFlowActive(true);
    m_accepted = false;
    setWaitingForOnline(false);
    m_lastTargetMode = QStringLiteral("baremetal");
    setStatusLine(QStringLiteral("Requesting host shutdown..."));
    sendRequest(Method::Post, QStringLiteral("/api/system/shutdown"), "application/json", "{}",
                &VmTransitionManager::onShutdownReply);
}

void VmTransitionManager::onShutdownReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr) {
        return;
    }
    // Closes the flow before reporting, so a slot on errorOccurred may start a new one.
    const auto refuse = [this](const QString& status, const QString& message) {
        setFlowActive(false);
        setStatusLine(status);
        emit errorOccurred(message);
    };
    switch (failureOf(reply)) {
    case ReplyFailure::Authentication:
        refuse(QStringLiteral("Authentication failed"),
               QStringLiteral("Unable to connect. Check your host credentials and try again."));
        return;
    case ReplyFailure::Untrusted: // nothing was sent: the host is not known to be going down
    case ReplyFailure::TooLarge:  // what the host answered is unknown
    case ReplyFailure::Other: {   // an HTTP error status: the host answered and refused
        const QString message = tr("Host shutdown failed: %1").arg(errorTextOf(reply));
        refuse(message, message);
        return;
    }
    case ReplyFailure::Dropped:
        // A host that powers off may drop the connection before it answers.
        beginCooldown();
        return;
    case ReplyFailure::None:
        break;
    }

    // An HTTP success can still carry a refusal: {"status":false,"error":"busy"} ends the flow
    // with the text "busy".
    const QString text = shutdownRefusal(reply->readAll());
    if (!text.isEmpty()) {
        refuse(text, text);
        return;
    }
    beginCooldown();
}

// The flow stays active through the cool-down, so startTransition and shutdownHost refuse new
// calls until it ends. With the default of 360 seconds the first status reads 6m 0s.
void VmTransitionManager::beginCooldown()
{
    setAccepted(true);
    emit hostShutdownInitiated();
    m_remainingSeconds = m_cooldownSeconds;
    emit cooldownChanged();
    setStatusLine(minutesAndSeconds(QStringLiteral("Computer shutting down — please wait %1m %2s"), m_remainingSeconds));
    m_countdownTimer.start();
}

void VmTransitionManager::onCountdownTimeout()
{
    if (!m_flowActive) {
        return;
    }
    // Lowered before it is reported: from 360 the first tick announces 359, and the 360th reaches
    // 0 and finishes.
    --m_remainingSeconds;
    emit countdownTick(m_remainingSeconds);
    setStatusLine(minutesAndSeconds(QStringLiteral("Switching graphics mode — %1m %2s remaining"),
                                    qMax(m_remainingSeconds, 0)));
    if (m_remainingSeconds <= 0) {
        m_countdownTimer.stop();
        setWaitingForOnline(true);
        setStatusLine(QStringLiteral("Computer ready — starting up now"));
        // The flow is closed before the two signals below, so their receivers can start another
        // one at once.
        setFlowActive(false);
        emit transitionComplete(m_lastTargetMode);
        emit powerOnNeeded();
    }
}

// ---- polling ----

void VmTransitionManager::pollNow()
{
    // Cancels a poll that is still waiting, so that the immediate one is not followed by a second.
    m_pollTimer.stop();
    onPollTimeout();
}

void VmTransitionManager::pollLater()
{
    m_pollTimer.start();
}

void VmTransitionManager::onPollTimeout()
{
    // A poll goes out only while a VM is starting or stopping and neither a confirmation nor a GPU
    // check is pending. Returning here does not restart the timer, so polling resumes only through
    // pollNow or pollLater.
    if (!m_flowActive || m_confirming || m_gpuCheckPending || !(m_vmStarting || m_vmStopping) || m_pollingVmId < 0) {
        return;
    }
    sendRequest(Method::Get, QStringLiteral("/applist"), "text/xml", QByteArray(), &VmTransitionManager::onPollAppListReply);
}

void VmTransitionManager::onPollAppListReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr) {
        return;
    }
    switch (failureOf(reply)) {
    case ReplyFailure::Authentication:
        failPreparation(tr("Authentication failed. Check the stored host credentials."));
        return;
    case ReplyFailure::TooLarge:
        failPreparation(errorTextOf(reply));
        return;
    case ReplyFailure::None:
        break;
    // Dropped, Untrusted and Other do not end the flow; the next poll follows after the timer's
    // interval, and no attempts are counted here.
    default:
        pollLater();
        return;
    }
    const QByteArray body = reply->readAll();
    // onPollTimeout sends only while one of the two flags is set, so a reply that is not for a
    // start belongs to a stop.
    if (m_vmStarting) {
        handlePreparationStatus(body);
    }
    else {
        handleStopStatus(body);
    }
}
