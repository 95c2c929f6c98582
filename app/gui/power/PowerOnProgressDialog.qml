import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The progress of a Gaming PC being started and, during an automatic pairing, the accounts it
// uses. flowActive decides whether it is shown: it opens when that turns true (and opens again
// when something else closed it) and closes when it turns false. The automatic-pairing flow of
// the host page drives it.
NavigableDialog {
    id: dialog

    property bool flowActive: false
    property int remaining: 330
    property string statusLine: qsTr("Starting… 5m 30s remaining")
    property bool accepted: false
    property bool indeterminate: true

    // The automatic-pairing groups and what they show.
    property bool autoPairing: false
    property string apiUsername: ""
    property string apiPassword: ""
    property alias corvantisUsername: corvantisUserField.text
    property alias corvantisPassword: corvantisPasswordField.text
    property string credentialError: ""
    property bool awaitingCredentials: false

    // Cancel or Escape.
    signal cancelRequested()
    signal retryRequested(string username, string password)
    // The user edits the Corvantis credentials.
    signal credentialsEdited()

    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Cancel

    // "Starting… 5m 30s remaining" for the seconds left.
    function countdownText(seconds) {
        return qsTr("Starting… %1m %2s remaining").arg(Math.floor(seconds / 60)).arg(seconds % 60)
    }

    function showCountdown(seconds) {
        remaining = seconds
        statusLine = countdownText(seconds)
        indeterminate = false
    }

    function showStatus(text) {
        statusLine = text
        indeterminate = true
    }

    // Closed now and once more on the next turn, in case an open was still under way.
    function closeProgress() {
        flowActive = false
        close()
        Qt.callLater(close)
    }

    onFlowActiveChanged: {
        if (flowActive) {
            reopenTimer.attempts = 0
            reopenTimer.start()
        } else {
            reopenTimer.stop()
            close()
        }
    }

    // Closed by something else while the flow still runs: up again. Checked on the next turn,
    // after a cancel that closed it has run.
    onClosed: Qt.callLater(function() {
        if (dialog.flowActive && !dialog.visible) {
            reopenTimer.attempts = 0
            reopenTimer.start()
        }
    })

    onRejected: {
        flowActive = false
        dialog.cancelRequested()
    }

    // Opens it until it is visible: an open during another popup's transition may not take.
    Timer {
        id: reopenTimer
        property int attempts: 0
        interval: 50
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (!dialog.flowActive || dialog.visible || attempts >= 10) {
                stop()
                return
            }
            attempts++
            dialog.open()
        }
    }

    ModernPalette { id: modernPalette }

    ColumnLayout {
        width: 380
        spacing: 10

        RowLayout {
            objectName: "acceptedBanner"
            visible: dialog.accepted
            spacing: 8
            Image {
                source: "qrc:/res/check.svg"
                sourceSize: Qt.size(20, 20)
            }
            Label {
                text: qsTr("Power On Request Accepted")
                font.bold: true
            }
        }

        PlainLabel {
            objectName: "statusLine"
            Layout.preferredWidth: 380
            wrapMode: Text.Wrap
            text: dialog.statusLine
        }

        BusyIndicator {
            objectName: "spinner"
            visible: dialog.indeterminate
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 330
            indeterminate: dialog.indeterminate
            value: 330 - dialog.remaining
        }

        GroupBox {
            objectName: "apiGroup"
            visible: dialog.autoPairing
            title: qsTr("Automatic Pairing Account")
            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent
                TextField {
                    objectName: "apiUsernameField"
                    Layout.fillWidth: true
                    readOnly: true
                    placeholderText: qsTr("API Username")
                    text: dialog.apiUsername
                }
                TextField {
                    objectName: "apiPasswordField"
                    Layout.fillWidth: true
                    readOnly: true
                    echoMode: TextInput.Password
                    placeholderText: qsTr("API Password")
                    text: dialog.apiPassword
                }
            }
        }

        GroupBox {
            objectName: "corvantisGroup"
            visible: dialog.autoPairing
            title: qsTr("Corvantis Credentials")
            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent
                TextField {
                    id: corvantisUserField
                    objectName: "corvantisUsernameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Corvantis Username")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onTextEdited: dialog.credentialsEdited()
                }
                TextField {
                    id: corvantisPasswordField
                    objectName: "corvantisPasswordField"
                    Layout.fillWidth: true
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Corvantis Password")
                    onTextEdited: dialog.credentialsEdited()
                    Keys.onReturnPressed: retryButton.retry()
                    Keys.onEnterPressed: retryButton.retry()
                }
                PlainLabel {
                    objectName: "credentialErrorLabel"
                    visible: dialog.credentialError !== ""
                    text: dialog.credentialError
                    color: dialog.modern ? modernPalette.danger : Material.color(Material.Red)
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Button {
                    id: retryButton
                    objectName: "retryLoginButton"
                    visible: dialog.awaitingCredentials
                    text: qsTr("Retry Corvantis Login")
                    enabled: corvantisUserField.text !== "" && corvantisPasswordField.text !== ""
                    function retry() {
                        if (visible && enabled) {
                            dialog.retryRequested(corvantisUserField.text, corvantisPasswordField.text)
                        }
                    }
                    onClicked: retry()
                }
            }
        }
    }
}
