import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import StreamingPreferences 1.0
import ".."

// One host on the modern dashboard: a ModernPcCard fed from the host's model row, its context
// menu, and the page actions its buttons start.
ModernPcCard {
    id: tile

    // The host page (PcView).
    property var page: null
    property string uuid: ""

    readonly property var info: ({ index: 0, online: online, paired: paired, checking: statusUnknown, supported: supported,
                                  identityChanged: identityChanged, identityNote: identityNote })

    objectName: (featured ? "featuredCard_" : "compactCard_") + uuid
    lastUsed: uuid !== "" && StreamingPreferences.lastConnectedHost.toLowerCase() === uuid.toLowerCase()
    lastAppName: lastUsed ? StreamingPreferences.lastConnectedApp : ""
    readonly property bool powerOn: StreamingPreferences.powerOnEnabled
    // The host answers, but not as the PC of this record: its menu says what can be done.
    readonly property bool identityTrouble: identityChanged || identityConflict
    primaryText: statusUnknown ? qsTr("Checking…")
               : identityChanged ? qsTr("Pair PC")
               : identityConflict ? qsTr("PC options")
               : online && !supported ? qsTr("Check compatibility")
               : online && paired ? qsTr("Open PC  ›")
               : online ? qsTr("Pair PC")
               : powerOn ? qsTr("Start PC")
               : qsTr("PC options")
    // An offline host with power-on is started only while nothing else runs.
    primaryEnabled: !statusUnknown && (online || identityTrouble || !powerOn || (page !== null && page.canStartHost(uuid)))
    showOptionsButton: online || statusUnknown || identityChanged || (page !== null && page.canStartHost(uuid))
    statusColor: page ? page.statusColor(info) : "#f9a825"
    statusDescription: page ? page.statusText(info) : ""

    function openMenu(anchor) {
        menuLoader.anchorItem = anchor ? anchor : tile
        if (menuLoader.item) {
            menuLoader.showMenu()
        } else {
            menuLoader.active = true
        }
    }

    onPrimaryClicked: {
        if (identityTrouble) {
            openMenu(primaryButton)
        } else if (!online && !statusUnknown && !powerOn) {
            openMenu(primaryButton)
        } else if (page) {
            page.activateHost(uuid, !featured)
        }
    }
    onMoreClicked: function(anchor) { openMenu(anchor) }
    onDisplayClicked: if (page) page.performHostAction("display", uuid)
    onFilesClicked: function(anchor) {
        filesMenuLoader.active = true
        filesMenuLoader.item.popup(anchor, 0, anchor.height)
    }

    Keys.onMenuPressed: openMenu(tile)

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: tile.openMenu(tile)
    }

    // Files dropped on the card are sent to its host.
    PcFileDropArea {
        anchors.fill: parent
        hostUuid: tile.uuid
        controller: tile.page
        enabled: tile.online && tile.paired
        z: 1
    }

    // The featured card's files: both entries always listed; the page acts only on a host that
    // is online and paired when one is chosen.
    Loader {
        id: filesMenuLoader
        active: false
        sourceComponent: NavigableMenu {
            objectName: "filesMenu"
            NavigableMenuItem {
                objectName: "filesMenuSend"
                text: qsTr("Send File…")
                onTriggered: if (tile.page) tile.page.performHostAction("send", tile.uuid)
            }
            NavigableMenuItem {
                objectName: "filesMenuBrowse"
                text: qsTr("Browse Host files…")
                onTriggered: if (tile.page) tile.page.performHostAction("browse", tile.uuid)
            }
        }
    }

    // Until the menu shows, no key acts on the card (or the page) it will cover.
    readonly property bool popupPending: menuLoader.status === Loader.Loading

    Loader {
        id: menuLoader
        property Item anchorItem: tile
        active: false
        asynchronous: true
        sourceComponent: PcContextMenu {
            page: tile.page
            uuid: tile.uuid
        }
        function showMenu() {
            item.popup(anchorItem, 0, anchorItem.height)
        }
        onLoaded: showMenu()
    }
}
