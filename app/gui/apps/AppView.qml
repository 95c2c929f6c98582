import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import SdlGamepadKeyNavigation 1.0
import VmTransitionManager 1.0

import "../stream/StreamLaunch.js" as StreamLaunch
import ScreenIndex 1.0
import ".."

// One paired host's applications and virtual machines as a grid (classic tiles or modern
// cards), from which the user launches, resumes and quits applications, sets the hidden
// and direct-launch flags, and prepares, stops or force-stops VMs. The host page pushes it with
// computerIndex and objectName (the host's name), and showHiddenGames for "View All Apps".
Item {
    id: appView

    property int computerIndex: -1
    // The host's UUID as the host page knew it when it opened this page.
    property string computerUuid: ""
    property bool showHiddenGames: false
    // Set once a direct launch happened, so that it does not repeat when the stream ends.
    property bool showGames: false
    property bool activated: false
    property AppModel appModel: null

    readonly property bool modern: ApplicationWindow.window !== null && ApplicationWindow.window.modernInterface === true
    readonly property alias vmManager: vmTransition
    readonly property bool vmFlowActive: vmTransition.flowActive
    readonly property alias grid: appGrid
    readonly property alias quitDialog: quitAppDialog
    readonly property alias actionErrorDialog: appActionErrorDialog
    readonly property alias vmDialog: vmStartingDialog

    // What a VM request is about, from the request to its outcome.
    property int pendingVmAppId: -1
    property string pendingVmHostUuid: ""
    property string pendingVmName: ""
    property bool pendingIsVm: false
    // The signal handlers connected for the flow in progress: [{ signal, handler }].
    property var flowHandlers: []
    // The host restart dialog of a cold-boot recovery, while it exists.
    property var modeTransitionDialog: null

    readonly property string quitSegueUrl: ScreenIndex.url("QuitSegue")

    Component.onCompleted: {
        const model = modelComponent.createObject(appView)
        model.initialize(ComputerManager, computerIndex, showHiddenGames)
        appModel = model
    }

    Component {
        id: modelComponent
        AppModel {}
    }

    ModernPalette { id: modernPalette }

    // Tile rules, shared by both themes and the context menu.
    function isVm(appType) {
        return appType === "vm"
    }

    function isUnavailable(appType, gpuMode) {
        return !isVm(appType) && appModel !== null && (gpuMode === "passthrough" || appModel.passthroughActive)
    }

    function launchAvailable(appType, gpuMode) {
        return !isUnavailable(appType, gpuMode) && !(modern && vmFlowActive)
    }

    // The classic tile's VM status label.
    function vmStatusLabel(vmStatus, ready, gpuStateKnown, gpuAttached) {
        if (ready) {
            return qsTr("Ready to connect — GPU passthrough active")
        }
        if (vmStatus === "error") {
            return qsTr("VM status unavailable")
        }
        if (!gpuStateKnown) {
            return qsTr("GPU readiness unverified")
        }
        if (gpuAttached) {
            return qsTr("GPU assigned — waiting for guest connection")
        }
        if (vmStatus === "running") {
            return qsTr("GPU preparation needed")
        }
        return qsTr("VM is not ready to connect")
    }

    // The availability dot: its colour and its accessible name.
    function dotState(appType, gpuMode, vmStatus, ready, gpuStateKnown, gpuAttached) {
        if (isUnavailable(appType, gpuMode)) {
            return { color: "#e53935", text: qsTr("Unavailable while GPU passthrough is active") }
        }
        if (!isVm(appType)) {
            return { color: "#43a047", text: qsTr("Online and ready to launch") }
        }
        if (ready) {
            return { color: "#43a047", text: qsTr("Ready to connect — GPU passthrough active") }
        }
        if (vmStatus === "starting") {
            return { color: "#ffa000", text: qsTr("VM is starting") }
        }
        if (vmStatus === "error") {
            return { color: "#e53935", text: qsTr("VM error") }
        }
        if (vmStatus === "running" && !gpuStateKnown) {
            return { color: "#fdd835", text: qsTr("GPU readiness unverified — select to check") }
        }
        if (vmStatus === "running" && gpuAttached) {
            return { color: "#fdd835", text: qsTr("GPU assigned — waiting for Corvantis Host and connection proxy") }
        }
        if (vmStatus === "running") {
            return { color: "#fdd835", text: qsTr("VM running without GPU passthrough — select to prepare") }
        }
        return { color: "#fdd835", text: qsTr("VM is stopped; selecting it will start the VM") }
    }

    // The modern card's status line, first match wins.
    function modernStatus(appType, gpuMode, vmStatus, running, ready, gpuStateKnown, gpuAttached) {
        if (isUnavailable(appType, gpuMode)) {
            return { text: qsTr("Unavailable while a VM owns the GPU"), informational: false }
        }
        if (vmFlowActive) {
            return { text: qsTr("Waiting for the VM operation"), informational: true }
        }
        if (!isVm(appType)) {
            return { text: running ? qsTr("App running · Ready to resume") : qsTr("Ready to launch"), informational: false }
        }
        if (ready) {
            return { text: running ? qsTr("Ready to resume · GPU passthrough active")
                                   : qsTr("Ready to connect · GPU passthrough active"), informational: false }
        }
        if (vmStatus === "running" && !gpuStateKnown) {
            return { text: qsTr("GPU readiness unverified"), informational: false }
        }
        if (vmStatus === "running" && gpuAttached) {
            return { text: qsTr("GPU assigned · Waiting for guest"), informational: false }
        }
        if (vmStatus === "running") {
            return { text: qsTr("GPU preparation needed"), informational: false }
        }
        if (vmStatus === "error") {
            return { text: qsTr("VM status unavailable"), informational: false }
        }
        return { text: qsTr("VM is stopped"), informational: false }
    }

    function rowValue(index, role) {
        return appModel.data(appModel.index(index, 0), role)
    }

    // Whether the row may be streamed right now (re-checked at the moment of action).
    function isLaunchable(index) {
        if (index < 0 || index >= appModel.rowCount() || (modern && vmFlowActive)) {
            return false
        }
        const appType = rowValue(index, AppModel.AppTypeRole)
        if (isVm(appType)) {
            return rowValue(index, AppModel.VmReadyRole)
        }
        return !isUnavailable(appType, rowValue(index, AppModel.GpuModeRole))
    }

    function focusContent() {
        appGrid.forceActiveFocus(Qt.TabFocusReason)
        if (appGrid.currentIndex < 0 && appGrid.count > 0) {
            appGrid.currentIndex = 0
        }
    }

    function computerLost() {
        // Starting a VM can briefly take the host's streaming service away.
        if (pendingVmAppId >= 0 || vmTransition.flowActive || vmTransition.vmStarting || vmTransition.waitingForOnline) {
            return
        }
        if (StackView.view && StackView.status === StackView.Active) {
            StackView.view.pop()
        }
    }

    // ---- VM flows ----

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
        pendingVmName = rowValue(index, AppModel.NameRole)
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
        pendingVmName = rowValue(index, AppModel.NameRole)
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
                appGrid.currentIndex = row
                launchOrResumeSelectedApp(row, false)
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
            gpuConfirmDialog.vmName = appView.pendingVmName
            gpuConfirmDialog.open()
        }
        function onCancelled() {
            gpuConfirmDialog.close()
            appView.transitionCleanup()
        }
        function onErrorOccurred(message) {
            appView.closeVmDialogs()
            appView.transitionCleanup()
            appView.showVmError(message)
        }
        function onVmStopped(vmId, vmUuid) {
            appView.appModel.markVmStopped(vmId, vmUuid)
        }
    }

    Connections {
        target: appView.appModel

        function onVmStopRejected(message) {
            vmStartingDialog.close()
            appView.showVmError(message)
        }
    }

    Component {
        id: modeTransitionComponent
        ModeTransitionSegue {
            id: modeDialog
            onClosed: {
                if (appView.modeTransitionDialog === modeDialog) {
                    appView.modeTransitionDialog = null
                }
                destroy()
            }
        }
    }

    StackView.onActivated: {
        activated = true
        appModel.computerLost.connect(computerLost)
        if (SdlGamepadKeyNavigation.getConnectedGamepads() > 0 && appGrid.currentIndex < 0 && appGrid.count > 0) {
            appGrid.currentIndex = 0
        }
        if (!showGames && !showHiddenGames) {
            const directIndex = appModel.getDirectLaunchAppIndex()
            if (directIndex >= 0) {
                appGrid.currentIndex = directIndex
                showGames = true
                launchOrResumeSelectedApp(directIndex, false)
            }
        }
        appGrid.forceActiveFocus()
    }

    StackView.onDeactivating: {
        activated = false
        appModel.computerLost.disconnect(computerLost)
        appContextMenu.close()
        vmTransition.cancel()
        closeVmDialogs()
        transitionCleanup()
    }

    // Activation of a tile: click, card action or the menu's launch entry.
    function activateTile(index) {
        const appType = rowValue(index, AppModel.AppTypeRole)
        if (!launchAvailable(appType, rowValue(index, AppModel.GpuModeRole))) {
            return
        }
        launchOrResumeSelectedApp(index, true)
    }

    function launchOrResumeSelectedApp(index, quitExistingApp) {
        const appType = rowValue(index, AppModel.AppTypeRole)
        if (!launchAvailable(appType, rowValue(index, AppModel.GpuModeRole))) {
            return
        }
        const appId = rowValue(index, AppModel.AppIdRole)
        if (isVm(appType) && !rowValue(index, AppModel.VmReadyRole)) {
            startVmDirectly(index, appId)
            return
        }

        const appName = rowValue(index, AppModel.NameRole)
        const runningId = appModel.getRunningAppId()
        if (runningId !== 0 && runningId !== appId) {
            if (quitExistingApp) {
                openQuitDialog(appModel.getRunningAppName(), runningId, appModel.getHostUuid(), index, appId, appName)
            }
            return
        }

        const session = appModel.createSessionForApp(index)
        if (session === null) {
            showActionError(qsTr("The selected app is no longer available. Please select it again."))
            return
        }
        const streamPage = StreamLaunch.createStreamSegue(StackView.view, { appName: appName, session: session,
                                                                          isResume: runningId === appId })
        if (streamPage === null) {
            session.discard()
            return
        }
        StackView.view.push(streamPage)
    }

    function runningAppStillMatches(hostUuid, appId) {
        return hostUuid !== "" && appId > 0 && appModel.getHostUuid() === hostUuid && appModel.getRunningAppId() === appId
    }

    function doQuitGame(index) {
        const appId = rowValue(index, AppModel.AppIdRole)
        const hostUuid = appModel.getHostUuid()
        if (!runningAppStillMatches(hostUuid, appId)) {
            showActionError(qsTr("The running app has changed. Review the app list before trying again."))
            return
        }
        openQuitDialog(rowValue(index, AppModel.NameRole), appId, hostUuid, -1, 0, "")
    }

    function openQuitDialog(runningName, runningId, hostUuid, nextIndex, nextAppId, nextAppName) {
        quitAppDialog.appName = runningName
        quitAppDialog.appId = runningId
        quitAppDialog.hostUuid = hostUuid
        quitAppDialog.nextAppId = nextAppId
        quitAppDialog.nextAppName = nextAppName
        quitAppDialog.open()
    }

    function confirmQuit() {
        const runningId = quitAppDialog.appId
        const hostUuid = quitAppDialog.hostUuid
        const nextAppId = quitAppDialog.nextAppId
        if (!runningAppStillMatches(hostUuid, runningId)) {
            showActionError(qsTr("The running app has changed. Review the app list before trying again."))
            return
        }

        let nextSession = null
        if (nextAppId !== 0) {
            const nextIndex = appModel.findAppIndexByAppId(nextAppId)
            if (!isLaunchable(nextIndex)) {
                showActionError(qsTr("The selected app changed or is no longer ready to launch. Please select it again."))
                return
            }
            nextSession = appModel.createSessionForApp(nextIndex)
            if (nextSession === null) {
                showActionError(qsTr("The selected app is no longer available. Please select it again."))
                return
            }
        }

        const quitFn = function() {
            if (!runningAppStillMatches(hostUuid, runningId)) {
                return qsTr("The running app has changed. Review the app list before trying again.")
            }
            if (nextAppId !== 0 && !isLaunchable(appModel.findAppIndexByAppId(nextAppId))) {
                return qsTr("The selected app changed or is no longer ready to launch. Please select it again.")
            }
            appModel.quitRunningApp(runningId)
            return ""
        }
        StackView.view.push(quitSegueUrl, {
                                appName: quitAppDialog.appName,
                                quitRunningAppFn: quitFn,
                                nextAppName: nextSession !== null ? quitAppDialog.nextAppName : "",
                                nextSession: nextSession
                            })
    }

    function showActionError(text) {
        appActionErrorDialog.text = text
        appActionErrorDialog.open()
    }

    function openAppMenu(index, item) {
        appGrid.currentIndex = index
        appContextMenu.appIndex = index
        appContextMenu.appName = rowValue(index, AppModel.NameRole)
        appContextMenu.appType = rowValue(index, AppModel.AppTypeRole)
        appContextMenu.gpuMode = rowValue(index, AppModel.GpuModeRole)
        appContextMenu.running = rowValue(index, AppModel.RunningRole)
        appContextMenu.ready = rowValue(index, AppModel.VmReadyRole)
        appContextMenu.hiddenApp = rowValue(index, AppModel.HiddenRole)
        appContextMenu.directLaunch = rowValue(index, AppModel.DirectLaunchRole)
        appContextMenu.vmStatus = rowValue(index, AppModel.VmStatusRole)
        appContextMenu.popup(item)
    }

    Label {
        id: emptyGridLabel
        objectName: "emptyGridLabel"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: appModel !== null && appGrid.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // The modern theme keeps the inherited size; a font size cannot be undefined.
        Binding { target: emptyGridLabel; property: "font.pointSize"; value: 20; when: !appView.modern; restoreMode: Binding.RestoreBindingOrValue }
        text: qsTr("This computer doesn't seem to have any applications or some applications are hidden")
    }

    RowLayout {
        id: modernHeader
        objectName: "modernGridHeader"
        visible: appView.modern
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? implicitHeight : 0

        Label {
            text: appView.showHiddenGames ? qsTr("ALL APPS / INCLUDING HIDDEN") : qsTr("YOUR APPS & VIRTUAL MACHINES")
            color: modernPalette.secondary
            font.pixelSize: modernPalette.captionSize
            font.letterSpacing: 1.5
            Layout.fillWidth: true
        }
        Label {
            objectName: "modernEntryCount"
            text: qsTr("%1 entries shown").arg(appGrid.count)
            color: modernPalette.secondary
            font.pixelSize: modernPalette.captionSize
        }
    }

    CenteredGridView {
        id: appGrid
        objectName: "appGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: modernHeader.bottom
        anchors.bottom: parent.bottom
        minMargin: appView.modern ? 0 : 10
        topMargin: appView.modern ? 16 : 20
        clip: appView.modern
        focus: true
        currentIndex: -1
        activeFocusOnTab: true
        readonly property int modernColumns: Math.max(1, Math.floor(width / 310))
        cellWidth: appView.modern ? Math.floor(width / modernColumns) : 230
        cellHeight: appView.modern ? 400 : 297
        model: appView.appModel
        delegate: appView.modern ? modernDelegate : classicDelegate

        Keys.onMenuPressed: if (currentItem) appView.openAppMenu(currentIndex, currentItem)
    }

    Component {
        id: classicDelegate

        NavigableItemDelegate {
            id: tile
            grid: appGrid
            width: 220
            height: 287
            scale: (highlighted || hovered) ? 1.04 : 1.0
            opacity: appView.isUnavailable(model.appType, model.gpuMode) ? 0.38 : model.hidden ? 0.4 : 1.0

            readonly property bool vm: appView.isVm(model.appType)
            readonly property var dot: appView.dotState(model.appType, model.gpuMode, model.vmStatus, model.vmReady,
                                                        model.vmGpuStateKnown, model.vmGpuAttached)

            Image {
                id: boxArt
                objectName: "boxArt"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 200
                height: 267
                source: model.boxart
                asynchronous: true
                cache: false
            }

            // The known placeholder images (the hosts' and ours) carry no name of their own.
            PlainLabel {
                objectName: "boxArtName"
                visible: !model.appCollectorGame && boxArt.status === Image.Ready &&
                         (String(boxArt.source) === "qrc:/res/no_app_image.png" ||
                          (boxArt.implicitWidth === 130 && boxArt.implicitHeight === 180) ||
                          (boxArt.implicitWidth === 628 && boxArt.implicitHeight === 888) ||
                          (boxArt.implicitWidth === 200 && boxArt.implicitHeight === 266))
                anchors.fill: boxArt
                anchors.margins: 10
                text: model.name
                font.pointSize: 22
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "white"
                elide: Text.ElideRight
            }

            Rectangle {
                objectName: "availabilityDot"
                width: 18
                height: 18
                radius: 9
                anchors.top: boxArt.top
                anchors.right: boxArt.right
                anchors.margins: 6
                color: tile.dot.color
                border.color: "#202020"
                Accessible.name: tile.dot.text
                HoverHandler { id: dotHover }
                ToolTip.visible: dotHover.hovered
                ToolTip.text: tile.dot.text
            }

            Label {
                objectName: "unavailableBadge"
                visible: appView.isUnavailable(model.appType, model.gpuMode)
                anchors.bottom: boxArt.bottom
                anchors.horizontalCenter: boxArt.horizontalCenter
                anchors.bottomMargin: 8
                padding: 6
                text: qsTr("Unavailable")
                color: "white"
                background: Rectangle { color: "#b71c1c"; radius: 4 }
                HoverHandler { id: badgeHover }
                ToolTip.visible: badgeHover.hovered
                ToolTip.text: qsTr("The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.")
            }

            Label {
                objectName: "vmStatusLabel"
                visible: tile.vm
                anchors.bottom: boxArt.bottom
                anchors.left: boxArt.left
                anchors.right: boxArt.right
                anchors.margins: 6
                padding: 4
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: appView.vmStatusLabel(model.vmStatus, model.vmReady, model.vmGpuStateKnown, model.vmGpuAttached)
                color: "white"
                background: Rectangle { color: model.vmReady ? "#2e7d32" : "#cc202020"; radius: 4 }
            }

            Row {
                visible: model.running
                anchors.centerIn: boxArt
                spacing: 20

                RoundButton {
                    objectName: "resumeButton"
                    width: 70
                    height: 70
                    text: "▶"
                    font.pointSize: 20
                    Accessible.name: qsTr("Resume Game")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Resume Game")
                    onClicked: {
                        appGrid.currentIndex = index
                        appView.launchOrResumeSelectedApp(index, true)
                    }
                }
                RoundButton {
                    objectName: "quitButton"
                    width: 70
                    height: 70
                    text: "✕"
                    font.pointSize: 20
                    Accessible.name: qsTr("Quit Game")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Quit Game")
                    onClicked: {
                        appGrid.currentIndex = index
                        appView.doQuitGame(index)
                    }
                }
            }

            onClicked: {
                appGrid.currentIndex = index
                // A running application acts through its own buttons.
                if (!model.running) {
                    appView.activateTile(index)
                }
            }
            onPressAndHold: appView.openAppMenu(index, tile)
            // The delegate itself turns Return and Enter into a click, which a running tile ignores.
            Keys.onReturnPressed: if (model.running) appView.openAppMenu(index, tile)
            Keys.onEnterPressed: if (model.running) appView.openAppMenu(index, tile)
            Keys.onMenuPressed: appView.openAppMenu(index, tile)

            // The right button opens the menu. On an item of its own: a handler on the tile itself
            // lets every button's press click it, which launched the application behind the menu.
            Item {
                anchors.fill: parent
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: appView.openAppMenu(index, tile)
                }
            }
        }
    }

    Component {
        id: modernDelegate

        Item {
            id: cell
            width: appGrid.cellWidth
            height: appGrid.cellHeight

            readonly property var status: appView.modernStatus(model.appType, model.gpuMode, model.vmStatus, model.running,
                                                              model.vmReady, model.vmGpuStateKnown, model.vmGpuAttached)

            ModernAppCard {
                objectName: "appCard"
                anchors.horizontalCenter: parent.horizontalCenter
                width: cell.width - 20
                height: 376
                focus: cell.GridView.isCurrentItem
                appName: model.name
                artwork: model.boxart
                virtualMachine: appView.isVm(model.appType)
                running: model.running
                ready: model.vmReady
                unavailable: appView.isUnavailable(model.appType, model.gpuMode)
                hiddenApp: model.hidden
                selected: appGrid.activeFocus && cell.GridView.isCurrentItem
                actionEnabled: appView.launchAvailable(model.appType, model.gpuMode)
                statusText: cell.status.text
                informationalStatus: cell.status.informational

                onActivateRequested: {
                    appGrid.currentIndex = index
                    appView.activateTile(index)
                }
                onQuitRequested: {
                    appGrid.currentIndex = index
                    appView.doQuitGame(index)
                }
                onMenuRequested: {
                    appGrid.currentIndex = index
                    appView.openAppMenu(index, cell)
                }
                Keys.onLeftPressed: appGrid.moveCurrentIndexLeft()
                Keys.onRightPressed: appGrid.moveCurrentIndexRight()
                Keys.onUpPressed: appGrid.moveCurrentIndexUp()
                Keys.onDownPressed: appGrid.moveCurrentIndexDown()
            }
        }
    }

    NavigableMenu {
        id: appContextMenu
        objectName: "appContextMenu"

        property int appIndex: -1
        property string appName: ""
        property string appType: ""
        property string gpuMode: ""
        property bool running: false
        property bool ready: false
        property bool hiddenApp: false
        property bool directLaunch: false
        property string vmStatus: ""
        readonly property bool unavailable: appView.isUnavailable(appType, gpuMode)
        readonly property bool vm: appView.isVm(appType)

        defaultFocusItem: launchItem

        NavigableMenuItem {
            id: launchItem
            objectName: "launchMenuItem"
            parentMenu: appContextMenu
            text: appContextMenu.unavailable ? qsTr("Unavailable")
                  : appContextMenu.vm && !appContextMenu.ready ? qsTr("Prepare VM for GPU connection")
                  : appContextMenu.running ? qsTr("Resume Game")
                  : appContextMenu.vm ? qsTr("Connect to VM")
                  : qsTr("Launch Game")
            enabled: appView.launchAvailable(appContextMenu.appType, appContextMenu.gpuMode)
            onTriggered: appView.launchOrResumeSelectedApp(appContextMenu.appIndex, true)
        }
        NavigableMenuItem {
            objectName: "quitMenuItem"
            parentMenu: appContextMenu
            visible: appContextMenu.running
            text: qsTr("Quit Game")
            onTriggered: appView.doQuitGame(appContextMenu.appIndex)
        }
        NavigableMenuItem {
            objectName: "directLaunchMenuItem"
            parentMenu: appContextMenu
            checkable: true
            checked: appContextMenu.directLaunch
            enabled: !appContextMenu.hiddenApp && !appContextMenu.unavailable
            text: qsTr("Direct Launch")
            ToolTip.visible: hovered
            ToolTip.delay: 1000
            ToolTip.text: qsTr("Launch this app immediately when the host is selected, bypassing the app selection grid.")
            onTriggered: appModel.setAppDirectLaunch(appContextMenu.appIndex, !appContextMenu.directLaunch)
        }
        NavigableMenuItem {
            objectName: "hideMenuItem"
            parentMenu: appContextMenu
            checkable: true
            checked: appContextMenu.hiddenApp
            enabled: appContextMenu.hiddenApp || (!appContextMenu.running && !appContextMenu.directLaunch)
            text: qsTr("Hide Game")
            ToolTip.visible: hovered
            ToolTip.delay: 1000
            ToolTip.text: qsTr("Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.").arg(qsTr("View All Apps"))
            onTriggered: appModel.setAppHidden(appContextMenu.appIndex, !appContextMenu.hiddenApp)
        }
        NavigableMenuItem {
            objectName: "stopVmMenuItem"
            parentMenu: appContextMenu
            visible: appContextMenu.vm && appContextMenu.vmStatus === "running"
            text: qsTr("Stop VM")
            onTriggered: appView.requestVmStop(appContextMenu.appIndex, false)
        }
        NavigableMenuItem {
            objectName: "forceStopVmMenuItem"
            parentMenu: appContextMenu
            visible: appContextMenu.vm && appContextMenu.vmStatus === "running"
            text: qsTr("Force Stop VM")
            destructive: true
            onTriggered: appView.requestVmStop(appContextMenu.appIndex, true)
        }
    }

    NavigableMessageDialog {
        id: quitAppDialog
        objectName: "quitAppDialog"

        property string appName: ""
        property int appId: 0
        property string hostUuid: ""
        property int nextAppId: 0
        property string nextAppName: ""

        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(appName)
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: appView.confirmQuit()
    }

    NavigableMessageDialog {
        id: appActionErrorDialog
        objectName: "appActionErrorDialog"
        title: qsTr("App action unavailable")
        standardButtons: Dialog.Ok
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
        onAccepted: appView.confirmVmStop(target, force)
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
