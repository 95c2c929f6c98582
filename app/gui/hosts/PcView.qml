import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AutoPair 1.0
import ComputerManager 1.0
import ComputerModel 1.0
import RemotePowerOn 1.0
import FileTransfers 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import ".."

// The "Gaming PCs" page: every known host as a round tile over the background picture (classic
// theme) or as a dashboard of cards (modern theme), and the dialogs of the host actions. Both
// presentations act through performHostAction by host UUID, never by a row that may have moved.
FocusScope {
    id: pcView
    objectName: qsTr("Gaming PCs")

    readonly property var hostWindow: ApplicationWindow.window
    readonly property bool modernInterface: hostWindow !== null && hostWindow.modernInterface === true
    property ComputerModel computerModel: createModel()

    property string credentialNotificationText: ""
    property bool credentialNotificationError: false

    // The host list model's roles the page reads.
    readonly property int roleName: ComputerModel.NameRole
    readonly property int roleOnline: ComputerModel.OnlineRole
    readonly property int rolePaired: ComputerModel.PairedRole
    readonly property int roleBusy: ComputerModel.BusyRole
    readonly property int roleStatusUnknown: ComputerModel.StatusUnknownRole
    readonly property int roleServerSupported: ComputerModel.ServerSupportedRole
    readonly property int roleDetails: ComputerModel.DetailsRole
    readonly property int roleIdentityChanged: ComputerModel.IdentityChangedRole
    readonly property int roleIdentityNote: ComputerModel.IdentityNoteRole

    // The classic grid: the web games' cell, then one cell per host.
    HostGridModel {
        id: gridModel
        hosts: pcView.computerModel
    }
    readonly property int gridRowOffset: 1

    function openWebGames() {
        if (hostWindow && typeof hostWindow.openWebGames === "function") {
            hostWindow.openWebGames()
        }
    }

    // The one error dialog of the page, which the automatic pairing shares.
    readonly property var pageErrorDialog: errorDialog

    readonly property string hostGoneText: qsTr("The selected Host is no longer available.")

    ModernPalette { id: modernPalette }

    Component {
        id: modelComponent
        ComputerModel {}
    }

    function createModel() {
        const model = modelComponent.createObject(pcView)
        model.initialize(ComputerManager)
        model.connectionTestCompleted.connect(function(result, blockedPorts) { networkTestDialog.showResult(result, blockedPorts) })
        return model
    }

    // What the screens need to know of one host, by UUID; "index" -1 when it is not listed.
    function hostInfo(uuid) {
        const row = uuid ? computerModel.indexOfUuid(uuid) : -1
        if (row < 0) {
            return { index: -1, online: false, paired: false }
        }
        const at = computerModel.index(row, 0)
        return {
            index: row,
            name: String(computerModel.data(at, roleName)),
            online: computerModel.data(at, roleOnline) === true,
            paired: computerModel.data(at, rolePaired) === true,
            busy: computerModel.data(at, roleBusy) === true,
            checking: computerModel.data(at, roleStatusUnknown) === true,
            supported: computerModel.data(at, roleServerSupported) === true,
            identityChanged: computerModel.data(at, roleIdentityChanged) === true,
            identityNote: String(computerModel.data(at, roleIdentityNote) || "")
        }
    }

    // The window's boot-progress controller, once the window has one.
    readonly property var bootProgress: hostWindow !== null && hostWindow.bootProgress ? hostWindow.bootProgress : null

    // An offline host can be started through the service while no other power flow runs.
    function canStartHost(uuid) {
        const info = hostInfo(uuid)
        return info.index >= 0 && !info.online && !identityTrouble(info) && StreamingPreferences.powerOnEnabled &&
               !(bootProgress !== null && bootProgress.active) &&
               !autoPair.autoPairingActive && !PowerOnManager.hardShutdown.busy
    }

    // A forced shutdown waits for the one before it and never cuts into an automatic pairing.
    function canHardShutdown() {
        return !PowerOnManager.hardShutdown.busy && !autoPair.autoPairingActive
    }

    // The automatic pairing of the window's Add Gaming PC dialog.
    function startAutomaticPairing(apiUsername, apiPassword, sunshineUsername, sunshinePassword, saveCredentials, hostName) {
        autoPair.startAutomaticPairing(apiUsername, apiPassword, sunshineUsername, sunshinePassword, saveCredentials, hostName)
    }

    // The row of the host a dialog was opened for, or -1 with a notice when it is gone.
    function confirmedHostIndex(uuid) {
        const row = uuid ? computerModel.indexOfUuid(uuid) : -1
        if (row < 0) {
            showNotification(hostGoneText, true)
        }
        return row
    }

    function showNotification(text, isError) {
        credentialNotificationError = isError
        credentialNotificationText = text
        notificationTimer.restart()
    }

    function showError(text, helpText) {
        errorDialog.text = text
        errorDialog.helpText = helpText !== undefined ? helpText : ""
        errorDialog.open()
    }

    function compatibilityError(name) {
        showError(qsTr("The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.").arg(name))
    }

    // The host answers, but not as the PC of its record: with another certificate, or with the
    // identity of another PC of the list while it does not answer under its own.
    function identityTrouble(info) {
        return info.identityChanged === true ||
               (!info.online && info.identityNote !== undefined && info.identityNote !== "")
    }

    // Status dot of a host: colour and the words its tooltip and accessible name read.
    function statusColor(info) {
        return info.checking || identityTrouble(info) ? "#f9a825" : !info.online ? "#e53935" : info.paired ? "#43a047" : "#f9a825"
    }
    function statusText(info) {
        return info.checking ? qsTr("Checking host status")
             : info.identityChanged ? qsTr("No longer answers with its certificate")
             : identityTrouble(info) ? qsTr("Answers as another PC of your list")
             : !info.online ? qsTr("Offline")
             : info.paired ? qsTr("Online and ready to stream")
             : qsTr("Online, pairing required")
    }

    function openAppPage(info, showHiddenGames) {
        if (!hostWindow || typeof hostWindow.openAppView !== "function" ||
                !hostWindow.openAppView(info.index, computerModel.getUuid(info.index), info.name, showHiddenGames)) {
            showNotification(qsTr("The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.").arg(info.name), true)
        }
    }

    // Every button and menu entry of both presentations ends here.
    function performHostAction(action, uuid) {
        const info = hostInfo(uuid)
        if (info.index < 0) {
            if (action === "send") {
                showNotification(hostGoneText, true)
            }
            return
        }
        switch (action) {
        case "start":
            if (canStartHost(uuid)) {
                autoConnectTimer.stop()
                autoPair.autoPairingActive = false
                autoPair.progressDialog.closeProgress()
                if (bootProgress !== null) {
                    bootProgress.begin(uuid, info.name, computerModel)
                }
                PowerOnManager.startWake(uuid, info.name, computerModel.getProbeAddress(info.index), 47984,
                                         computerModel.getPowerOnApiBase(info.index), "", false, "")
            }
            break
        case "send":
            if (info.online && info.paired) {
                sendFilesDialog.showFor(uuid, info.name)
            }
            break
        case "browse":
            if (info.online && info.paired && hostWindow && typeof hostWindow.browseHostFiles === "function") {
                hostWindow.browseHostFiles(uuid)
            }
            break
        case "display":
            if (info.paired) {
                displayMatchDialog.openFor(uuid, true)
            }
            break
        case "shutdown":
            if (info.online && info.paired) {
                hostShutdownFlow.openFor(uuid, info.name)
            }
            break
        case "apps":
            if (info.online && info.paired && !info.checking && info.supported) {
                openAppPage(info, true)
            }
            break
        case "hardShutdown":
            if (canHardShutdown() && hostWindow && typeof hostWindow.requestHardShutdown === "function") {
                hostWindow.requestHardShutdown(computerModel, uuid)
            }
            break
        case "clearCredentials":
            PowerOnManager.clearSavedCredentials(uuid)
            break
        case "network":
            computerModel.testConnectionForComputer(info.index)
            networkTestDialog.openTesting()
            break
        case "rename":
            renameDialog.openFor(uuid, info.name)
            break
        case "delete":
            deleteDialog.openFor(uuid, info.name, computerModel.getProbeAddress(info.index), statusText(info))
            break
        case "details":
            detailsDialog.text = String(computerModel.data(computerModel.index(info.index, 0), roleDetails))
            detailsDialog.open()
            break
        case "credentials":
            credentialsDialog.hostUuid = uuid
            credentialsDialog.hostName = info.name
            credentialsDialog.open()
            break
        case "pair":
            if (info.online && !info.paired) {
                pairingOptionsDialog.openFor(uuid, info.name)
            }
            break
        case "pairPin":
            // Only a PIN pairing takes a new certificate: credentials never go to an unknown one.
            if (info.identityChanged) {
                pairingOptionsDialog.uuid = uuid
                pairingOptionsDialog.hostName = info.name
                pairingOptionsDialog.pairWithPin()
            }
            break
        }
    }

    // A host that presents a new certificate is neither offline nor startable: say what happened
    // and what to do (its menu offers both).
    function showIdentityChanged(info) {
        showNotification(info.name + ": " + computerModel.identityChangedText(), true)
    }

    // The primary action of a host (a card's main button).
    function activateHost(uuid, showAllApps) {
        const info = hostInfo(uuid)
        if (info.index < 0 || info.checking) {
            return
        }
        if (info.identityChanged) {
            showIdentityChanged(info)
        } else if (identityTrouble(info)) {
            showNotification(info.identityNote, true)
        } else if (!info.online) {
            performHostAction(StreamingPreferences.powerOnEnabled ? "start" : "details", uuid)
        } else if (!info.supported) {
            compatibilityError(info.name)
        } else if (info.paired) {
            if (showAllApps) {
                performHostAction("apps", uuid)
            } else {
                openAppPage(info, false)
            }
        } else {
            performHostAction("pair", uuid)
        }
    }

    // A click on a classic tile; an offline host opens its menu, on "Start Gaming PC" when
    // it can be powered on, so that a stray click never starts a machine.
    function clickTile(uuid, menuOpener) {
        const info = hostInfo(uuid)
        if (info.index < 0 || info.checking) {
            return
        }
        if (info.identityChanged) {
            showIdentityChanged(info)
            menuOpener()
        } else if (!info.online) {
            menuOpener()
        } else if (!info.supported) {
            compatibilityError(info.name)
        } else if (info.paired) {
            openAppPage(info, false)
        } else {
            pairingOptionsDialog.openFor(uuid, info.name)
        }
    }

    // Opens a paired host's applications or an unpaired host's pairing; false when the host is
    // gone, offline or not supported.
    function connectToHostUuid(uuid) {
        const info = hostInfo(uuid)
        if (info.index < 0 || !info.online || !info.supported) {
            return false
        }
        if (hostWindow && hostWindow.stackView && hostWindow.stackView.currentItem !== pcView) {
            hostWindow.stackView.pop(pcView, StackView.Immediate)
        }
        if (!modernInterface) {
            pcGrid.currentIndex = info.index + pcView.gridRowOffset
        }
        if (info.paired) {
            return hostWindow !== null && typeof hostWindow.openAppView === "function" &&
                   hostWindow.openAppView(info.index, uuid, info.name, false)
        }
        pairingOptionsDialog.openFor(uuid, info.name)
        return true
    }

    function focusContent() {
        if (modernInterface && dashboardLoader.item) {
            dashboardLoader.item.focusFirst()
        } else {
            pcGrid.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // Pairing: the outcome of a PIN or credential pairing started from the dialogs.
    function closePairingDialogs() {
        pinDialog.close()
        loginProgressDialog.close()
    }

    function cancelPairingFlow() {
        autoConnectTimer.stop()
        autoPair.cancelPairingFlow()
        closePairingDialogs()
    }

    // After a pairing's display setup: straight on to the host, or a notice that it is ready.
    function completeWakeFlow(row) {
        autoPair.progressDialog.closeProgress()
        autoConnectTimer.stop()
        const uuid = row >= 0 ? computerModel.getUuid(row) : ""
        if (StreamingPreferences.powerOnAutoConnect && uuid !== "") {
            autoConnectTimer.targetUuid = uuid
            autoConnectTimer.start()
        } else {
            onlineNotice.show(row >= 0 ? hostInfo(uuid).name : qsTr("Gaming PC"))
        }
    }

    // Addresses typed into the add dialog whose host has not answered yet, as the host list
    // manager names them in its reply.
    property var addingAddresses: []

    function addHostManually(address, name) {
        const typed = String(address).trim()
        addingAddresses = addingAddresses.concat([typed])
        const tried = ComputerManager.addNewHostManually(typed, name)
        // An address that is none has been answered already, under the text as typed.
        const at = addingAddresses.indexOf(typed)
        if (at >= 0 && tried !== typed) {
            const pending = addingAddresses.slice()
            pending[at] = tried
            addingAddresses = pending
        }
    }

    // A successful add may be the host an automatic pairing waits for: its flow follows that.
    function handleComputerAddCompleted(success, detectedPortBlocking, address) {
        const at = addingAddresses.indexOf(address)
        if (at >= 0) {
            const pending = addingAddresses.slice()
            pending.splice(at, 1)
            addingAddresses = pending
        }
        if (success || StackView.status !== StackView.Active) {
            return
        }
        const failure = qsTr("Unable to connect to the specified PC.") +
                        (address ? " " + qsTr("No Gaming PC answered at %1.").arg(address) : "")
        if (detectedPortBlocking) {
            showError(failure + "\n\n" +
                      qsTr("This PC's Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network."))
        } else {
            showError(failure, qsTr("Click the Help button for possible solutions."))
        }
    }

    Connections {
        target: ComputerManager
        function onComputerAddCompleted(success, detectedPortBlocking, address) {
            pcView.handleComputerAddCompleted(success, detectedPortBlocking, address)
        }
        // The address added belongs to a card already: say which, and what the user can do.
        function onAddedHostIdentityChanged(address, name) {
            if (pcView.StackView.status === StackView.Active) {
                pcView.showError(qsTr("%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.").arg(address).arg(name))
            }
        }
        // The PC at the address added names the id of another PC of the list: nothing was added.
        function onAddedHostRefused(address, reason) {
            if (pcView.StackView.status === StackView.Active) {
                pcView.showError(reason)
            }
        }
    }

    // The application page of a host closed because the host went away: say which and why.
    function reportHostLost(uuid, name) {
        const info = hostInfo(uuid)
        const label = info.index >= 0 ? info.name : name
        if (info.identityChanged) {
            showError(label + ": " + computerModel.identityChangedText())
        } else if (info.online && !info.paired) {
            showError(qsTr("%1 is no longer paired with this computer. Pair it again to open its applications.").arg(label))
        } else {
            showError(qsTr("The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.").arg(label))
        }
    }

    StackView.onActivated: {
        if (!modernInterface && pcGrid.currentIndex < 0 && pcGrid.count > 0 &&
                SdlGamepadKeyNavigation.getConnectedGamepads() > 0) {
            pcGrid.currentIndex = 0
        }
    }

    Component.onDestruction: computerModel.cancelPairing()

    // Pairing results, the automatic pairing and the power-on progress (its own dialogs).
    AutoPairFlow {
        id: autoPair
        model: pcView.computerModel
        errorDialog: pcView.pageErrorDialog
        pageActive: pcView.StackView.status === StackView.Active
        // A start handed to the window's boot progress is followed there, not here.
        bootControllerOwnsFlow: pcView.bootProgress !== null && pcView.bootProgress.ownsPowerFlow
        rowName: function(row) { return String(pcView.computerModel.data(pcView.computerModel.index(row, 0), pcView.roleName)) }
        onNotificationRequested: function(text, error) { pcView.showNotification(text, error) }
        onPairingDialogsCloseRequested: pcView.closePairingDialogs()
        onDisplaySetupRequested: function(uuid) {
            autoConnectTimer.stop()
            displayMatchDialog.openFor(uuid, false)
        }
    }

    // The sign-in and local encryption password of a power-on started here.
    PowerOnPrompts {
        onNotificationRequested: function(text, error) { pcView.showNotification(text, error) }
        // No login given: the boot progress waiting for one stops, and with it the start.
        onSignInDismissed: {
            if (pcView.bootProgress !== null && pcView.bootProgress.ownsPowerFlow &&
                    pcView.bootProgress.phase === "credentials") {
                pcView.bootProgress.stopWaiting()
            }
        }
    }

    // Left leads into the modern sidebar, as from the first column of the host list.
    Keys.onLeftPressed: {
        if (modernInterface && hostWindow) {
            hostWindow.modernNavigationFocus()
        }
    }

    // Drive a running power-on by hand while looking at its diagnostics.
    readonly property bool powerOnDebugKeys: StreamingPreferences.powerOnDebugLogging && visible
    Shortcut {
        objectName: "debugOnlineShortcut"
        sequence: "Ctrl+Shift+O"
        enabled: pcView.powerOnDebugKeys
        onActivated: PowerOnManager.debugTriggerOnline()
    }
    Shortcut {
        objectName: "debugErrorShortcut"
        sequence: "Ctrl+Shift+E"
        enabled: pcView.powerOnDebugKeys
        onActivated: PowerOnManager.debugTriggerError(qsTr("Simulated error"))
    }
    Shortcut {
        objectName: "debugStatusShortcut"
        sequence: "Ctrl+Shift+A"
        enabled: pcView.powerOnDebugKeys
        // A status text of the flow itself, which the status rules read in English.
        onActivated: PowerOnManager.debugTriggerStatus("Power-on accepted. Waiting for host...")
    }

    Timer {
        id: autoConnectTimer
        property string targetUuid: ""
        interval: 1500
        onTriggered: {
            const uuid = targetUuid
            targetUuid = ""
            pcView.connectToHostUuid(uuid)
        }
    }

    Timer {
        id: notificationTimer
        interval: 4000
        onTriggered: pcView.credentialNotificationText = ""
    }

    // Classic presentation: round tiles over the background picture.
    Image {
        anchors.fill: parent
        visible: !pcView.modernInterface
        source: "qrc:/res/backgrounddefault.jpg"
        fillMode: Image.PreserveAspectCrop
    }

    ClassicPcGrid {
        id: pcGrid
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: !pcView.modernInterface && pcGrid.count <= pcView.gridRowOffset
        width: Math.min(parent.width - 40, 700)

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: StreamingPreferences.enableMdns
            running: visible
        }
        Label {
            objectName: "searchingLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pointSize: 20
            color: "white"
            text: StreamingPreferences.enableMdns ? qsTr("Searching for compatible hosts on your local network...")
                                                  : qsTr("To connect to your Gaming PC, click the '+' symbol at the top.")
        }
    }

    // Modern presentation.
    Loader {
        id: dashboardLoader
        anchors.fill: parent
        anchors.bottomMargin: dashboardActivity.visible ? dashboardActivity.height + 24 : 0
        active: pcView.modernInterface
        focus: pcView.modernInterface
        sourceComponent: ModernPcDashboard {
            page: pcView
            model: pcView.computerModel
        }
    }

    // The dashboard's own transfer summary (the window shows it under every other page).
    ModernActivityBar {
        id: dashboardActivity
        objectName: "dashboardActivityBar"
        visible: pcView.modernInterface && FileTransfers.count > 0
        manager: FileTransfers
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        onOpenRequested: {
            if (pcView.hostWindow && typeof pcView.hostWindow.openTransfers === "function") {
                pcView.hostWindow.openTransfers()
            }
        }
    }

    // The notification banner at the top of the page.
    Label {
        id: notificationBanner
        objectName: "notificationBanner"
        visible: pcView.credentialNotificationText !== ""
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 40)
        z: 5
        padding: 12
        leftPadding: 18
        rightPadding: 18
        wrapMode: Text.Wrap
        color: "white"
        textFormat: Text.PlainText
        text: pcView.credentialNotificationText
        background: Rectangle {
            radius: 10
            color: pcView.credentialNotificationError ? "#d32f2f" : "#2e7d32"
        }
    }

    // While a typed address is being tried.
    Rectangle {
        id: addProgress
        objectName: "addHostProgress"
        visible: pcView.addingAddresses.length > 0
        anchors.top: notificationBanner.visible ? notificationBanner.bottom : parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(addProgressRow.implicitWidth + 36, parent.width - 40)
        height: addProgressRow.implicitHeight + 20
        z: 5
        radius: 10
        color: pcView.modernInterface ? modernPalette.surface : "#303030"
        border.width: 1
        border.color: pcView.modernInterface ? modernPalette.border : "#505050"

        RowLayout {
            id: addProgressRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, addProgress.width - 36)
            spacing: 10
            BusyIndicator {
                running: addProgress.visible
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
            }
            PlainLabel {
                objectName: "addHostProgressLabel"
                color: pcView.modernInterface ? modernPalette.foreground : "white"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                text: qsTr("Connecting to %1…").arg(pcView.addingAddresses.join(", "))
            }
        }
    }

    HostOnlineNotice {
        id: onlineNotice
    }

    ErrorMessageDialog {
        id: errorDialog
        objectName: "pcErrorDialog"
        helpUrl: WebLinks.setupGuide
        // The power-on progress stays up behind an error until this closes.
        onClosed: autoPair.progressDialog.closeProgress()
    }

    PairingOptionsDialog {
        id: pairingOptionsDialog
    }

    NavigableMessageDialog {
        id: pinDialog
        objectName: "pinDialog"
        property string pin: ""
        modal: true
        // Escape cancels wherever the focus is (on Cancel too); a click beside it does not.
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Cancel
        text: qsTr("Please enter %1 on your host PC. This dialog will close when pairing is completed.").arg(pin) + "\n\n" +
              qsTr("If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.")
        onRejected: pcView.cancelPairingFlow()
    }

    LoginProgressDialog {
        id: loginProgressDialog
        objectName: "loginProgressDialog"
        onRejected: pcView.cancelPairingFlow()
    }

    DeleteHostDialog {
        id: deleteDialog
    }

    RenameHostDialog {
        id: renameDialog
    }

    NavigableMessageDialog {
        id: detailsDialog
        objectName: "detailsDialog"
        modal: true
        standardButtons: Dialog.Ok
        imageSrc: "qrc:/res/baseline-help_outline-24px.svg"
    }

    NetworkTestDialog {
        id: networkTestDialog
    }

    HostShutdownFlow {
        id: hostShutdownFlow
    }

    DisplayMatchDialog {
        id: displayMatchDialog
        // The host a pairing's display setup runs for; empty for one opened from a menu.
        property string pairedUuid: ""
        // Pairings whose display setup asked while another setup showed, in order: each runs
        // once the one before has gone, so no flow completes for the wrong host or waits for ever.
        property var queuedPairings: []

        function openFor(uuid, chooseAgain) {
            if (visible) {
                if (!chooseAgain && uuid !== pairedUuid && queuedPairings.indexOf(uuid) < 0) {
                    queuedPairings = queuedPairings.concat([uuid])
                }
                return
            }
            pairedUuid = chooseAgain ? "" : uuid
            showFor(function() { return pcView.computerModel.displayMatchTarget(uuid) }, pcView.hostWindow, chooseAgain)
        }

        function openNextQueued() {
            while (!visible && queuedPairings.length > 0) {
                const next = queuedPairings[0]
                queuedPairings = queuedPairings.slice(1)
                if (pcView.computerModel.indexOfUuid(next) >= 0) {
                    openFor(next, false)
                }
            }
        }

        // After closed's receivers, so that a finished setup has reported before the next opens.
        onClosed: Qt.callLater(openNextQueued)

        onConfigured: {
            if (pairedUuid !== "") {
                const row = pcView.computerModel.indexOfUuid(pairedUuid)
                pairedUuid = ""
                if (row >= 0) {
                    pcView.completeWakeFlow(row)
                }
            }
        }
        onAborted: {
            pairedUuid = ""
            autoConnectTimer.stop()
        }
    }

    SendFilesDialog {
        id: sendFilesDialog
        onNotificationRequested: function(text, error) { pcView.showNotification(text, error) }
    }

    ManageHostCredentialsDialog {
        id: credentialsDialog
        objectName: "credentialsDialog"
    }
}
