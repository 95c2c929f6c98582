import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls

import AutoPair 1.0
import ComputerManager 1.0
import CredentialStore 1.0
import RemotePowerOn 1.0
import ".."

// The host page's side of the automatic pairing and of pairing results: the power-on progress
// dialog, the pending host that is paired once it is in the list, the host web-interface
// credential prompt, the pairing time-out, and saving the accounts once a host is paired. Every
// step goes to the automatic-pairing trace, with presence flags for credentials.
//
// The page holds one, gives it its host list model and forwards startAutomaticPairing to it. The
// page's own dialogs (PIN, display setup), a failed add and the connection afterwards stay with
// the page, which follows pairingDialogsCloseRequested and displaySetupRequested.
Item {
    id: flow

    // The page's host list model (ComputerModel); an object property, so that it reads null
    // once the model is gone before the flow (a page torn down in either order).
    property QtObject model: null
    // Whether the page is the current page: add results belong to it only then.
    property bool pageActive: true
    // While the window's boot-progress controller follows a power-on, its signals are not ours.
    property bool bootControllerOwnsFlow: false
    // The name the credential prompt gives a row; the page can show its own.
    property var rowName: function(row) { return "" }
    // Seams for tests.
    property int pairingTimeoutMs: 25000
    property int pendingPairRetryMs: 500

    property bool autoPairingActive: false
    property string autoPairApiUsername: ""
    property string autoPairApiPassword: ""
    property string autoPairSunshineUsername: ""
    property string autoPairSunshinePassword: ""
    property bool autoPairSaveRequested: false
    property bool autoPairSunshineError: false
    property string autoPairSunshineErrorText: ""
    property string pendingPairAddress: ""
    property string pendingPairCreds: ""
    property string pendingPairHostName: ""
    property int pendingPairIndex: -1
    property string pendingPairUuid: ""
    property bool pendingPairPersistCredentials: false
    property bool awaitingCredentialOverride: false
    property string lastCredentialErrorMessage: ""

    // The host backend's text for refused web-interface credentials, in its words: the same
    // source and context, so both paths show the same translation and a message that comes
    // back from the backend is recognised in every language.
    readonly property string overrideMessage: qsTranslate("PendingPairingTask", "Pairing failed: Invalid username or password. Please check your credentials and try again.")

    readonly property alias progressDialog: progress
    readonly property alias credentialPrompt: prompt
    readonly property alias connectingDialog: connecting
    // The error dialog the flow uses: the page's own when it gives one. Its closing must close
    // the progress dialog (closeProgress), as the flow's own does.
    property var errorDialog: ownErrorDialog

    // A notice for the page to show; error: shown as an error.
    signal notificationRequested(string text, bool error)
    // The page closes its own pairing dialogs (PIN, logging in).
    signal pairingDialogsCloseRequested()
    // A host was paired and is in the list: the page sets up its display, then connects.
    signal displaySetupRequested(string uuid)

    function trace(event, payload) {
        if (payload === undefined) {
            AutoPairTraceLogger.logEvent(event)
        } else {
            AutoPairTraceLogger.logEvent(event, payload)
        }
    }

    function isSunshineCredentialError(message) {
        const lower = String(message).toLowerCase()
        return lower.indexOf("invalid credentials") >= 0 && lower.indexOf("401") >= 0
    }

    function rowOfAddress(address) {
        if (!model || address === "") {
            return -1
        }
        for (let row = 0; row < model.rowCount(); row++) {
            if (model.getProbeAddress(row) === address) {
                return row
            }
        }
        return -1
    }

    function hostLabel() {
        const name = pendingPairIndex >= 0 ? rowName(pendingPairIndex) : ""
        if (name) {
            return name
        }
        if (pendingPairHostName !== "") {
            return pendingPairHostName
        }
        return pendingPairAddress !== "" ? pendingPairAddress : qsTr("Gaming PC")
    }

    function setCredentialError(text) {
        autoPairSunshineError = text !== ""
        autoPairSunshineErrorText = text
    }

    function stopTimers() {
        pendingPairRetry.stop()
        pairingTimeout.stop()
    }

    function updateSunshineCredentials(username, password) {
        autoPairSunshineUsername = username
        autoPairSunshinePassword = password
        pendingPairCreds = username !== "" && password !== "" ? username + ":" + password : ""
        AutoPairManager.setSunshineCredentials(username, password)
    }

    function startAutomaticPairing(apiUsername, apiPassword, sunshineUsername, sunshinePassword, saveCredentials, hostName) {
        autoPairApiUsername = apiUsername
        autoPairApiPassword = apiPassword
        autoPairSaveRequested = !!saveCredentials
        updateSunshineCredentials(sunshineUsername ? sunshineUsername : apiUsername,
                                  sunshinePassword ? sunshinePassword : apiPassword)
        setCredentialError("")
        pendingPairHostName = hostName ? String(hostName).trim() : ""
        autoPairingActive = true
        awaitingCredentialOverride = false
        lastCredentialErrorMessage = ""
        progress.indeterminate = true
        progress.flowActive = true
        AutoPairManager.authenticateAndStartNew(apiUsername, apiPassword, autoPairSaveRequested)
    }

    // The status rules of both power flows.
    function applyStatus(status, fromAutoPair) {
        const preparing = status.startsWith("Preparing to wake")
        const loginOrSend = status.startsWith("Attempting to log in") || status.startsWith("Sending power-on command")
        if (!progress.flowActive && !preparing && !loginOrSend) {
            return
        }
        progress.showStatus(status)
        if (preparing) {
            progress.flowActive = true
            progress.accepted = false
        } else if (loginOrSend) {
            progress.flowActive = true
        }
        if (status.indexOf("Power-on accepted") >= 0) {
            progress.accepted = true
        }
        if (fromAutoPair && (preparing || loginOrSend)) {
            autoPairingActive = true
        }
    }

    function showErrorAndDelayClose(message) {
        if (autoPairingActive && isSunshineCredentialError(message)) {
            handleSunshineCredentialFailure(message)
            return
        }
        // A progress dialog that is up stays up behind the error; none opens for it.
        if (progress.flowActive) {
            progress.showStatus(qsTr("Error occurred – see message…"))
        }
        showErrorDialog(message)
    }

    function showErrorDialog(message) {
        errorDialog.helpText = ""
        errorDialog.text = message
        errorDialog.open()
    }

    function tryLaunchPendingPair() {
        if (pendingPairAddress === "" || pendingPairCreds === "") {
            return false
        }
        trace("try_launch_pending_pair", { address: pendingPairAddress, creds: pendingPairCreds })
        const row = rowOfAddress(pendingPairAddress)
        if (row < 0) {
            return false
        }
        pendingPairIndex = row
        pendingPairUuid = model.getUuid(row)
        if (pendingPairUuid !== "") {
            ComputerManager.setCredentialPersistencePreference(pendingPairUuid, pendingPairPersistCredentials)
        }
        model.pairComputer(row, pendingPairCreds)
        if (!connecting.opened) {
            connecting.open()
        }
        trace("computer_pair_initiated", { row: row, uuid: pendingPairUuid })
        return true
    }

    function openCredentialPrompt(message) {
        prompt.message = message
        if (prompt.opened) {
            prompt.focusPassword()
            return
        }
        prompt.open()
    }

    function handleSunshineCredentialFailure(message) {
        trace("sunshine_credential_failure", message)
        autoPairingActive = true
        awaitingCredentialOverride = true
        lastCredentialErrorMessage = overrideMessage
        setCredentialError(overrideMessage)
        autoPairSunshinePassword = ""
        AutoPairManager.setSunshineCredentials(autoPairSunshineUsername, "")
        stopTimers()
        progress.flowActive = false
        connecting.close()
        pairingDialogsCloseRequested()
        AutoPairManager.cancel()
        openCredentialPrompt(overrideMessage)
    }

    function promptSunshineCredentialOverride(hostUuid, probeAddress, message) {
        trace("prompt_sunshine_override", { hostUuid: hostUuid, probeAddress: probeAddress })
        stopTimers()
        awaitingCredentialOverride = true
        autoPairingActive = true
        lastCredentialErrorMessage = message
        if (probeAddress) {
            pendingPairAddress = probeAddress
        }
        if (hostUuid && pendingPairUuid === "") {
            pendingPairUuid = hostUuid
        }
        if (pendingPairIndex < 0) {
            const row = rowOfAddress(pendingPairAddress)
            if (row >= 0) {
                pendingPairIndex = row
                if (pendingPairUuid === "") {
                    pendingPairUuid = model.getUuid(row)
                }
            }
        } else if (pendingPairUuid === "") {
            pendingPairUuid = model.getUuid(pendingPairIndex)
        }

        const stored = pendingPairUuid !== "" ? CredentialStore.loadCredentials(pendingPairUuid, CredentialStore.SunshineAuth) : null
        if (stored && stored.isSet) {
            autoPairSunshineUsername = stored.username
            pendingPairCreds = stored.username + ":" + stored.password
            trace("sunshine_credentials_prefill", { hostUuid: pendingPairUuid })
        } else {
            const colon = pendingPairCreds.indexOf(":")
            if (colon > 0) {
                autoPairSunshineUsername = pendingPairCreds.substring(0, colon)
            }
        }
        connecting.close()
        pairingDialogsCloseRequested()
        setCredentialError(message)
        autoPairSunshinePassword = ""
        AutoPairManager.setSunshineCredentials(autoPairSunshineUsername, "")
        progress.flowActive = false
        openCredentialPrompt(message)
    }

    function retrySunshineCredentials(username, password) {
        trace("retry_sunshine_credentials", { username: username, password: password })
        if (username === "" || password === "") {
            setCredentialError(qsTr("Please enter both a username and password."))
            return
        }
        setCredentialError("")
        updateSunshineCredentials(username, password)
        awaitingCredentialOverride = false
        pairingTimeout.restart()
        progress.showStatus(qsTr("Retrying Corvantis login…"))
        prompt.close()
        if (!tryLaunchPendingPair() && !pendingPairRetry.running) {
            pendingPairRetry.start()
        }
    }

    function saveAfterPairing(uuid) {
        const entries = [
            { domain: CredentialStore.APIAuth, username: autoPairApiUsername, password: autoPairApiPassword,
              label: qsTr("API Authentication (Online Control Panel)") },
            { domain: CredentialStore.SunshineAuth, username: autoPairSunshineUsername, password: autoPairSunshinePassword,
              label: qsTr("Corvantis Pairing Credentials") },
            { domain: CredentialStore.ShutdownAuth, username: autoPairSunshineUsername, password: autoPairSunshinePassword,
              label: qsTr("Shutdown Authentication") }
        ]
        let attempted = false
        const failed = []
        for (const entry of entries) {
            if (entry.username === "" || entry.password === "") {
                trace("credential_save_skipped_missing", { domain: entry.domain })
                continue
            }
            attempted = true
            if (CredentialStore.saveCredentials(uuid, entry.domain, entry.username, entry.password, true)) {
                trace("credential_save_success", { domain: entry.domain })
            } else {
                trace("credential_save_failed", { domain: entry.domain })
                failed.push(entry.label)
            }
        }
        if (!attempted) {
            return
        }
        if (failed.length === 0) {
            notificationRequested(qsTr("Credentials saved for %1").arg(hostLabel()), false)
        } else {
            notificationRequested(qsTr("Paired, but saving %1 failed. Check credential storage settings.").arg(failed.join(", ")), true)
        }
    }

    function handlePairingCompleted(error, hostUuid) {
        const failed = error !== null && error !== undefined && String(error) !== ""
        trace("pairing_complete_invoked", { hostUuid: hostUuid, error: failed ? String(error) : null })
        stopTimers()
        if (failed) {
            const message = String(error)
            trace("pairing_complete_error_branch")
            if (isSunshineCredentialError(message)) {
                handleSunshineCredentialFailure(message)
            } else if (awaitingCredentialOverride) {
                // The prompt stays.
            } else if (message === overrideMessage) {
                trace("pairing_complete_retry_prompt")
                promptSunshineCredentialOverride(pendingPairUuid, pendingPairAddress, message)
            } else {
                const removeHost = autoPairingActive && pendingPairAddress !== ""
                trace("pairing_complete_error_finalize")
                finalizePairingFailure(message, removeHost)
            }
            return
        }

        if (autoPairSaveRequested && hostUuid) {
            saveAfterPairing(hostUuid)
        }
        clearPendingState()
        autoPairingActive = false
        pairingDialogsCloseRequested()
        connecting.close()
        trace("pairing_complete_success")
        progress.closeProgress()
        if (model && model.indexOfUuid(hostUuid) >= 0) {
            displaySetupRequested(hostUuid)
        }
    }

    // An error of the automatic pairing itself (refused sign-in, power-on given up, time-out)
    // ends it: nothing of it is left waiting for a host or holding its accounts.
    function failAutomaticPairing(message) {
        finalizePairingFailure(message, false)
        AutoPairManager.cancel()
    }

    function finalizePairingFailure(error, removeHost) {
        if (model) {
            model.cancelPairing()
        }
        trace("finalize_pairing_failure", { error: error, removeHost: removeHost })
        showErrorAndDelayClose(error)
        stopTimers()
        if (removeHost) {
            const row = rowOfAddress(pendingPairAddress)
            if (row >= 0) {
                model.deleteComputer(row)
            }
        }
        clearPendingState()
        autoPairingActive = false
        pairingDialogsCloseRequested()
        connecting.close()
    }

    function cancelPairingFlow() {
        stopTimers()
        if (model) {
            model.cancelPairing()
        }
        autoPairingActive = false
        clearPendingState()
        AutoPairManager.cancel()
        pairingDialogsCloseRequested()
        connecting.close()
        progress.flowActive = false
    }

    function clearPendingState() {
        trace("clear_pending_state")
        autoPairApiUsername = ""
        autoPairApiPassword = ""
        autoPairSunshineUsername = ""
        autoPairSunshinePassword = ""
        autoPairSaveRequested = false
        pendingPairAddress = ""
        pendingPairCreds = ""
        pendingPairHostName = ""
        pendingPairIndex = -1
        pendingPairUuid = ""
        pendingPairPersistCredentials = false
        // Before the prompt closes: its closing by the user is what cancels.
        awaitingCredentialOverride = false
        setCredentialError("")
        if (prompt.opened) {
            prompt.close()
        }
    }

    // The credential prompt left without new credentials: Cancel, Escape or a click beside it.
    function cancelCredentialPrompt() {
        trace("cancel_sunshine_override")
        cancelPairingFlow()
    }

    Component.onCompleted: AutoPairTraceLogger.logEvent("trace_path_ready", AutoPairTraceLogger.logPath())

    Component.onDestruction: {
        if (model) {
            model.cancelPairing()
        }
        AutoPairManager.cancel()
    }

    Timer {
        id: pendingPairRetry
        interval: flow.pendingPairRetryMs
        repeat: true
        onTriggered: {
            if (!flow.autoPairingActive || flow.tryLaunchPendingPair()) {
                stop()
            }
        }
    }

    Timer {
        id: pairingTimeout
        interval: flow.pairingTimeoutMs
        onTriggered: {
            if (flow.autoPairingActive) {
                flow.finalizePairingFailure(qsTr("Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again."), false)
            }
        }
    }

    Connections {
        target: AutoPairManager
        function onStatusChanged(status) {
            flow.trace("statusChanged", status)
            flow.applyStatus(status, true)
        }
        function onCountdownTick(secondsRemaining) {
            flow.trace("countdown_tick", secondsRemaining)
            if (progress.flowActive) {
                progress.showCountdown(secondsRemaining)
            }
        }
        function onErrorOccurred(message) {
            flow.trace("error", message)
            if (flow.isSunshineCredentialError(message)) {
                flow.handleSunshineCredentialFailure(message)
            } else {
                flow.failAutomaticPairing(message)
            }
        }
        function onOnlineDetected() {
            flow.trace("online_detected")
            progress.showStatus(qsTr("Gaming PC Online – Pairing in progress…"))
            progress.flowActive = true
            flow.autoPairingActive = true
        }
        function onFinished() {
            flow.trace("autopair_finished_signal")
        }
        function onSunshineCredentialsRequired(message) {
            flow.handleSunshineCredentialFailure(message)
        }
        function onHostIpResolved(ipAddress) {
            flow.trace("host_ip_resolved", ipAddress)
            if (ipAddress !== "") {
                flow.pendingPairAddress = ipAddress
            }
        }
        function onPairWithCredentialsForAddressRequested(address, userpass, persistCredentials) {
            flow.trace("pair_with_credentials_request", { address: address, creds: userpass, persist: persistCredentials })
            pairingTimeout.restart()
            flow.pendingPairCreds = userpass
            flow.pendingPairAddress = address
            flow.pendingPairPersistCredentials = persistCredentials
            if (!flow.tryLaunchPendingPair()) {
                ComputerManager.addNewHostManually(address, flow.pendingPairHostName)
                if (!pendingPairRetry.running) {
                    pendingPairRetry.start()
                }
            }
        }
    }

    // The power-on flow, where an automatic pairing shows it.
    Connections {
        target: PowerOnManager
        function onStatusChanged(status) {
            if (!flow.bootControllerOwnsFlow && flow.autoPairingActive) {
                flow.applyStatus(status, false)
            }
        }
        function onCountdownTick(secondsRemaining) {
            if (!flow.bootControllerOwnsFlow && flow.autoPairingActive && progress.flowActive) {
                progress.showCountdown(secondsRemaining)
            }
        }
        function onCredentialsRequired(hostUuid, hostName) {
            progress.flowActive = false
        }
        function onErrorOccurred(message) {
            if (flow.bootControllerOwnsFlow) {
                return
            }
            if (flow.isSunshineCredentialError(message)) {
                flow.handleSunshineCredentialFailure(message)
            } else if (!flow.autoPairingActive) {
                flow.showErrorDialog(message)
            } else {
                flow.showErrorAndDelayClose(message)
            }
        }
        function onOnlineDetected() {
            if (flow.bootControllerOwnsFlow) {
                return
            }
            if (flow.autoPairingActive) {
                progress.showStatus(qsTr("Gaming PC Online – Pairing in progress…"))
            } else {
                progress.flowActive = false
                Qt.callLater(progress.close)
            }
        }
    }

    Connections {
        target: ComputerManager
        function onCredentialsNotSaved(hostUuid) {
            if (!flow.autoPairingActive) {
                flow.notificationRequested(qsTr("Paired, but credentials could not be saved. Use Manage Credentials to try again."), true)
            }
        }
        function onPairingCredentialsRequired(hostUuid, probeAddress, message) {
            flow.trace("pairing_credentials_required", { hostUuid: hostUuid, probeAddress: probeAddress })
            flow.promptSunshineCredentialOverride(hostUuid, probeAddress, message)
        }
        // The page shows a failed add; a new host may be the one the pairing waits for.
        function onComputerAddCompleted(success, detectedPortBlocking) {
            if (!flow.pageActive || !success) {
                return
            }
            if (!flow.tryLaunchPendingPair() && !pendingPairRetry.running) {
                pendingPairRetry.start()
            }
        }
    }

    Connections {
        target: flow.model
        ignoreUnknownSignals: true
        function onPairingCompleted(error, hostUuid) {
            flow.handlePairingCompleted(error, hostUuid)
        }
    }

    PowerOnProgressDialog {
        id: progress
        objectName: "powerOnProgress"
        autoPairing: flow.autoPairingActive
        apiUsername: flow.autoPairApiUsername
        apiPassword: flow.autoPairApiPassword
        credentialError: flow.autoPairSunshineErrorText
        awaitingCredentials: flow.awaitingCredentialOverride
        onCancelRequested: {
            PowerOnManager.cancel()
            flow.cancelPairingFlow()
        }
        onRetryRequested: function(username, password) { flow.retrySunshineCredentials(username, password) }
        onCredentialsEdited: {
            flow.setCredentialError("")
            flow.autoPairSunshineUsername = corvantisUsername
            flow.autoPairSunshinePassword = corvantisPassword
        }
        Binding on corvantisUsername { value: flow.autoPairSunshineUsername }
        Binding on corvantisPassword { value: flow.autoPairSunshinePassword }
    }

    LoginProgressDialog {
        id: connecting
        objectName: "connectingDialog"
        onRejected: flow.cancelPairingFlow()
    }

    ErrorMessageDialog {
        id: ownErrorDialog
        objectName: "autoPairErrorDialog"
        onClosed: progress.closeProgress()
    }

    // Asks for the host web-interface account again after the host refused it.
    NavigableDialog {
        id: prompt
        objectName: "credentialPrompt"

        property string message: ""

        function focusPassword() {
            promptPassword.forceActiveFocus()
        }
        function submit() {
            if (promptUser.text !== "" && promptPassword.text !== "") {
                flow.retrySunshineCredentials(promptUser.text, promptPassword.text)
            }
        }

        modal: true
        title: {
            const label = flow.hostLabel()
            return label !== "" ? qsTr("Corvantis Credentials Needed – %1").arg(label) : qsTr("Corvantis Credentials Needed")
        }
        standardButtons: Dialog.NoButton

        onOpened: {
            promptUser.text = flow.autoPairSunshineUsername !== "" ? flow.autoPairSunshineUsername : flow.autoPairApiUsername
            promptPassword.text = ""
            focusPassword()
        }
        onClosed: {
            promptPassword.text = ""
            if (flow.awaitingCredentialOverride) {
                flow.cancelCredentialPrompt()
            }
        }

        ColumnLayout {
            width: 360
            spacing: 10

            PlainLabel {
                objectName: "promptMessage"
                Layout.preferredWidth: 360
                wrapMode: Text.Wrap
                text: prompt.message
            }
            TextField {
                id: promptUser
                objectName: "promptUsernameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Corvantis Username")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Keys.onReturnPressed: promptPassword.forceActiveFocus(Qt.TabFocusReason)
                Keys.onEnterPressed: promptPassword.forceActiveFocus(Qt.TabFocusReason)
            }
            TextField {
                id: promptPassword
                objectName: "promptPasswordField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                placeholderText: qsTr("Corvantis Password")
                Keys.onReturnPressed: prompt.submit()
                Keys.onEnterPressed: prompt.submit()
            }
            PlainLabel {
                objectName: "promptErrorLabel"
                Layout.preferredWidth: 360
                visible: flow.autoPairSunshineErrorText !== "" && flow.autoPairSunshineErrorText !== prompt.message
                text: flow.autoPairSunshineErrorText
                color: prompt.modern ? promptPalette.danger : Material.color(Material.Red)
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: 8
                Button {
                    objectName: "promptRetryButton"
                    text: qsTr("Retry")
                    highlighted: true
                    enabled: promptUser.text !== "" && promptPassword.text !== ""
                    onClicked: prompt.submit()
                }
                Button {
                    objectName: "promptCancelButton"
                    text: qsTr("Cancel")
                    onClicked: flow.cancelCredentialPrompt()
                }
            }
        }

        ModernPalette { id: promptPalette }
    }
}
