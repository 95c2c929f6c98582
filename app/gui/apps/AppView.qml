import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import SdlGamepadKeyNavigation 1.0
import VmTransitionManager 1.0

import ScreenIndex 1.0

import "../stream/StreamLaunch.js" as StreamLaunch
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
    readonly property alias vmManager: vmFlows.manager
    readonly property bool vmFlowActive: vmFlows.manager.flowActive
    readonly property alias grid: appGrid
    readonly property alias quitDialog: quitAppDialog
    readonly property alias actionErrorDialog: appActionErrorDialog
    readonly property alias vmDialog: vmFlows.startingDialog

    // What a VM request is about, from the request to its outcome.
    property alias pendingVmAppId: vmFlows.pendingVmAppId
    property alias pendingVmHostUuid: vmFlows.pendingVmHostUuid
    property alias pendingVmName: vmFlows.pendingVmName
    property alias pendingIsVm: vmFlows.pendingIsVm
    // The host restart dialog of a cold-boot recovery, while it exists.
    property alias modeTransitionDialog: vmFlows.modeTransitionDialog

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
        if (modern && appGrid.currentItem && appGrid.currentItem.card) {
            appGrid.currentItem.card.focusAction()
        }
    }

    function moveCurrentCard(event, direction) {
        if (!modern) {
            event.accepted = false
            return
        }
        appGrid["moveCurrentIndex" + direction]()
        const cell = appGrid.currentItem
        if (cell && cell.card) {
            cell.card.focusAction()
        }
    }

    function computerLost() {
        // Starting a VM can briefly take the host's streaming service away.
        if (pendingVmAppId >= 0 || vmManager.flowActive || vmManager.vmStarting || vmManager.waitingForOnline) {
            return
        }
        if (StackView.view && StackView.status === StackView.Active) {
            const view = StackView.view
            view.pop()
            const hostPage = view.currentItem
            if (hostPage && typeof hostPage.reportHostLost === "function") {
                hostPage.reportHostLost(computerUuid, objectName)
            }
        }
    }

    // The VM start, stop and cold-boot flows of the grid, with their dialogs.
    AppVmFlows {
        id: vmFlows
    }

    function startVmDirectly(index, appId) { vmFlows.startVmDirectly(index, appId) }
    function requestVmStop(index, force) { vmFlows.requestVmStop(index, force) }
    function startColdBootRecovery(index, appId, isVm) { vmFlows.startColdBootRecovery(index, appId, isVm) }
    function closeVmDialogs() { vmFlows.closeVmDialogs() }
    function transitionCleanup(clearPending) { vmFlows.transitionCleanup(clearPending) }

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
        // Marked: the first card's button takes the focus with it, in sight.
        appGrid.forceActiveFocus(Qt.TabFocusReason)
    }

    StackView.onDeactivating: {
        activated = false
        appModel.computerLost.disconnect(computerLost)
        appContextMenu.close()
        vmManager.cancel()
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
        // Two labels of one caption style: a word space apart they read as one line.
        spacing: 24

        Label {
            objectName: "modernGridTitle"
            text: appView.showHiddenGames ? qsTr("ALL APPS / INCLUDING HIDDEN") : qsTr("YOUR APPS & VIRTUAL MACHINES")
            color: modernPalette.secondary
            font.pixelSize: modernPalette.captionSize
            font.letterSpacing: 1.5
            // At the page's start in every language (Qt would put a right-to-left text against
            // the count), cut where the count begins.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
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
        // Clear of what the window shows under the page (the transfers bar), as the dashboard is.
        anchors.bottomMargin: appView.modern ? 24 : 0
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
        // Modern: the arrows (a gamepad's D-pad) move the current card, whose button then shows
        // the focus and takes Return, Enter, Space and A. The classic tiles move it themselves.
        Keys.onLeftPressed: (event) => appView.moveCurrentCard(event, "Left")
        Keys.onRightPressed: (event) => appView.moveCurrentCard(event, "Right")
        Keys.onUpPressed: (event) => appView.moveCurrentCard(event, "Up")
        Keys.onDownPressed: (event) => appView.moveCurrentCard(event, "Down")

        // Tab walks the cards' buttons past the fold too: the grid follows the focus, and the
        // card it reaches becomes the current one.
        FlickableFocusHandler { flickable: appGrid; syncCurrentIndex: true; margin: 8 }
    }

    Component {
        id: classicDelegate

        ClassicAppTile {}
    }

    Component {
        id: modernDelegate

        Item {
            id: cell
            width: appGrid.cellWidth
            height: appGrid.cellHeight

            readonly property var status: appView.modernStatus(model.appType, model.gpuMode, model.vmStatus, model.running,
                                                              model.vmReady, model.vmGpuStateKnown, model.vmGpuAttached)

            readonly property alias card: appCard

            ModernAppCard {
                id: appCard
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
            }
        }
    }

    AppContextMenu {
        id: appContextMenu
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
        // Unsaved progress is lost: only a Return on the focused Yes says yes.
        returnPressesDefault: false
        onAccepted: appView.confirmQuit()
    }

    NavigableMessageDialog {
        id: appActionErrorDialog
        objectName: "appActionErrorDialog"
        title: qsTr("App action unavailable")
        standardButtons: Dialog.Ok
    }
}
