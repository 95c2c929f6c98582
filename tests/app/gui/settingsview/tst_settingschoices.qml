import QtQuick
import QtQuick.Controls
import QtTest

import StreamingPreferences 1.0

// The settings page's lists of fixed entries, the custom resolution's fields and the modern
// sidebar's transfers entry, in the program's own main window: stored values that match no
// entry, what the boxes show after a language change, and what reaches the settings file.
TestCase {
    id: testCase
    name: "SettingsChoices"
    when: windowShown

    property var win: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")

    function init() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = createTemporaryObject(mainComponent, null)
        verify(win)
        tryVerify(function() { return win.visible && win.stackView.currentItem !== null && !win.stackView.busy }, testDeadline)
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                dialog.close()
            }
        }
    }

    // What these cases change goes back to the defaults, for the cases after them.
    function cleanup() {
        if (StreamingPreferences.language !== StreamingPreferences.LANG_AUTO) {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.retranslate()
        }
        StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
        StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_OFF
        StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
        StreamingPreferences.videoCodecConfig = StreamingPreferences.VCC_AUTO
        StreamingPreferences.windowMode = StreamingPreferences.recommendedFullScreenMode
        StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
        StreamingPreferences.interfaceTheme = StreamingPreferences.activeInterfaceTheme
        StreamingPreferences.clipboardPasteShortcut = 0
        StreamingPreferences.cameraMode = 0
        StreamingPreferences.cameraDevice = ""
        StreamingPreferences.sonobusInputDevice = ""
        StreamingPreferences.width = 1280
        StreamingPreferences.height = 720
        StreamingPreferences.save()
        win = null
    }

    function openSettings() {
        win.openSettings()
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        return win.stackView.currentItem
    }

    function control(page, name) {
        const found = findChild(page, name)
        verify(found, "no control " + name)
        return found
    }

    function screenshot(name) {
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + themeName + "-" + name + ".png"))
    }

    function goBack() {
        win.goBack()
        tryVerify(function() { return !win.onSettingsView && !win.stackView.busy }, testDeadline)
    }

    // A stored value that no entry has: the box shows its first entry, the preference takes
    // that entry's value, and that is what Back saves.
    function test_unmatchedStoredValue_data() {
        return [
            { tag: "audio", box: "audioComboBox", set: function() { StreamingPreferences.audioConfig = 9 },
              read: function() { return StreamingPreferences.audioConfig }, first: StreamingPreferences.AC_STEREO, key: "audiocfg" },
            { tag: "language", box: "languageComboBox", set: function() { StreamingPreferences.language = 999 },
              read: function() { return StreamingPreferences.language }, first: StreamingPreferences.LANG_AUTO, key: "language" },
            { tag: "system keys", box: "captureSysKeysComboBox", set: function() { StreamingPreferences.captureSysKeysMode = 9 },
              read: function() { return StreamingPreferences.captureSysKeysMode }, first: StreamingPreferences.CSK_FULLSCREEN, key: "capturesyskeys" },
            { tag: "decoder", box: "decoderComboBox", set: function() { StreamingPreferences.videoDecoderSelection = 7 },
              read: function() { return StreamingPreferences.videoDecoderSelection }, first: StreamingPreferences.VDS_AUTO, key: "videodec" },
            { tag: "codec", box: "codecComboBox", set: function() { StreamingPreferences.videoCodecConfig = 9 },
              read: function() { return StreamingPreferences.videoCodecConfig }, first: StreamingPreferences.VCC_AUTO, key: "videocfg" },
            // The first display mode is the recommended one.
            { tag: "display mode", box: "windowModeComboBox", set: function() { StreamingPreferences.windowMode = 9 },
              read: function() { return StreamingPreferences.windowMode }, first: StreamingPreferences.recommendedFullScreenMode,
              key: "windowmode", text: / \(Recommended\)$/ },
            { tag: "GUI display mode", box: "uiDisplayModeComboBox", set: function() { StreamingPreferences.uiDisplayMode = 9 },
              read: function() { return StreamingPreferences.uiDisplayMode }, first: StreamingPreferences.UI_WINDOWED, key: "uidisplaymode" }
        ]
    }

    function test_unmatchedStoredValue(data) {
        data.set()
        const page = openSettings()
        const box = control(page, data.box)
        verify(box.visible)
        compare(box.currentIndex, 0)
        compare(data.read(), data.first)
        if (data.text) {
            verify(data.text.test(box.currentText), box.currentText)
        }
        goBack()
        compare(Number(fixture.storedValue(data.key)), data.first)
    }

    // After a language change every box still shows its preference, also after the
    // translations are applied once more (as the engine does again on the language event).
    function test_boxesKeepTheirChoiceAcrossALanguageChange() {
        const page = openSettings()
        const otherTheme = StreamingPreferences.activeInterfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 0 : 1
        const rows = [
            { box: "audioComboBox", index: 1 },
            { box: "themeComboBox", index: otherTheme },
            { box: "uiDisplayModeComboBox", index: 1 },
            { box: "pasteComboBox", index: 2 },
            { box: "captureSysKeysComboBox", index: 1 },
            { box: "decoderComboBox", index: 1 },
            { box: "codecComboBox", index: 1 },
            { box: "cameraModeComboBox", index: 3 }
        ]
        for (const row of rows) {
            const box = control(page, row.box)
            box.currentIndex = row.index
            box.activated(row.index)
        }
        compare(StreamingPreferences.interfaceTheme, otherTheme)
        compare(StreamingPreferences.videoDecoderSelection, StreamingPreferences.VDS_FORCE_SOFTWARE)
        const language = control(page, "languageComboBox")
        const german = language.model.findIndex(function(e) { return e.value === StreamingPreferences.LANG_DE })
        language.currentIndex = german
        language.activated(german)
        compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
        compare(control(page, "audioGroup").title, "Audioeinstellungen")

        function checkShown(when) {
            for (const row of rows) {
                compare(control(page, row.box).currentIndex, row.index, row.box + " " + when)
            }
            compare(language.currentText, "Deutsch", when)
            compare(control(page, "decoderComboBox").currentText, "Software-Dekodierung erzwingen", when)
        }
        checkShown("after the change")
        StreamingPreferences.retranslate()
        checkShown("after translating again")
        screenshot("choices-german")
        goBack()
        compare(Number(fixture.storedValue("audiocfg")), StreamingPreferences.AC_51_SURROUND)
    }

    // The camera and microphone boxes set their entries from code: a language change while the
    // page is open writes our own words in the new language, keeps the choice shown, and leaves
    // the names the system gives alone.
    function test_cameraAndMicrophoneBoxesFollowALanguageChange_data() {
        return [
            { tag: "default camera, not read", camera: "", read: false, before: "Default camera", after: "Standardkamera" },
            { tag: "saved camera, not read", camera: "c2F2ZWQ=", read: false, before: "Saved camera (refresh to view)",
              after: "Gespeicherte Kamera (zum Anzeigen aktualisieren)" },
            { tag: "cameras read", camera: "", read: true, before: "Default camera", after: "Standardkamera" }
        ]
    }
    function test_cameraAndMicrophoneBoxesFollowALanguageChange(data) {
        StreamingPreferences.cameraDevice = data.camera
        StreamingPreferences.sonobusInputDevice = "Old <b>Mic</b>"
        const page = openSettings()
        const camera = control(page, "cameraComboBox")
        const microphone = control(page, "sonobusInputComboBox")
        if (data.read) {
            control(page, "refreshCamerasButton").clicked()
        }
        compare(camera.currentText, data.before)
        const cameraCount = camera.count
        function microphoneTexts() {
            const texts = []
            for (let i = 0; i < microphone.count; i++) {
                texts.push(microphone.textAt(i))
            }
            return texts
        }
        compare(microphoneTexts(), ["System default", "Old <b>Mic</b> (missing)"])
        compare(microphone.currentIndex, 1)

        const language = control(page, "languageComboBox")
        const german = language.model.findIndex(function(e) { return e.value === StreamingPreferences.LANG_DE })
        language.currentIndex = german
        language.activated(german)
        compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)

        compare(camera.currentText, data.after)
        compare(camera.count, cameraCount)
        compare(StreamingPreferences.cameraDevice, data.camera)
        compare(microphoneTexts(), ["Systemstandard", "Old <b>Mic</b> (fehlt)"])
        compare(microphone.currentIndex, 1)
        compare(StreamingPreferences.sonobusInputDevice, "Old <b>Mic</b>")
        page.contentY = Math.max(0, Math.min(camera.mapToItem(page.contentItem, 0, 0).y - 200, page.contentHeight - page.height))
        screenshot("camera-microphone-german-" + data.tag.replace(/[ ,]+/g, "-"))
        goBack()
    }

    // Digits alone, 256 to 8192: a group separator or a sign is no width.
    function test_customResolutionTakesDigitsOnly() {
        StreamingPreferences.width = 1280
        StreamingPreferences.height = 720
        const page = openSettings()
        const box = control(page, "resolutionComboBox")
        const dialog = findChild(page, "customResolutionDialog")
        box.currentIndex = box.count - 1
        box.activated(box.count - 1)
        tryVerify(function() { return dialog.opened }, testDeadline)
        const widthField = findChild(dialog.contentItem, "customValueField0")
        const heightField = findChild(dialog.contentItem, "customValueField1")
        const ok = dialog.standardButton(Dialog.Ok)
        const rows = [
            { text: "2,560", accepted: false },
            { text: "2.560", accepted: false },
            { text: "+2560", accepted: false },
            { text: "２５６０", accepted: false },
            { text: "255", accepted: false },
            { text: "8193", accepted: false },
            { text: "256", accepted: true },
            { text: "8192", accepted: true },
            { text: "02560", accepted: true }
        ]
        for (const row of rows) {
            widthField.text = row.text
            compare(ok.enabled, row.accepted, row.text)
        }
        compare(widthField.maximumLength, 5)
        compare(heightField.maximumLength, 5)

        // Typed as a user would: the separator does not go in.
        widthField.text = ""
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        widthField.forceActiveFocus()
        for (const key of "2,560") {
            keyClick(key)
        }
        compare(widthField.text, "2560")
        heightField.text = "1440"
        verify(ok.enabled)
        screenshot("custom-resolution-typed")
        mouseClick(ok)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(StreamingPreferences.width, 2560)
        compare(StreamingPreferences.height, 1440)
        compare(box.currentText, "Custom (2560x1440)")
        goBack()
        compare(Number(fixture.storedValue("width")), 2560)
    }

    // The dialog says which values it takes, and marks the line when a field is out of range.
    function test_customResolutionSaysItsRange() {
        const page = openSettings()
        const box = control(page, "resolutionComboBox")
        const dialog = findChild(page, "customResolutionDialog")
        box.currentIndex = box.count - 1
        box.activated(box.count - 1)
        tryVerify(function() { return dialog.opened }, testDeadline)
        const range = findChild(dialog.contentItem, "customValueRange")
        const widthField = findChild(dialog.contentItem, "customValueField0")
        const ok = dialog.standardButton(Dialog.Ok)
        verify(range.visible)
        compare(range.text, "Enter a whole number from 256 to 8192.")
        const plain = String(range.color)
        widthField.text = "99999"
        verify(!ok.enabled)
        verify(String(range.color) !== plain, "the refused value marks the range")
        verify(range.font.bold)
        screenshot("custom-resolution-out-of-range")
        widthField.text = "2560"
        verify(ok.enabled)
        compare(String(range.color), plain)
        dialog.reject()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        goBack()
    }

    Component {
        id: buttonBox
        DialogButtonBox { standardButtons: DialogButtonBox.Yes | DialogButtonBox.No }
    }

    // no and yes: the names of those buttons in the language chosen. Qt posts the change to the
    // window, which hands it down its items: the case goes on once a button box among them has
    // its new names, as a user's screen has long before a dialog is opened.
    function chooseLanguage(page, value, no, yes) {
        const witness = createTemporaryObject(buttonBox, win.contentItem)
        const language = control(page, "languageComboBox")
        const index = language.model.findIndex(function(e) { return e.value === value })
        language.currentIndex = index
        language.activated(index)
        compare(StreamingPreferences.language, value)
        tryVerify(function() { return buttonTexts(witness).join() === [no, yes].sort().join() }, testDeadline,
                  "the window's items speak the new language")
    }

    function buttonTexts(box) {
        const texts = []
        for (let i = 0; i < box.count; i++) {
            texts.push(box.itemAt(i).text)
        }
        return texts.sort()
    }

    // A live switch reaches what was made before it: the custom resolution's entry and the
    // standard buttons of the quit prompt, which was closed then.
    function test_liveLanguageSwitchRenamesWhatWasMade() {
        StreamingPreferences.width = 2560
        StreamingPreferences.height = 1440
        // Made at the start and not shown before the switch.
        const quit = win.quitConfirmationDialog
        verify(!quit.visible)
        const page = openSettings()
        const box = control(page, "resolutionComboBox")
        // 2560x1440 is the fixed "1440p"; a width of its own makes the custom entry.
        StreamingPreferences.width = 2500
        box.build()
        compare(box.currentText, "Custom (2500x1440)")
        chooseLanguage(page, StreamingPreferences.LANG_DE, "Nein", "Ja")
        compare(box.currentText, "Benutzerdefiniert (2500x1440)")
        compare(control(page, "fpsComboBox").model.get(control(page, "fpsComboBox").count - 1).text, "Benutzerdefiniert")

        quit.open()
        tryVerify(function() { return quit.opened }, testDeadline)
        compare(quit.text, "Möchten Sie wirklich beenden?")
        compare(buttonTexts(quit.footer), ["Ja", "Nein"])
        screenshot("quit-german")
        quit.close()
        tryVerify(function() { return !quit.visible }, testDeadline)

        chooseLanguage(page, StreamingPreferences.LANG_JA, "いいえ", "はい")
        quit.open()
        tryVerify(function() { return quit.opened }, testDeadline)
        compare(buttonTexts(quit.footer), ["いいえ", "はい"])
        quit.close()
        tryVerify(function() { return !quit.visible }, testDeadline)
        goBack()
    }

    // At the narrowest width with labels (a sidebar of 240), every destination's label shows
    // whole in every language of the settings, on a second line where it needs one.
    function test_sidebarLabelsFitEveryLanguage() {
        if (!win.modernInterface) {
            skip("the classic theme has no sidebar")
        }
        win.width = 1000
        const sidebar = findChild(win.contentItem.parent, "modernSidebar")
        tryCompare(sidebar, "width", 240, testDeadline)
        verify(!sidebar.compact)
        // Every catalogue, also those the settings do not offer.
        const languages = ["EN", "FR", "ZH_CN", "DE", "NB_NO", "RU", "ES", "JA", "VI", "TH", "KO", "HU", "NL", "SV",
                           "TR", "UK", "ZH_TW", "PT", "PT_BR", "EL", "IT", "HI", "PL", "CS", "HE", "CKB", "LT", "ET",
                           "BG", "EO", "TA"]
        const cut = []
        for (const name of languages) {
            StreamingPreferences.language = StreamingPreferences["LANG_" + name]
            StreamingPreferences.retranslate()
            // The column lays its entries out again on the next frame.
            const first = findChild(sidebar, "sidebar_pcs")
            tryVerify(function() { return first.width > 200 }, testDeadline)
            for (const key of ["pcs", "games", "transfers", "settings", "help", "portal"]) {
                const entry = findChild(sidebar, "sidebar_" + key)
                if (!entry) {
                    continue
                }
                const label = findChild(entry, "sidebarLabel")
                if (label.truncated || label.lineCount > 2) {
                    cut.push(name + ": " + label.text)
                }
            }
            if (name === "DE") {
                screenshot("sidebar-german")
            }
        }
        compare(cut, [], "labels cut short")
    }

    // In compact mode the version under the letter names itself on hover.
    function test_compactSidebarVersionTooltip() {
        if (!win.modernInterface) {
            skip("the classic theme has no sidebar")
        }
        win.width = 900
        const sidebar = findChild(win.contentItem.parent, "modernSidebar")
        tryVerify(function() { return sidebar.compact }, testDeadline)
        const version = findChild(sidebar, "sidebarCompactVersion")
        verify(version.visible)
        const column = version.parent
        const tip = findChild(column, "compactVersionTip")
        mouseMove(column, column.width / 2, column.height / 2)
        tryVerify(function() { return tip.opened }, testDeadline)
        compare(tip.text, "Version " + sidebar.versionText)
        // Out from under the sidebar, which lies above the pop-ups.
        verify(tip.contentItem.mapToItem(null, 0, 0).x >= sidebar.mapToItem(null, sidebar.width, 0).x)
        compare(findChild(sidebar, "sidebarBrand").Accessible.name, "Version " + sidebar.versionText)
        screenshot("sidebar-compact-version")
        mouseMove(win.contentItem, win.width - 10, win.height - 10)
        win.width = 1280
    }

    // The transfers entry is current while the transfers dialog is open, and counts the
    // active transfers after its label.
    function test_sidebarTransfersEntry() {
        if (!win.modernInterface) {
            skip("the classic theme has no sidebar")
        }
        const sidebar = findChild(win.contentItem.parent, "modernSidebar")
        verify(sidebar)
        const entry = findChild(sidebar, "sidebar_transfers")
        compare(sidebar.currentPage, "pcs")
        win.openTransfers()
        const dialog = findChild(win, "transfersDialog")
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(sidebar.currentPage, "transfers")
        verify(entry.current)
        verify(!findChild(sidebar, "sidebar_pcs").current)
        dialog.close()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(sidebar.currentPage, "pcs")

        const rows = [
            { count: 0, text: "Transfers", description: "0 pending" },
            { count: 3, text: "Transfers   3", description: "3 pending" },
            { count: 12, text: "Transfers   12", description: "12 pending" }
        ]
        for (const row of rows) {
            sidebar.transferCount = row.count
            compare(entry.text, row.text)
            compare(entry.Accessible.name, "Transfers")
            compare(entry.Accessible.description, row.description)
        }
        compare(findChild(sidebar, "sidebarTransferBadge"), null)
        screenshot("sidebar-transfers-count")
    }
}
