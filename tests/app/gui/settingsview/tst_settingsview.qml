import QtQuick
import QtQuick.Controls
import QtTest

import ComputerManager 1.0
import StreamingPreferences 1.0
import ScreenIndex 1.0

import "../controls/MarkupCheck.js" as MarkupCheck
import "../controls/FocusCheck.js" as FocusCheck

// The settings page in the program's own main window: what a user meets on opening it, what
// each control writes, and what reaches the settings file after Back and after quitting.
TestCase {
    id: testCase
    name: "SettingsView"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")

    function init() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = createTemporaryObject(mainComponent, null)
        verify(win)
        tryVerify(function() { return win.visible && win.stackView.currentItem !== null && !win.stackView.busy }, testDeadline)
        // The start-up warnings (no hardware decoder under Xvfb) are not what these cases test.
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                // At the end of its exit the dialog hands the focus back to the page, away from
                // wherever a case has put it by then (the sidebar): wait for that end.
                const closed = closedSpy.createObject(testCase, { target: dialog })
                dialog.close()
                tryCompare(closed, "count", 1, testDeadline, name + " closes")
                closed.destroy()
            }
        }
    }

    function cleanup() {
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

    // Brings the item on screen for a real click: focused, the page scrolls to it by itself and
    // then holds still (50 pixels clear of the edges).
    function reveal(page, item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() {
            const top = item.mapToItem(page.contentItem, 0, 0).y
            return !page.revealing && top - 50 >= page.contentY - 1 &&
                   top + item.height + 50 <= page.contentY + page.height + 1
        }, testDeadline)
        waitForRendering(page)
    }

    function click(page, name) {
        const item = control(page, name)
        reveal(page, item)
        mouseClick(item)
        return item
    }

    // What choosing an entry of a list does.
    function choose(box, index) {
        box.currentIndex = index
        box.activated(index)
    }

    function entries(model) {
        const all = []
        for (let i = 0; i < model.count; i++) {
            all.push(model.get(i))
        }
        return all
    }

    function screenshot(name) {
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + themeName + "-" + name + ".png"))
    }

    function goBackAndCheckStored(stored) {
        win.goBack()
        tryVerify(function() { return !win.onSettingsView && !win.stackView.busy }, testDeadline)
        for (const key in stored) {
            compare(String(fixture.storedValue(key)), String(stored[key]), key)
        }
    }

    // Each row: preferences before the page opens, what the user does, what the page shows
    // and writes, and what the settings file holds after Back.
    function test_edgeCases_data() {
        return [
            {
                tag: "the 1920x1080 monitor joins the 1080p entry",
                before: function() { StreamingPreferences.width = 1280; StreamingPreferences.height = 720 },
                act: function(page) {},
                check: function(page) {
                    const box = control(page, "resolutionComboBox")
                    const fullHd = entries(box.model).filter(function(e) { return e.videoWidth === 1920 && e.videoHeight === 1080 })
                    compare(fullHd.length, 1)
                    verify(fullHd[0].text.startsWith("1080p — Native: "), fullHd[0].text)
                    compare(box.model.get(box.currentIndex).text, "720p")
                    compare(box.model.get(box.count - 1).text, "Custom")
                },
                stored: { width: 1280, height: 720 }
            },
            {
                tag: "opening the page keeps the stored bitrate",
                before: function() { StreamingPreferences.autoAdjustBitrate = false; StreamingPreferences.bitrateKbps = 20000 },
                act: function(page) {},
                check: function(page) {
                    compare(StreamingPreferences.bitrateKbps, 20000)
                    compare(control(page, "bitrateSlider").value, 20000)
                    compare(control(page, "bitrateTitle").text, "Video bitrate: 20 Mbps")
                },
                stored: { bitrate: 20000 }
            },
            {
                tag: "a stored 1600x900 is the selected custom entry at the end",
                before: function() { StreamingPreferences.width = 1600; StreamingPreferences.height = 900 },
                act: function(page) {},
                check: function(page) {
                    const box = control(page, "resolutionComboBox")
                    compare(box.currentIndex, box.count - 1)
                    compare(box.currentText, "Custom (1600x900)")
                },
                stored: { width: 1600, height: 900 }
            },
            {
                tag: "a custom width of 100 keeps OK disabled, empty fields take the placeholders",
                before: function() { StreamingPreferences.width = 2560; StreamingPreferences.height = 1440 },
                act: function(page) {
                    const box = control(page, "resolutionComboBox")
                    const dialog = findChild(page, "customResolutionDialog")
                    choose(box, box.count - 1)
                    tryVerify(function() { return dialog.opened }, testDeadline)
                    screenshot("custom-resolution")
                    const widthField = findChild(dialog.contentItem, "customValueField0")
                    const heightField = findChild(dialog.contentItem, "customValueField1")
                    compare(widthField.placeholderText, "2560")
                    compare(heightField.placeholderText, "1440")
                    const ok = dialog.standardButton(Dialog.Ok)
                    widthField.text = "100"
                    verify(!ok.enabled)
                    widthField.text = "8193"
                    verify(!ok.enabled)
                    widthField.text = ""
                    verify(ok.enabled)
                    mouseClick(ok)
                    tryVerify(function() { return !dialog.visible }, testDeadline)
                },
                check: function(page) {
                    const box = control(page, "resolutionComboBox")
                    compare(box.currentText, "Custom (2560x1440)")
                    compare(StreamingPreferences.width, 2560)
                    compare(StreamingPreferences.height, 1440)
                },
                stored: { width: 2560, height: 1440 }
            },
            {
                tag: "moving the slider ends automatic bitrate, Use Default brings it back",
                before: function() {
                    StreamingPreferences.width = 1920; StreamingPreferences.height = 1080; StreamingPreferences.fps = 60
                    StreamingPreferences.autoAdjustBitrate = true
                    StreamingPreferences.unlockBitrate = false
                    StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(1920, 1080, 60, StreamingPreferences.enableYUV444)
                },
                act: function(page) {
                    const slider = control(page, "bitrateSlider")
                    reveal(page, slider)
                    mouseClick(slider, slider.width * 0.8, slider.height / 2)
                    tryVerify(function() { return !StreamingPreferences.autoAdjustBitrate }, testDeadline)
                    verify(StreamingPreferences.bitrateKbps > 100000, StreamingPreferences.bitrateKbps)
                    compare(control(page, "bitrateTitle").text, "Video bitrate: " + (slider.value / 1000) + " Mbps")
                    const useDefault = click(page, "useDefaultBitrateButton")
                    tryVerify(function() { return StreamingPreferences.autoAdjustBitrate }, testDeadline)
                    compare(StreamingPreferences.bitrateKbps, page.defaultBitrate)
                    compare(slider.value, page.defaultBitrate)
                    verify(!useDefault.visible)
                    // Off again; a new resolution now leaves the bitrate alone.
                    mouseClick(slider, slider.width * 0.5, slider.height / 2)
                    tryVerify(function() { return !StreamingPreferences.autoAdjustBitrate }, testDeadline)
                    const chosen = StreamingPreferences.bitrateKbps
                    const box = control(page, "resolutionComboBox")
                    choose(box, entries(box.model).findIndex(function(e) { return e.text === "720p" }))
                    compare(StreamingPreferences.width, 1280)
                    compare(StreamingPreferences.bitrateKbps, chosen)
                },
                check: function(page) {},
                stored: { width: 1280, height: 720, autoadjustbitrate: false }
            },
            {
                tag: "unlock off at 300000 kbit/s limits the bitrate to 150000",
                before: function() {
                    StreamingPreferences.unlockBitrate = true
                    StreamingPreferences.autoAdjustBitrate = false
                    StreamingPreferences.bitrateKbps = 300000
                },
                act: function(page) {
                    compare(control(page, "bitrateSlider").value, 300000)
                    click(page, "unlockBitrateCheck")
                },
                check: function(page) {
                    verify(!StreamingPreferences.unlockBitrate)
                    compare(StreamingPreferences.bitrateKbps, 150000)
                    compare(control(page, "bitrateSlider").value, 150000)
                },
                stored: { unlockbitrate: false, bitrate: 150000 }
            },
            {
                tag: "V-Sync off turns frame pacing off, and on again leaves it off",
                before: function() { StreamingPreferences.enableVsync = true; StreamingPreferences.framePacing = true },
                act: function(page) {
                    verify(control(page, "framePacingCheck").checked)
                    click(page, "vsyncCheck")
                    compare(StreamingPreferences.framePacing, false)
                    verify(!control(page, "framePacingCheck").enabled)
                    click(page, "vsyncCheck")
                },
                check: function(page) {
                    verify(StreamingPreferences.enableVsync)
                    verify(!StreamingPreferences.framePacing)
                    verify(!control(page, "framePacingCheck").checked)
                    // The user's own click still writes it, and V-Sync still rules it.
                    click(page, "framePacingCheck")
                    verify(StreamingPreferences.framePacing)
                    click(page, "vsyncCheck")
                    verify(!StreamingPreferences.framePacing)
                    click(page, "vsyncCheck")
                },
                stored: { vsync: true, framepacing: false }
            },
            {
                tag: "a stored language the list does not offer becomes Automatic",
                before: function() { StreamingPreferences.language = StreamingPreferences.LANG_UK },
                act: function(page) {},
                check: function(page) {
                    compare(StreamingPreferences.language, StreamingPreferences.LANG_AUTO)
                    compare(control(page, "languageComboBox").currentIndex, 0)
                },
                stored: { language: StreamingPreferences.LANG_AUTO }
            },
            {
                tag: "inverted check boxes write the negation",
                before: function() { StreamingPreferences.playAudioOnHost = true; StreamingPreferences.multiController = true; StreamingPreferences.absoluteTouchMode = true },
                act: function(page) {
                    verify(!control(page, "muteHostCheck").checked)
                    click(page, "muteHostCheck")
                    click(page, "singleControllerCheck")
                    click(page, "touchTrackpadCheck")
                },
                check: function(page) {
                    verify(!StreamingPreferences.playAudioOnHost)
                    verify(!StreamingPreferences.multiController)
                    verify(!StreamingPreferences.absoluteTouchMode)
                },
                stored: { hostaudio: false, multicontroller: false, abstouchmode: false }
            },
            {
                tag: "system keys: the box writes off while disabled and its entry while enabled",
                before: function() { StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_ALWAYS },
                act: function(page) {
                    const box = control(page, "captureSysKeysComboBox")
                    compare(box.currentIndex, 1)
                    click(page, "captureSysKeysCheck")
                    compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_OFF)
                    click(page, "captureSysKeysCheck")
                    compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_ALWAYS)
                    choose(box, 0)
                },
                check: function(page) { compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_FULLSCREEN) },
                stored: { capturesyskeys: StreamingPreferences.CSK_FULLSCREEN }
            },
            {
                tag: "the theme is saved at once and the note asks for a restart",
                before: function() {},
                act: function(page) {
                    const other = StreamingPreferences.activeInterfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 0 : 1
                    choose(control(page, "themeComboBox"), other)
                    compare(String(fixture.storedValue("interfacetheme")), String(other))
                    compare(control(page, "themeNote").text, "Restart Corvantis Client to apply the selected theme.")
                    choose(control(page, "themeComboBox"), 1 - other)
                },
                check: function(page) {
                    compare(control(page, "themeNote").text,
                            "Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.")
                },
                stored: { interfacetheme: StreamingPreferences.activeInterfaceTheme }
            }
        ]
    }

    function test_edgeCases(data) {
        data.before()
        const page = openSettings()
        data.act(page)
        data.check(page)
        goBackAndCheckStored(data.stored)
    }

    function test_quittingWithThePageOpenSaves() {
        StreamingPreferences.swapMouseButtons = false
        StreamingPreferences.save()
        const page = openSettings()
        click(page, "swapMouseButtonsCheck")
        verify(StreamingPreferences.swapMouseButtons)
        compare(String(fixture.storedValue("swapmousebuttons")), "false")
        // As when the application ends: the window and its page go away.
        win.destroy()
        tryVerify(function() { return String(fixture.storedValue("swapmousebuttons")) === "true" }, testDeadline)
        StreamingPreferences.swapMouseButtons = false
        StreamingPreferences.save()
    }

    function test_columnsFollowTheTheme() {
        const page = openSettings()
        const basic = control(page, "basicGroup")
        const input = control(page, "inputGroup")
        const ui = control(page, "uiGroup")
        const basicPos = basic.mapToItem(page.contentItem, 0, 0)
        const inputPos = input.mapToItem(page.contentItem, 0, 0)
        const uiPos = ui.mapToItem(page.contentItem, 0, 0)
        if (win.modernInterface) {
            // One centred column: the input group under the UI group, all equally wide.
            compare(inputPos.x, basicPos.x)
            verify(inputPos.y > uiPos.y + ui.height - 1)
            compare(input.width, basic.width)
            fuzzyCompare(basicPos.x + basic.width / 2, page.width / 2, 1)
            compare(control(page, "powerOnGroup").mapToItem(page.contentItem, 0, 0).y, 16)
        } else {
            // Two columns of half the page.
            verify(inputPos.x > basicPos.x + basic.width - 1)
            compare(control(page, "powerOnGroup").mapToItem(page.contentItem, 0, 0).y,
                    input.mapToItem(page.contentItem, 0, 0).y)
            fuzzyCompare(basic.width, page.width / 2, 20)
        }
        screenshot("settings-top")
        page.contentY = page.contentHeight - page.height
        waitForRendering(page)
        screenshot("settings-bottom")
        goBackAndCheckStored({})
    }

    function test_languageSwitchTranslatesAndBackReturnsHome() {
        const page = openSettings()
        compare(win.pageTitle, "Settings")
        compare(control(page, "basicGroup").title, "Basic Settings")
        const box = control(page, "languageComboBox")
        choose(box, box.model.findIndex(function(e) { return e.value === StreamingPreferences.LANG_DE }))
        compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
        tryCompare(win, "pageTitle", "Einstellungen", testDeadline)
        compare(control(page, "basicGroup").title, "Grundeinstellungen")
        verify(win.clearOnBack)
        screenshot("settings-german")

        // Another page on top of the first; Back after the change goes straight home.
        win.stackView.push(ScreenIndex.url("PcView"))
        tryVerify(function() { return !win.stackView.busy }, testDeadline)
        compare(win.stackView.depth, 3)
        win.goBack()
        tryVerify(function() { return !win.stackView.busy }, testDeadline)
        compare(win.stackView.depth, 1)
        verify(!win.clearOnBack)
        compare(String(fixture.storedValue("language")), String(StreamingPreferences.LANG_DE))

        StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        StreamingPreferences.retranslate()
        StreamingPreferences.save()
    }

    function test_customFrameRate() {
        StreamingPreferences.fps = 60
        const page = openSettings()
        const box = control(page, "fpsComboBox")
        compare(box.currentText, "60 FPS")
        compare(box.model.get(box.count - 1).text, "Custom")
        const dialog = findChild(page, "customFpsDialog")
        choose(box, box.count - 1)
        tryVerify(function() { return dialog.opened }, testDeadline)
        const field = findChild(dialog.contentItem, "customValueField0")
        compare(field.placeholderText, "60")
        const ok = dialog.standardButton(Dialog.Ok)
        field.text = "5"
        verify(!ok.enabled)
        field.text = "144"
        verify(ok.enabled)
        mouseClick(ok)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(StreamingPreferences.fps, 144)
        compare(box.currentText, "Custom (144 FPS)")
        // Cancelling goes back to what was selected.
        choose(box, 0)
        compare(StreamingPreferences.fps, 30)
        choose(box, box.count - 1)
        tryVerify(function() { return dialog.opened }, testDeadline)
        dialog.reject()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(box.currentIndex, 0)
        compare(findChild(dialog.contentItem, "customValueField0").text, "")
        goBackAndCheckStored({ fps: 30 })
        StreamingPreferences.fps = 60
    }

    // Tab walks the page: every stop shows the focus (the bitrate slider among them). A custom
    // value dialog chosen with the keys and closed with Escape gives the focus back to its list,
    // marked.
    function test_keyboardFocusShows() {
        const page = openSettings()
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        const slider = control(page, "bitrateSlider")
        const box = control(page, "fpsComboBox")
        box.forceActiveFocus(Qt.TabFocusReason)
        const missing = []
        const stops = []
        for (let i = 0; i < 80; i++) {
            keyClick(Qt.Key_Tab)
            const item = win.activeFocusItem
            if (item === box || stops.indexOf(item) >= 0) {
                break
            }
            stops.push(item)
            if (!FocusCheck.shown(item)) {
                missing.push(FocusCheck.describe(item))
            }
            if (item === slider) {
                screenshot("focus-bitrate-slider")
            }
        }
        verify(stops.indexOf(slider) >= 0, "Tab never reached the bitrate slider")
        compare(missing, [], "stops that show no focus")

        const dialog = findChild(page, "customFpsDialog")
        reveal(page, box)
        for (let i = box.currentIndex; i < box.count - 1; i++) {
            keyClick(Qt.Key_Down)
        }
        tryVerify(function() { return dialog.opened }, testDeadline, "Custom did not open its dialog")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        tryVerify(function() { return box.activeFocus }, testDeadline, "the focus went to " + FocusCheck.describe(win.activeFocusItem))
        verify(FocusCheck.shown(win.activeFocusItem), "the list has the focus back, unmarked")
        screenshot("focus-after-custom-dialog")
        goBackAndCheckStored({})
    }

    // With wheel forwarding on, the diagnostics report is a stop of the Tab walk like the
    // others: it shows its ring, and Tab and Backtab pass on from it.
    function test_joystickDiagnosticsTakeTab() {
        StreamingPreferences.genericJoystick = true
        try {
            const page = openSettings()
            win.requestActivate()
            tryVerify(function() { return win.active }, testDeadline)
            const report = control(page, "joystickDiagnostics")
            tryVerify(function() { return report.visible }, testDeadline)
            const before = report.nextItemInFocusChain(false)
            const after = report.nextItemInFocusChain(true)
            before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            tryVerify(function() { return report.activeFocus }, testDeadline, "Tab went to " + FocusCheck.describe(win.activeFocusItem))
            verify(FocusCheck.shown(win.activeFocusItem), "the report shows no focus")
            // The page brings it into sight.
            const view = report.parent.parent
            tryVerify(function() {
                const at = view.mapToItem(page, 0, 0)
                return !page.revealing && at.y >= 0 && at.y + view.height <= page.height
            }, testDeadline, "the report stays out of sight")
            screenshot("focus-joystick-diagnostics")
            keyClick(Qt.Key_Tab)
            tryVerify(function() { return after.activeFocus }, testDeadline, "Tab stayed at " + FocusCheck.describe(win.activeFocusItem))
            keyClick(Qt.Key_Backtab)
            tryVerify(function() { return report.activeFocus }, testDeadline)
            keyClick(Qt.Key_Backtab)
            tryVerify(function() { return before.activeFocus }, testDeadline, "Backtab stayed at " + FocusCheck.describe(win.activeFocusItem))
            goBackAndCheckStored({})
        } finally {
            StreamingPreferences.genericJoystick = false
            StreamingPreferences.save()
        }
    }

    // The window's own rules, in the same run.

    function test_modernGeometry_data() {
        return [
            { tag: "1440 wide", width: 1440, height: 900, sidebar: 280, gutter: 36, compact: false, header: 160, titleSize: 34 },
            { tag: "1280 wide", width: 1280, height: 900, sidebar: 240, gutter: 32, compact: false, header: 160, titleSize: 34 },
            { tag: "900 wide, 700 high", width: 900, height: 700, sidebar: 72, gutter: 20, compact: true, header: 112, titleSize: 28 }
        ]
    }

    function test_modernGeometry(data) {
        if (!win.modernInterface) {
            compare(win.toolBar.height, 60)
            skip("the classic theme has no sidebar")
        }
        win.width = data.width
        win.height = data.height
        const sidebar = findChild(win.contentItem.parent, "modernSidebar")
        verify(sidebar)
        tryCompare(sidebar, "width", data.sidebar, testDeadline)
        tryCompare(sidebar, "height", data.height - 24, testDeadline)
        compare(sidebar.compact, data.compact)
        const corner = sidebar.mapToItem(null, 0, 0)
        compare(corner.x, 12)
        compare(corner.y, 12)
        compare(sidebar.height, data.height - 24)
        compare(win.modernGutter, data.gutter)
        compare(win.stackView.x, data.sidebar + 12 + data.gutter)
        compare(win.stackView.width, data.width - (data.sidebar + 12 + data.gutter) - (data.gutter + 12))
        compare(win.toolBar.height, data.header)
        compare(findChild(win.toolBar, "modernPageTitle").font.pixelSize, data.titleSize)
        compare(findChild(sidebar, "sidebarVersion").text, "v" + win.title.split(" ").pop().split(".").slice(0, 4).join("."))
        const page = openSettings()
        waitForRendering(win.contentItem)
        screenshot("modern-" + data.width)
        goBackAndCheckStored({})
    }

    function test_sidebarKeys() {
        if (!win.modernInterface) {
            skip("the classic theme has no sidebar")
        }
        // A key goes to whichever window has the focus. Without a window manager a focus
        // request can come to nothing (the X server ignores one stamped before its last focus
        // change): ask again until this window is the active one, before every key.
        function activate() {
            tryVerify(function() {
                if (!win.active) {
                    win.requestActivate()
                }
                return win.active
            }, testDeadline, "window active")
        }
        function entryFocused(name) {
            return function() { return findChild(sidebar, name).activeFocus }
        }
        activate()
        win.modernNavigationFocus()
        const sidebar = findChild(win.contentItem.parent, "modernSidebar")
        tryVerify(entryFocused("sidebar_pcs"), testDeadline)
        function press(key, name) {
            activate()
            keyClick(key)
            tryVerify(entryFocused(name), testDeadline, name)
        }
        // Up from the first destination goes round to the last footer link.
        press(Qt.Key_Up, "sidebar_portal")
        press(Qt.Key_Down, "sidebar_pcs")
        press(Qt.Key_Down, "sidebar_games")
        press(Qt.Key_Down, "sidebar_transfers")
        press(Qt.Key_Down, "sidebar_settings")
        press(Qt.Key_Down, "sidebar_help")
        press(Qt.Key_Up, "sidebar_settings")
        activate()
        keyClick(Qt.Key_Return)
        // The settings page is the largest to build; a loaded machine takes its time.
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        compare(sidebar.currentPage, "settings")
        // Right hands the focus to the page.
        win.modernNavigationFocus()
        tryVerify(entryFocused("sidebar_pcs"), testDeadline)
        activate()
        keyClick(Qt.Key_Right)
        tryVerify(function() { return findChild(win.stackView.currentItem, "resolutionComboBox").activeFocus }, testDeadline)
        screenshot("sidebar-keys")
        goBackAndCheckStored({})
        compare(sidebar.currentPage, "pcs")
    }

    function test_escapeOnTheFirstPageAsksToQuit() {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        win.stackView.forceActiveFocus()
        const dialog = win.quitConfirmationDialog
        compare(win.stackView.depth, 1)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.text, "Are you sure you want to quit?")
        screenshot("quit-confirmation")
        dialog.reject()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        // Closing the window asks the same, and the window stays.
        win.close()
        tryVerify(function() { return dialog.opened }, testDeadline)
        verify(win.visible)
        verify(!win.quitting)
        dialog.reject()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        // Escape on a later page goes back instead; Menu on the page (no card or tile that takes
        // it for its own menu: the answered prompt gave the first card the focus) opens the
        // settings.
        const dashboard = findChild(win.stackView.currentItem, "modernPcDashboard")
        if (win.modernInterface && dashboard) {
            dashboard.forceActiveFocus()
        } else {
            win.stackView.forceActiveFocus()
        }
        keyClick(Qt.Key_Menu)
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return win.stackView.depth === 1 && !win.stackView.busy }, testDeadline)
        verify(!dialog.visible)
    }

    function test_addGamingPcAndPolling() {
        verify(fixture.startHost())
        win.requestActivate()
        tryVerify(function() { return win.active && win.pollingActive }, testDeadline)

        win.addGamingPc()
        const dialog = win.addPcDialog
        tryVerify(function() { return dialog.opened }, testDeadline)
        // The dialog opens on the automatic form; the address is the other way in.
        mouseClick(findChild(dialog.contentItem, "useHostIpButton"))
        const address = findChild(dialog.contentItem, "addPcAddressField")
        const submit = findChild(dialog.contentItem, "addPcSubmitButton")
        verify(!submit.enabled)
        // Blanks alone are no address: the dialog stays.
        address.text = "   "
        verify(submit.enabled)
        mouseClick(submit)
        verify(dialog.visible)
        address.text = " 127.0.0.1 "
        findChild(dialog.contentItem, "addPcNameField").text = "  Den PC "
        screenshot("add-gaming-pc")
        mouseClick(submit)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        tryVerify(function() { return fixture.serverInfoRequests() > 0 }, testDeadline)
        // The host list is written in the background (the download settings name 127.0.0.1 too).
        tryVerify(function() { return fixture.storedText().indexOf("Den PC") >= 0 }, testDeadline, fixture.storedText())
        verify(fixture.storedText().indexOf("127.0.0.1") >= 0, fixture.storedText())

        // Polling goes on while the window is shown.
        const seen = fixture.serverInfoRequests()
        tryVerify(function() { return fixture.serverInfoRequests() > seen + 1 }, testDeadline)

        // A hidden window (a stream took over) stops at once: the host hears nothing more.
        win.visible = false
        tryVerify(function() { return !win.pollingActive }, testDeadline, "visible " + win.visible + " active " + win.active)
        let last = fixture.serverInfoRequests()
        let quietSince = Date.now()
        tryVerify(function() {
            const now = fixture.serverInfoRequests()
            if (now !== last) {
                last = now
                quietSince = Date.now()
            }
            return Date.now() - quietSince > 3000
        }, testDeadline)

        win.visible = true
        win.requestActivate()
        tryVerify(function() { return win.pollingActive }, testDeadline)
        tryVerify(function() { return fixture.serverInfoRequests() > last }, testDeadline)
    }

    // The camera box holds the saved choice until the cameras are read; a refresh lists the
    // default camera and each camera (its id in Base64) and selects the saved one, or none.
    function test_cameraChoices_data() {
        return [
            { tag: "nothing saved", saved: "", first: "Default camera", selected: 0, choose: 2 },
            { tag: "a listed camera saved", saved: Qt.btoa("/dev/video2"), first: "Saved camera (refresh to view)", selected: 2, choose: 1 },
            { tag: "a camera that is gone", saved: Qt.btoa("/dev/video9"), first: "Saved camera (refresh to view)", selected: -1, choose: -1 }
        ]
    }

    function test_cameraChoices(data) {
        StreamingPreferences.cameraDevice = data.saved
        StreamingPreferences.cameraMode = 0
        const page = openSettings()
        const box = control(page, "cameraComboBox")
        compare(box.count, 1)
        compare(box.currentText, data.first)
        click(page, "refreshCamerasButton")
        tryCompare(box, "count", 3, testDeadline)
        compare([box.textAt(0), box.textAt(1), box.textAt(2)], ["Default camera", "Front camera", "USB camera"])
        compare(box.valueAt(0), "")
        compare(box.valueAt(1), Qt.btoa("/dev/video0"))
        compare(box.currentIndex, data.selected)
        if (data.choose >= 0) {
            choose(box, data.choose)
            compare(StreamingPreferences.cameraDevice, box.valueAt(data.choose))
        }
        const mode = control(page, "cameraModeComboBox")
        compare(mode.Accessible.name, "Camera resolution and frame rate")
        compare(mode.count, 6)
        compare(mode.textAt(5), "4K UHD · 60 FPS")
        choose(mode, 3)
        compare(StreamingPreferences.cameraMode, 3)
        // The mode box below the camera box: both on screen.
        reveal(page, mode)
        screenshot("camera-choices-" + data.tag.replace(/ /g, "-"))
        goBackAndCheckStored({ cameraDevice: data.choose >= 0 ? Qt.btoa(data.choose === 2 ? "/dev/video2" : "/dev/video0") : data.saved,
                               cameraMode: 3 })
    }

    // Names other programs give (a camera's description, a display's name) show as they came in
    // the open lists of the settings boxes: never as markup, which would fetch the images they
    // name. (Xvfb takes no EDID, so the display's name goes in as the page adds a display's.)
    function test_outsideNamesInOpenLists() {
        const camera = MarkupCheck.markupName(markupProbe, "/camera.png", "Camera")
        const display = MarkupCheck.markupName(markupProbe, "/display.png", "Display")
        fixture.nameCamera(1, camera)
        const page = openSettings()
        const cameras = control(page, "cameraComboBox")
        control(page, "refreshCamerasButton").clicked()
        tryCompare(cameras, "count", 3, testDeadline)
        compare(cameras.textAt(2), camera)
        const resolutions = control(page, "resolutionComboBox")
        resolutions.addResolution(1234, 777, qsTr("Native: %1").arg(display))
        for (const box of [cameras, resolutions]) {
            // Scrolled to, as a user would before opening it.
            page.contentY = Math.max(0, Math.min(box.mapToItem(page.contentItem, 0, 0).y - 200, page.contentHeight - page.height))
            box.popup.open()
            tryCompare(box.popup, "opened", true, testDeadline)
            const walked = MarkupCheck.walk(box, "<img", Text.PlainText)
            verify(walked.shown >= 1, box.objectName)
            compare(walked.styled, [], box.objectName)
            screenshot("markup-list-" + box.objectName)
            box.popup.close()
            tryCompare(box.popup, "visible", false, testDeadline)
        }
        fixture.nameCamera(1, "USB camera")
        MarkupCheck.expectNothingFetched(testCase, markupProbe, win.contentItem)
    }

    function test_externalUrlsOnlyForTheWeb() {
        // Neither opener takes a local file; the window says so.
        ignoreWarning(/Failed to open external URL: file:\/\/\/etc\/hostname/)
        win.openExternalUrl("file:///etc/hostname")
        verify(!win.isWebUrl("file:///etc/hostname"))
        verify(win.isWebUrl("https://corvantis-client.org/docs"))
        // An empty address is ignored without a word.
        win.openExternalUrl("")
    }

    function test_classicToolBar() {
        if (win.modernInterface) {
            skip("the modern theme has its own header")
        }
        verify(findChild(win.toolBar, "addPcButton").visible)
        verify(!findChild(win.toolBar, "backButton").visible)
        compare(findChild(win.toolBar, "centredTitle").text, "Gaming PCs")
        const page = openSettings()
        verify(findChild(win.toolBar, "backButton").visible)
        verify(!findChild(win.toolBar, "addPcButton").visible)
        verify(findChild(win.toolBar, "communityButton").visible)
        compare(findChild(win.toolBar, "centredTitle").text, "Settings")
        mouseClick(findChild(win.toolBar, "backButton"))
        tryVerify(function() { return win.stackView.depth === 1 && !win.stackView.busy }, testDeadline)
    }
}
