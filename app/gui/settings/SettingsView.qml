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
            resolutionComboBox.forceActiveFocus(Qt.TabFocusReason)
        }
        microphoneSettings.refreshInputs()
    }

    StackView.onDeactivating: {
        SdlGamepadKeyNavigation.setUiNavMode(false)
        // Saved now, so that a stream started next sees the changes.
        StreamingPreferences.save()
    }

    Component.onDestruction: StreamingPreferences.save()

    function focusContent() {
        resolutionComboBox.forceActiveFocus(Qt.TabFocusReason)
    }

    // A bitrate change from a new mode follows the default only while automatic bitrate is on.
    function applyDefaultBitrate() {
        if (StreamingPreferences.autoAdjustBitrate) {
            StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(
                        StreamingPreferences.width, StreamingPreferences.height,
                        StreamingPreferences.fps, StreamingPreferences.enableYUV444)
            bitrateSlider.value = StreamingPreferences.bitrateKbps
        }
    }

    readonly property int defaultBitrate: StreamingPreferences.getDefaultBitrate(
                                              StreamingPreferences.width, StreamingPreferences.height,
                                              StreamingPreferences.fps, StreamingPreferences.enableYUV444)

    // Group titles: 12 points, sky blue or the modern accent.
    component GroupTitle: Label {
        font.pointSize: 12
        color: settingsPage.titleColor
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Description: Label {
        font.pointSize: 9
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Hint: ToolTip {
        delay: 1000
        timeout: 5000
    }

    // Controls side by side. Its width comes from the group, never from the controls, whose
    // widest allowed size is this row's width.
    component ControlRow: Item {
        default property alias content: row.data
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight
        Row {
            id: row
            width: parent.width
            spacing: 5
        }
    }

    component SettingsGroup: GroupBox {
        id: group
        default property alias content: groupColumn.data
        property string heading: ""

        width: parent ? parent.width : implicitWidth
        // The column's width, not its wrapping texts, sizes the group.
        contentWidth: availableWidth
        padding: 12

        label: Label {
            x: group.leftPadding
            width: group.availableWidth
            text: group.heading
            font.pointSize: 12
            font.bold: true
            color: settingsPage.titleColor
            elide: Text.ElideRight
        }
        title: heading

        ColumnLayout {
            id: groupColumn
            width: parent.width
            spacing: 5
        }
    }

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

            SettingsGroup {
                objectName: "powerOnGroup"
                heading: qsTr("Remote Power-On (API)")

                CheckBox {
                    id: powerOnCheck
                    objectName: "powerOnEnabledCheck"
                    text: qsTr("Enable Remote Power-On")
                    checked: StreamingPreferences.powerOnEnabled
                    onCheckedChanged: StreamingPreferences.powerOnEnabled = checked
                }
                CheckBox {
                    objectName: "powerOnAutoConnectCheck"
                    text: qsTr("Auto-open apps after automatic pairing")
                    enabled: powerOnCheck.checked
                    checked: StreamingPreferences.powerOnAutoConnect
                    onCheckedChanged: StreamingPreferences.powerOnAutoConnect = checked
                }
                Description {
                    text: qsTr("Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.")
                }
                CheckBox {
                    objectName: "powerOnDebugLoggingCheck"
                    text: qsTr("Log Remote Power-On diagnostics (redacted)")
                    enabled: powerOnCheck.checked
                    checked: StreamingPreferences.powerOnDebugLogging
                    onCheckedChanged: StreamingPreferences.powerOnDebugLogging = checked
                }
                Description {
                    color: "lightgrey"
                    text: qsTr("Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.")
                }
                CheckBox {
                    objectName: "showUsageOverlayCheck"
                    text: qsTr("Show daily usage overlay by default")
                    checked: StreamingPreferences.showUsageOverlay
                    onCheckedChanged: StreamingPreferences.showUsageOverlay = checked
                    Hint {
                        visible: parent.hovered
                        text: qsTr("Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.") +
                              "\n\n" + qsTr("You can still toggle it at any time with Ctrl+Alt+Shift+Y.")
                    }
                }
            }

            SettingsGroup {
                objectName: "basicGroup"
                heading: qsTr("Basic Settings")

                GroupTitle { text: qsTr("Resolution and FPS") }
                Description {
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
                                    resolutionListModel.append({ text: qsTr("Custom") + " (" + StreamingPreferences.width + "x" + StreamingPreferences.height + ")",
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

                GroupTitle {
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
                Description {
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

                GroupTitle {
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

                    Hint {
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
                    Hint {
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
                    Hint {
                        visible: framePacingCheck.hovered
                        text: qsTr("Frame pacing reduces micro-stutter by delaying frames that come in too early")
                    }
                }
            }

            SettingsGroup {
                objectName: "audioGroup"
                heading: qsTr("Audio Settings")

                GroupTitle { text: qsTr("Audio configuration") }
                AutoResizingComboBox {
                    id: audioComboBox
                    objectName: "audioComboBox"
                    textRole: "text"
                    model: [
                        { text: qsTr("Stereo"), value: StreamingPreferences.AC_STEREO },
                        { text: qsTr("5.1 surround sound"), value: StreamingPreferences.AC_51_SURROUND },
                        { text: qsTr("7.1 surround sound"), value: StreamingPreferences.AC_71_SURROUND }
                    ]
                    Component.onCompleted: settingsPage.selectFixed(audioComboBox, StreamingPreferences.audioConfig)
                    onModelChanged: settingsPage.showStored(audioComboBox, StreamingPreferences.audioConfig)
                    onActivated: function(index) { StreamingPreferences.audioConfig = model[index].value }
                }

                CameraSettingsGroup {
                    objectName: "cameraSettings"
                    titleColor: settingsPage.titleColor
                    Layout.fillWidth: true
                }
                MicrophoneSettingsGroup {
                    id: microphoneSettings
                    titleColor: settingsPage.titleColor
                }

                CheckBox {
                    id: muteHostCheck
                    objectName: "muteHostCheck"
                    text: qsTr("Mute host PC speakers while streaming")
                    checked: !StreamingPreferences.playAudioOnHost
                    onCheckedChanged: StreamingPreferences.playAudioOnHost = !checked
                    Hint {
                        visible: muteHostCheck.hovered
                        text: qsTr("You must restart any game currently in progress for this setting to take effect")
                    }
                }

                CheckBox {
                    id: muteOnFocusLossCheck
                    objectName: "muteOnFocusLossCheck"
                    visible: settingsPage.desktop
                    text: qsTr("Mute audio stream when Corvantis Client is not the active window")
                    checked: StreamingPreferences.muteOnFocusLoss
                    onCheckedChanged: StreamingPreferences.muteOnFocusLoss = checked
                    Hint {
                        visible: muteOnFocusLossCheck.hovered
                        text: qsTr("Mutes Corvantis Client's audio when you Alt+Tab out of the stream or click on a different window.")
                    }
                }
            }

            SettingsGroup {
                objectName: "hostGroup"
                heading: qsTr("Host Settings")

                CheckBox {
                    objectName: "gameOptimizationsCheck"
                    text: qsTr("Optimize game settings for streaming")
                    checked: StreamingPreferences.gameOptimizations
                    onCheckedChanged: StreamingPreferences.gameOptimizations = checked
                }
                CheckBox {
                    id: quitAppAfterCheck
                    objectName: "quitAppAfterCheck"
                    text: qsTr("Quit app on host PC after ending stream")
                    checked: StreamingPreferences.quitAppAfter
                    onCheckedChanged: StreamingPreferences.quitAppAfter = checked
                    Hint {
                        visible: quitAppAfterCheck.hovered
                        text: qsTr("This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!")
                    }
                }
            }

            SettingsGroup {
                objectName: "uiGroup"
                heading: qsTr("UI Settings")

                GroupTitle { text: qsTr("Interface theme") }
                AutoResizingComboBox {
                    id: themeComboBox
                    objectName: "themeComboBox"
                    model: [qsTr("Classic"), qsTr("Modern")]
                    currentIndex: StreamingPreferences.interfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 1 : 0
                    Component.onCompleted: recalculateWidth()
                    // New entries (another language) start at the first; the stored theme stays shown.
                    onModelChanged: {
                        currentIndex = StreamingPreferences.interfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 1 : 0
                        recalculateWidth()
                    }
                    onActivated: function(index) {
                        StreamingPreferences.interfaceTheme = index === 1 ? StreamingPreferences.UI_THEME_MODERN
                                                                          : StreamingPreferences.UI_THEME_CLASSIC
                        StreamingPreferences.save()
                    }
                }
                Description {
                    objectName: "themeNote"
                    text: StreamingPreferences.interfaceTheme !== StreamingPreferences.activeInterfaceTheme
                          ? qsTr("Restart Corvantis Client to apply the selected theme.")
                          : qsTr("Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.")
                }

                GroupTitle { text: qsTr("Language") }
                AutoResizingComboBox {
                    id: languageComboBox
                    objectName: "languageComboBox"
                    textRole: "text"
                    model: [
                        { text: qsTr("Automatic"), value: StreamingPreferences.LANG_AUTO },
                        { text: "Deutsch", value: StreamingPreferences.LANG_DE },
                        { text: "English", value: StreamingPreferences.LANG_EN },
                        { text: "Français", value: StreamingPreferences.LANG_FR },
                        { text: "简体中文", value: StreamingPreferences.LANG_ZH_CN },
                        { text: "Norwegian Bokmål", value: StreamingPreferences.LANG_NB_NO },
                        { text: "русский", value: StreamingPreferences.LANG_RU },
                        { text: "Español", value: StreamingPreferences.LANG_ES },
                        { text: "日本語", value: StreamingPreferences.LANG_JA },
                        { text: "Tiếng Việt", value: StreamingPreferences.LANG_VI },
                        { text: "ภาษาไทย", value: StreamingPreferences.LANG_TH },
                        { text: "한국어", value: StreamingPreferences.LANG_KO },
                        { text: "Magyar", value: StreamingPreferences.LANG_HU },
                        { text: "Nederlands", value: StreamingPreferences.LANG_NL },
                        { text: "Svenska", value: StreamingPreferences.LANG_SV },
                        { text: "Türkçe", value: StreamingPreferences.LANG_TR },
                        { text: "繁體中文", value: StreamingPreferences.LANG_ZH_TW },
                        { text: "Português", value: StreamingPreferences.LANG_PT },
                        { text: "Ελληνικά", value: StreamingPreferences.LANG_EL },
                        { text: "Italiano", value: StreamingPreferences.LANG_IT },
                        { text: "Język polski", value: StreamingPreferences.LANG_PL },
                        { text: "Čeština", value: StreamingPreferences.LANG_CS },
                        { text: "Български", value: StreamingPreferences.LANG_BG },
                        { text: "தமிழ்", value: StreamingPreferences.LANG_TA }
                    ]
                    Component.onCompleted: settingsPage.selectFixed(languageComboBox, StreamingPreferences.language)
                    onModelChanged: settingsPage.showStored(languageComboBox, StreamingPreferences.language)
                    onActivated: function(index) {
                        const language = model[index].value
                        if (language === StreamingPreferences.language) {
                            return
                        }
                        StreamingPreferences.language = language
                        if (StreamingPreferences.retranslate()) {
                            window.clearOnBack = true
                            settingsPage.languageChanged()
                        }
                    }
                }

                GroupTitle {
                    visible: settingsPage.desktop
                    text: qsTr("GUI display mode")
                }
                AutoResizingComboBox {
                    id: uiDisplayModeComboBox
                    objectName: "uiDisplayModeComboBox"
                    visible: settingsPage.desktop
                    textRole: "text"
                    model: [
                        { text: qsTr("Windowed"), value: StreamingPreferences.UI_WINDOWED },
                        { text: qsTr("Maximized"), value: StreamingPreferences.UI_MAXIMIZED },
                        { text: qsTr("Fullscreen"), value: StreamingPreferences.UI_FULLSCREEN }
                    ]
                    Component.onCompleted: {
                        if (settingsPage.desktop) {
                            settingsPage.selectFixed(uiDisplayModeComboBox, StreamingPreferences.uiDisplayMode)
                        } else {
                            currentIndex = settingsPage.indexOfValue(model, StreamingPreferences.uiDisplayMode)
                        }
                    }
                    onModelChanged: settingsPage.showStored(uiDisplayModeComboBox, StreamingPreferences.uiDisplayMode)
                    onActivated: function(index) { StreamingPreferences.uiDisplayMode = model[index].value }
                }

                CheckBox {
                    objectName: "connectionWarningsCheck"
                    text: qsTr("Show connection quality warnings")
                    checked: StreamingPreferences.connectionWarnings
                    onCheckedChanged: StreamingPreferences.connectionWarnings = checked
                }
                CheckBox {
                    id: pairingOptionsCheck
                    objectName: "pairingOptionsCheck"
                    text: qsTr("Show credential pairing option on PC click")
                    checked: StreamingPreferences.pairingOptionsEnabled
                    onCheckedChanged: StreamingPreferences.pairingOptionsEnabled = checked
                    Hint {
                        visible: pairingOptionsCheck.hovered
                        text: qsTr("When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.")
                    }
                }
                CheckBox {
                    objectName: "configurationWarningsCheck"
                    text: qsTr("Show configuration warnings")
                    checked: StreamingPreferences.configurationWarnings
                    onCheckedChanged: StreamingPreferences.configurationWarnings = checked
                }
                CheckBox {
                    id: richPresenceCheck
                    objectName: "richPresenceCheck"
                    visible: SystemProperties.hasDiscordIntegration
                    text: qsTr("Discord Rich Presence integration")
                    checked: StreamingPreferences.richPresence
                    onCheckedChanged: StreamingPreferences.richPresence = checked
                    Hint {
                        visible: richPresenceCheck.hovered
                        text: qsTr("Updates your Discord status to display the name of the game you're streaming.")
                    }
                }
                CheckBox {
                    id: keepAwakeCheck
                    objectName: "keepAwakeCheck"
                    text: qsTr("Keep the display awake while streaming")
                    checked: StreamingPreferences.keepAwake
                    onCheckedChanged: StreamingPreferences.keepAwake = checked
                    Hint {
                        visible: keepAwakeCheck.hovered
                        text: qsTr("Prevents the screensaver from starting or the display from going to sleep while streaming.")
                    }
                }
            }
        }

        Column {
            id: secondColumn
            width: columns.columnWidth
            spacing: settingsPage.modern ? 24 : 15

            SettingsGroup {
                objectName: "inputGroup"
                heading: qsTr("Input Settings")

                CheckBox {
                    id: nativeClipboardCheck
                    objectName: "nativeClipboardCheck"
                    text: qsTr("Use native Host clipboard for Ctrl+Alt+Shift+V")
                    checked: StreamingPreferences.nativeClipboard
                    onCheckedChanged: StreamingPreferences.nativeClipboard = checked
                    // Stays while the pointer is on it.
                    Hint {
                        visible: nativeClipboardCheck.hovered
                        timeout: -1
                        text: qsTr("Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.")
                    }
                }
                ControlRow {
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Host paste action")
                        enabled: nativeClipboardCheck.checked
                    }
                    AutoResizingComboBox {
                        id: pasteComboBox
                        objectName: "pasteComboBox"
                        enabled: nativeClipboardCheck.checked
                        model: [qsTr("Automatic"), qsTr("Ctrl+V"), qsTr("Ctrl+Shift+V (terminals)"), qsTr("Shift+Insert")]
                        currentIndex: StreamingPreferences.clipboardPasteShortcut
                        Component.onCompleted: recalculateWidth()
                        onModelChanged: {
                            currentIndex = StreamingPreferences.clipboardPasteShortcut
                            recalculateWidth()
                        }
                        onActivated: function(index) { StreamingPreferences.clipboardPasteShortcut = index }
                    }
                }

                CheckBox {
                    id: absoluteMouseCheck
                    objectName: "absoluteMouseCheck"
                    text: qsTr("Optimize mouse for remote desktop instead of games")
                    checked: StreamingPreferences.absoluteMouseMode
                    onCheckedChanged: StreamingPreferences.absoluteMouseMode = checked
                    Hint {
                        visible: absoluteMouseCheck.hovered
                        timeout: 10000
                        text: qsTr("This enables seamless mouse control without capturing the client's mouse cursor. It is ideal for remote desktop usage but will not work in most games.") +
                              " " + qsTr("You can toggle this while streaming using Ctrl+Alt+Shift+M.") +
                              "\n\n" + qsTr("NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.")
                    }
                }

                ControlRow {
                    CheckBox {
                        id: captureSysKeysCheck
                        objectName: "captureSysKeysCheck"
                        text: qsTr("Capture system keyboard shortcuts")
                        enabled: settingsPage.desktop
                        checked: StreamingPreferences.captureSysKeysMode !== StreamingPreferences.CSK_OFF || !settingsPage.desktop
                        Hint {
                            visible: captureSysKeysCheck.hovered
                            timeout: 10000
                            text: qsTr("This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.") +
                                  "\n\n" + qsTr("NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.")
                        }
                    }
                    AutoResizingComboBox {
                        id: captureSysKeysComboBox
                        objectName: "captureSysKeysComboBox"
                        enabled: captureSysKeysCheck.checked && captureSysKeysCheck.enabled
                        textRole: "text"
                        model: [
                            { text: qsTr("in fullscreen"), value: StreamingPreferences.CSK_FULLSCREEN },
                            { text: qsTr("always"), value: StreamingPreferences.CSK_ALWAYS }
                        ]

                        // The entry shown, also while the box is disabled and the preference is off.
                        property int chosenIndex: 0

                        // The preference follows the box, including whether it is enabled.
                        function write() {
                            chosenIndex = currentIndex
                            StreamingPreferences.captureSysKeysMode = enabled ? model[currentIndex].value : StreamingPreferences.CSK_OFF
                        }

                        Component.onCompleted: {
                            currentIndex = Math.max(0, settingsPage.indexOfValue(model, StreamingPreferences.captureSysKeysMode))
                            recalculateWidth()
                            write()
                        }
                        onModelChanged: {
                            currentIndex = chosenIndex
                            recalculateWidth()
                        }
                        onActivated: write()
                        onEnabledChanged: write()
                    }
                }

                CheckBox {
                    id: touchTrackpadCheck
                    objectName: "touchTrackpadCheck"
                    text: qsTr("Use touchscreen as a virtual trackpad")
                    checked: !StreamingPreferences.absoluteTouchMode
                    onCheckedChanged: StreamingPreferences.absoluteTouchMode = !checked
                    Hint {
                        visible: touchTrackpadCheck.hovered
                        text: qsTr("When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.")
                    }
                }
                CheckBox {
                    objectName: "swapMouseButtonsCheck"
                    text: qsTr("Swap left and right mouse buttons")
                    checked: StreamingPreferences.swapMouseButtons
                    onCheckedChanged: StreamingPreferences.swapMouseButtons = checked
                }
                CheckBox {
                    objectName: "reverseScrollCheck"
                    text: qsTr("Reverse mouse scrolling direction")
                    checked: StreamingPreferences.reverseScrollDirection
                    onCheckedChanged: StreamingPreferences.reverseScrollDirection = checked
                }
            }

            SettingsGroup {
                objectName: "gamepadGroup"
                heading: qsTr("Gamepad Settings")

                CheckBox {
                    id: swapFaceButtonsCheck
                    objectName: "swapFaceButtonsCheck"
                    text: qsTr("Swap A/B and X/Y gamepad buttons")
                    checked: StreamingPreferences.swapFaceButtons
                    onCheckedChanged: StreamingPreferences.swapFaceButtons = checked
                    Hint {
                        visible: swapFaceButtonsCheck.hovered
                        text: qsTr("This switches gamepads into a Nintendo-style button layout")
                    }
                }
                CheckBox {
                    id: singleControllerCheck
                    objectName: "singleControllerCheck"
                    text: qsTr("Force gamepad #1 always connected")
                    checked: !StreamingPreferences.multiController
                    onCheckedChanged: StreamingPreferences.multiController = !checked
                    Hint {
                        visible: singleControllerCheck.hovered
                        text: qsTr("Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.") +
                              " " + qsTr("Only enable this option when streaming a game that doesn't support gamepads being connected after startup.")
                    }
                }
                CheckBox {
                    objectName: "gamepadMouseCheck"
                    text: qsTr("Enable mouse control with gamepads by holding the 'Start' button")
                    checked: StreamingPreferences.gamepadMouse
                    onCheckedChanged: StreamingPreferences.gamepadMouse = checked
                }
                CheckBox {
                    id: backgroundGamepadCheck
                    objectName: "backgroundGamepadCheck"
                    visible: settingsPage.desktop
                    text: qsTr("Process gamepad input when Corvantis Client is in the background")
                    checked: StreamingPreferences.backgroundGamepad
                    onCheckedChanged: StreamingPreferences.backgroundGamepad = checked
                    Hint {
                        visible: backgroundGamepadCheck.hovered
                        text: qsTr("Allows Corvantis Client to capture gamepad inputs even if it's not the current window in focus")
                    }
                }
                CheckBox {
                    id: genericJoystickCheck
                    objectName: "genericJoystickCheck"
                    text: qsTr("Forward joysticks and wheels (preview)")
                    checked: StreamingPreferences.genericJoystick
                    onCheckedChanged: StreamingPreferences.genericJoystick = checked
                }
                CheckBox {
                    objectName: "genericJoystickFeedbackCheck"
                    text: qsTr("Standard joystick/wheel force feedback")
                    enabled: genericJoystickCheck.checked
                    checked: StreamingPreferences.genericJoystickFeedback
                    onCheckedChanged: StreamingPreferences.genericJoystickFeedback = checked
                }
                CheckBox {
                    id: sliderPedalsCheck
                    objectName: "sliderPedalsCheck"
                    visible: genericJoystickCheck.checked
                    text: qsTr("Map separate slider pedals to brake and accelerator")
                    checked: StreamingPreferences.genericSliderPedals
                    onCheckedChanged: StreamingPreferences.genericSliderPedals = checked
                    Hint {
                        visible: sliderPedalsCheck.hovered
                        text: qsTr("For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.")
                    }
                }
                Description {
                    visible: genericJoystickCheck.checked
                    text: qsTr("Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.")
                }
                ScrollView {
                    visible: genericJoystickCheck.checked
                    contentWidth: availableWidth
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    TextArea {
                        objectName: "joystickDiagnostics"
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: StreamingPreferences.joystickDiagnosticReport
                        Accessible.name: qsTr("Joystick and wheel diagnostics")
                    }
                }
                Button {
                    visible: genericJoystickCheck.checked
                    text: qsTr("Export device diagnostics")
                    onClicked: exportResult.text = StreamingPreferences.exportJoystickDiagnostics()
                }
                Description {
                    id: exportResult
                    visible: genericJoystickCheck.checked && text !== ""
                }
            }

            SettingsGroup {
                objectName: "advancedGroup"
                heading: qsTr("Advanced Settings")

                GroupTitle { text: qsTr("Video decoder") }
                AutoResizingComboBox {
                    id: decoderComboBox
                    objectName: "decoderComboBox"
                    textRole: "text"
                    model: [
                        { text: qsTr("Automatic (Recommended)"), value: StreamingPreferences.VDS_AUTO },
                        { text: qsTr("Force software decoding"), value: StreamingPreferences.VDS_FORCE_SOFTWARE },
                        { text: qsTr("Force hardware decoding"), value: StreamingPreferences.VDS_FORCE_HARDWARE }
                    ]
                    Component.onCompleted: settingsPage.selectFixed(decoderComboBox, StreamingPreferences.videoDecoderSelection)
                    onModelChanged: settingsPage.showStored(decoderComboBox, StreamingPreferences.videoDecoderSelection)
                    onActivated: function(index) { StreamingPreferences.videoDecoderSelection = model[index].value }
                }

                GroupTitle { text: qsTr("Video codec") }
                AutoResizingComboBox {
                    id: codecComboBox
                    objectName: "codecComboBox"
                    textRole: "text"
                    model: [
                        { text: qsTr("Automatic (Recommended)"), value: StreamingPreferences.VCC_AUTO },
                        { text: qsTr("H.264"), value: StreamingPreferences.VCC_FORCE_H264 },
                        { text: qsTr("HEVC (H.265)"), value: StreamingPreferences.VCC_FORCE_HEVC },
                        { text: qsTr("AV1 (Experimental)"), value: StreamingPreferences.VCC_FORCE_AV1 }
                    ]
                    Component.onCompleted: settingsPage.selectFixed(codecComboBox, StreamingPreferences.videoCodecConfig)
                    onModelChanged: settingsPage.showStored(codecComboBox, StreamingPreferences.videoCodecConfig)
                    onActivated: function(index) { StreamingPreferences.videoCodecConfig = model[index].value }
                }

                CheckBox {
                    id: hdrCheck
                    objectName: "hdrCheck"
                    text: qsTr("Enable HDR (Experimental)")
                    enabled: SystemProperties.supportsHdr
                    checked: enabled && StreamingPreferences.enableHdr
                    onToggled: {
                        StreamingPreferences.enableHdr = checked
                        checked = Qt.binding(function() { return enabled && StreamingPreferences.enableHdr })
                    }
                    Hint {
                        visible: hdrCheck.hovered
                        text: hdrCheck.enabled
                              ? qsTr("The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.")
                              : qsTr("HDR streaming is not supported on this PC.")
                    }
                }

                CheckBox {
                    id: yuv444Check
                    objectName: "yuv444Check"
                    text: qsTr("Enable YUV 4:4:4 (Experimental)")
                    checked: StreamingPreferences.enableYUV444
                    onCheckedChanged: {
                        if (StreamingPreferences.enableYUV444 !== checked) {
                            StreamingPreferences.enableYUV444 = checked
                            settingsPage.applyDefaultBitrate()
                        }
                    }
                    Hint {
                        visible: yuv444Check.hovered
                        text: qsTr("Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.")
                    }
                }

                CheckBox {
                    id: unlockBitrateCheck
                    objectName: "unlockBitrateCheck"
                    text: qsTr("Unlock bitrate limit (Experimental)")
                    checked: StreamingPreferences.unlockBitrate
                    onCheckedChanged: {
                        StreamingPreferences.unlockBitrate = checked
                        StreamingPreferences.bitrateKbps = Math.min(StreamingPreferences.bitrateKbps, bitrateSlider.to)
                        bitrateSlider.value = StreamingPreferences.bitrateKbps
                    }
                    Hint {
                        visible: unlockBitrateCheck.hovered
                        text: qsTr("This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.")
                    }
                }

                CheckBox {
                    objectName: "mdnsCheck"
                    text: qsTr("Automatically find PCs on the local network (Recommended)")
                    checked: StreamingPreferences.enableMdns
                    onCheckedChanged: {
                        if (StreamingPreferences.enableMdns === checked) {
                            return
                        }
                        StreamingPreferences.enableMdns = checked
                        // Discovery starts and stops with polling.
                        if (window.pollingActive) {
                            ComputerManager.stopPollingAsync()
                            ComputerManager.startPolling()
                        }
                    }
                }
                CheckBox {
                    objectName: "detectNetworkBlockingCheck"
                    text: qsTr("Automatically detect blocked connections (Recommended)")
                    checked: StreamingPreferences.detectNetworkBlocking
                    onCheckedChanged: StreamingPreferences.detectNetworkBlocking = checked
                }
                CheckBox {
                    id: performanceOverlayCheck
                    objectName: "performanceOverlayCheck"
                    text: qsTr("Show performance stats while streaming")
                    checked: StreamingPreferences.showPerformanceOverlay
                    onCheckedChanged: StreamingPreferences.showPerformanceOverlay = checked
                    Hint {
                        visible: performanceOverlayCheck.hovered
                        text: qsTr("Display real-time stream performance information while streaming.") +
                              "\n\n" + qsTr("You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.") +
                              "\n\n" + qsTr("The performance overlay is not supported on Steam Link or Raspberry Pi.")
                    }
                }
            }
        }
    }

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
            resolutionListModel.set(custom, { text: "Custom (" + values[0] + "x" + values[1] + ")",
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
