// Starting a VM with the host GPU passed through: the preparation status, the GPU preflight and
// the user's consent to a restart, the start request and readiness.

#include "vmtransitionmanager.h"

#include "vmreadiness.h"
#include "vmtransitionreplies.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {

// Dynamic property on the start reply that carries the VM id from postStartRequest to
// onStartVmReply, so that vmStarted names the VM the request was sent for.
const char* const kVmIdProperty = "vmId";

} // namespace

using namespace vm_transition;

// The checks come before the first state change, so a refused call leaves a running flow and the
// last result untouched. No start request goes out here: the flow begins with a status poll, and
// postStartRequest is reached only through the GPU preflight.
void VmTransitionManager::startVm(int vmId, const QString& vmUuid)
{
    if (vmId < 0) {
        emit errorOccurred(QStringLiteral("Invalid VM id"));
        return;
    }
    // stopVm tests and sets the same flag, so a start and a stop cannot overlap.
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
    // The port and app of an earlier start are cleared here and filled again only when a report
    // shows the VM ready.
    m_readyProxyHttpPort = -1;
    m_readyApp = NvApp();
    m_preflight = true;
    m_gpuCheckPending = false;
    // Consent belongs to one flow. Without this reset, a restart approved for an earlier VM would
    // also count for this one.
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

// Judges one status report and then ends the flow, asks for the GPU preflight or schedules the
// next poll. The order of the checks matters: the VM's fields are used only after the host, the
// presence of the VM and its UUID have been confirmed.
void VmTransitionManager::handlePreparationStatus(const QByteArray& body)
{
    // A report that comes in after the flow has ended, or during a stop, is dropped so that it
    // cannot set polling going again.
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
    // Incomplete data ends the flow only while m_preflight is set. Later the host may still be
    // refreshing its view of a VM that is starting, so the flow keeps polling while the
    // preparation deadline runs.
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
    // Polling goes by the numeric id, which may by now belong to another VM; the UUID decides
    // whether it is still the selected one.
    if (!sameUuid(vm.vmUuid, m_vmUuid)) {
        failPreparation(tr("The selected VM was replaced. Select it again from the refreshed app list."));
        return;
    }
    // From here on, requests carry both ids exactly as the host wrote them.
    m_hostUuid = report.hostUuid;
    m_vmUuid = vm.vmUuid;
    // While m_preflight is set, this flow has sent no start request, so a reported start error
    // cannot stem from it and is passed over.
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

    // Tested before the preflight branch, so a VM that is already usable finishes on the first
    // poll with no start request. The port and app are stored before vmReady is emitted, so a
    // directly connected slot can read them.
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
    // The first phase decides whether a start request is needed. A GPU in use while not attached
    // to this VM ends the flow; a stopped VM, or a running one with the GPU free, goes to the
    // preflight. Other states, such as a VM that is neither running nor stopped, fall through to
    // the checks below and are polled again with m_preflight still set.
    if (m_preflight) {
        const QString notAssigned =
            tr("The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.");
        // The GPU is already attached, so no preflight or start request is needed; what remains is
        // waiting for the guest.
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
    // The text names the first thing still missing, in the order VM running, GPU attached, guest
    // detected, proxy. A running VM with the GPU attached but no guest detected gets the last
    // text.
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

// Polling pauses while the check is out. The reply then sends the start request, resumes polling,
// waits for the user's consent or ends the flow.
void VmTransitionManager::requestGpuPreflight()
{
    // A second status report that arrives while the check is pending must not send another one.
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
                QByteArray(), &VmTransitionManager::onGpuPreflightReply, query);
}

void VmTransitionManager::onGpuPreflightReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStarting) {
        return;
    }
    // Cleared before the verdict is read, because after the user's consent the flow comes back to
    // requestGpuPreflight, which would otherwise return without sending anything.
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
    // A dropped connection lands here too and ends the flow. onStartVmReply keeps waiting in that
    // case, because there the host may already have acted on the request.
    default:
        failPreparation(tr("GPU-start preflight could not be completed. Check host connectivity and install "
                           "matching Corvantis Host VM-support components."));
        return;
    }
    const PreflightReading reading = readGpuPreflight(reply->readAll(), m_pollingVmId, m_vmUuid, m_hostUuid,
                                                      m_restartApproved, tr("GPU preparation was blocked by the host."));
    switch (reading.verdict) {
    case PreflightVerdict::Invalid:
        failPreparation(tr("The host returned an invalid GPU preflight response."));
        return;
    case PreflightVerdict::Blocked:
        failPreparation(reading.text);
        return;
    case PreflightVerdict::IdentityChanged:
        failPreparation(tr("VM/host identity changed during GPU preflight. Refresh the VM list."));
        return;
    // No start request is needed. With m_preflight cleared, the next reports are read as progress.
    case PreflightVerdict::AlreadyAssigned:
        m_preflight = false;
        pollLater();
        return;
    // The poll timer is stopped and no poll is scheduled, so the flow rests here until
    // confirmGpuPreparation is called. m_confirming is set before the signal because that method
    // ignores calls without it.
    case PreflightVerdict::NeedsRestart:
        m_confirming = true;
        setStatusLine(tr("GPU preflight passed. This running VM needs a restart to attach the GPU."));
        emit preparationConfirmationRequired();
        return;
    case PreflightVerdict::Proceed:
        break;
    }
    postStartRequest();
}

// Consent does not start the VM directly. The status and the preflight run again, now with
// m_restartApproved set, because the VM or the GPU's owner may have changed while the user was
// deciding.
void VmTransitionManager::confirmGpuPreparation()
{
    // m_confirming makes one question accept one answer; a repeated or stray call does nothing.
    if (!m_flowActive || !m_vmStarting || !m_confirming) {
        return;
    }
    m_restartApproved = true;
    m_confirming = false;
    pollNow();
}

void VmTransitionManager::postStartRequest()
{
    // Cleared before sending, so that later reports may be incomplete for a while and their start
    // errors count against this request.
    m_preflight = false;
    setStatusLine(tr("Preparing GPU passthrough and starting VM..."));
    // allow_vm_restart is true only if the user confirmed during this flow. The two UUIDs tie the
    // request to the VM and host that were checked, beyond the numeric id in the path.
    const QJsonObject body { { QStringLiteral("allow_vm_restart"), m_restartApproved },
                             { QStringLiteral("gpu"), true },
                             { QStringLiteral("host_uuid"), m_hostUuid },
                             { QStringLiteral("vm_uuid"), m_vmUuid } };
    QNetworkReply* reply = sendRequest(Method::Post, QStringLiteral("/api/vms/%1/start").arg(m_pollingVmId),
                                       "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact),
                                       &VmTransitionManager::onStartVmReply);
    reply->setProperty(kVmIdProperty, m_pollingVmId);
}

void VmTransitionManager::onStartVmReply()
{
    QNetworkReply* reply = takeCurrentReply();
    if (reply == nullptr || !m_vmStarting) {
        return;
    }
    const ReplyFailure failure = failureOf(reply);
    // It is unknown whether the host took the request, so it is not sent again; the status reports
    // show what happened.
    if (failure == ReplyFailure::Dropped) {
        setStatusLine(tr("Host disconnected during preparation — waiting for VM readiness..."));
        pollLater();
        return;
    }
    // The flow flags are cleared before the signal, so a slot that reacts by calling startVm or
    // stopVm is not turned away as already in progress.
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
    const RequestReading reading = readStartReply(reply->readAll());
    if (reading.verdict == RequestVerdict::Invalid) {
        endFlow(QStringLiteral("Unexpected response from host when starting VM"));
        return;
    }
    if (reading.verdict == RequestVerdict::Accepted) {
        // Means that the host accepted the request, not that the VM is usable; vmReady reports
        // that later.
        emit vmStarted(reply->property(kVmIdProperty).toInt());
        setStatusLine(tr("VM preparation requested — waiting for GPU assignment and Corvantis Host..."));
        pollLater();
        return;
    }
    const QString text = reading.text;
    setStatusLine(text);
    endFlow(text);
}
