import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import PortalFileChooser 1.0
import ".."

// The transfers panel: the whole queue with its controls, and the clear-history, bandwidth and
// relocate dialogs. Every action goes to the queue (`manager`, the FileTransfers singleton).
NavigableDialog {
    id: dialog

    property var manager: null

    readonly property bool modernLook: hostWindow !== null && hostWindow.modernInterface === true
    readonly property int activeCount: manager ? manager.activeCount : 0
    readonly property int pausedCount: manager ? manager.pausedCount : 0
    readonly property int reviewCount: manager ? manager.reviewCount : 0
    readonly property int count: manager ? manager.count : 0
    readonly property var policies: ["keep-both", "skip", "replace"]

    title: qsTr("File transfers")
    modal: true
    standardButtons: Dialog.Close
    width: parent ? Math.min(760, parent.width - 24) : 760
    height: parent ? Math.min(600, parent.height - 24) : 600

    onOpened: content.forceActiveFocus()

    function formatBytes(value) {
        if (value >= 1073741824) {
            return (value / 1073741824).toFixed(2) + " GiB"
        }
        if (value >= 1048576) {
            return (value / 1048576).toFixed(1) + " MiB"
        }
        if (value >= 1024) {
            return (value / 1024).toFixed(1) + " KiB"
        }
        return Math.floor(value) + " B"
    }

    function stateLabel(state) {
        switch (state) {
        case "queued": return qsTr("Queued")
        case "scanning": return qsTr("Planning folder")
        case "checking": return qsTr("Preparing")
        case "uploading": return qsTr("Sending")
        case "downloading": return qsTr("Receiving")
        case "finalizing": return qsTr("Saving / verifying")
        case "canceling": return qsTr("Canceling")
        case "canceled": return qsTr("Canceled")
        case "paused": return qsTr("Paused")
        case "interrupted": return qsTr("Interrupted — resumable")
        case "failed": return qsTr("Failed")
        case "unconfirmed": return qsTr("Completion unconfirmed")
        case "done": return qsTr("Complete")
        case "review": return qsTr("Awaiting review")
        case "skipped": return qsTr("Skipped")
        }
        return state
    }

    function isPending(state) { return manager ? manager.isPending(state) : false }
    function isSuspended(state) { return state === "paused" || state === "interrupted" }

    function sizeLine(sent, total, rate, remaining) {
        let text = formatBytes(sent) + " / " + formatBytes(total)
        if (rate > 0) {
            text += " · " + formatBytes(rate) + "/s"
        }
        if (remaining >= 0) {
            text += " · " + qsTr("about %1 s remaining").arg(Math.ceil(remaining))
        }
        return text
    }

    function statusText() {
        if (activeCount > 0) {
            return qsTr("%1 transfers pending. Closing this panel keeps them running.").arg(activeCount)
        }
        if (pausedCount > 0) {
            return qsTr("%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.").arg(pausedCount)
        }
        return qsTr("Transfers and results are saved across Client restarts until you clear them.")
    }

    function openRelocate(transferId, download, folderGroup) {
        relocateDialog.transferId = transferId
        relocateDialog.download = download
        relocateDialog.folderMode = folderGroup !== ""
        relocateDialog.open()
    }

    Shortcut {
        sequence: "Alt+A"
        enabled: dialog.visible && dialog.reviewCount > 0 && dialog.activeCount === 0
        onActivated: dialog.manager.approveReviewed()
    }

    ColumnLayout {
        id: content
        objectName: "transfersContent"
        anchors.fill: parent
        spacing: 10
        focus: true

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Label {
                objectName: "transferConflictLabel"
                text: qsTr("Upload conflicts:")
            }
            ComboBox {
                objectName: "transferConflictPolicy"
                model: [qsTr("Keep both"), qsTr("Skip existing"), qsTr("Replace existing")]
                currentIndex: dialog.manager ? Math.max(0, dialog.policies.indexOf(dialog.manager.conflictPolicy)) : 0
                enabled: dialog.activeCount === 0
                onActivated: function(index) { dialog.manager.conflictPolicy = dialog.policies[index] }
                Layout.preferredWidth: 220
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "openTransferBandwidth"
                text: qsTr("Bandwidth…")
                onClicked: bandwidthDialog.open()
            }
        }

        RowLayout {
            visible: dialog.reviewCount > 0
            Layout.fillWidth: true
            Label {
                text: dialog.manager ? dialog.manager.reviewSummary : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Button {
                objectName: "approveTransferReview"
                text: qsTr("Approve reviewed transfers")
                enabled: dialog.activeCount === 0
                onClicked: dialog.manager.approveReviewed()
            }
        }

        Label {
            visible: dialog.manager !== null && dialog.manager.storageError !== ""
            text: dialog.manager ? dialog.manager.storageError : ""
            textFormat: Text.PlainText
            color: "#ffb4ab"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // A drop or "Send File…" refused for a full queue says so here.
        Label {
            objectName: "transferQueueMessage"
            visible: dialog.manager !== null && dialog.manager.queueMessage !== ""
            text: dialog.manager ? dialog.manager.queueMessage : ""
            textFormat: Text.PlainText
            color: "#ffb4ab"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Label {
            objectName: "transferStatus"
            visible: !dialog.modernLook || dialog.count > 0
            text: dialog.statusText()
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ProgressBar {
            visible: dialog.activeCount > 0
            value: dialog.manager ? dialog.manager.progress : 0
            Layout.fillWidth: true
        }

        GridLayout {
            visible: !dialog.modernLook || dialog.count > 0
            columns: 3
            columnSpacing: 8
            rowSpacing: 0
            Layout.fillWidth: true
            Button {
                objectName: "transferResumeAll"
                text: qsTr("Resume all")
                enabled: dialog.pausedCount > 0
                onClicked: dialog.manager.resumeAll()
            }
            Button {
                objectName: "transferPauseAll"
                text: qsTr("Pause all")
                enabled: dialog.activeCount > 0
                onClicked: dialog.manager.pauseAll()
            }
            Button {
                objectName: "transferCancelAll"
                text: qsTr("Cancel pending")
                enabled: dialog.activeCount > 0 || dialog.pausedCount > 0 || dialog.reviewCount > 0
                onClicked: dialog.manager.cancelAll()
            }
            Button {
                objectName: "transferRetryFailed"
                text: qsTr("Retry failed")
                enabled: dialog.count > 0
                onClicked: dialog.manager.retryFailed()
            }
            Button {
                objectName: "transferClearFinished"
                text: qsTr("Clear finished")
                enabled: dialog.count > 0
                onClicked: dialog.manager.clearFinished()
            }
            Button {
                objectName: "transferClearHistory"
                text: qsTr("Clear history…")
                enabled: dialog.count > 0
                onClicked: clearHistoryDialog.open()
            }
        }

        Label {
            visible: dialog.manager !== null && dialog.manager.historyMessage !== ""
            text: dialog.manager ? dialog.manager.historyMessage : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ListView {
            id: list
            objectName: "transferList"
            model: dialog.manager
            spacing: 12
            clip: true
            visible: dialog.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical: ScrollBar {}

            delegate: Frame {
                id: row
                required property string transferId
                required property string fileName
                required property string hostName
                required property string transferState
                required property string message
                required property double bytesSent
                required property double bytesTotal
                required property double bytesPerSecond
                required property double secondsRemaining
                required property string destination
                required property bool resumable
                required property string entryKind
                required property string folderGroup
                required property string direction

                readonly property bool download: direction === "download"
                readonly property bool pending: dialog.isPending(transferState)
                readonly property bool suspended: dialog.isSuspended(transferState)

                objectName: "transferRow-" + transferId
                width: ListView.view.width - 12

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        PlainLabel {
                            objectName: "transferTitle-" + row.transferId
                            text: row.download ? row.hostName + " → " + row.fileName : row.fileName + " → " + row.hostName
                            font.bold: true
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "transferState-" + row.transferId
                            text: dialog.stateLabel(row.transferState)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignRight
                            Layout.maximumWidth: dialog.width * 0.42
                        }
                    }
                    ProgressBar {
                        visible: row.pending
                        value: row.bytesTotal > 0 ? row.bytesSent / row.bytesTotal : 0
                        indeterminate: row.transferState === "checking" || row.transferState === "finalizing"
                        Layout.fillWidth: true
                    }
                    Label {
                        text: dialog.sizeLine(row.bytesSent, row.bytesTotal, row.bytesPerSecond, row.secondsRemaining)
                        font.pixelSize: 12
                        Layout.fillWidth: true
                    }
                    PlainLabel {
                        visible: text !== ""
                        text: row.message
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    PlainLabel {
                        objectName: "transferDestination-" + row.transferId
                        visible: row.destination !== ""
                        text: qsTr("Destination: %1").arg(row.destination)
                        wrapMode: Text.WrapAnywhere
                        font.pixelSize: 12
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: 8
                        Button {
                            objectName: "transferPause-" + row.transferId
                            visible: row.suspended || row.transferState === "queued" || (row.pending && row.resumable)
                            enabled: row.transferState !== "canceling"
                            text: row.suspended ? qsTr("Resume") : qsTr("Pause")
                            onClicked: row.suspended ? dialog.manager.resume(row.transferId)
                                                     : dialog.manager.pause(row.transferId)
                        }
                        Button {
                            objectName: "transferLocate-" + row.transferId
                            visible: row.entryKind !== "selection" && (row.suspended || (row.download && !row.pending))
                            text: row.download ? qsTr("Locate destination…") : qsTr("Locate source…")
                            onClicked: dialog.openRelocate(row.transferId, row.download, row.folderGroup)
                        }
                        Button {
                            objectName: "transferAction-" + row.transferId
                            visible: row.transferState !== "done" && row.transferState !== "skipped" &&
                                     row.entryKind !== "selection"
                            enabled: row.transferState !== "canceling"
                            text: row.pending || row.suspended || row.transferState === "review" ? qsTr("Cancel")
                                  : row.transferState === "unconfirmed" ? qsTr("Retry upload (may create another copy)")
                                  : qsTr("Retry")
                            onClicked: {
                                if (row.pending || row.suspended || row.transferState === "review") {
                                    dialog.manager.cancel(row.transferId)
                                } else {
                                    dialog.manager.retry(row.transferId)
                                }
                            }
                        }
                    }
                }
            }
        }

        // Nothing queued yet.
        Item {
            visible: dialog.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                visible: dialog.modernLook
                anchors.centerIn: parent
                width: Math.min(parent.width, 460)
                spacing: 10
                ModernIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    symbol: "transfers"
                    color: "#a9f5d5"
                    width: 48
                    height: 48
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No transfers yet")
                    font.pixelSize: 24
                    font.bold: true
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: "#a3b5c7"
                    text: qsTr("Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.")
                }
            }
            Label {
                visible: !dialog.modernLook
                anchors.centerIn: parent
                text: qsTr("Use Send File… on a paired PC to add files.")
            }
        }
    }

    NavigableMessageDialog {
        id: clearHistoryDialog
        objectName: "clearTransferHistoryDialog"
        title: qsTr("Clear transfer history?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        text: qsTr("Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.")
        onAccepted: dialog.manager.clearHistory()
    }

    NavigableDialog {
        id: bandwidthDialog
        objectName: "transferBandwidthDialog"
        title: qsTr("Transfer bandwidth")
        standardButtons: Dialog.Close

        ColumnLayout {
            spacing: 10
            Label {
                text: qsTr("Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.")
                wrapMode: Text.Wrap
                Layout.maximumWidth: 420
            }
            SpinBox {
                id: transferBandwidthBox
                objectName: "transferBandwidth"
                from: 0
                to: 1048576
                editable: true
                value: dialog.manager ? dialog.manager.bandwidthKiB : 0
                onValueModified: dialog.manager.bandwidthKiB = value
            }
            CheckBox {
                text: qsTr("Reduce while streaming")
                checked: dialog.manager ? dialog.manager.reduceWhileStreaming : true
                onToggled: dialog.manager.reduceWhileStreaming = checked
            }
            SpinBox {
                id: transferStreamingBandwidthBox
                objectName: "transferStreamingBandwidth"
                from: 16
                to: 1048576
                editable: true
                value: dialog.manager ? dialog.manager.streamingBandwidthKiB : 1024
                onValueModified: dialog.manager.streamingBandwidthKiB = value
            }
        }
    }

    NavigableDialog {
        id: relocateDialog
        objectName: "transferRelocateDialog"

        property string transferId: ""
        property bool download: false
        property bool folderMode: false

        title: download ? qsTr("Locate the original destination") : qsTr("Locate the original source")
        standardButtons: Dialog.Ok | Dialog.Cancel

        onOpened: {
            relocatePath.text = ""
            relocateFolderRoot.checked = false
            relocateError.text = ""
            relocatePath.forceActiveFocus()
        }
        onClosed: recoveryPicker.cancel()
        onAccepted: {
            const path = relocatePath.text.trim()
            if (path === "") {
                return
            }
            if (download) {
                dialog.manager.relocateDestination(transferId, path)
            } else if (relocateFolderRoot.checked) {
                dialog.manager.relocateFolder(transferId, path)
            } else {
                dialog.manager.relocateSource(transferId, path)
            }
        }

        PortalFileChooser {
            id: recoveryPicker
            objectName: "recoverySystemPicker"
            onFileSelected: function(path) { relocatePath.text = path }
            onFilesSelected: function(paths) { relocatePath.text = paths[0] }
            onErrorOccurred: function(message) { relocateError.text = message }
        }

        ColumnLayout {
            spacing: 10
            width: Math.min(520, dialog.width)
            Label {
                text: relocateDialog.download
                      ? qsTr("Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.")
                      : qsTr("Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: relocatePath
                    placeholderText: relocateDialog.download ? qsTr("Original destination folder") : qsTr("Local source path")
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "browseTransferRecovery"
                    visible: recoveryPicker.available
                    text: qsTr("Browse…")
                    onClicked: {
                        relocateError.text = ""
                        const start = relocatePath.text.trim()
                        if (relocateDialog.download) {
                            recoveryPicker.openWritableDirectory(qsTr("Locate download destination"), start, relocateDialog.hostWindow)
                        } else if (relocateFolderRoot.checked) {
                            recoveryPicker.openDirectory(qsTr("Locate source folder"), start, relocateDialog.hostWindow)
                        } else {
                            recoveryPicker.openFile(qsTr("Locate source file"), start, relocateDialog.hostWindow)
                        }
                    }
                }
            }
            CheckBox {
                id: relocateFolderRoot
                objectName: "relocateFolderRoot"
                visible: !relocateDialog.download && relocateDialog.folderMode
                text: qsTr("Update the source root for this entire paused folder")
            }
            Label {
                id: relocateError
                visible: text !== ""
                textFormat: Text.PlainText
                color: "#ffb4ab"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
