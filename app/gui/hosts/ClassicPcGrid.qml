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

// The classic host page's grid: the Web Games cell, then one round tile per host, with its context
// menu and file drop area.
CenteredGridView {
    id: pcGrid
    objectName: "pcGrid"
    anchors.fill: parent
    anchors.topMargin: 20
    anchors.bottomMargin: 5
    cellWidth: 310
    cellHeight: 330
    focus: !pcView.modernInterface
    visible: !pcView.modernInterface
    currentIndex: -1
    activeFocusOnTab: true
    model: pcView.modernInterface ? null : gridModel
    ScrollBar.vertical: ScrollBar {}

    // Reached with Tab, the grid marks its first cell at once rather than on the first arrow.
    // A control the focus leaves by Tab keeps that as its focus reason. So it does when the
    // focus comes back to it from a dialog or menu that closed (the start-up warnings), unless
    // a click closed it: the grid has no focus reason of its own to be given back.
    property Item focusBefore: null
    function holds(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor) {
                return true
            }
        }
        return false
    }
    Connections {
        target: pcGrid.Window.window
        function onActiveFocusItemChanged() {
            const item = pcGrid.Window.window.activeFocusItem
            // The window's root holds the focus in between, as a popup goes.
            if (item !== null && item.parent === null) {
                return
            }
            const before = pcGrid.focusBefore
            const reason = before && before.focusReason !== undefined ? before.focusReason : Qt.OtherFocusReason
            const byTab = reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason
            const fromPopup = before !== null && pcGrid.holds(before, pcGrid.Overlay.overlay) && reason !== Qt.MouseFocusReason
            if (pcGrid.holds(item, pcGrid) && before && !pcGrid.holds(before, pcGrid) && (byTab || fromPopup)
                    && pcGrid.currentIndex < 0 && pcGrid.count > 0) {
                pcGrid.currentIndex = 0
            }
            pcGrid.focusBefore = item
        }
    }

    delegate: NavigableItemDelegate {
        id: tile
        objectName: webGames ? "webGamesTile" : "pcTile_" + model.uuid

        required property int index
        required property var model
        // The fixed first cell that opens the web games instead of a host.
        readonly property bool webGames: model.webGames === true
        readonly property var info: ({ index: index, online: model.online, paired: model.paired,
                                       checking: model.statusUnknown, supported: model.serverSupported,
                                       identityChanged: model.identityChanged === true,
                                       identityNote: model.identityNote || "" })

        grid: pcGrid
        width: 300
        height: 320
        scale: highlighted || hovered ? 1.05 : 1.0
        Behavior on scale { NumberAnimation { duration: 120 } }
        Accessible.name: model.name

        function openMenu() {
            if (!webGames) {
                menuLoader.active = true
            }
        }

        // Until the menu shows, no key acts on the tile (or the page) it will cover.
        readonly property bool popupPending: menuLoader.status === Loader.Loading

        Loader {
            id: menuLoader
            active: false
            asynchronous: true
            sourceComponent: PcContextMenu {
                page: pcView
                uuid: tile.model.uuid
                onClosed: menuLoader.active = false
            }
            onLoaded: item.popup(tile, tile.width / 2, tile.height / 2)
        }

        contentItem: Item {
            // The right button opens the menu. Here and not on the tile itself: a handler on
            // the button lets every button's press click it, which opened the host as well.
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: tile.openMenu()
            }

            // The web games' cell: the same disc with the games icon and a "WEB" badge.
            Rectangle {
                objectName: "webGamesDisc"
                visible: tile.webGames
                width: 200
                height: 200
                radius: 100
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                color: "#1b2631"

                Image {
                    anchors.centerIn: parent
                    source: "qrc:/res/games.svg"
                    sourceSize: Qt.size(110, 110)
                }

                Rectangle {
                    x: parent.width - width - 18
                    y: parent.height - height - 26
                    width: webBadge.implicitWidth + 14
                    height: webBadge.implicitHeight + 6
                    radius: height / 2
                    color: "#1e88e5"
                    border.width: 3
                    border.color: "#1b2631"
                    Label {
                        id: webBadge
                        anchors.centerIn: parent
                        text: qsTr("WEB")
                        font.bold: true
                        font.pixelSize: 14
                        color: "white"
                    }
                }
            }

            // Files dropped on the tile are sent to its host.
            PcFileDropArea {
                anchors.fill: parent
                hostUuid: tile.model.uuid
                controller: pcView
                enabled: !tile.webGames && tile.model.online && tile.model.paired
                z: 1
            }

            Rectangle {
                id: disc
                visible: !tile.webGames
                width: 200
                height: 200
                radius: 100
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                color: "#1b2631"

                Image {
                    anchors.centerIn: parent
                    source: "qrc:/res/desktop.svg"
                    sourceSize: Qt.size(120, 120)
                }

                Image {
                    objectName: "tileOverlayIcon"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -10
                    visible: !tile.model.statusUnknown && (!tile.model.online || !tile.model.paired)
                    // A host that answers as another PC does not look like one that is off.
                    source: pcView.identityTrouble(tile.info) ? "qrc:/res/baseline-error_outline-24px.svg"
                          : !tile.model.online ? "qrc:/res/warning.svg" : "qrc:/res/lock.svg"
                    sourceSize: Qt.size(56, 56)
                }

                BusyIndicator {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -10
                    visible: tile.model.statusUnknown
                    running: visible
                }

                Rectangle {
                    id: statusDot
                    objectName: "statusDot"
                    width: 26
                    height: 26
                    radius: 13
                    x: parent.width - width - 22
                    y: parent.height - height - 22
                    color: pcView.statusColor(tile.info)
                    border.width: 3
                    border.color: "#1b2631"
                    Accessible.role: Accessible.Indicator
                    Accessible.name: pcView.statusText(tile.info)

                    HoverHandler { id: dotHover }
                    HoverToolTip {
                        objectName: "statusToolTip"
                        shown: dotHover.hovered
                        delay: 500
                        timeout: 4000
                        text: pcView.statusText(tile.info)
                    }
                }
            }

            Label {
                id: tileName
                objectName: "tileName"
                anchors.top: disc.bottom
                anchors.topMargin: 12
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.model.name
                // Host names arrive from the network: shown as they are, never as markup.
                textFormat: Text.PlainText
                font.pointSize: 22
                color: "white"
                elide: Text.ElideRight
                // Room for the line below when there is one.
                maximumLineCount: tileIdentity.visible ? 1 : 2
                wrapMode: Text.Wrap
            }

            // What is wrong with the host's identity, on the tile itself, not only in its tip.
            Label {
                id: tileIdentity
                objectName: "tileIdentity"
                anchors.top: tileName.bottom
                anchors.topMargin: 4
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: !tile.webGames && !tile.model.statusUnknown && pcView.identityTrouble(tile.info)
                text: visible ? pcView.statusText(tile.info) : ""
                textFormat: Text.PlainText
                font.pointSize: 12
                font.bold: true
                color: "#ffd18a"
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
        }

        onClicked: {
            if (webGames) {
                pcView.openWebGames()
            } else {
                pcView.clickTile(model.uuid, openMenu)
            }
        }
        onPressAndHold: openMenu()
        // The Web Games cell has no menu: the key goes on to the window, which opens the settings.
        Keys.onMenuPressed: (event) => {
            if (webGames) {
                event.accepted = false
            } else {
                openMenu()
            }
        }
        Keys.onDeletePressed: {
            if (!webGames) {
                pcView.performHostAction("delete", model.uuid)
            }
        }
    }
}
