import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import SdlGamepadKeyNavigation 1.0
import VmTransitionManager 1.0

import ".."

// The classic theme's tile of one application or VM on the grid (appView's appGrid): box art,
// name, the VM status and availability dot, and the running mark.
NavigableItemDelegate {
    id: tile
    grid: appGrid
    width: 220
    height: 287
    scale: (highlighted || hovered) ? 1.04 : 1.0
    opacity: appView.isUnavailable(model.appType, model.gpuMode) ? 0.38 : model.hidden ? 0.4 : 1.0

    // Return and Enter press the button whose focus shows; the stock one leaves them to the
    // tile, which opened its menu instead. Unmarked, the key guard passes them on to the tile.
    component TileButton: RoundButton {
        width: 70
        height: 70
        font.pointSize: 20
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    readonly property bool vm: appView.isVm(model.appType)
    readonly property var dot: appView.dotState(model.appType, model.gpuMode, model.vmStatus, model.vmReady,
                                                model.vmGpuStateKnown, model.vmGpuAttached)

    Image {
        id: boxArt
        objectName: "boxArt"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 200
        height: 267
        source: model.boxart
        asynchronous: true
        cache: false
    }

    // The known placeholder images (the hosts' and ours) carry no name of their own.
    PlainLabel {
        objectName: "boxArtName"
        visible: !model.appCollectorGame && boxArt.status === Image.Ready &&
                 (String(boxArt.source) === "qrc:/res/no_app_image.png" ||
                  (boxArt.implicitWidth === 130 && boxArt.implicitHeight === 180) ||
                  (boxArt.implicitWidth === 628 && boxArt.implicitHeight === 888) ||
                  (boxArt.implicitWidth === 200 && boxArt.implicitHeight === 266))
        anchors.fill: boxArt
        anchors.margins: 10
        text: model.name
        font.pointSize: 22
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        elide: Text.ElideRight
    }

    Rectangle {
        objectName: "availabilityDot"
        width: 18
        height: 18
        radius: 9
        anchors.top: boxArt.top
        anchors.right: boxArt.right
        anchors.margins: 6
        color: tile.dot.color
        border.color: "#202020"
        Accessible.name: tile.dot.text
        HoverHandler { id: dotHover }
        HoverToolTip { shown: dotHover.hovered; text: tile.dot.text }
    }

    Label {
        objectName: "unavailableBadge"
        visible: appView.isUnavailable(model.appType, model.gpuMode)
        anchors.bottom: boxArt.bottom
        anchors.horizontalCenter: boxArt.horizontalCenter
        anchors.bottomMargin: 8
        padding: 6
        text: qsTr("Unavailable")
        color: "white"
        background: Rectangle { color: "#b71c1c"; radius: 4 }
        HoverHandler { id: badgeHover }
        HoverToolTip {
            shown: badgeHover.hovered
            text: qsTr("The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.")
        }
    }

    Label {
        objectName: "vmStatusLabel"
        visible: tile.vm
        anchors.bottom: boxArt.bottom
        anchors.left: boxArt.left
        anchors.right: boxArt.right
        anchors.margins: 6
        padding: 4
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: appView.vmStatusLabel(model.vmStatus, model.vmReady, model.vmGpuStateKnown, model.vmGpuAttached)
        color: "white"
        background: Rectangle { color: model.vmReady ? "#2e7d32" : "#cc202020"; radius: 4 }
    }

    Row {
        visible: model.running
        anchors.centerIn: boxArt
        spacing: 20

        TileButton {
            id: resumeButton
            objectName: "resumeButton"
            text: "▶"
            Accessible.name: qsTr("Resume Game")
            HoverToolTip { shown: resumeButton.hovered; text: qsTr("Resume Game") }
            onClicked: {
                appGrid.currentIndex = index
                appView.launchOrResumeSelectedApp(index, true)
            }
        }
        TileButton {
            id: quitButton
            objectName: "quitButton"
            text: "✕"
            Accessible.name: qsTr("Quit Game")
            HoverToolTip { shown: quitButton.hovered; text: qsTr("Quit Game") }
            onClicked: {
                appGrid.currentIndex = index
                appView.doQuitGame(index)
            }
        }
    }

    onClicked: {
        appGrid.currentIndex = index
        // A running application acts through its own buttons.
        if (!model.running) {
            appView.activateTile(index)
        }
    }
    onPressAndHold: appView.openAppMenu(index, tile)
    // The delegate itself turns Return and Enter into a click, which a running tile ignores.
    Keys.onReturnPressed: if (model.running) appView.openAppMenu(index, tile)
    Keys.onEnterPressed: if (model.running) appView.openAppMenu(index, tile)
    Keys.onMenuPressed: appView.openAppMenu(index, tile)

    // The right button opens the menu. On an item of its own: a handler on the tile itself
    // lets every button's press click it, which launched the application behind the menu.
    Item {
        anchors.fill: parent
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: appView.openAppMenu(index, tile)
        }
    }
}
