import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// Leads the user through a forced shutdown of a bare-metal gaming PC: a warning to confirm, the
// control-panel account when none is stored, then the provider's answer. The window owns one;
// the forced-shutdown manager does the work.
NavigableDialog {
    id: dialog
    objectName: "hardShutdownDialog"

    // The forced-shutdown manager (HardShutdownManager).
    property var manager: null
    // The host list model that gives the forced-shutdown target of a host.
    property var model: null
    property string targetUuid: ""
    property var target: ({})
    // Opened for a start in progress: the cancel button then reads "Keep Starting".
    property bool fromStartup: false
    // "confirm", "working" or "result".
    property string stage: "confirm"
    property string resultMessage: ""

    readonly property bool hasTarget: target !== null && target !== undefined && !!target.uuid
    readonly property bool awaitingCredentials: stage === "working" && manager !== null && manager.awaitingCredentials
    readonly property bool commandSent: manager !== null && manager.commandSent

    width: Math.min(560, parent ? parent.width - 32 : 560)
    modal: true
    focus: true
    closePolicy: stage === "working" ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    title: stage === "confirm" ? qsTr("Hard shut down this Gaming PC?") : qsTr("Hard Shutdown PC")

    function targetOf(uuid) {
        var found = model ? model.hardShutdownTarget(uuid) : null
        return found ? found : ({})
    }

    function targetStillMatches() {
        var now = targetOf(targetUuid)
        return !!now.uuid && now.uuid === target.uuid && now.address === target.address &&
               now.vid === target.vid && now.apiBase === target.apiBase
    }

    function showResult(message) {
        resultMessage = message
        stage = "result"
        passwordField.text = ""
        // Close only closes: its focus shows, and Return presses it.
        otherButton.forceActiveFocus(Qt.TabFocusReason)
    }

    function showFor(hostModel, uuid, startup) {
        if (visible || (manager && manager.busy)) {
            return
        }
        model = hostModel
        targetUuid = uuid
        fromStartup = !!startup
        target = targetOf(uuid)
        usernameField.text = ""
        passwordField.text = ""
        resultMessage = ""
        if (hasTarget) {
            stage = "confirm"
        } else {
            stage = "result"
            resultMessage = qsTr("This entry is not a direct Bare Metal PC with provider power control. No command was sent.")
        }
        open()
    }

    function confirm() {
        if (stage !== "confirm" || !manager || manager.busy) {
            return
        }
        if (!targetStillMatches()) {
            showResult(qsTr("The selected PC was removed or its power-control details changed. No command was sent."))
            return
        }
        stage = "working"
        manager.begin(target.uuid, target.address, target.vid, target.apiBase)
    }

    function submit() {
        if (usernameField.text.length === 0 || passwordField.text.length === 0) {
            return
        }
        manager.submitCredentials(usernameField.text, passwordField.text)
        passwordField.text = ""
    }

    Connections {
        target: dialog.manager
        ignoreUnknownSignals: true

        function onReadyToSend() {
            if (dialog.stage === "working" && dialog.targetStillMatches()) {
                dialog.manager.sendConfirmed()
            } else {
                dialog.manager.cancelPreparation()
            }
        }

        function onCompleted(uuid, accepted, message) {
            if (uuid === dialog.target.uuid && dialog.stage === "working") {
                dialog.showResult(message)
            }
        }
    }

    // Neither the shutdown nor the way back has the keyboard until the user moves to it; a
    // result opens on Close, its focus shown.
    onOpened: {
        if (stage === "result") {
            otherButton.forceActiveFocus(Qt.TabFocusReason)
        } else {
            takeKeyboard()
        }
    }
    onAwaitingCredentialsChanged: {
        if (awaitingCredentials) {
            usernameField.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    onClosed: {
        usernameField.text = ""
        passwordField.text = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "targetText"
            Layout.fillWidth: true
            visible: dialog.hasTarget
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("PC: %1\nAddress: %2").arg(dialog.target.name || "").arg(dialog.target.address || "")
        }

        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: {
                if (dialog.stage === "confirm") {
                    return qsTr("Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.") +
                           "\n\n" +
                           qsTr("Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.")
                }
                if (dialog.stage === "result") {
                    return dialog.resultMessage
                }
                if (dialog.awaitingCredentials) {
                    return qsTr("Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.")
                }
                if (dialog.commandSent) {
                    return qsTr("Sending hard shutdown… Waiting for the provider's acknowledgement.")
                }
                return qsTr("Authenticating and checking the selected Bare Metal PC…")
            }
        }

        TextField {
            id: usernameField
            objectName: "usernameField"
            Layout.fillWidth: true
            visible: dialog.awaitingCredentials
            placeholderText: qsTr("Control-panel username")
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: passwordField.forceActiveFocus()
        }

        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            visible: dialog.awaitingCredentials
            placeholderText: qsTr("Control-panel password")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: dialog.submit()
        }

        BusyIndicator {
            objectName: "busyIndicator"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.stage === "working" && !dialog.awaitingCredentials
            running: visible
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Button {
                id: hardShutdownButton
                objectName: "hardShutdownButton"
                text: qsTr("Hard Shutdown")
                visible: dialog.stage === "confirm" || dialog.awaitingCredentials
                enabled: dialog.stage === "confirm" || (usernameField.text.length > 0 && passwordField.text.length > 0)
                primary: true
                destructive: true
                Material.background: Material.color(Material.Red, Material.Shade700)
                Material.foreground: "white"
                onClicked: dialog.stage === "confirm" ? dialog.confirm() : dialog.submit()
            }

            Button {
                id: otherButton
                objectName: "otherButton"
                text: dialog.stage === "result" ? qsTr("Close")
                      : (dialog.stage === "confirm" && dialog.fromStartup ? qsTr("Keep Starting") : qsTr("Cancel"))
                enabled: !(dialog.stage === "working" && dialog.commandSent)
                flat: true
                // Room inside the focus border of the modern look.
                modernPadding: 14
                onClicked: {
                    if (dialog.stage === "working") {
                        dialog.manager.cancelPreparation()
                    } else {
                        dialog.close()
                    }
                }
            }
        }
    }
}
