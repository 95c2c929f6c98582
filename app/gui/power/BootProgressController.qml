import QtQuick

import ComputerModel 1.0
import ".."

// Follows a background start of a gaming PC for the main window: the remote power-on flow until
// the PC answers, then the host list until its streaming service is online and supported, and a
// forced shutdown of that PC. Invisible; the banner shows its state. Lives as long as the window.
Item {
    id: controller
    visible: false

    // The remote power-on flow (PowerOnManager) and its forced-shutdown manager.
    property var powerManager: null
    property var hardShutdownManager: null
    // The host list model (ComputerModel) of the PC being started.
    property var computerModel: null
    property string hostUuid: ""
    property string hostName: ""
    // "idle", "starting", "credentials", "verifying", "ready", "error", "stopping" or "stopped".
    property string phase: "idle"
    property string statusText: ""
    property int remaining: budgetSeconds
    property bool countdownStarted: false
    property bool ownsPowerFlow: false
    property bool awaitingStart: false

    readonly property int budgetSeconds: 330
    readonly property bool active: phase === "starting" || phase === "credentials" || phase === "verifying"
    readonly property bool ready: phase === "ready"
    readonly property bool showing: phase !== "idle"

    // The host list model's roles the controller reads.
    readonly property int onlineRole: ComputerModel.OnlineRole
    readonly property int serverSupportedRole: ComputerModel.ServerSupportedRole

    signal readyNotification()
    signal connectRequested(string uuid)
    signal hardShutdownRequested(string uuid)

    function begin(uuid, name, model) {
        hostUuid = uuid
        hostName = name
        // Without a model (none given) the host is never found, rather than read from undefined.
        computerModel = model ? model : null
        remaining = budgetSeconds
        countdownStarted = false
        awaitingStart = true
        ownsPowerFlow = true
        phase = "starting"
        statusText = qsTr("Preparing to start %1…").arg(name)
    }

    function clear() {
        phase = "idle"
        ownsPowerFlow = false
        awaitingStart = false
        hostUuid = ""
        hostName = ""
        computerModel = null
    }

    function cancelPowerFlow() {
        if (ownsPowerFlow && powerManager !== null) {
            powerManager.cancel()
        }
    }

    function stopWaiting() {
        // Cancelling emits the flow's finished at once, which must find the controller idle.
        var owned = ownsPowerFlow
        phase = "idle"
        if (owned && powerManager !== null) {
            powerManager.cancel()
        }
        clear()
    }

    function fail(message, cancelProbe) {
        phase = "error"
        statusText = message
        if (cancelProbe) {
            cancelPowerFlow()
        }
    }

    function targetIndex() {
        if (computerModel === null || hostUuid.length === 0) {
            return -1
        }
        return computerModel.indexOfUuid(hostUuid)
    }

    function checkHost() {
        if (!ownsPowerFlow || !(phase === "verifying" || phase === "ready")) {
            return
        }
        var row = targetIndex()
        if (row < 0) {
            fail(qsTr("This PC was removed. Choose a PC to start again."), true)
            return
        }
        var index = computerModel.index(row, 0)
        var online = computerModel.data(index, onlineRole) === true
        var supported = computerModel.data(index, serverSupportedRole) === true
        if (online && supported) {
            if (phase !== "ready") {
                phase = "ready"
                statusText = qsTr("%1 is ready to connect. Finish your game whenever you like.").arg(hostName)
                readyNotification()
            }
        } else if (phase === "ready") {
            fail(qsTr("%1 is no longer online. Return to Gaming PCs to check its status.").arg(hostName), true)
        } else if (online) {
            fail(qsTr("%1 is online, but its streaming server version is not supported.").arg(hostName), true)
        }
        // Offline while verifying: keep waiting.
    }

    function requestConnect() {
        checkHost()
        if (ready) {
            connectRequested(hostUuid)
        }
    }

    function requestStop() {
        if (active) {
            hardShutdownRequested(hostUuid)
        }
    }

    Connections {
        target: controller.powerManager
        ignoreUnknownSignals: true

        function onWakeStarted(uuid) {
            if (controller.awaitingStart && uuid === controller.hostUuid) {
                controller.awaitingStart = false
            } else if (controller.ownsPowerFlow) {
                // Another flow replaced ours.
                controller.clear()
            }
        }
        function onStatusChanged(text) {
            if (controller.ownsPowerFlow && controller.active) {
                controller.statusText = text
            }
        }
        function onCountdownTick(seconds) {
            if (controller.ownsPowerFlow && controller.active) {
                controller.phase = "starting"
                controller.countdownStarted = true
                controller.remaining = Math.max(seconds, 0)
                controller.statusText = qsTr("%1 is starting — play a Web Game while you wait.").arg(controller.hostName)
            }
        }
        // Also after a refused login ("error"): the flow waits for a login again, and a sign-in
        // closed without one must end it. The refusal's own words stay in view meanwhile.
        function onCredentialsRequired() {
            if (controller.ownsPowerFlow && (controller.active || controller.phase === "error")) {
                if (controller.phase !== "error") {
                    controller.statusText = qsTr("Enter your power-on account to start %1.").arg(controller.hostName)
                }
                controller.phase = "credentials"
            }
        }
        function onOnlineDetected() {
            if (controller.ownsPowerFlow && controller.active) {
                controller.phase = "verifying"
                controller.statusText = qsTr("%1 is responding. Checking the streaming service…").arg(controller.hostName)
                controller.checkHost()
            }
        }
        function onErrorOccurred(message) {
            if (controller.ownsPowerFlow && controller.active) {
                controller.fail(message, false)
            }
        }
        function onFinished() {
            if (controller.ownsPowerFlow && controller.active && controller.phase !== "verifying") {
                controller.fail(qsTr("Startup monitoring stopped. Check the PC status before connecting."), false)
            }
        }
    }

    Connections {
        target: controller.hardShutdownManager
        ignoreUnknownSignals: true

        function onStarted(uuid) {
            if (uuid === controller.hostUuid && controller.showing) {
                controller.phase = "stopping"
                controller.statusText = qsTr("Preparing hard shutdown for %1…").arg(controller.hostName)
            }
        }
        function onCompleted(uuid, accepted, message) {
            if (uuid === controller.hostUuid && controller.phase === "stopping") {
                controller.phase = accepted ? "stopped" : "error"
                controller.ownsPowerFlow = false
                controller.awaitingStart = false
                controller.statusText = message
            }
        }
    }

    Connections {
        target: controller.computerModel
        ignoreUnknownSignals: true

        function onDataChanged() { controller.checkHost() }
        function onRowsRemoved() { controller.checkHost() }
        function onModelReset() { controller.checkHost() }
    }

    // While verifying: check the host every second and spend the rest of the start budget.
    Timer {
        interval: 1000
        repeat: true
        running: controller.phase === "verifying"
        onTriggered: {
            controller.checkHost()
            if (controller.phase !== "verifying") {
                return
            }
            controller.remaining = Math.max(controller.remaining - 1, 0)
            if (controller.remaining <= 0) {
                controller.fail(qsTr("The streaming service is not ready yet. Check the PC and try again."), true)
            }
        }
    }
}
