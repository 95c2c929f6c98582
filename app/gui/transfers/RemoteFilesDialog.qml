import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import PortalFileChooser 1.0
import ".."

// "Browse Host files…": the host's download area, page by page, and the downloads queued from
// it into a local folder. Listing and queueing are the queue's (`manager`).
NavigableDialog {
    id: dialog
    objectName: "remoteFilesDialog"

    property var manager: null
    property string hostUuid: ""
    property string remotePath: ""
    property int selectedIndex: -1

    signal transfersRequested()

    readonly property bool browsing: manager ? manager.browsing : false
    readonly property var entries: manager ? manager.remoteEntries : []
    readonly property var nextOffset: {
        if (entries.length === 0) {
            return null
        }
        const next = entries[entries.length - 1].next
        return typeof next === "number" ? next : null
    }
    readonly property var policies: ["keep-both", "skip", "replace"]

    title: qsTr("Host files")
    modal: true
    standardButtons: Dialog.Close
    width: parent ? Math.min(820, parent.width - 24) : 820
    height: parent ? Math.min(640, parent.height - 24) : 640

    function showFor(uuid) {
        hostUuid = uuid
        remotePath = ""
        pickerError.text = ""
        selectedIndex = -1
        manager.browse(uuid, "", 0)
        open()
        if (destinationField.text === "") {
            destinationField.text = manager.defaultDownloadDirectory()
        }
    }

    // A host's name or path as it is shown; requests take it as listed.
    function shown(name) {
        return manager ? manager.shownName(name) : ""
    }

    function browseTo(path) {
        remotePath = path
        selectedIndex = -1
        manager.browse(hostUuid, path, 0)
    }

    function goUp() {
        const at = remotePath.lastIndexOf("/")
        browseTo(at < 0 ? "" : remotePath.substring(0, at))
    }

    function downloadEntry(index) {
        if (browsing || destinationField.text === "" || index < 0 || index >= entries.length) {
            return
        }
        manager.download(hostUuid, entries[index], destinationField.text, policies[policyBox.currentIndex])
        transfersRequested()
    }

    onClosed: picker.cancel()

    Shortcut {
        sequence: "Alt+L"
        enabled: dialog.visible
        onActivated: {
            destinationField.forceActiveFocus()
            destinationField.selectAll()
        }
    }
    Shortcut {
        sequence: "Alt+D"
        enabled: dialog.visible && !dialog.browsing && destinationField.text !== ""
        onActivated: dialog.downloadEntry(dialog.selectedIndex)
    }

    PortalFileChooser {
        id: picker
        objectName: "downloadSystemPicker"
        onFileSelected: function(path) { destinationField.text = path }
        onFilesSelected: function(paths) { destinationField.text = paths[0] }
        onErrorOccurred: function(message) { pickerError.text = message }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "remoteFilesStatus"
            text: dialog.manager ? dialog.manager.browseMessage : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "remoteFilesUp"
                visible: dialog.remotePath !== ""
                enabled: !dialog.browsing
                text: qsTr("Up")
                onClicked: dialog.goUp()
            }
            PlainLabel {
                objectName: "remoteFilesPath"
                text: "/" + dialog.shown(dialog.remotePath)
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
            Button {
                objectName: "remoteFilesRefresh"
                text: qsTr("Refresh")
                enabled: !dialog.browsing
                onClicked: dialog.manager.browse(dialog.hostUuid, dialog.remotePath, 0)
            }
            Button {
                objectName: "remoteFilesNext"
                text: qsTr("Next")
                enabled: !dialog.browsing && dialog.nextOffset !== null
                onClicked: dialog.manager.browse(dialog.hostUuid, dialog.remotePath, dialog.nextOffset)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Save in:") }
            TextField {
                id: destinationField
                objectName: "downloadDestination"
                placeholderText: qsTr("Existing local destination folder")
                Layout.fillWidth: true
            }
            Button {
                objectName: "chooseDownloadDirectory"
                visible: picker.available
                text: qsTr("Choose…")
                onClicked: {
                    pickerError.text = ""
                    picker.openWritableDirectory(qsTr("Choose download destination"), destinationField.text,
                                                 dialog.hostWindow)
                }
            }
        }
        Label {
            id: pickerError
            objectName: "downloadPickerError"
            visible: text !== ""
            textFormat: Text.PlainText
            color: "#ffb4ab"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        RowLayout {
            Label { text: qsTr("Local conflicts:") }
            ComboBox {
                id: policyBox
                objectName: "downloadConflictPolicy"
                model: [qsTr("Keep both"), qsTr("Skip existing"), qsTr("Replace existing")]
                Layout.preferredWidth: 220
            }
        }

        Label {
            text: qsTr("Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            Layout.fillWidth: true
        }

        ListView {
            id: list
            objectName: "remoteFileList"
            model: dialog.entries
            clip: true
            spacing: 4
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: entryRow
                required property int index
                required property var modelData

                readonly property bool folder: modelData.kind === "directory"

                objectName: "remoteEntry-" + index
                width: ListView.view.width - 12
                highlighted: dialog.selectedIndex === index
                onClicked: dialog.selectedIndex = index

                contentItem: RowLayout {
                    PlainLabel {
                        objectName: "remoteEntryName-" + entryRow.index
                        text: dialog.shown(entryRow.modelData.name) + (entryRow.folder ? "/" : "")
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "remoteOpen-" + entryRow.index
                        visible: entryRow.folder
                        enabled: !dialog.browsing
                        text: qsTr("Open")
                        onClicked: dialog.browseTo(entryRow.modelData.path)
                    }
                    Button {
                        objectName: "remoteDownload-" + entryRow.index
                        enabled: !dialog.browsing && destinationField.text !== ""
                        text: qsTr("Download")
                        onClicked: dialog.downloadEntry(entryRow.index)
                    }
                }
            }
        }
    }
}
