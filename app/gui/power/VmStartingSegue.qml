import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modal dialog of a VM start or stop: what the transition manager is doing, until the VM is
// ready (the user then connects from the grid) or stopped. Errors close it; the page shows them.
NavigableDialog {
    id: dialog
    objectName: "vmStartingSegue"

    property var transitionManager: null
    property string hostName: ""
    property bool stopping: false
    property bool forceStop: false
    property bool preparationReady: false
    property bool stopComplete: false

    readonly property bool flowActive: transitionManager !== null && transitionManager.flowActive
    readonly property bool vmStarting: transitionManager !== null && transitionManager.vmStarting
    readonly property string statusLine: transitionManager !== null ? transitionManager.statusLine : ""
    readonly property bool finished: stopping ? stopComplete : preparationReady

    modal: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(420, parent ? parent.width - 32 : 420)
    title: {
        if (stopping) {
            return stopComplete ? qsTr("Virtual Machine Stopped") : qsTr("Shutting Down Virtual Machine")
        }
        return preparationReady ? qsTr("VM Ready to Connect") : qsTr("Preparing Virtual Machine")
    }

    onAboutToShow: {
        preparationReady = false
        stopComplete = false
    }
    // "Stop Waiting" cancels the VM start: it takes no Return or Space until the user moves to it.
    onOpened: takeKeyboard()
    // Closing by any way (Escape, the button, the page) ends a flow that still runs.
    onClosed: {
        if (transitionManager !== null && transitionManager.flowActive) {
            transitionManager.cancel()
        }
    }

    Connections {
        target: dialog.transitionManager
        enabled: dialog.visible

        function onVmReady() {
            dialog.preparationReady = true
        }
        function onVmStopped(vmId, vmUuid) {
            if (dialog.stopping) {
                dialog.stopComplete = true
            }
        }
        function onErrorOccurred(message) {
            dialog.close()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        Label {
            objectName: "bodyText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: {
                if (dialog.stopping) {
                    if (dialog.stopComplete) {
                        return qsTr("%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.").arg(dialog.hostName)
                    }
                    return dialog.forceStop
                           ? qsTr("Requesting immediate power-off of %1 and waiting for confirmation.").arg(dialog.hostName)
                           : qsTr("Requesting a clean shutdown of %1 and waiting for its OS to power off.").arg(dialog.hostName)
                }
                return dialog.preparationReady
                       ? qsTr("GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.")
                       : qsTr("Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.")
            }
        }

        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            visible: dialog.flowActive
            indeterminate: true
        }

        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.bold: true
            text: dialog.statusLine.length > 0 ? dialog.statusLine : "Starting VM..."
        }

        Label {
            objectName: "noStreamNote"
            Layout.fillWidth: true
            visible: dialog.flowActive && dialog.vmStarting
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            opacity: 0.75
            text: qsTr("Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.")
        }
    }

    footer: Item {
        implicitHeight: actionButton.implicitHeight + 24

        Button {
            id: actionButton
            objectName: "actionButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.finished ? qsTr("Done") : qsTr("Stop Waiting")
            onClicked: {
                if (dialog.transitionManager !== null) {
                    dialog.transitionManager.cancel()
                }
                dialog.close()
            }
        }
    }
}
