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

// The basic stream choices: resolution, frame rate, bitrate, display mode and the custom
// resolution and frame rate dialogs. One group of the settings page (SettingsView).
SettingsGroup {
    objectName: "basicGroup"
    heading: qsTr("Basic Settings")

    readonly property alias bitrateControl: bitrateSlider

    function focusFirst() {
        resolutionComboBox.forceActiveFocus(Qt.TabFocusReason)
    }

    SettingsGroupTitle { text: qsTr("Resolution and FPS") }
    SettingsDescription {
        text: qsTr("These are fixed manual streaming values. Detected presets show each monitor's pixel size; they do not follow the window. Use the PC's Display Setup menu for Automatic matching on the monitor where you start a stream.") +
              "\n" + qsTr("Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.")
    }

    // The resolution box takes at most half the row.
    Item {
        id: modeRow
        Layout.fillWidth: true
        implicitHeight: Math.max(resolutionComboBox.implicitHeight, fpsComboBox.implicitHeight)

        Item {
            width: modeRow.width / 2
            height: modeRow.height

            AutoResizingComboBox {
                id: resolutionComboBox
                objectName: "resolutionComboBox"
                textRole: "text"
                model: ListModel { id: resolutionListModel }

                property int lastIndex: 0

                function addResolution(w, h, label) {
                    if (w <= 0 || h <= 0) {
                        return
                    }
                    let insertAt = 0
                    for (let i = 0; i < resolutionListModel.count; i++) {
                        const entry = resolutionListModel.get(i)
                        if (entry.videoWidth === w && entry.videoHeight === h) {
                            resolutionListModel.setProperty(i, "text", entry.text + " — " + label)
                            return
                        }
                        if (entry.videoWidth * entry.videoHeight < w * h) {
                            insertAt = i + 1
                        }
                    }
                    resolutionListModel.insert(insertAt, { text: label, videoWidth: w, videoHeight: h, isCustom: false })
                }

                function build() {
                    resolutionListModel.clear()
                    for (const fixed of [["720p", 1280, 720], ["1080p", 1920, 1080], ["1440p", 2560, 1440], ["4K", 3840, 2160]]) {
                        resolutionListModel.append({ text: fixed[0], videoWidth: fixed[1], videoHeight: fixed[2], isCustom: false })
                    }
                    SystemProperties.refreshDisplays()
                    for (let d = 0; d < SystemProperties.getDisplayCount(); d++) {
                        const name = SystemProperties.getDisplayName(d)
                        const nativeSize = SystemProperties.getNativeResolution(d)
                        const safe = SystemProperties.getSafeAreaResolution(d)
                        addResolution(nativeSize.width, nativeSize.height, qsTr("Native: %1").arg(name))
                        if (safe.width !== nativeSize.width || safe.height !== nativeSize.height) {
                            addResolution(safe.width, safe.height, qsTr("Native (Excluding Notch): %1").arg(name))
                        }
                    }
                    let selected = -1
                    for (let i = 0; i < resolutionListModel.count; i++) {
                        const entry = resolutionListModel.get(i)
                        if (entry.videoWidth === StreamingPreferences.width && entry.videoHeight === StreamingPreferences.height) {
                            selected = i
                            break
                        }
                    }
                    if (selected < 0) {
                        resolutionListModel.append({ text: customText(StreamingPreferences.width, StreamingPreferences.height),
                                                     videoWidth: StreamingPreferences.width, videoHeight: StreamingPreferences.height, isCustom: true })
                        selected = resolutionListModel.count - 1
                    } else {
                        resolutionListModel.append({ text: qsTr("Custom"), videoWidth: 0, videoHeight: 0, isCustom: true })
                    }
                    currentIndex = selected
                    lastIndex = selected
                    // The list learns its new entries after this returns.
                    Qt.callLater(recalculateWidth)
                }

                function customText(w, h) {
                    return qsTr("Custom") + " (" + w + "x" + h + ")"
                }

                function applyEntry(index) {
                    const entry = resolutionListModel.get(index)
                    lastIndex = index
                    if (entry.videoWidth !== StreamingPreferences.width || entry.videoHeight !== StreamingPreferences.height) {
                        StreamingPreferences.width = entry.videoWidth
                        StreamingPreferences.height = entry.videoHeight
                        settingsPage.applyDefaultBitrate()
                    }
                }

                Component.onCompleted: build()

                Connections {
                    target: settingsPage
                    function onLanguageChanged() { resolutionComboBox.build() }
                }

                onActivated: function(index) {
                    if (resolutionListModel.get(index).isCustom) {
                        customResolutionDialog.open()
                    } else {
                        applyEntry(index)
                    }
                }
            }
        }

        AutoResizingComboBox {
            id: fpsComboBox
            objectName: "fpsComboBox"
            x: resolutionComboBox.width + 5
            textRole: "text"
            model: ListModel { id: fpsListModel }

            property int lastIndex: 0

            function build() {
                fpsListModel.clear()
                const rates = [30, 60]
                for (let d = 0; d < SystemProperties.getDisplayCount(); d++) {
                    const rate = SystemProperties.getRefreshRate(d)
                    if (rate > 0 && rates.indexOf(rate) < 0) {
                        rates.push(rate)
                    }
                }
                rates.sort(function(a, b) { return a - b })
                let selected = -1
                for (const rate of rates) {
                    if (rate === StreamingPreferences.fps) {
                        selected = fpsListModel.count
                    }
                    fpsListModel.append({ text: qsTr("%1 FPS").arg(rate), videoFps: rate, isCustom: false })
                }
                if (selected < 0) {
                    fpsListModel.append({ text: qsTr("Custom (%1 FPS)").arg(StreamingPreferences.fps),
                                          videoFps: StreamingPreferences.fps, isCustom: true })
                    selected = fpsListModel.count - 1
                } else {
                    fpsListModel.append({ text: qsTr("Custom"), videoFps: 0, isCustom: true })
                }
                currentIndex = selected
                lastIndex = selected
                // The list learns its new entries after this returns.
                Qt.callLater(recalculateWidth)
            }

            function applyEntry(index) {
                lastIndex = index
                const fps = fpsListModel.get(index).videoFps
                if (fps !== StreamingPreferences.fps) {
                    StreamingPreferences.fps = fps
                    settingsPage.applyDefaultBitrate()
                }
            }

            Component.onCompleted: build()

            Connections {
                target: settingsPage
                function onLanguageChanged() { fpsComboBox.build() }
            }

            onActivated: function(index) {
                if (fpsListModel.get(index).isCustom) {
                    customFpsDialog.open()
                } else {
                    applyEntry(index)
                }
            }
        }
    }

    SettingsGroupTitle {
        id: bitrateTitle
        objectName: "bitrateTitle"
        text: qsTr("Video bitrate:")

        function update() {
            text = qsTr("Video bitrate: %1 Mbps").arg(bitrateSlider.value / 1000.0)
        }

        Connections {
            target: settingsPage
            function onLanguageChanged() { bitrateTitle.update() }
        }
    }
    SettingsDescription {
        text: qsTr("Lower the bitrate on slower connections. Raise the bitrate to increase image quality.")
    }

    RowLayout {
        Layout.fillWidth: true

        Slider {
            id: bitrateSlider
            objectName: "bitrateSlider"
            from: 500
            to: StreamingPreferences.unlockBitrate ? 500000 : 150000
            stepSize: 500
            snapMode: Slider.SnapOnRelease
            Layout.fillWidth: true

            // Until the stored bitrate is in place, the slider's first value is no choice.
            property bool ready: false

            Component.onCompleted: {
                value = StreamingPreferences.bitrateKbps
                ready = true
                bitrateTitle.update()
            }

            onValueChanged: {
                if (!ready) {
                    return
                }
                bitrateTitle.update()
                StreamingPreferences.bitrateKbps = value
            }
            onMoved: StreamingPreferences.autoAdjustBitrate = false
        }

        Button {
            objectName: "useDefaultBitrateButton"
            visible: StreamingPreferences.bitrateKbps !== settingsPage.defaultBitrate
            text: qsTr("Use Default (%1 Mbps)").arg(settingsPage.defaultBitrate / 1000.0)
            onClicked: {
                StreamingPreferences.bitrateKbps = settingsPage.defaultBitrate
                StreamingPreferences.autoAdjustBitrate = true
                bitrateSlider.value = StreamingPreferences.bitrateKbps
            }
        }
    }

    SettingsGroupTitle {
        visible: settingsPage.desktop
        text: qsTr("Display mode")
    }
    AutoResizingComboBox {
        id: windowModeComboBox
        objectName: "windowModeComboBox"
        visible: settingsPage.desktop
        enabled: !SystemProperties.rendererAlwaysFullScreen
        textRole: "text"
        model: ListModel { id: windowModeListModel }

        SettingsHint {
            visible: windowModeComboBox.hovered
            text: qsTr("Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.")
        }

        function build() {
            windowModeListModel.clear()
            const modes = [[qsTr("Fullscreen"), StreamingPreferences.WM_FULLSCREEN],
                           [qsTr("Borderless windowed"), StreamingPreferences.WM_FULLSCREEN_DESKTOP],
                           [qsTr("Windowed"), StreamingPreferences.WM_WINDOWED]]
            for (const mode of modes) {
                if (mode[1] === StreamingPreferences.recommendedFullScreenMode) {
                    windowModeListModel.insert(0, { text: mode[0] + " " + qsTr("(Recommended)"), value: mode[1] })
                } else {
                    windowModeListModel.append({ text: mode[0], value: mode[1] })
                }
            }
            currentIndex = Math.max(0, settingsPage.indexOfValue(windowModeListModel, StreamingPreferences.windowMode))
            Qt.callLater(recalculateWidth)
        }

        Component.onCompleted: {
            build()
            if (settingsPage.desktop) {
                activated(currentIndex)
            }
        }

        Connections {
            target: settingsPage
            function onLanguageChanged() { windowModeComboBox.build() }
        }

        onActivated: function(index) {
            StreamingPreferences.windowMode = windowModeListModel.get(index).value
        }
    }

    CheckBox {
        id: vsyncCheck
        objectName: "vsyncCheck"
        text: qsTr("V-Sync")
        checked: StreamingPreferences.enableVsync
        onCheckedChanged: StreamingPreferences.enableVsync = checked
        SettingsHint {
            visible: vsyncCheck.hovered
            text: qsTr("Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing")
        }
    }

    CheckBox {
        id: framePacingCheck
        objectName: "framePacingCheck"
        text: qsTr("Frame pacing")
        enabled: StreamingPreferences.enableVsync
        checked: StreamingPreferences.enableVsync && StreamingPreferences.framePacing
        onCheckedChanged: StreamingPreferences.framePacing = checked
        // A click replaces the binding; it comes back so V-Sync keeps its hold.
        onToggled: checked = Qt.binding(function() { return StreamingPreferences.enableVsync && StreamingPreferences.framePacing })
        SettingsHint {
            visible: framePacingCheck.hovered
            text: qsTr("Frame pacing reduces micro-stutter by delaying frames that come in too early")
        }
    }

    CustomValueDialog {
        id: customResolutionDialog
        objectName: "customResolutionDialog"
        message: qsTr("Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.") +
                 "\n\n" + qsTr("Resolutions that are not supported by your client or host PC may cause streaming errors.")
        prompt: qsTr("Enter a custom resolution:")
        fields: [
            { placeholder: settingsPage.entryValue(resolutionListModel, resolutionComboBox.lastIndex, "videoWidth"), maximumLength: 5, bottom: 256, top: 8192 },
            { placeholder: settingsPage.entryValue(resolutionListModel, resolutionComboBox.lastIndex, "videoHeight"), maximumLength: 5, bottom: 256, top: 8192 }
        ]
        separator: "x"

        onValuesAccepted: function(values) {
            const custom = resolutionListModel.count - 1
            resolutionListModel.set(custom, { text: resolutionComboBox.customText(values[0], values[1]),
                                              videoWidth: values[0], videoHeight: values[1], isCustom: true })
            resolutionComboBox.currentIndex = custom
            resolutionComboBox.recalculateWidth()
            resolutionComboBox.applyEntry(custom)
        }
        onRejected: resolutionComboBox.currentIndex = resolutionComboBox.lastIndex
    }

    CustomValueDialog {
        id: customFpsDialog
        objectName: "customFpsDialog"
        prompt: qsTr("Enter a custom frame rate:")
        fields: [
            { placeholder: settingsPage.entryValue(fpsListModel, fpsComboBox.lastIndex, "videoFps"), maximumLength: 4, bottom: 10, top: 9999 }
        ]

        onValuesAccepted: function(values) {
            const custom = fpsListModel.count - 1
            fpsListModel.set(custom, { text: qsTr("Custom (%1 FPS)").arg(values[0]), videoFps: values[0], isCustom: true })
            fpsComboBox.currentIndex = custom
            fpsComboBox.recalculateWidth()
            fpsComboBox.applyEntry(custom)
        }
        onRejected: fpsComboBox.currentIndex = fpsComboBox.lastIndex
    }
}
