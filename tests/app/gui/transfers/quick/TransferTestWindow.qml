import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvantis.Controls
import "qrc:/gui"

// Stands in for the main window around the transfer screens: the modern flag, the page stack
// dialogs return focus to, and the main window's transfer functions over the test's queue.
ApplicationWindow {
    id: window

    property bool modernInterface: false
    property alias stackView: stack
    property var manager: null
    property alias transfersDialog: transfersDialog
    property alias remoteFilesDialog: remoteFilesDialog
    property int openedTransfers: 0

    function enqueueTransfers(uuid, paths) {
        manager.enqueue(uuid, paths, manager.conflictPolicy, true)
        openTransfers()
    }
    function transferCertificate(uuid) { return manager.captureCertificate(uuid) }
    function enqueuePortalTransfers(uuid, certificate, key) {
        manager.selectionFailed(uuid, "portal key " + key)
        openTransfers()
    }
    function openTransfers() {
        openedTransfers++
        transfersDialog.open()
    }

    width: 1400
    height: 1000
    visible: true

    ModernPalette { id: modernPalette }
    Material.background: modernInterface ? modernPalette.window : "#303030"
    Material.foreground: modernInterface ? modernPalette.foreground : undefined
    Material.accent: modernInterface ? modernPalette.accent : undefined

    StackView {
        id: stack
        anchors.fill: parent
        focus: true
    }

    TransfersDialog { id: transfersDialog; manager: window.manager }
    RemoteFilesDialog {
        id: remoteFilesDialog
        manager: window.manager
        onTransfersRequested: window.openTransfers()
    }
}
