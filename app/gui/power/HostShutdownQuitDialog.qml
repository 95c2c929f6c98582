import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls

import HostShutdown 1.0
import ScreenIndex 1.0
import ".."

// Offered on quitting shortly after a stream: the streamed host keeps counting session time
// while it runs, so the user may shut it down first. The window quits on the helper's result.
NavigableDialog {
    id: dialog
    objectName: "hostShutdownQuitDialog"

    property string hostName: ""
    property string hostDistribution: ""
    property string hostUuid: ""
    // "ask", "working" or "result".
    property string stage: "ask"
    property string resultMessage: ""
    // "success", "warning" or "failure": the colour of the result.
    property string resultKind: ""
    // The host refused or lacks the web-interface account: it may be entered again.
    property bool credentialFailure: false
    // A successful request: the window quits after the notice.
    property bool quitPending: false
    // Leave Running closes the prompt before its result arrives.
    property bool leaving: false
    // The account typed for this shutdown was used without being saved.
    property bool credentialsNotSaved: false

    readonly property bool buttonsEnabled: stage !== "working" && !quitPending

    // The window quits on this.
    signal quitRequested()

    modal: true
    closePolicy: buttonsEnabled ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    title: qsTr("Quit Corvantis")
    width: Math.min(520, parent ? parent.width - 32 : 520)

    function distributionName(reported) {
        var lower = reported.toLowerCase()
        if (lower === "ubuntu") {
            return "Ubuntu"
        }
        if (lower === "linuxmint") {
            return "Linux Mint"
        }
        return reported
    }

    function questionText() {
        const template = hostName !== "" && hostDistribution !== ""
                ? qsTr("You're connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?")
                : hostName !== ""
                  ? qsTr("You're connected to %1. Do you want to shut down the host before quitting Corvantis?")
                  : hostDistribution !== ""
                    ? qsTr("You're connected to a %1 host. Do you want to shut down the host before quitting Corvantis?")
                    : qsTr("Do you want to shut down the host before quitting Corvantis?")
        const distribution = distributionName(hostDistribution)
        // One pass over the placeholders: a host name may itself hold "%2". Without a name
        // the distribution is the first one.
        return template.replace(/%([12])/g, function(match, n) {
            return n === "1" ? (hostName !== "" ? hostName : distribution) : distribution
        })
    }

    function offer() {
        hostName = HostShutdownHelper.hostName()
        hostDistribution = HostShutdownHelper.hostDistribution()
        hostUuid = HostShutdownHelper.hostUuid()
        stage = "ask"
        resultMessage = ""
        resultKind = ""
        credentialFailure = false
        quitPending = false
        leaving = false
        credentialsNotSaved = false
        open()
    }

    function shutDown() {
        stage = "working"
        // The request blocks for up to its deadline: let the stage show first.
        Qt.callLater(HostShutdownHelper.shutdownAndQuit)
    }

    function leaveRunning() {
        leaving = true
        close()
        HostShutdownHelper.quitWithoutShutdown()
    }

    function finishQuit() {
        close()
        quitRequested()
    }

    function showResult(attempted, success, message) {
        if (!attempted) {
            finishQuit()
            return
        }
        stage = "result"
        const lower = message.toLowerCase()
        if (success) {
            resultMessage = message !== "" ? message : qsTr("Shutdown command accepted. Closing in 3 seconds...")
            resultKind = lower.indexOf("unreachable") !== -1 || lower.indexOf("timed out") !== -1 ? "warning" : "success"
            quitPending = true
            quitTimer.start()
            return
        }
        resultMessage = message !== "" ? message
                                       : qsTr("Failed to initiate system shutdown. Check host permissions and try again.")
        resultKind = "failure"
        if (lower.indexOf("credential") !== -1 || lower.indexOf("authentication") !== -1) {
            credentialFailure = true
            openCredentials()
        }
    }

    // The host web-interface account, asked for in its own dialog that lives while it is open.
    property var credentialsPrompt: null

    function openCredentials() {
        if (credentialsPrompt === null) {
            const component = Qt.createComponent(ScreenIndex.url("SunshineCredentialsDialog"))
            if (component.status !== Component.Ready) {
                console.warn("HostShutdownQuitDialog:", component.errorString())
                return
            }
            const prompt = component.createObject(dialog.parent, { objectName: "hostShutdownCredentialsDialog",
                                                                   z: dialog.z + 1 })
            prompt.submitted.connect(submitCredentials)
            prompt.closed.connect(function() {
                if (credentialsPrompt === prompt) {
                    credentialsPrompt = null
                }
                prompt.destroy()
            })
            credentialsPrompt = prompt
        }
        credentialsPrompt.hostName = hostName
        credentialsPrompt.hostUuid = hostUuid
        credentialsPrompt.username = ""
        credentialsPrompt.password = ""
        credentialsPrompt.errorText = ""
        credentialsPrompt.open()
    }

    function submitCredentials(uuid, username, password, save) {
        const prompt = credentialsPrompt
        if (prompt === null) {
            return
        }
        if (username === "" || password === "") {
            prompt.errorText = qsTr("Please enter both a username and password.")
            return
        }
        let saved = save
        if (!HostShutdownHelper.updateCredentials(uuid, username, password, save)) {
            // Kept for this run only (a save needs the local encryption password): the
            // shutdown still goes ahead with them, and the user is told they were not saved.
            if (!save || !HostShutdownHelper.updateCredentials(uuid, username, password, false)) {
                prompt.errorText = qsTr("Unable to save Sunshine credentials. Please try again.")
                return
            }
            saved = false
        }
        credentialsNotSaved = save && !saved
        prompt.close()
        shutDown()
    }

    onClosed: quitTimer.stop()

    Connections {
        target: HostShutdownHelper
        enabled: dialog.visible || dialog.leaving

        function onShutdownResult(attempted, success, message) {
            dialog.showResult(attempted, success, message)
        }
    }

    Timer {
        id: quitTimer
        interval: 3000
        onTriggered: dialog.finishQuit()
    }

    ColumnLayout {
        spacing: 12
        width: parent.width

        Label {
            objectName: "hostShutdownQuestion"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: dialog.questionText()
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Leaving the host running keeps your session time and billing active until it is shut down.")
        }

        RowLayout {
            visible: dialog.stage === "working"
            spacing: 10
            BusyIndicator { running: dialog.stage === "working"; implicitWidth: 32; implicitHeight: 32 }
            Label { text: qsTr("Sending shutdown request...") }
        }

        Label {
            objectName: "hostShutdownCredentialsNotSaved"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: dialog.credentialsNotSaved
            color: Material.color(Material.Orange)
            text: qsTr("The Sunshine credentials were used for this shutdown but could not be saved for next time.")
        }

        Label {
            objectName: "hostShutdownResult"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: dialog.stage === "result"
            color: dialog.resultKind === "warning" ? Material.color(Material.Orange)
                 : dialog.resultKind === "success" ? Material.color(Material.Green)
                 : Material.color(Material.Red)
            text: dialog.resultMessage
        }
    }

    // A row, not a button box: the box keeps room for hidden buttons and its roles close the
    // dialog before the result arrives.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "hostShutdownUpdateCredentials"
            visible: dialog.credentialFailure
            enabled: dialog.buttonsEnabled
            text: qsTr("Update Credentials")
            onClicked: dialog.openCredentials()
        }
        Button {
            objectName: "hostShutdownConfirm"
            enabled: dialog.buttonsEnabled
            text: qsTr("Shut Down Host")
            onClicked: dialog.shutDown()
        }
        Button {
            objectName: "hostShutdownLeave"
            enabled: dialog.buttonsEnabled
            text: qsTr("Leave Running")
            onClicked: dialog.leaveRunning()
        }
        Item { implicitWidth: 12 }
    }
}
