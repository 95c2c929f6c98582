import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modal dialog of a host restart into another graphics mode: the shutdown request, the
// cool-down while the powered-off host settles, then the power-on wait, with web games to play
// meanwhile. It opens when the transition manager's flow starts and follows the power-on flow
// (set by the page that creates it) once the cool-down is over.
NavigableDialog {
    id: dialog
    objectName: "modeTransitionSegue"

    property var transitionManager: null
    // The remote power-on flow the page starts after the cool-down; followed while waiting.
    property var powerManager: null
    property string targetMode: "passthrough"
    property string hostName: ""

    property bool flowActive: false
    property int remaining: 0
    property int cooldown: 360
    property bool accepted: false
    property bool waitingForOnline: false
    property string statusLine: ""
    property bool transitionComplete: false
    property bool showCancelConfirm: false

    readonly property bool coolingDown: accepted && remaining > 0 && !waitingForOnline
    readonly property int remainingMinutes: Math.floor(Math.max(remaining, 0) / 60)
    readonly property int remainingSecondsPart: Math.max(remaining, 0) % 60
    // Games only while there is time to wait: the host accepted and is cooling down or starting.
    readonly property bool gamesShown: visible && accepted && (coolingDown || waitingForOnline)
    readonly property alias gamesLoader: gamesLoader

    modal: true
    closePolicy: Popup.NoAutoClose
    width: Math.min(420, parent ? parent.width - 32 : 420)
    // In a low window the games give up height first.
    height: parent ? Math.min(implicitHeight, parent.height - 24) : implicitHeight
    title: targetMode === "passthrough" ? qsTr("Preparing Your Virtual Machine") : qsTr("Restoring Desktop Graphics")

    function syncFromManager() {
        if (transitionManager === null) {
            return
        }
        flowActive = transitionManager.flowActive
        remaining = transitionManager.remainingSeconds
        cooldown = transitionManager.cooldownSeconds
        accepted = transitionManager.accepted
        waitingForOnline = transitionManager.waitingForOnline
        statusLine = transitionManager.statusLine
    }

    function cancelRestart() {
        if (coolingDown) {
            showCancelConfirm = true
            return
        }
        if (waitingForOnline && powerManager !== null) {
            powerManager.cancel()
        }
        if (transitionManager !== null) {
            transitionManager.cancel()
        }
        close()
    }

    function confirmCancel(yes) {
        showCancelConfirm = false
        if (yes) {
            if (transitionManager !== null) {
                transitionManager.cancel()
            }
            close()
        }
    }

    onTransitionManagerChanged: syncFromManager()
    onAboutToShow: {
        transitionComplete = false
        showCancelConfirm = false
    }
    // "Cancel Restart" takes no Return or Space until the user moves to it.
    onOpened: takeKeyboard()

    // Escape during the cool-down asks first, as the button does.
    Shortcut {
        sequence: "Escape"
        enabled: dialog.visible && !dialog.showCancelConfirm
        onActivated: dialog.cancelRestart()
    }

    Connections {
        target: dialog.transitionManager

        function onFlowActiveChanged() {
            dialog.syncFromManager()
            if (dialog.flowActive) {
                if (!dialog.visible) {
                    dialog.open()
                }
            } else if (dialog.visible && (dialog.transitionComplete
                                          || !(dialog.transitionManager.vmStarting || dialog.waitingForOnline))) {
                dialog.close()
            }
        }
        function onCountdownTick(value) {
            dialog.syncFromManager()
            dialog.remaining = value
        }
        function onCooldownChanged() { dialog.syncFromManager() }
        function onAcceptedChanged() { dialog.syncFromManager() }
        function onWaitingForOnlineChanged() { dialog.syncFromManager() }
        function onStatusChanged() { dialog.syncFromManager() }
        function onTransitionComplete(mode) {
            if (dialog.transitionManager.waitingForOnline) {
                return
            }
            dialog.transitionComplete = true
            dialog.close()
        }
        function onErrorOccurred(message) {
            dialog.close()
        }
    }

    Connections {
        target: dialog.powerManager
        enabled: dialog.waitingForOnline
        ignoreUnknownSignals: true

        function onCountdownTick(seconds) {
            dialog.statusLine = qsTr("Computer is starting — %1m %2s remaining")
                .arg(Math.floor(Math.max(seconds, 0) / 60)).arg(Math.max(seconds, 0) % 60)
        }
        function onStatusChanged(text) {
            dialog.statusLine = text
        }
        function onOnlineDetected() {
            dialog.close()
        }
        function onErrorOccurred(message) {
            dialog.close()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12
            visible: !dialog.showCancelConfirm

            Label {
                objectName: "introText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: (dialog.targetMode === "passthrough"
                       ? qsTr("Your virtual machine needs exclusive access to the graphics card. ")
                       : qsTr("The graphics card is being returned to the desktop. "))
                      + qsTr("The computer will restart — this takes about %1 minutes.").arg(Math.round(dialog.cooldown / 60))
                      + "\n\n" + (dialog.statusLine.length > 0 ? dialog.statusLine : qsTr("Preparing to restart %1...").arg(dialog.hostName))
            }

            RowLayout {
                objectName: "acceptedRow"
                Layout.fillWidth: true
                visible: dialog.accepted
                spacing: 8

                Image {
                    source: "qrc:/res/check.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Restart accepted — your app will launch automatically")
                }
            }

            ProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                from: 0
                to: dialog.cooldown
                value: dialog.cooldown - dialog.remaining
                indeterminate: !dialog.accepted || dialog.remaining <= 0
            }

            Label {
                objectName: "centreLine"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: {
                    if (!dialog.accepted) {
                        return dialog.statusLine.length > 0 ? dialog.statusLine : qsTr("Preparing to restart...")
                    }
                    if (dialog.remaining <= 0) {
                        if (dialog.waitingForOnline) {
                            return dialog.statusLine.length > 0 ? dialog.statusLine
                                                                : qsTr("Computer is starting — your app will launch automatically")
                        }
                        return qsTr("Restart complete — computer starting now")
                    }
                    return qsTr("Graphics mode switching — %1m %2s remaining").arg(dialog.remainingMinutes).arg(dialog.remainingSecondsPart)
                }
            }

            Label {
                objectName: "noteText"
                Layout.fillWidth: true
                visible: dialog.coolingDown || dialog.waitingForOnline
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: dialog.waitingForOnline ? "#ffbf00" : Material.foreground
                text: dialog.waitingForOnline
                      ? qsTr("The computer is starting up now. Once it's back online, your app will launch automatically.")
                      : qsTr("The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.")
            }

            Loader {
                id: gamesLoader
                objectName: "gamesLoader"
                Layout.fillWidth: true
                Layout.fillHeight: active
                Layout.preferredHeight: active ? 320 : 0
                Layout.maximumHeight: active ? 320 : 0
                active: dialog.gamesShown
                visible: active
                sourceComponent: GamePicker {}
            }
        }

        ColumnLayout {
            objectName: "cancelConfirm"
            Layout.fillWidth: true
            spacing: 12
            visible: dialog.showCancelConfirm

            Label {
                Layout.fillWidth: true
                font.bold: true
                text: qsTr("Cancel Restart?")
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?")
            }
        }
    }

    footer: Item {
        implicitHeight: footerRow.implicitHeight + 24

        RowLayout {
            id: footerRow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Button {
                objectName: "confirmYesButton"
                visible: dialog.showCancelConfirm
                text: qsTr("Yes")
                onClicked: dialog.confirmCancel(true)
            }
            Button {
                objectName: "confirmNoButton"
                visible: dialog.showCancelConfirm
                text: qsTr("No")
                onClicked: dialog.confirmCancel(false)
            }
            Button {
                id: cancelButton
                objectName: "cancelButton"
                visible: !dialog.showCancelConfirm
                text: qsTr("Cancel Restart")
                onClicked: dialog.cancelRestart()
            }
        }
    }
}
