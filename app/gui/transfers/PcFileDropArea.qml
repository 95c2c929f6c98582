import QtQuick
import QtQuick.Controls
import ".."

// The drop target over one host tile: files dropped on a paired, online host are uploaded to
// it. Only local file URLs (never file://otherhost/) and portal file-transfer keys of sandboxed
// applications are taken; anything else leaves the drop unaccepted.
DropArea {
    id: area

    property string hostUuid: ""
    // The host grid: hostInfo(uuid) gives { online, paired }, and its interface mode.
    property var controller: null
    property string targetUuid: ""

    readonly property string portalType: "application/vnd.portal.filetransfer"
    readonly property bool modernLook: controller !== null && controller.modernInterface === true
    readonly property bool hostUsable: usable()

    // Asked again at the drop: the host may have gone offline during the drag.
    function usable() {
        if (!controller || hostUuid === "") {
            return false
        }
        const info = controller.hostInfo(hostUuid)
        return info !== null && info !== undefined && info.online === true && info.paired === true
    }

    objectName: "transferDrop-" + hostUuid
    enabled: hostUsable

    // A local file URL: "file:" with no host or "localhost".
    function isLocalFileUrl(url) {
        const text = String(url)
        if (!text.startsWith("file:")) {
            return false
        }
        const match = /^file:\/\/([^\/]*)\//.exec(text)
        return text.startsWith("file:/") && (match === null || match[1] === "" || match[1].toLowerCase() === "localhost")
    }

    onEntered: function(drag) {
        targetUuid = hostUuid
        // keys: the MIME formats of an outside drag, or the keys of one inside the window.
        drag.accepted = targetUuid !== "" && (drag.hasUrls || drag.keys.indexOf(portalType) >= 0)
    }
    onExited: targetUuid = ""

    onDropped: function(drop) { acceptDrop(drop) }

    // drop: the drop event (keys, hasUrls, urls, getDataAsString, acceptProposedAction, accepted).
    function acceptDrop(drop) {
        drop.accepted = false
        // Taken before anything that may run a nested event loop.
        const uuid = targetUuid !== "" ? targetUuid : hostUuid
        targetUuid = ""
        if (uuid === "" || uuid !== hostUuid || !usable()) {
            return
        }
        const window = ApplicationWindow.window
        if (drop.keys.indexOf(portalType) >= 0) {
            const certificate = window.transferCertificate(uuid)
            const key = drop.getDataAsString(portalType)
            window.enqueuePortalTransfers(uuid, certificate, key)
            drop.acceptProposedAction()
            return
        }
        if (!drop.hasUrls || drop.urls.length === 0) {
            return
        }
        const urls = []
        for (let i = 0; i < drop.urls.length; i++) {
            if (!isLocalFileUrl(drop.urls[i])) {
                return
            }
            // The queue reads a URL with a host as a network path: "localhost" goes first.
            urls.push(String(drop.urls[i]).replace(/^file:\/\/localhost\//i, "file:///"))
        }
        window.enqueueTransfers(uuid, urls)
        drop.acceptProposedAction()
    }

    Rectangle {
        objectName: "transferDropHighlight"
        visible: area.containsDrag
        anchors.fill: parent
        radius: 12
        color: area.modernLook ? "#d9142a29" : "#8030a0c0"
        border.color: area.modernLook ? "#a9f5d5" : "#80e8ff"
        border.width: area.modernLook ? 2 : 1

        Text {
            anchors.centerIn: parent
            width: parent.width - (area.modernLook ? 32 : 24)
            text: qsTr("Drop files or folders to upload")
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: area.modernLook ? Text.AlignHCenter : Text.AlignLeft
        }
    }
}
