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

// Gives a host a name of the user's choosing.
NavigableDialog {
    id: renameDialog
    objectName: "renameDialog"
    property string uuid: ""
    property string hostName: ""

    function openFor(hostUuid, name) {
        uuid = hostUuid
        hostName = name
        renameField.text = ""
        open()
    }

    function confirm() {
        const name = renameField.text.trim()
        if (name === "") {
            return
        }
        const row = pcView.confirmedHostIndex(uuid)
        if (row >= 0) {
            pcView.computerModel.renameComputer(row, name)
        }
        close()
    }

    modal: true
    standardButtons: Dialog.Ok | Dialog.Cancel
    onOpened: {
        renameField.forceActiveFocus()
        standardButton(Dialog.Ok).enabled = Qt.binding(function() { return renameField.text.trim() !== "" })
    }
    onAccepted: confirm()
    onClosed: uuid = ""

    ColumnLayout {
        spacing: 10
        Label {
            text: qsTr("Enter the new name for this PC:")
        }
        TextField {
            id: renameField
            objectName: "renameField"
            placeholderText: renameDialog.hostName
            maximumLength: pcView.computerModel.maxNameLength()
            Layout.minimumWidth: 320
            Layout.fillWidth: true
            Keys.onReturnPressed: renameDialog.confirm()
            Keys.onEnterPressed: renameDialog.confirm()
        }
    }
}
