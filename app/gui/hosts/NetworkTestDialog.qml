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

// The connection test of a host's network: running, then its result.
NavigableMessageDialog {
    id: networkTestDialog
    objectName: "networkTestDialog"
    modal: true
    standardButtons: Dialog.Ok

    function openTesting() {
        showSpinner = true
        imageSrc = "qrc:/res/baseline-error_outline-24px.svg"
        text = qsTr("Corvantis Client is testing your network connection to determine if any required ports are blocked.") +
               "\n\n" + qsTr("This may take a few seconds…")
        open()
    }

    function showResult(result, blockedPorts) {
        showSpinner = false
        if (result === -1) {
            imageSrc = "qrc:/res/warning.svg"
            text = qsTr("The network test could not be performed because none of Corvantis Client's connection testing servers were reachable from this PC. Check your Internet connection or try again later.")
        } else if (result === 0) {
            imageSrc = "qrc:/res/check.svg"
            text = qsTr("This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC's firewall settings.") +
                   "\n\n" + qsTr("If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC's Internet connection.")
        } else {
            imageSrc = "qrc:/res/baseline-error_outline-24px.svg"
            text = qsTr("Your PC's current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.") +
                   "\n\n" + qsTr("The following network ports were blocked:") + "\n" + blockedPorts
        }
    }
}
