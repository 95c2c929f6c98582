import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import VmTransitionManager 1.0
import ".."

// The application page's VM flows: starting a VM (with the GPU preparation it may ask for),
// stopping or force-stopping one, and the cold-boot recovery that restarts the host in
// bare-metal mode before a host application launches. The page (appView) owns one; its
// grid, rows and launch come from there.
Item {
    id: vmFlows

    readonly property AppModel appModel: appView.appModel
    readonly property alias manager: vmTransition
    readonly property alias startingDialog: vmStartingDialog

    // What a VM request is about, from the request to its outcome.
    property int pendingVmAppId: -1
    property string pendingVmHostUuid: ""
    property string pendingVmName: ""
    property bool pendingIsVm: false
    // The signal handlers connected for the flow in progress: [{ signal, handler }].
    property var flowHandlers: []
    // The host restart dialog of a cold-boot recovery, while it exists.
    property var modeTransitionDialog: null

    function connectFlow(signal, handler) {
        signal.connect(handler)
        flowHandlers = flowHandlers.concat([{ signal: signal, handler: handler }])
    }

    function transitionCleanup(clearPending) {
        for (const entry of flowHandlers) {
            entry.signal.disconnect(entry.handler)
        }
        flowHandlers = []
        if (clearPending !== false) {
            pendingVmAppId = -1
            pendingVmHostUuid = ""
            pendingVmName = ""
            pendingIsVm = false
        }
    }

    function showVmError(text) {
        vmErrorDialog.text = text
        vmErrorDialog.open()
    }

    function closeVmDialogs() {
        gpuConfirmDialog.close()
        vmStopConfirmDialog.close()
        vmStartingDialog.close()
    }

    // The stored web-interface account is the only one the VM flows send.
    function checkCredentials() {
        if (appModel.hasStoredCredentials()) {
            return true
        }
        noCredentialsDialog.open()
        transitionCleanup()
        return false
    }

    function startVmDirectly(index, appId) {
        if (vmTransition.flowActive) {
            return
        }
        transitionCleanup()
        pendingVmAppId = appId
        pendingVmHostUuid = appModel.getHostUuid()
        pendingVmName = appView.rowValue(index, AppModel.NameRole)
        pendingIsVm = true
        if (!checkCredentials()) {
            return
        }
        appModel.configureVmTransition(vmTransition)
        const vmId = appModel.getVmId(index)
        if (vmId < 0) {
            transitionCleanup()
            showVmError(qsTr("This app is not a VM and cannot be started as one."))
            return
        }

        vmStartingDialog.stopping = false
        vmStartingDialog.forceStop = false
        const address = appModel.getHostAddress()
        vmStartingDialog.hostName = address !== "" ? address : qsTr("Computer")
        // The stream never starts by itself: the tile turns ready and the user connects.
        const hostUuid = pendingVmHostUuid
        connectFlow(vmTransition.vmReady, function() {
            if (appModel.getHostUuid() === hostUuid) {
                appModel.applyVmReadiness(vmTransition)
            }
            transitionCleanup()
        })
        vmStartingDialog.open()
        vmTransition.startVm(vmId, appModel.getVmUuid(index))
    }

    function requestVmStop(index, force) {
        if (vmTransition.flowActive || vmStopConfirmDialog.visible) {
            return
        }
        const target = appModel.captureStopTarget(index)
        if (!target.vm_uuid || !target.host_uuid) {
            showVmError(qsTr("VM identity is unavailable. Refresh the VM list before stopping it."))
            return
        }
        vmStopConfirmDialog.target = target
        vmStopConfirmDialog.force = force === true
        vmStopConfirmDialog.open()
    }

    function confirmVmStop(target, force) {
        vmStartingDialog.stopping = true
        vmStartingDialog.forceStop = force === true
        vmStartingDialog.hostName = target.name
        vmStartingDialog.open()
        appModel.stopVm(vmTransition, target, force === true)
    }

    // Launching a host application while a VM holds the GPU: the host shuts down, cools down
    // and is powered on in bare-metal mode, then the application launches.
    function startColdBootRecovery(index, appId, isVm) {
        transitionCleanup()
        pendingVmAppId = appId
        pendingVmHostUuid = appModel.getHostUuid()
        pendingVmName = appView.rowValue(index, AppModel.NameRole)
        pendingIsVm = isVm === true
        if (!checkCredentials()) {
            return
        }
        appModel.configureVmTransition(vmTransition)

        const dialog = modeTransitionComponent.createObject(appView, { transitionManager: vmTransition,
                                                                       powerManager: PowerOnManager,
                                                                       targetMode: "baremetal",
                                                                       hostName: qsTr("Computer") })
        if (dialog === null) {
            transitionCleanup()
            showVmError(qsTr("Unable to open the restart dialog. Please update or reinstall Corvantis Client."))
            return
        }
        modeTransitionDialog = dialog

        const hostUuid = pendingVmHostUuid
        connectFlow(vmTransition.powerOnNeeded, function() {
            // The probe goes to this host alone: without its address there is nothing to wait for.
            const address = appModel.getHostAddress()
            if (address === "") {
                transitionCleanup()
                vmTransition.cancel()
                if (modeTransitionDialog !== null) {
                    modeTransitionDialog.close()
                }
                showVmError(qsTr("The host address is unknown. Refresh the host and try again."))
                return
            }
            PowerOnManager.startWake(hostUuid, qsTr("Computer"), address, 47984,
                                     appModel.getPowerOnApiBase(), appModel.getPowerOnVid(),
                                     appModel.getPowerOnBaremetal(), appModel.getPowerOnMode())
        })
        connectFlow(PowerOnManager.onlineDetected, function() {
            const launchId = pendingVmAppId
            transitionCleanup()
            const row = appModel.findAppIndexByAppId(launchId)
            if (row >= 0) {
                appView.grid.currentIndex = row
                appView.launchOrResumeSelectedApp(row, false)
            }
        })
        connectFlow(PowerOnManager.errorOccurred, function(message) { transitionCleanup() })
        connectFlow(PowerOnManager.finished, function() { transitionCleanup() })

        vmTransition.shutdownHost()
        // A refusal before anything was sent has already been reported.
        if (!vmTransition.flowActive) {
            dialog.destroy()
            modeTransitionDialog = null
        }
    }

    VmTransitionManager {
        id: vmTransition
    }

    Connections {
        target: vmTransition

        function onPreparationConfirmationRequired() {
            gpuConfirmDialog.vmName = vmFlows.pendingVmName
            gpuConfirmDialog.open()
        }
        function onCancelled() {
            gpuConfirmDialog.close()
            vmFlows.transitionCleanup()
        }
        function onErrorOccurred(message) {
            vmFlows.closeVmDialogs()
            vmFlows.transitionCleanup()
            vmFlows.showVmError(message)
        }
        function onVmStopped(vmId, vmUuid) {
            vmFlows.appModel.markVmStopped(vmId, vmUuid)
        }
    }

    Connections {
        target: vmFlows.appModel

        function onVmStopRejected(message) {
            vmStartingDialog.close()
            vmFlows.showVmError(message)
        }
    }

    Component {
        id: modeTransitionComponent
        ModeTransitionSegue {
            id: modeDialog
            onClosed: {
                if (vmFlows.modeTransitionDialog === modeDialog) {
                    vmFlows.modeTransitionDialog = null
                }
                destroy()
            }
        }
    }

    VmStartingSegue {
        id: vmStartingDialog
        transitionManager: vmTransition
    }

    NavigableMessageDialog {
        id: gpuConfirmDialog
        objectName: "gpuConfirmDialog"
        property string vmName: ""
        title: qsTr("Prepare GPU Passthrough")
        text: qsTr("%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?").arg(vmName)
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: vmTransition.confirmGpuPreparation()
        onRejected: {
            vmTransition.cancel()
            vmStartingDialog.close()
        }
    }

    NavigableMessageDialog {
        id: vmStopConfirmDialog
        objectName: "vmStopConfirmDialog"
        property var target: ({})
        property bool force: false
        title: force ? qsTr("Force Stop VM") : qsTr("Stop VM")
        text: force ? qsTr("Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?").arg(target.name || "")
                    : qsTr("Stop %1? Any unsaved work in this VM may be lost.").arg(target.name || "")
        standardButtons: Dialog.Yes | Dialog.No
        returnPressesDefault: false
        onAccepted: vmFlows.confirmVmStop(target, force)
    }

    NavigableMessageDialog {
        id: vmErrorDialog
        objectName: "vmErrorDialog"
        title: qsTr("VM Error")
        standardButtons: Dialog.Ok
    }

    NavigableMessageDialog {
        id: noCredentialsDialog
        objectName: "noCredentialsDialog"
        title: qsTr("No Stored Credentials")
        text: qsTr("No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.")
        standardButtons: Dialog.Ok
    }
}
