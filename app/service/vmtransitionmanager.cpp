#include "vmtransitionmanager.h"

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "settings/downloadsources.h"
#include "vmreadiness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

namespace {

const char* const kGenerationProperty = "generation";
const char* const kVmIdProperty = "vmId";
// Marks a reply whose TLS peer was not the pinned certificate.
const char* const kPinMismatchProperty = "corvantisPinMismatch";

QJsonObject jsonObjectOf(const QByteArray& body, bool* isObject)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    *isObject = error.error == QJsonParseError::NoError && document.isObject();
    return *isObject ? document.object() : QJsonObject();
}

// "error" when it is text, else "message".
QString errorOrMessage(const QJsonObject& object)
{
    const QJsonValue error = object.value(QStringLiteral("error"));
    return error.isString() ? error.toString() : object.value(QStringLiteral("message")).toString();
}

QString withNextAction(QString text, const QJsonObject& object)
{
    const QString nextAction = object.value(QStringLiteral("next_action")).toString();
    if (!nextAction.isEmpty()) {
        text += QStringLiteral("\n\n") + nextAction;
    }
    return text;
}

bool sameUuid(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString minutesAndSeconds(const QString& format, int seconds)
{
    return format.arg(seconds / 60).arg(seconds % 60);
}

} // namespace

VmTransitionManager::VmTransitionManager(QObject* parent, QNetworkAccessManager* nam)
    : QObject(parent), m_nam(nam != nullptr ? nam : &m_defaultNam)
{
    m_preparationDeadline.setSingleShot(true);
    m_preparationDeadline.setInterval(kFlowDeadlineMs);
    m_stopDeadline.setSingleShot(true);
    m_stopDeadline.setInterval(kFlowDeadlineMs);
    m_countdownTimer.setInterval(1000);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(kPollIntervalMs);

    connect(&m_countdownTimer, &QTimer::timeout, this, &VmTransitionManager::onCountdownTimeout);
    connect(&m_pollTimer, &QTimer::timeout, this, &VmTransitionManager::onPollTimeout);
    connect(&m_stopDeadline, &QTimer::timeout, this, [this]() {
        failPreparation(tr("The selected VM did not confirm shutdown within 240 seconds. Check its status before "
                           "trying again."));
    });
    connect(&m_preparationDeadline, &QTimer::timeout, this, [this]() {
        failPreparation(tr("VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service "
                           "inside the VM. The VM may still be starting."));
    });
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
    return gameStreamPort >= 1 && gameStreamPort <= 65529 ? gameStreamPort + 6 : kDefaultWebApiPort;
}

void VmTransitionManager::setTimingsForTesting(int cooldownSeconds, int pollIntervalMs, int deadlineMs)
{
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
    setComputer(hostAddress, gameStreamPort, username, password, hostUuid,
                certificates.isEmpty() ? QSslCertificate() : certificates.first());
}

void VmTransitionManager::setComputer(const QString& hostAddress, int gameStreamPort, const QString& username,
                                      const QString& password, const QString& hostUuid,
                                      const QSslCertificate& serverCert)
{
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
                                                const QByteArray& body, const char* handler, const QUrlQuery& query)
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
    m_replies.removeAll(nullptr);
    m_replies.append(reply);

    // A certificate the system trusts raises no TLS error: compare the peer itself on every
    // connection before anything (the credentials) is sent.
    const QSslCertificate pinned = m_serverCert;
    connect(reply, &QNetworkReply::encrypted, reply, [reply, pinned]() {
        if (reply->sslConfiguration().peerCertificate() != pinned) {
            reply->setProperty(kPinMismatchProperty, true);
            reply->abort();
        }
    });
    QTimer::singleShot(kReplyWatchdogMs, reply, [reply]() {
        if (reply->isRunning()) {
            reply->abort();
        }
    });
    connect(reply, SIGNAL(finished()), this, handler);
    return reply;
}

void VmTransitionManager::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (!m_replies.contains(reply) || m_serverCert.isNull()) {
        return;
    }
    for (const QSslError& error : errors) {
        if (error.certificate() != m_serverCert) {
            if (!error.certificate().isNull()) {
                reply->setProperty(kPinMismatchProperty, true);
            }
            return;
        }
    }
    reply->ignoreSslErrors(errors);
}

QNetworkReply* VmTransitionManager::takeCurrentReply()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr) {
        return nullptr;
    }
    reply->deleteLater();
    m_replies.removeAll(reply);
    if (!m_flowActive || reply->property(kGenerationProperty).toULongLong() != m_generation) {
        return nullptr;
    }
    return reply;
}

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
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        return ReplyFailure::Dropped;
    }
    return ReplyFailure::Other;
}

QString VmTransitionManager::errorTextOf(QNetworkReply* reply) const
{
    if (reply->property(kPinMismatchProperty).toBool()) {
        return tr("The host presented a different certificate than the paired one.");
    }
    if (DownloadSources::replyTooLarge(reply)) {
        return tr("The host's reply was too large.");
    }
    return reply->errorString();
}

void VmTransitionManager::abortOwnReplies()
{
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
    m_pollingVmId = -1;

    emit flowActiveChanged();
    emit acceptedChanged();
    emit statusChanged();
    emit countdownTick(0);
    emit cancelled();
}

void VmTransitionManager::failPreparation(const QString& message)
{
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
    if (m_hostAddress.isEmpty()) {
        emit errorOccurred(tr("The host address is unknown. Refresh the host and try again."));
        return;
    }
    if (m_serverCert.isNull()) {
        emit errorOccurred(tr("The host has no pinned certificate. Pair with it before changing its mode."));
        return;
    }
    setFlowActive(true);
    m_accepted = false;
    setWaitingForOnline(false);
    m_lastTargetMode = QStringLiteral("baremetal");
    setStatusLine(QStringLiteral("Requesting host shutdown..."));
    sendRequest(Method::Post, QStringLiteral("/api/system/shutdown"), "application/json", "{}",
                SLOT(onShutdownReply()));
}

void VmTransitionManager::onShutdownReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr) {
        return;
    }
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

    const QByteArray body = reply->readAll();
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(body, &isObject);
    if (!body.isEmpty() && isObject && !object.value(QStringLiteral("status")).toBool(false)) {
        const QString text = errorOrMessage(object);
        if (!text.isEmpty()) {
            refuse(text, text);
            return;
        }
    }
    beginCooldown();
}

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
    --m_remainingSeconds;
    emit countdownTick(m_remainingSeconds);
    setStatusLine(minutesAndSeconds(QStringLiteral("Switching graphics mode — %1m %2s remaining"),
                                    qMax(m_remainingSeconds, 0)));
    if (m_remainingSeconds <= 0) {
        m_countdownTimer.stop();
        setWaitingForOnline(true);
        setStatusLine(QStringLiteral("Computer ready — starting up now"));
        setFlowActive(false);
        emit transitionComplete(m_lastTargetMode);
        emit powerOnNeeded();
    }
}

// ---- polling ----

void VmTransitionManager::pollNow()
{
    m_pollTimer.stop();
    onPollTimeout();
}

void VmTransitionManager::pollLater()
{
    m_pollTimer.start();
}

void VmTransitionManager::onPollTimeout()
{
    if (!m_flowActive || m_confirming || m_gpuCheckPending || !(m_vmStarting || m_vmStopping) || m_pollingVmId < 0) {
        return;
    }
    sendRequest(Method::Get, QStringLiteral("/applist"), "text/xml", QByteArray(), SLOT(onPollAppListReply()));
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
    default:
        pollLater();
        return;
    }
    const QByteArray body = reply->readAll();
    if (m_vmStarting) {
        handlePreparationStatus(body);
    }
    else {
        handleStopStatus(body);
    }
}

// ---- VM stop ----

void VmTransitionManager::stopVm(int vmId, const QString& vmUuid, bool force)
{
    if (m_flowActive) {
        emit errorOccurred(QStringLiteral("A transition is already in progress"));
        return;
    }
    if (vmId < 0 || vmUuid.isEmpty() || m_hostUuid.isEmpty()) {
        emit errorOccurred(tr("VM identity is unavailable. Refresh the VM list before stopping it."));
        return;
    }
    if (m_hostAddress.isEmpty()) {
        emit errorOccurred(tr("The host address is unknown. Refresh the host and try again."));
        return;
    }
    if (m_serverCert.isNull()) {
        emit errorOccurred(tr("The host has no pinned certificate. Pair with it before stopping a VM."));
        return;
    }
    ++m_generation;
    m_vmUuid = vmUuid;
    m_pollingVmId = vmId;
    m_stopForce = force;
    m_stopPreflight = true;
    m_vmStopping = true;
    setFlowActive(true);
    setStatusLine(tr("Verifying the selected VM before shutdown..."));
    m_stopDeadline.start();
    pollNow();
}

void VmTransitionManager::handleStopStatus(const QByteArray& body)
{
    if (!m_flowActive || !m_vmStopping) {
        return;
    }
    const VmReadinessReply report = parseVmReadiness(body, m_pollingVmId);
    if (!report.valid || !report.found || !sameUuid(report.hostUuid, m_hostUuid) || report.app.vmUuid.isEmpty()
        || !sameUuid(report.app.vmUuid, m_vmUuid)) {
        failPreparation(tr("The selected VM disappeared, was replaced, or could not be verified. No further stop "
                           "request will be sent. Refresh the VM list."));
        return;
    }
    if (!report.stopIdentitySupported) {
        failPreparation(tr("Update Corvantis Host to support identity-checked VM stopping."));
        return;
    }
    m_hostUuid = report.hostUuid;
    m_vmUuid = report.app.vmUuid;
    const QString& status = report.app.vmStatus;
    if (status == QLatin1String("stopped")) {
        finishStop();
    }
    else if (status == QLatin1String("running") || status == QLatin1String("stopping")) {
        if (m_stopPreflight) {
            postStopRequest();
        }
        else {
            setStatusLine(tr("Waiting for the selected VM OS to power off..."));
            pollLater();
        }
    }
    else {
        failPreparation(tr("The selected VM's power state could not be verified. Refresh its status before "
                           "stopping it."));
    }
}

void VmTransitionManager::postStopRequest()
{
    m_stopPreflight = false;
    setStatusLine(m_stopForce ? QStringLiteral("Force stopping VM...") : QStringLiteral("Stopping VM..."));
    const QJsonObject body { { QStringLiteral("host_uuid"), m_hostUuid }, { QStringLiteral("vm_uuid"), m_vmUuid } };
    sendRequest(Method::Post,
                QStringLiteral("/api/vms/%1/%2").arg(m_pollingVmId).arg(m_stopForce ? "force-stop" : "stop"),
                "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact), SLOT(onStopVmReply()));
}

void VmTransitionManager::onStopVmReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStopping) {
        return;
    }
    switch (failureOf(reply)) {
    case ReplyFailure::Dropped:
        setStatusLine(tr("Shutdown response was interrupted — checking the selected VM..."));
        pollLater();
        return;
    case ReplyFailure::None:
        break;
    default:
        failPreparation(tr("Failed to stop VM: %1").arg(errorTextOf(reply)));
        return;
    }
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(reply->readAll(), &isObject);
    if (!isObject) {
        failPreparation(tr("Unexpected response from host when stopping VM"));
        return;
    }
    if (object.value(QStringLiteral("status")).toBool(false)) {
        if (sameUuid(object.value(QStringLiteral("vm_uuid")).toString(), m_vmUuid)
            && object.value(QStringLiteral("vm_id")).toInt(-1) == m_pollingVmId) {
            setStatusLine(QStringLiteral("Shutdown requested — waiting for the VM OS to power off..."));
            pollLater();
        }
        else {
            failPreparation(tr("The host did not confirm the selected VM identity. Refresh its status before trying "
                               "again."));
        }
        return;
    }
    const QString text = errorOrMessage(object);
    failPreparation(text.isEmpty() ? QStringLiteral("VM stop failed for unknown reason") : text);
}

void VmTransitionManager::finishStop()
{
    m_pollTimer.stop();
    m_stopDeadline.stop();
    m_vmStopping = false;
    setFlowActive(false);
    setStatusLine(tr("VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host "
                     "shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup."));
    emit vmStopped(m_pollingVmId, m_vmUuid);
}

// ---- VM start ----

void VmTransitionManager::startVm(int vmId, const QString& vmUuid)
{
    if (vmId < 0) {
        emit errorOccurred(QStringLiteral("Invalid VM id"));
        return;
    }
    if (m_flowActive) {
        emit errorOccurred(QStringLiteral("A transition is already in progress"));
        return;
    }
    if (m_hostUuid.isEmpty()) {
        emit errorOccurred(tr("The host identity is unavailable. Refresh the host before preparing a VM."));
        return;
    }
    if (vmUuid.isEmpty()) {
        emit errorOccurred(tr("VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis "
                              "Host if readiness information is still unavailable."));
        return;
    }
    if (m_hostAddress.isEmpty()) {
        emit errorOccurred(tr("The host address is unknown. Refresh the host and try again."));
        return;
    }
    if (m_serverCert.isNull()) {
        emit errorOccurred(tr("The host has no pinned certificate. Pair with it before preparing a VM."));
        return;
    }
    ++m_generation;
    m_vmUuid = vmUuid;
    m_readyProxyHttpPort = -1;
    m_readyApp = NvApp();
    m_preflight = true;
    m_gpuCheckPending = false;
    m_restartApproved = false;
    m_confirming = false;
    setFlowActive(true);
    setVmStarting(true);
    m_vmStopping = false;
    m_accepted = false;
    setWaitingForOnline(false);
    m_pollingVmId = vmId;
    m_lastTargetMode = QStringLiteral("passthrough");
    setStatusLine(tr("Checking VM GPU readiness..."));
    m_preparationDeadline.start();
    pollNow();
}

void VmTransitionManager::handlePreparationStatus(const QByteArray& body)
{
    if (!m_flowActive || !m_vmStarting) {
        return;
    }
    const VmReadinessReply report = parseVmReadiness(body, m_pollingVmId);
    if (!report.valid) {
        failPreparation(tr("The host returned an invalid VM readiness response."));
        return;
    }
    if (!sameUuid(report.hostUuid, m_hostUuid)) {
        failPreparation(tr("Host identity changed or readiness reporting is unsupported. Refresh the host and "
                           "update Corvantis Host."));
        return;
    }
    const NvApp& vm = report.app;
    if (!report.found || vm.vmUuid.isEmpty() || !vm.vmGpuStateKnown) {
        if (m_preflight) {
            failPreparation(tr("GPU readiness cannot be verified for this VM. Refresh the VM list and check that "
                               "Corvantis Host supports per-VM readiness."));
        }
        else {
            setStatusLine(tr("Waiting for the host to refresh this VM's GPU readiness..."));
            pollLater();
        }
        return;
    }
    if (!sameUuid(vm.vmUuid, m_vmUuid)) {
        failPreparation(tr("The selected VM was replaced. Select it again from the refreshed app list."));
        return;
    }
    m_hostUuid = report.hostUuid;
    m_vmUuid = vm.vmUuid;
    if (!m_preflight && !vm.vmStartError.isEmpty()) {
        failPreparation(vm.vmStartError);
        return;
    }
    if (!vm.hostGpuAvailable) {
        failPreparation(tr("No physical GPU is available on this host. Start Gaming/Bare Metal mode using the "
                           "existing power controls, then prepare the VM again."));
        return;
    }
    emit vmStatusChanged(vm.vmStatus);

    if (isVmReadyToConnect(vm)) {
        m_pollTimer.stop();
        m_preparationDeadline.stop();
        m_readyProxyHttpPort = vm.proxyHttpPort;
        m_readyApp = vm;
        setVmStarting(false);
        setFlowActive(false);
        setAccepted(true);
        setStatusLine(tr("Ready to connect — GPU passthrough active"));
        emit vmReady();
        return;
    }

    const bool running = vm.vmStatus == QLatin1String("running");
    if (m_preflight) {
        const QString notAssigned =
            tr("The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.");
        if (running && vm.vmGpuAttached) {
            m_preflight = false;
        }
        else if (running) {
            if (vm.hostGpuInUse) {
                failPreparation(notAssigned);
            }
            else {
                requestGpuPreflight();
            }
            return;
        }
        else if (vm.hostGpuInUse && !vm.vmGpuAttached) {
            failPreparation(notAssigned);
            return;
        }
        else if (vm.vmStatus == QLatin1String("stopped")) {
            requestGpuPreflight();
            return;
        }
    }

    if (vm.vmStatus == QLatin1String("error")) {
        failPreparation(tr("VM reported an error during GPU preparation."));
        return;
    }
    if (!running) {
        setStatusLine(QStringLiteral("Starting VM..."));
    }
    else if (!vm.vmGpuAttached) {
        setStatusLine(tr("Preparing GPU passthrough..."));
    }
    else if (vm.guestDetected) {
        setStatusLine(tr("GPU assigned — waiting for the guest connection proxy..."));
    }
    else {
        setStatusLine(tr("GPU assigned — waiting for Corvantis Host inside the VM..."));
    }
    pollLater();
}

void VmTransitionManager::requestGpuPreflight()
{
    if (m_gpuCheckPending) {
        return;
    }
    m_gpuCheckPending = true;
    m_pollTimer.stop();
    setStatusLine(tr("Checking GPU ownership, ROM, firmware and VM helper compatibility..."));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("host_uuid"), m_hostUuid);
    query.addQueryItem(QStringLiteral("vm_uuid"), m_vmUuid);
    sendRequest(Method::Get, QStringLiteral("/api/vms/%1/preflight").arg(m_pollingVmId), "application/json",
                QByteArray(), SLOT(onGpuPreflightReply()), query);
}

void VmTransitionManager::onGpuPreflightReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStarting) {
        return;
    }
    m_gpuCheckPending = false;
    switch (failureOf(reply)) {
    case ReplyFailure::None:
        break;
    case ReplyFailure::Authentication:
        failPreparation(tr("Authentication failed during GPU preflight. Check the stored host credentials."));
        return;
    case ReplyFailure::TooLarge:
        failPreparation(tr("GPU-start preflight could not be completed: %1").arg(errorTextOf(reply)));
        return;
    default:
        failPreparation(tr("GPU-start preflight could not be completed. Check host connectivity and install "
                           "matching Corvantis Host VM-support components."));
        return;
    }
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(reply->readAll(), &isObject);
    if (!isObject) {
        failPreparation(tr("The host returned an invalid GPU preflight response."));
        return;
    }
    if (!object.value(QStringLiteral("status")).toBool(false)) {
        const QJsonValue message = object.value(QStringLiteral("message"));
        QString text = message.isString() ? message.toString() : object.value(QStringLiteral("error")).toString();
        if (text.isEmpty()) {
            text = tr("GPU preparation was blocked by the host.");
        }
        failPreparation(withNextAction(text, object));
        return;
    }
    if (object.value(QStringLiteral("protocol")).toInt(0) != 1
        || object.value(QStringLiteral("vm_id")).toInt(-1) != m_pollingVmId
        || !sameUuid(object.value(QStringLiteral("vm_uuid")).toString(), m_vmUuid)
        || !sameUuid(object.value(QStringLiteral("host_uuid")).toString(), m_hostUuid)) {
        failPreparation(tr("VM/host identity changed during GPU preflight. Refresh the VM list."));
        return;
    }
    if (object.value(QStringLiteral("already_assigned")).toBool(false)) {
        m_preflight = false;
        pollLater();
        return;
    }
    if (object.value(QStringLiteral("requires_vm_restart")).toBool(false) && !m_restartApproved) {
        m_confirming = true;
        setStatusLine(tr("GPU preflight passed. This running VM needs a restart to attach the GPU."));
        emit preparationConfirmationRequired();
        return;
    }
    postStartRequest();
}

void VmTransitionManager::confirmGpuPreparation()
{
    if (!m_flowActive || !m_vmStarting || !m_confirming) {
        return;
    }
    m_restartApproved = true;
    m_confirming = false;
    pollNow();
}

void VmTransitionManager::postStartRequest()
{
    m_preflight = false;
    setStatusLine(tr("Preparing GPU passthrough and starting VM..."));
    const QJsonObject body { { QStringLiteral("allow_vm_restart"), m_restartApproved },
                             { QStringLiteral("gpu"), true },
                             { QStringLiteral("host_uuid"), m_hostUuid },
                             { QStringLiteral("vm_uuid"), m_vmUuid } };
    QNetworkReply* reply = sendRequest(Method::Post, QStringLiteral("/api/vms/%1/start").arg(m_pollingVmId),
                                       "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact),
                                       SLOT(onStartVmReply()));
    reply->setProperty(kVmIdProperty, m_pollingVmId);
}

void VmTransitionManager::onStartVmReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStarting) {
        return;
    }
    const ReplyFailure failure = failureOf(reply);
    if (failure == ReplyFailure::Dropped) {
        setStatusLine(tr("Host disconnected during preparation — waiting for VM readiness..."));
        pollLater();
        return;
    }
    const auto endFlow = [this](const QString& message) {
        m_preparationDeadline.stop();
        setVmStarting(false);
        setFlowActive(false);
        emit errorOccurred(message);
    };
    if (failure != ReplyFailure::None) {
        const QString errorText = errorTextOf(reply);
        setStatusLine(failure == ReplyFailure::Authentication ? QStringLiteral("Authentication failed")
                                                              : QStringLiteral("Network error: %1").arg(errorText));
        endFlow(QStringLiteral("Failed to start VM: ") + errorText);
        return;
    }
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(reply->readAll(), &isObject);
    if (!isObject) {
        endFlow(QStringLiteral("Unexpected response from host when starting VM"));
        return;
    }
    if (object.value(QStringLiteral("status")).toBool(false)) {
        emit vmStarted(reply->property(kVmIdProperty).toInt());
        setStatusLine(tr("VM preparation requested — waiting for GPU assignment and Corvantis Host..."));
        pollLater();
        return;
    }
    QString text = errorOrMessage(object);
    if (text.isEmpty()) {
        text = QStringLiteral("VM start failed for unknown reason");
    }
    text = withNextAction(text, object);
    setStatusLine(text);
    endFlow(text);
}
