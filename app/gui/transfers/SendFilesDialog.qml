import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import LocalFileBrowser 1.0
import PortalFileChooser 1.0
import ".."

// "Send File…" of the host page: local files and folders to upload to one host, chosen through
// the desktop's file dialog, typed, or picked in the in-application browser when the desktop
// offers none. The paths go to the main window's enqueueTransfers.
NavigableDialog {
    id: dialog
    objectName: "sendFileDialog"

    property string hostUuid: ""
    property string hostName: ""
    property var selectedPaths: []

    // Errors go to the page's notification banner.
    signal notificationRequested(string text, bool error)

    width: parent ? Math.min(640, parent.width - 24) : 640

    function showFor(uuid, name) {
        hostUuid = uuid
        hostName = name
        open()
    }

    function addPaths(paths) {
        const next = selectedPaths.slice()
        for (let i = 0; i < paths.length; i++) {
            if (paths[i] !== "" && next.indexOf(paths[i]) < 0) {
                next.push(paths[i])
            }
        }
        selectedPaths = next
    }

    // One path per line, trimmed, one pair of enclosing quotes removed and trimmed again; empty
    // lines dropped.
    function typedPaths() {
        const out = []
        const lines = pathsArea.text.split("\n")
        for (let i = 0; i < lines.length; i++) {
            let line = lines[i].trim()
            if (line.length >= 2 && ((line.startsWith("\"") && line.endsWith("\"")) ||
                                     (line.startsWith("'") && line.endsWith("'")))) {
                line = line.substring(1, line.length - 1).trim()
            }
            if (line !== "") {
                out.push(line)
            }
        }
        return out
    }

    function lastTypedPath() {
        const typed = typedPaths()
        return typed.length > 0 ? typed[typed.length - 1] : ""
    }

    function showError(message) {
        notificationRequested(message, true)
    }

    function openFallback() {
        if (!fallback.visible) {
            // The model listed its folder when the page was built; what is there now counts.
            browserModel.setDirectory(browserModel.directory)
            fallback.open()
        }
    }

    function submit() {
        const paths = []
        const all = selectedPaths.concat(typedPaths())
        for (let i = 0; i < all.length; i++) {
            if (paths.indexOf(all[i]) < 0) {
                paths.push(all[i])
            }
        }
        if (paths.length === 0) {
            showError(qsTr("Please choose at least one file."))
            return
        }
        close()
        ApplicationWindow.window.enqueueTransfers(hostUuid, paths)
    }

    onOpened: {
        selectedPaths = []
        pathsArea.text = ""
        pathsArea.forceActiveFocus()
    }
    onClosed: {
        picker.cancel()
        fallback.close()
    }
    // OK goes through submit, which closes only with something to send.
    footer: DialogButtonBox {
        Button {
            objectName: "sendFileOk"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.submit()
        }
        Button {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    PortalFileChooser {
        id: picker
        objectName: "uploadSystemPicker"
        onFileSelected: function(path) {
            if (dialog.visible) {
                dialog.addPaths([path])
                pathsArea.forceActiveFocus()
            }
        }
        onFilesSelected: function(paths) {
            if (dialog.visible) {
                dialog.addPaths(paths)
                pathsArea.forceActiveFocus()
            }
        }
        onCanceled: {
            if (dialog.visible) {
                pathsArea.forceActiveFocus()
            }
        }
        onErrorOccurred: function(message) {
            if (dialog.visible) {
                dialog.showError(message)
                dialog.openFallback()
            }
        }
    }

    LocalFileBrowserModel {
        id: browserModel
        onFileSelected: function(path) {
            dialog.addPaths([path])
            fallback.close()
            pathsArea.forceActiveFocus()
        }
        onErrorOccurred: function(message) { dialog.showError(message) }
    }

    ColumnLayout {
        spacing: 10
        width: parent ? parent.width : implicitWidth

        Label {
            text: qsTr("Choose local files or folders to upload to %1:").arg(dialog.hostName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Label {
            objectName: "selectedTransferFiles"
            visible: dialog.selectedPaths.length > 0
            text: dialog.selectedPaths.join("\n")
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            Layout.fillWidth: true
        }
        Button {
            objectName: "clearSelectedTransferFiles"
            visible: dialog.selectedPaths.length > 0
            text: qsTr("Clear selected files")
            onClicked: dialog.selectedPaths = []
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            TextArea {
                id: pathsArea
                objectName: "transferPaths"
                placeholderText: qsTr("/path/to/file (one per line)")
                wrapMode: TextEdit.NoWrap
                Keys.onPressed: function(event) {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) &&
                            (event.modifiers & Qt.ControlModifier)) {
                        event.accepted = true
                        dialog.submit()
                    }
                }
            }
        }

        RowLayout {
            spacing: 8
            Button {
                objectName: "browseTransferFiles"
                text: qsTr("Browse…")
                onClicked: {
                    if (picker.available) {
                        picker.openFiles(qsTr("Select Files to Upload"), dialog.lastTypedPath(), dialog.hostWindow)
                    } else {
                        const typed = dialog.lastTypedPath()
                        if (typed !== "") {
                            browserModel.setDirectoryForFilePath(typed)
                        }
                        dialog.openFallback()
                    }
                }
            }
            Button {
                objectName: "browseTransferFolder"
                text: qsTr("Folder…")
                onClicked: {
                    if (picker.available) {
                        picker.openDirectory(qsTr("Select Folder to Upload"), "", dialog.hostWindow)
                    } else {
                        dialog.openFallback()
                    }
                }
            }
        }

        Label {
            text: qsTr("Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            Layout.fillWidth: true
        }
    }

    // The in-application browser, when the desktop offers no file dialog.
    Dialog {
        id: fallback
        objectName: "uploadFallbackBrowser"

        property var picked: []

        parent: Overlay.overlay
        modal: true
        title: qsTr("Select Files")
        footer: DialogButtonBox {
            standardButtons: DialogButtonBox.Cancel
            background: Rectangle { color: "#001b29" }
        }
        width: parent ? Math.min(700 + leftPadding + rightPadding, parent.width - 24) : 700
        height: parent ? Math.min(640, parent.height - 24) : 640
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        padding: 12

        background: Rectangle { color: "#0b1f2a"; radius: 8 }
        header: Rectangle {
            color: "#001b29"
            implicitHeight: 48
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: fallback.title
                color: "white"
                font.bold: true
            }
            ToolButton {
                id: closeUploadFallback
                objectName: "closeUploadFallback"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                Accessible.name: qsTr("Close")
                onClicked: fallback.close()
            }
        }

        function togglePath(path) {
            const next = picked.slice()
            const at = next.indexOf(path)
            if (at >= 0) {
                next.splice(at, 1)
            } else {
                next.push(path)
            }
            picked = next
        }

        function activateRow(index) {
            const item = fallbackList.itemAtIndex(index)
            if (!item) {
                return
            }
            if (item.isDir) {
                browserModel.activate(index)
            } else {
                togglePath(item.path)
            }
        }

        onOpened: {
            picked = []
            fallbackList.forceActiveFocus()
        }
        onClosed: {
            picked = []
            if (dialog.visible) {
                pathsArea.forceActiveFocus()
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "uploadFallbackUp"
                    text: qsTr("Up")
                    onClicked: browserModel.goUp()
                }
                Label {
                    objectName: "uploadFallbackDirectory"
                    text: browserModel.directory
                    textFormat: Text.PlainText
                    color: "white"
                    elide: Text.ElideMiddle
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "selectTransferFolder"
                    text: qsTr("Add This Folder")
                    onClicked: {
                        dialog.addPaths([browserModel.directory])
                        fallback.close()
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "clearUploadFallback"
                    enabled: fallback.picked.length > 0
                    text: qsTr("Clear")
                    onClicked: fallback.picked = []
                }
                Button {
                    objectName: "addUploadFallbackSelection"
                    enabled: fallback.picked.length > 0
                    text: qsTr("Add Selected")
                    onClicked: {
                        dialog.addPaths(fallback.picked)
                        fallback.close()
                    }
                }
            }
            ListView {
                id: fallbackList
                objectName: "uploadFallbackList"
                model: browserModel
                clip: true
                focus: true
                keyNavigationEnabled: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical: ScrollBar {}
                Keys.onReturnPressed: fallback.activateRow(currentIndex)
                Keys.onEnterPressed: fallback.activateRow(currentIndex)

                delegate: ItemDelegate {
                    id: fileRow
                    required property int index
                    required property string name
                    required property string path
                    required property bool isDir

                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    onClicked: {
                        fallbackList.currentIndex = index
                        fallback.activateRow(index)
                    }
                    contentItem: Row {
                        spacing: 8
                        CheckBox {
                            visible: !fileRow.isDir
                            checked: fallback.picked.indexOf(fileRow.path) >= 0
                            onClicked: fallback.togglePath(fileRow.path)
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: fileRow.isDir ? fileRow.name + "/" : fileRow.name
                            textFormat: Text.PlainText
                            color: fileRow.isDir ? "#9fd8ff" : "white"
                            font.bold: fileRow.isDir
                        }
                    }
                }
            }
            Label {
                objectName: "uploadFallbackCount"
                text: fallback.picked.length === 1 ? qsTr("Selected: 1 file")
                                                   : qsTr("Selected: %1 files").arg(fallback.picked.length)
                color: "white"
            }
        }
    }
}
