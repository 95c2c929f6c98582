// Stopping a VM: its identity checked before every request, a graceful or forced stop, and the
// wait for the host to report it stopped.

#include "vmtransitionmanager.h"

#include "vmreadiness.h"
#include "vmtransitionreplies.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

using namespace vm_transition;

// Sends no stop request itself. It records what was asked and polls, and handleStopStatus posts
// the request once a report has confirmed the VM's identity.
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
    // Kept in a member because the request is built only after the status report has come back.
    m_stopForce = force;
    m_stopPreflight = true;
    m_vmStopping = true;
    setFlowActive(true);
    setStatusLine(tr("Verifying the selected VM before shutdown..."));
    m_stopDeadline.start();
    pollNow();
}

// Checks the identity on each report, before and after the stop request. If id 5 now belongs to a
// VM with another UUID, the flow ends instead of stopping that VM or taking its state for the
// selected one's.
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
    // A host that does not announce identity-checked stopping is never sent a stop request by this
    // flow.
    if (!report.stopIdentitySupported) {
        failPreparation(tr("Update Corvantis Host to support identity-checked VM stopping."));
        return;
    }
    m_hostUuid = report.hostUuid;
    m_vmUuid = report.app.vmUuid;
    const QString& status = report.app.vmStatus;
    // Counts whether or not a request was sent, so a VM that is already off finishes on the first
    // report.
    if (status == QLatin1String("stopped")) {
        finishStop();
    }
    else if (status == QLatin1String("running") || status == QLatin1String("stopping")) {
        // The first report leads to the request and later ones only wait, so one flow posts it
        // once. A VM first seen as stopping still gets the request, which lets a forced stop
        // follow a shutdown already under way.
        if (m_stopPreflight) {
            postStopRequest();
        }
        else {
            setStatusLine(tr("Waiting for the selected VM OS to power off..."));
            pollLater();
        }
    }
    else {
        // Any other state, an error for instance, ends the flow, both before the request and while
        // waiting for power-off.
        failPreparation(tr("The selected VM's power state could not be verified. Refresh its status before "
                           "stopping it."));
    }
}

void VmTransitionManager::postStopRequest()
{
    // Cleared before sending, so that the next status report waits instead of posting a second
    // request.
    m_stopPreflight = false;
    setStatusLine(m_stopForce ? QStringLiteral("Force stopping VM...") : QStringLiteral("Stopping VM..."));
    const QJsonObject body { { QStringLiteral("host_uuid"), m_hostUuid }, { QStringLiteral("vm_uuid"), m_vmUuid } };
    // For VM 5 the path is /api/vms/5/force-stop when forced and /api/vms/5/stop otherwise.
    sendRequest(Method::Post,
                QStringLiteral("/api/vms/%1/%2").arg(m_pollingVmId).arg(m_stopForce ? "force-stop" : "stop"),
                "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact), &VmTransitionManager::onStopVmReply);
}

void VmTransitionManager::onStopVmReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStopping) {
        return;
    }
    switch (failureOf(reply)) {
    // The host may or may not have received the request. Polling settles that without repeating
    // it.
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
    const RequestReading reading = readStopReply(reply->readAll(), m_pollingVmId, m_vmUuid);
    switch (reading.verdict) {
    case RequestVerdict::Invalid:
        failPreparation(tr("Unexpected response from host when stopping VM"));
        return;
    // Acceptance does not end the flow; only a status report of stopped leads to finishStop.
    case RequestVerdict::Accepted:
        setStatusLine(QStringLiteral("Shutdown requested — waiting for the VM OS to power off..."));
        pollLater();
        return;
    case RequestVerdict::IdentityMismatch:
        failPreparation(tr("The host did not confirm the selected VM identity. Refresh its status before trying "
                           "again."));
        return;
    case RequestVerdict::Failed:
        break;
    }
    const QString text = reading.text;
    // The host's own text comes first; the fallback keeps the user from getting an empty error.
    failPreparation(text.isEmpty() ? QStringLiteral("VM stop failed for unknown reason") : text);
}

// Both timers stop and the flow flags clear before vmStopped is emitted, so a slot may begin the
// next transition at once.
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
