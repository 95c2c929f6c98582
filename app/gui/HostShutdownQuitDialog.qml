import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import HostShutdown 1.0

// Offered on quitting shortly after a stream: the streamed host keeps counting session time
// while it runs, so the user may shut it down first. The window quits on the helper's result.
NavigableDialog {
    id: dialog
    objectName: "hostShutdownQuitDialog"

    property string hostName: ""
    property string hostDistribution: ""
    property string hostUuid: ""
    // "ask", "working", "credentials" or "result".
    property string stage: "ask"
    property string resultMessage: ""
    property bool resultWarning: false
    property bool resultSuccess: false

    // The window quits on this.
    signal quitRequested()

    modal: true
    closePolicy: stage === "ask" ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    title: qsTr("Shut down %1?").replace("%1", hostName)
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

    function offer() {
        hostName = HostShutdownHelper.hostName()
        hostDistribution = HostShutdownHelper.hostDistribution()
        hostUuid = HostShutdownHelper.hostUuid()
        stage = "ask"
        resultMessage = ""
        open()
    }

    function shutDown() {
        stage = "working"
        // The request blocks for up to its deadline: let the stage show first.
        Qt.callLater(HostShutdownHelper.shutdownAndQuit)
    }

    function saveCredentials() {
        credentialError.text = ""
        if (!HostShutdownHelper.updateCredentials(hostUuid, usernameField.text, passwordField.text,
                                                  rememberBox.checked)) {
            credentialError.text = qsTr("Unable to save Sunshine credentials. Please try again.")
            return
        }
        passwordField.text = ""
        shutDown()
    }

    Connections {
        target: HostShutdownHelper
        enabled: dialog.visible

        function onShutdownResult(attempted, success, message) {
            if (!attempted) {
                dialog.quitRequested()
                return
            }
            if (success) {
                dialog.resultMessage = message !== "" ? message : qsTr("Shutdown command accepted. Closing in 3 seconds...")
                dialog.resultWarning = message.indexOf("unreachable") !== -1 || message.indexOf("timed out") !== -1
                dialog.resultSuccess = true
                dialog.stage = "result"
                quitTimer.start()
                return
            }
            dialog.resultMessage = message !== "" ? message
                                                  : qsTr("Failed to initiate system shutdown. Check host permissions and try again.")
            dialog.resultWarning = true
            dialog.resultSuccess = false
            const lower = message.toLowerCase()
            if (lower.indexOf("credential") !== -1 || lower.indexOf("authentication") !== -1) {
                dialog.stage = "credentials"
                usernameField.forceActiveFocus()
            } else {
                dialog.stage = "result"
            }
        }
    }

    Timer {
        id: quitTimer
        interval: 3000
        onTriggered: dialog.quitRequested()
    }

    ColumnLayout {
        spacing: 12
        width: parent.width

        Label {
            objectName: "hostShutdownQuestion"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: dialog.stage === "ask"
            // One pass over the placeholders: a host name may itself hold "%2".
            text: (dialog.hostDistribution !== ""
                   ? qsTr("You streamed from %1 (%2) a moment ago. It keeps counting session time while it runs. Shut it down before quitting?")
                   : qsTr("You streamed from %1 a moment ago. It keeps counting session time while it runs. Shut it down before quitting?"))
                  .replace(/%([12])/g, function(match, n) {
                      return n === "1" ? dialog.hostName : dialog.distributionName(dialog.hostDistribution)
                  })
        }

        RowLayout {
            visible: dialog.stage === "working"
            spacing: 10
            BusyIndicator { running: dialog.stage === "working"; implicitWidth: 32; implicitHeight: 32 }
            Label { text: qsTr("Shutting down %1...").replace("%1", dialog.hostName); textFormat: Text.PlainText }
        }

        Label {
            objectName: "hostShutdownResult"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: dialog.stage === "result" || dialog.stage === "credentials"
            color: dialog.resultWarning ? "#f0a030" : palette.windowText
            text: dialog.resultMessage
        }

        ColumnLayout {
            visible: dialog.stage === "credentials"
            Layout.fillWidth: true
            spacing: 8
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Enter the user name and password of the host's web interface.")
            }
            TextField {
                id: usernameField
                objectName: "hostShutdownUsername"
                Layout.fillWidth: true
                placeholderText: qsTr("User name")
            }
            TextField {
                id: passwordField
                objectName: "hostShutdownPassword"
                Layout.fillWidth: true
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                onAccepted: dialog.saveCredentials()
            }
            CheckBox {
                id: rememberBox
                text: qsTr("Remember these credentials")
                checked: true
            }
            Label {
                id: credentialError
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                color: "#f05050"
                visible: text !== ""
            }
        }
    }

    // A row, not a button box: the box keeps room for hidden buttons and its roles close the
    // dialog before the result arrives.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "hostShutdownConfirm"
            visible: dialog.stage === "ask"
            text: qsTr("Shut Down Host")
            onClicked: dialog.shutDown()
        }
        Button {
            objectName: "hostShutdownLeave"
            visible: dialog.stage === "ask"
            text: qsTr("Leave Running")
            onClicked: HostShutdownHelper.quitWithoutShutdown()
        }
        Button {
            objectName: "hostShutdownRetry"
            visible: dialog.stage === "credentials"
            text: qsTr("Save and Shut Down")
            onClicked: dialog.saveCredentials()
        }
        Button {
            objectName: "hostShutdownQuitAnyway"
            visible: (dialog.stage === "result" && !dialog.resultSuccess) || dialog.stage === "credentials"
            text: qsTr("Quit Anyway")
            onClicked: dialog.quitRequested()
        }
        Button {
            objectName: "hostShutdownCancel"
            visible: dialog.stage === "ask" || (dialog.stage === "result" && !dialog.resultSuccess) || dialog.stage === "credentials"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        Item { implicitWidth: 12 }
    }
}
