import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

import Corvantis.Controls

import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import SdlGamepadKeyNavigation 1.0
import ".."

// The preferences, edited in place: every control writes its preference when it changes, and
// leaving the page saves them all.
Flickable {
    id: settingsPage
    objectName: qsTr("Settings")

    signal languageChanged()

    readonly property bool modern: window.modernInterface === true
    readonly property bool desktop: SystemProperties.hasDesktopEnvironment
    readonly property color titleColor: modern ? modernPalette.accent : "skyblue"

    boundsBehavior: Flickable.OvershootBounds
    contentWidth: width
    contentHeight: columns.implicitHeight + columns.y + 16
    clip: true

    ScrollBar.vertical: ScrollBar {}

    ModernPalette { id: modernPalette }

    // Keeps the focused control in sight, 50 pixels clear of the edges.
    readonly property bool revealing: revealAnimation.running

    NumberAnimation {
        id: revealAnimation
        target: settingsPage
        property: "contentY"
        duration: 100
        easing.type: Easing.OutQuad
    }

    function revealFocusedItem() {
        const item = Window.activeFocusItem
        if (!item || !isInside(item, settingsPage.contentItem)) {
            return
        }
        const margin = height > 100 ? 50 : 0
        const top = item.mapToItem(contentItem, 0, 0).y
        const bottom = top + item.height
        let target = contentY
        if (top - margin < contentY) {
            target = top - margin
        } else if (bottom + margin > contentY + height) {
            target = bottom + margin - height
        } else {
            return
        }
        revealAnimation.to = Math.max(0, Math.min(target, contentHeight - height))
        revealAnimation.restart()
    }

    function isInside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor) {
                return true
            }
        }
        return false
    }

    Connections {
        target: settingsPage.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(settingsPage.revealFocusedItem) }
    }

    StackView.onActivated: {
        SdlGamepadKeyNavigation.setUiNavMode(true)
        if (SdlGamepadKeyNavigation.getConnectedGamepads() > 0) {
            basicSettings.focusFirst()
        }
        audioSettings.refreshMicrophoneInputs()
    }

    StackView.onDeactivating: {
        SdlGamepadKeyNavigation.setUiNavMode(false)
        // Saved now, so that a stream started next sees the changes.
        StreamingPreferences.save()
    }

    Component.onDestruction: StreamingPreferences.save()

    function focusContent() {
        basicSettings.focusFirst()
    }

    // A bitrate change from a new mode follows the default only while automatic bitrate is on.
    function applyDefaultBitrate() {
        if (StreamingPreferences.autoAdjustBitrate) {
            StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(
                        StreamingPreferences.width, StreamingPreferences.height,
                        StreamingPreferences.fps, StreamingPreferences.enableYUV444)
            basicSettings.bitrateControl.value = StreamingPreferences.bitrateKbps
        }
    }

    readonly property int defaultBitrate: StreamingPreferences.getDefaultBitrate(
                                              StreamingPreferences.width, StreamingPreferences.height,
                                              StreamingPreferences.fps, StreamingPreferences.enableYUV444)

    // Two half-width columns in the classic theme, one centred column in the modern theme.
    Grid {
        id: columns
        columns: settingsPage.modern ? 1 : 2
        rowSpacing: 24
        columnSpacing: 10
        y: settingsPage.modern ? 16 : 10
        x: settingsPage.modern ? Math.round((settingsPage.width - width) / 2) : 10

        readonly property real columnWidth: settingsPage.modern ? Math.min(settingsPage.width - 20, 880)
                                                                : (settingsPage.width - 30) / 2

        Column {
            id: firstColumn
            width: columns.columnWidth
            spacing: settingsPage.modern ? 24 : 15

            PowerOnSettingsGroup { id: powerOnSettings }

            BasicSettingsGroup { id: basicSettings }

            AudioSettingsGroup { id: audioSettings }

            HostSettingsGroup { id: hostSettings }

            InterfaceSettingsGroup { id: interfaceSettings }
        }

        Column {
            id: secondColumn
            width: columns.columnWidth
            spacing: settingsPage.modern ? 24 : 15

            InputSettingsGroup { id: inputSettings }

            GamepadSettingsGroup { id: gamepadSettings }

            AdvancedSettingsGroup { id: advancedSettings }
        }
    }

    // The groups' helpers. Each group is a file of its own (PowerOnSettingsGroup and the others)
    // and reaches the page by its id: settingsPage.showStored(...), settingsPage.titleColor.

    // Index of the entry with that value in a list model or an array, or -1.
    function indexOfValue(entries, value) {
        const count = entries.count !== undefined ? entries.count : entries.length
        for (let i = 0; i < count; i++) {
            const entry = entries.get !== undefined ? entries.get(i) : entries[i]
            if (entry.value === value) {
                return i
            }
        }
        return -1
    }

    // A role of a list entry, 0 while the list is being rebuilt.
    function entryValue(model, index, role) {
        const entry = index >= 0 && index < model.count ? model.get(index) : null
        return entry ? entry[role] : 0
    }

    // A box's entries change with the language, and a new list starts at its first entry: the
    // stored value stays shown.
    function showStored(box, value) {
        box.currentIndex = Math.max(0, indexOfValue(box.model, value))
        box.recalculateWidth()
    }

    // A stored value that matches no entry becomes the first entry's, as if the user chose it.
    function selectFixed(box, value) {
        box.currentIndex = Math.max(0, indexOfValue(box.model, value))
        box.recalculateWidth()
        box.activated(box.currentIndex)
    }
}
