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

// The notice that a started PC is online and can be clicked to connect.
// "<name> is online — click the PC to connect", for 5 seconds.
Popup {
    id: onlineNotice
    objectName: "onlineNotice"
    property string hostName: ""
    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 14

    function show(name) {
        hostName = name
        open()
        onlineNoticeTimer.restart()
    }

    Timer {
        id: onlineNoticeTimer
        interval: 5000
        onTriggered: onlineNotice.close()
    }

    contentItem: Row {
        spacing: 10
        Rectangle {
            width: 12
            height: 12
            radius: 6
            color: "#43a047"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: onlineNotice.hostName + qsTr(" is online — click the PC to connect")
            textFormat: Text.PlainText
        }
    }
    TapHandler { onTapped: onlineNotice.close() }
}
