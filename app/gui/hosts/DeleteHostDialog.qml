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

// Asks before a host is removed from the list.
NavigableMessageDialog {
    id: deleteDialog
    objectName: "deleteDialog"
    property string uuid: ""
    property string hostName: ""
    // Where the host is and how it stands, so that two hosts of one name can be told apart.
    property string hostAddress: ""
    property string hostStatus: ""

    function openFor(hostUuid, name, address, status) {
        uuid = hostUuid
        hostName = name
        hostAddress = address ? address : ""
        hostStatus = status ? status : ""
        open()
    }

    modal: true
    standardButtons: Dialog.Yes | Dialog.No
    returnPressesDefault: false
    text: qsTr("Are you sure you want to remove '%1'?").arg(hostName) +
          (hostAddress !== "" ? "\n\n" + qsTr("This PC is at %1 (%2).").arg(hostAddress).arg(hostStatus)
                              : hostStatus !== "" ? "\n\n" + hostStatus : "")
    onAccepted: {
        const row = pcView.confirmedHostIndex(uuid)
        if (row >= 0) {
            pcView.computerModel.deleteComputer(row)
        }
    }
    onClosed: uuid = ""
}
