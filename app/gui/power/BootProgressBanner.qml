import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The strip at the bottom of the main window that shows a background start of a gaming PC. It
// never takes keyboard focus, so a web game played meanwhile keeps its input.
Rectangle {
    id: banner
    objectName: "bootProgressBanner"

    // The window's BootProgressController.
    property var controller: null

    readonly property bool shown: controller !== null && controller.showing
    readonly property bool controllerActive: controller !== null && controller.active
    readonly property bool controllerReady: controller !== null && controller.ready
    readonly property int budget: controller !== null ? controller.budgetSeconds : 330
    readonly property int remainingSeconds: controller !== null ? controller.remaining : 0

    signal playRequested()

    // Collapsed rather than hidden: layouts made visible together with their hidden parent keep
    // stale positions.
    implicitHeight: shown ? content.implicitHeight + 20 : 0
    clip: true
    opacity: shown ? 1 : 0
    height: implicitHeight
    color: controllerReady ? "#123d2b" : "#102b3b"
    border.color: controllerReady ? "#63dc94" : "#27849d"
    border.width: 1
    radius: 8

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 12
        spacing: 8

        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(statusLabel.implicitHeight, buttonRow.implicitHeight)

            Label {
                id: statusLabel
                objectName: "statusText"
                anchors.left: parent.left
                anchors.right: buttonRow.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.bold: true
                color: "white"
                text: banner.controller !== null ? banner.controller.statusText : ""
            }

            Row {
                id: buttonRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Button {
                    objectName: "playButton"
                    visible: banner.controllerActive
                    focusPolicy: Qt.NoFocus
                    text: qsTr("Play Web Games")
                    onClicked: banner.playRequested()
                }
                Button {
                    objectName: "connectButton"
                    visible: banner.controllerReady
                    focusPolicy: Qt.NoFocus
                    text: qsTr("Connect to Game PC")
                    onClicked: banner.controller.requestConnect()
                }
                Button {
                    id: stopButton
                    objectName: "stopButton"
                    focusPolicy: Qt.NoFocus
                    enabled: banner.controller !== null && banner.controller.phase !== "stopping"
                    text: banner.controllerActive ? qsTr("Stop") : qsTr("Dismiss")
                    PlainToolTip {
                        visible: stopButton.hovered
                        text: banner.controllerActive ? qsTr("Hard shut down this Gaming PC (confirmation required).")
                                                      : qsTr("Dismiss this notification.")
                    }
                    onClicked: {
                        if (banner.controllerActive) {
                            banner.controller.requestStop()
                        } else {
                            banner.controller.stopWaiting()
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: banner.controllerActive
            spacing: 12

            ProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                from: 0
                to: banner.budget
                value: banner.budget - banner.remainingSeconds
                indeterminate: banner.controller !== null
                               && (!banner.controller.countdownStarted || banner.controller.phase === "verifying")
            }
            Label {
                objectName: "remainingText"
                color: "white"
                textFormat: Text.PlainText
                text: banner.controller !== null && banner.controller.countdownStarted
                      ? qsTr("%1m %2s remaining").arg(Math.floor(banner.remainingSeconds / 60)).arg(banner.remainingSeconds % 60)
                      : qsTr("Starting in the background")
            }
        }
    }
}
