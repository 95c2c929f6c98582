import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import StreamingPreferences 1.0
import ".."

// The actions of one host, for the classic tiles and the modern cards alike. Every entry goes
// to the page's performHostAction by UUID; what the host is, is read again when the menu opens.
NavigableMenu {
    id: menu

    // The host page (PcView): hostInfo and performHostAction.
    property var page: null
    property string uuid: ""
    property var info: ({ index: -1, online: false, paired: false })

    // Whether the model names a provider machine this host's power can be cut at.
    property bool hasHardShutdownTarget: false

    readonly property bool onlinePaired: info.online && info.paired
    // It proved its certificate under another PC's id and does not answer under its own: neither
    // offline nor to be powered on.
    readonly property bool identityConflict: !info.online && info.identityNote !== undefined && info.identityNote !== ""
    readonly property bool offersStart: !info.online && !info.identityChanged && !identityConflict &&
                                        StreamingPreferences.powerOnEnabled

    // The stock width cuts "Pair with Username/Password" short; the modern look sets its own.
    implicitWidth: 280

    function act(action) {
        if (page) {
            page.performHostAction(action, uuid)
        }
    }

    // A host whose certificate changed opens on its new pairing, one under another PC's id on
    // its details; an offline host that can be powered on on its start entry.
    defaultFocusItem: info.identityChanged ? pairAgainItem : identityConflict ? detailsItem
                      : offersStart ? startItem : null

    onAboutToShow: {
        info = page ? page.hostInfo(uuid) : ({ index: -1, online: false, paired: false })
        const target = page && info.index >= 0 ? page.computerModel.hardShutdownTarget(uuid) : null
        hasHardShutdownTarget = !!(target && target.uuid)
    }

    NavigableMenuItem {
        objectName: "menuStatus"
        text: qsTr("PC Status: %1").arg(menu.info.identityChanged ? qsTr("Identity changed")
                                        : menu.identityConflict ? qsTr("Identity conflict")
                                        : menu.info.online ? qsTr("Online") : qsTr("Offline"))
        enabled: false
    }
    NavigableMenuItem {
        id: pairAgainItem
        objectName: "menuPairAgain"
        text: qsTr("Pair Again with PIN")
        visible: menu.info.identityChanged === true
        onTriggered: menu.act("pairPin")
    }
    NavigableMenuItem {
        id: startItem
        objectName: "menuStart"
        text: qsTr("Start Gaming PC")
        visible: menu.offersStart
        enabled: menu.page !== null && menu.page.canStartHost(menu.uuid)
        onTriggered: menu.act("start")
    }
    NavigableMenuItem {
        objectName: "menuShutdown"
        text: qsTr("Shut Down PC")
        visible: menu.onlinePaired
        onTriggered: menu.act("shutdown")
    }
    NavigableMenuItem {
        objectName: "menuApps"
        text: qsTr("View All Apps")
        visible: menu.onlinePaired
        onTriggered: menu.act("apps")
    }
    NavigableMenuItem {
        objectName: "menuHardShutdown"
        text: qsTr("Hard Shutdown PC…")
        visible: StreamingPreferences.powerOnEnabled && menu.hasHardShutdownTarget
        enabled: menu.page !== null && menu.page.canHardShutdown()
        destructive: true
        onTriggered: menu.act("hardShutdown")
    }
    NavigableMenuItem {
        objectName: "menuDisplay"
        text: qsTr("Display Setup…")
        visible: menu.info.paired
        onTriggered: menu.act("display")
    }
    NavigableMenuItem {
        objectName: "menuSendFile"
        text: qsTr("Send File…")
        visible: menu.onlinePaired
        onTriggered: menu.act("send")
    }
    NavigableMenuItem {
        objectName: "menuBrowseFiles"
        text: qsTr("Browse Host files…")
        visible: menu.onlinePaired
        onTriggered: menu.act("browse")
    }
    NavigableMenuItem {
        objectName: "menuNetwork"
        text: qsTr("Test Network")
        onTriggered: menu.act("network")
    }
    NavigableMenuItem {
        objectName: "menuRename"
        text: qsTr("Rename PC")
        onTriggered: menu.act("rename")
    }
    NavigableMenuItem {
        objectName: "menuDelete"
        text: qsTr("Delete PC")
        destructive: true
        onTriggered: menu.act("delete")
    }
    NavigableMenuItem {
        id: detailsItem
        objectName: "menuDetails"
        text: qsTr("View Details")
        onTriggered: menu.act("details")
    }
    NavigableMenuItem {
        objectName: "menuClearCredentials"
        text: qsTr("Clear Saved Credentials")
        onTriggered: menu.act("clearCredentials")
    }
    NavigableMenuItem {
        objectName: "menuCredentials"
        text: qsTr("Manage Credentials")
        onTriggered: menu.act("credentials")
    }
    NavigableMenuItem {
        objectName: "menuPair"
        text: qsTr("Pair with Username/Password")
        visible: menu.info.online && !menu.info.paired
        onTriggered: menu.act("pair")
    }
}
