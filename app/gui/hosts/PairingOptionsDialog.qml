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

// How to pair with a host: the host web interface's account, or a PIN typed on the host.
// Pairing options: the host web interface's account, or a PIN typed on the host.
NavigableDialog {
    id: pairingOptionsDialog
    objectName: "pairingOptionsDialog"

    property string uuid: ""
    property string hostName: ""

    function openFor(hostUuid, name) {
        uuid = hostUuid
        hostName = name
        open()
    }

    modal: true
    title: qsTr("Pair with %1").arg(hostName)
    width: Math.min(480, parent ? parent.width - 32 : 480)

    header: Control {
        background: Item {}
        contentItem: RowLayout {
            Label {
                text: pairingOptionsDialog.title
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.topMargin: 16
            }
            Button {
                objectName: "pairingOptionsClose"
                flat: true
                text: "✕"
                Accessible.name: qsTr("Close")
                onClicked: pairingOptionsDialog.close()
                Layout.rightMargin: 8
                Layout.topMargin: 8
            }
        }
    }

    onOpened: pairUserField.forceActiveFocus()
    onClosed: {
        uuid = ""
        pairPasswordField.text = ""
    }

    function loginAndConnect() {
        if (pairUserField.text === "" || pairPasswordField.text === "") {
            return
        }
        const row = pcView.confirmedHostIndex(uuid)
        if (row >= 0) {
            pcView.computerModel.pairComputer(row, pairUserField.text + ":" + pairPasswordField.text)
            loginProgressDialog.open()
        }
        pairPasswordField.text = ""
        close()
    }

    function pairWithPin() {
        const row = pcView.confirmedHostIndex(uuid)
        if (row >= 0) {
            const pin = pcView.computerModel.generatePinString()
            pcView.computerModel.pairComputer(row, pin)
            pinDialog.pin = pin
            pinDialog.open()
        }
        close()
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 10

        Label {
            text: qsTr("Login and Connect")
            font.bold: true
        }
        TextField {
            id: pairUserField
            objectName: "pairUserField"
            placeholderText: qsTr("Username")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Layout.fillWidth: true
            Keys.onReturnPressed: pairPasswordField.forceActiveFocus(Qt.TabFocusReason)
            Keys.onEnterPressed: pairPasswordField.forceActiveFocus(Qt.TabFocusReason)
        }
        TextField {
            id: pairPasswordField
            objectName: "pairPasswordField"
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            Layout.fillWidth: true
            Keys.onReturnPressed: pairingOptionsDialog.loginAndConnect()
            Keys.onEnterPressed: pairingOptionsDialog.loginAndConnect()
        }
        Button {
            objectName: "loginAndConnectButton"
            text: qsTr("Login and Connect")
            highlighted: true
            enabled: pairUserField.text !== "" && pairPasswordField.text !== ""
            onClicked: pairingOptionsDialog.loginAndConnect()
        }

        Label {
            text: qsTr("Pair using PIN (classic)")
            font.bold: true
            Layout.topMargin: 10
        }
        Button {
            objectName: "startPinPairingButton"
            text: qsTr("Start Pairing with PIN")
            onClicked: pairingOptionsDialog.pairWithPin()
        }
    }
}
