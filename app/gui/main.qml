import QtQuick
import QtQuick.Controls
import FileTransfers 1.0

// The main window: a tool bar over one page stack that starts on the page the command line
// chose. The full window with its sidebar and dialogs replaces this frame later.
ApplicationWindow {
    id: window

    property alias stackView: stackView
    property alias toolBar: toolBar
    readonly property bool modernInterface: false

    visible: true
    width: 1280
    height: 600
    title: qsTr("Corvantis Client")

    header: ToolBar {
        id: toolBar

        Label {
            anchors.centerIn: parent
            text: window.title
            font.pointSize: 15
        }
    }

    StackView {
        id: stackView
        anchors.fill: parent
        focus: true
    }

    // Transfer hooks of the host screens and the drop area: every upload they start is reviewed
    // by the host before data is sent. The transfers panel opens from here once it exists.
    function enqueueTransfers(uuid, paths) {
        FileTransfers.enqueue(uuid, paths, FileTransfers.conflictPolicy, true)
    }

    function transferCertificate(uuid) {
        return FileTransfers.captureCertificate(uuid)
    }

    Component.onCompleted: {
        if (initialView !== "") {
            stackView.push(initialView)
        }
    }
}
