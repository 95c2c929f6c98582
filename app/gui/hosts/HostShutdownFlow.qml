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

// The host's own shutdown from the host page: the confirmation, the progress while the host's
// web API is asked (the request blocks for up to 5 seconds), then its result.
Item {
    id: shutdownFlow

    function openFor(hostUuid, name) {
        shutdownConfirmDialog.openFor(hostUuid, name)
    }

    NavigableMessageDialog {
        id: shutdownConfirmDialog
        objectName: "shutdownConfirmDialog"
        property string uuid: ""
        property string hostName: ""

        function openFor(hostUuid, name) {
            uuid = hostUuid
            hostName = name
            open()
        }

        modal: true
        title: qsTr("Shut Down PC")
        standardButtons: Dialog.Yes | Dialog.No
        returnPressesDefault: false
        text: hostName !== "" ? qsTr("Shut down %1? This will end any active stream on that PC.").arg(hostName)
                              : qsTr("Shut down this PC? This will end any active stream.")
        onAccepted: {
            shutdownProgressDialog.uuid = uuid
            shutdownProgressDialog.text = hostName !== "" ? qsTr("Sending shutdown request to %1…").arg(hostName)
                                                          : qsTr("Sending shutdown request…")
            shutdownProgressDialog.open()
            // The request blocks for up to 5 seconds: let the progress show first.
            shutdownTimer.start()
        }
    }

    Timer {
        id: shutdownTimer
        interval: 0
        onTriggered: {
            const row = pcView.computerModel.indexOfUuid(shutdownProgressDialog.uuid)
            const result = row >= 0 ? pcView.computerModel.shutdownComputer(row)
                                    : { success: false, confirmed: false, message: pcView.hostGoneText }
            shutdownProgressDialog.close()
            shutdownResultDialog.showResult(result)
        }
    }

    NavigableMessageDialog {
        id: shutdownProgressDialog
        objectName: "shutdownProgressDialog"
        property string uuid: ""
        modal: true
        closePolicy: Popup.NoAutoClose
        title: qsTr("Shutting Down")
        showSpinner: true
        standardButtons: Dialog.NoButton
    }

    NavigableMessageDialog {
        id: shutdownResultDialog
        objectName: "shutdownResultDialog"
        modal: true
        standardButtons: Dialog.Ok

        function showResult(result) {
            const message = String(result.message || "")
            if (result.success && result.confirmed) {
                title = qsTr("Shutdown Requested")
                imageSrc = "qrc:/res/check.svg"
                text = message !== "" ? message : qsTr("Shutdown command accepted.")
            } else if (result.success) {
                title = qsTr("Shutdown Not Confirmed")
                imageSrc = "qrc:/res/warning.svg"
                text = message
            } else {
                title = qsTr("Shutdown Failed")
                imageSrc = "qrc:/res/baseline-error_outline-24px.svg"
                text = message !== "" ? message : qsTr("Failed to initiate system shutdown.")
            }
            open()
        }
    }
}
