import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import StreamingPreferences 1.0
import ".."

// The modern host page: the featured host as a large card under "YOUR COMPUTERS", every other
// host as a compact card below it, or the invitation to add a first PC.
Flickable {
    id: dashboard
    objectName: "modernPcDashboard"

    // The host page (PcView) and its host list model.
    property var page: null
    property var model: null
    property int featuredRow: -1
    property int rowCount: 0

    ModernPalette { id: modernPalette }

    readonly property int columns: width >= 760 ? 2 : 1

    function updateFeatured() {
        featuredRow = model ? model.featuredIndex(StreamingPreferences.lastConnectedHost) : -1
        rowCount = model ? model.rowCount() : 0
    }

    Connections {
        target: dashboard.model
        function onDataChanged() { dashboard.updateFeatured() }
        function onModelReset() { dashboard.updateFeatured() }
        function onRowsInserted() { dashboard.updateFeatured() }
        function onRowsRemoved() { dashboard.updateFeatured() }
    }
    Connections {
        target: StreamingPreferences
        function onRecentConnectionChanged() { dashboard.updateFeatured() }
    }
    Component.onCompleted: updateFeatured()

    // Up and Down walk the cards in reading order, the stream setup card last.
    function cards() {
        const all = []
        for (let i = 0; i < featuredRepeater.count; i++) {
            const item = featuredRepeater.itemAt(i)
            if (item && item.visible) all.push(item)
        }
        for (let j = 0; j < compactRepeater.count; j++) {
            const item = compactRepeater.itemAt(j)
            if (item && item.visible) all.push(item)
        }
        if (streamSetup.visible) all.push(streamSetup)
        return all
    }

    function focusCard(item) {
        if (item === streamSetup) {
            // Its focused button, "Adjust preferences".
            streamSetup.forceActiveFocus(Qt.TabFocusReason)
        } else {
            item.focusPrimary()
        }
    }

    function focusFirst() {
        if (rowCount === 0) {
            addButton.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const all = cards()
        if (all.length > 0) {
            focusCard(all[0])
        }
    }

    function moveFocus(step) {
        const all = cards()
        for (let i = 0; i < all.length; i++) {
            if (all[i].activeFocus || containsFocus(all[i])) {
                const next = all[Math.max(0, Math.min(all.length - 1, i + step))]
                focusCard(next)
                revealItem(next)
                return
            }
        }
        focusFirst()
    }

    function containsFocus(item) {
        for (let f = Window.activeFocusItem; f; f = f.parent) {
            if (f === item) return true
        }
        return false
    }

    function revealItem(item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        if (top < contentY) {
            contentY = Math.max(0, top - 12)
        } else if (top + item.height > contentY + height) {
            contentY = Math.min(contentHeight - height, top + item.height - height + 12)
        }
    }

    // Tab walks past the fold too: the page follows the focus.
    FlickableFocusHandler { flickable: dashboard; margin: 8 }

    Keys.onUpPressed: moveFocus(-1)
    Keys.onDownPressed: moveFocus(1)

    focus: true
    // Without hosts the one thing to do is to add one; otherwise the focus stays here until
    // Up, Down or the sidebar moves it into a card (a card takes Menu for its own menu).
    onActiveFocusChanged: {
        if (activeFocus && rowCount === 0) {
            addButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    // The first host hides the empty state: its add button would keep the focus unseen, and
    // Tab would go on from there to an item that shows nothing.
    onRowCountChanged: {
        if (rowCount > 0 && addButton.activeFocus) {
            Qt.callLater(focusFirst)
        }
    }
    contentWidth: width
    contentHeight: content.implicitHeight + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: content
        width: dashboard.width
        spacing: 20

        Label {
            visible: dashboard.rowCount > 0
            text: qsTr("YOUR COMPUTERS")
            color: modernPalette.secondary
            font.pixelSize: modernPalette.captionSize
            font.bold: true
            font.letterSpacing: 1.5
            Layout.topMargin: 4
        }

        Repeater {
            id: featuredRepeater
            model: dashboard.model
            delegate: ModernPcTile {
                required property int index
                required property var model
                page: dashboard.page
                uuid: model.uuid
                name: model.name
                online: model.online
                identityChanged: model.identityChanged === true
                identityNote: model.identityNote || ""
                paired: model.paired
                statusUnknown: model.statusUnknown
                supported: model.serverSupported
                busy: model.busy
                featured: true
                visible: index === dashboard.featuredRow
                Layout.fillWidth: true
            }
        }

        GridLayout {
            columns: dashboard.columns
            columnSpacing: 20
            rowSpacing: 20
            Layout.fillWidth: true

            Repeater {
                id: compactRepeater
                model: dashboard.model
                delegate: ModernPcTile {
                    required property int index
                    required property var model
                    page: dashboard.page
                    uuid: model.uuid
                    name: model.name
                    online: model.online
                    identityChanged: model.identityChanged === true
                    identityNote: model.identityNote || ""
                    paired: model.paired
                    statusUnknown: model.statusUnknown
                    supported: model.serverSupported
                    busy: model.busy
                    featured: false
                    visible: index !== dashboard.featuredRow
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        ModernStreamSetup {
            id: streamSetup
            objectName: "streamSetupCard"
            visible: dashboard.rowCount > 0
            streamWidth: StreamingPreferences.width
            streamHeight: StreamingPreferences.height
            frameRate: StreamingPreferences.fps
            bitrateKbps: StreamingPreferences.bitrateKbps
            codecText: StreamingPreferences.videoCodecConfig === StreamingPreferences.VCC_FORCE_H264 ? "H.264"
                       : StreamingPreferences.videoCodecConfig === StreamingPreferences.VCC_FORCE_HEVC ||
                         StreamingPreferences.videoCodecConfig === StreamingPreferences.VCC_FORCE_HEVC_HDR_DEPRECATED ? "H.265 / HEVC"
                       : StreamingPreferences.videoCodecConfig === StreamingPreferences.VCC_FORCE_AV1 ? "AV1"
                       : qsTr("Automatic")
            Layout.fillWidth: true
            // Its buttons keep Up for themselves and hand it back here.
            onPreviousRequested: dashboard.moveFocus(-1)
            onPreferencesRequested: {
                const win = ApplicationWindow.window
                if (win && typeof win.openSettings === "function") {
                    win.openSettings()
                }
            }
        }

        // No host yet.
        ColumnLayout {
            objectName: "emptyState"
            visible: dashboard.rowCount === 0
            spacing: 14
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Math.max(40, dashboard.height / 2 - 220)

            ModernIcon {
                symbol: "pc"
                color: modernPalette.accent
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTr("Add your Gaming PC")
                color: modernPalette.foreground
                font.pixelSize: 28
                font.bold: true
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTr("Sign in to Halvenor or connect to your own Host.")
                color: modernPalette.secondary
                Layout.alignment: Qt.AlignHCenter
            }
            Button {
                id: addButton
                objectName: "emptyAddPcButton"
                highlighted: true
                text: qsTr("+ Add Gaming PC")
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                onClicked: {
                    const win = ApplicationWindow.window
                    if (win && typeof win.addGamingPc === "function") {
                        win.addGamingPc()
                    }
                }
            }
        }
    }
}
