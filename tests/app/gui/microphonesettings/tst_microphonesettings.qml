import QtQuick
import QtQuick.Controls
import QtTest

import SonobusManager 1.0
import StreamingPreferences 1.0
import ScreenIndex 1.0

import "../controls/MarkupCheck.js" as MarkupCheck

// The microphone choices on the settings page, with the fake SonoBus program listing the inputs:
// the entries (the named default, the listed inputs, a stored input no longer listed), what a
// choice writes, the level test's button and bar, SonoBus's window, and turning it all off.
TestCase {
    id: testCase
    name: "MicrophoneSettings"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")

    function openPage() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = createTemporaryObject(mainComponent, null)
        verify(win)
        tryVerify(function() { return win.visible && win.stackView.currentItem !== null && !win.stackView.busy }, testDeadline)
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                // At the end of its exit the dialog hands the focus back to the page, away from
                // wherever a case has put it by then: wait for that end.
                const closed = closedSpy.createObject(testCase, { target: dialog })
                dialog.close()
                tryCompare(closed, "count", 1, testDeadline, name + " closes")
                closed.destroy()
            }
        }
        win.openSettings()
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        const page = win.stackView.currentItem
        const group = findChild(page, "microphoneSettings")
        verify(group)
        // Brought into view, as a user would scroll to it.
        page.contentY = Math.max(0, Math.min(group.mapToItem(page.contentItem, 0, 0).y - 50, page.contentHeight - page.height))
        return group
    }

    function control(group, name) {
        const found = findChild(group, name)
        verify(found, "no control " + name)
        return found
    }

    function texts(box) {
        const out = []
        for (let i = 0; i < box.count; i++) {
            out.push(box.textAt(i))
        }
        return out
    }

    function screenshot(name) {
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + name + ".png"))
    }

    function cleanup() {
        SonobusManager.stopTestMic()
        fixture.stopWindow()
        win = null
    }

    function test_1_inputEntries() {
        verify(fixture.setListing("Input devices (ALSA):\ndefault\nUSB Mic\nLine In\n"))
        StreamingPreferences.sonobusEnabled = true
        StreamingPreferences.sonobusInputDevice = "Old Headset"
        const group = openPage()
        const box = control(group, "sonobusInputComboBox")
        tryCompare(SonobusManager, "defaultInputName", "default", testDeadline)
        tryVerify(function() { return box.count === 4 }, testDeadline)
        compare(texts(box), ["System default (default)", "USB Mic", "Line In", "Old Headset (missing)"])
        compare(box.currentText, "Old Headset (missing)")
        screenshot("inputs")

        // Choosing writes the input's name; the default entry writes the default's name.
        box.currentIndex = 1
        box.activated(1)
        compare(StreamingPreferences.sonobusInputDevice, "USB Mic")
        box.currentIndex = 0
        box.activated(0)
        compare(StreamingPreferences.sonobusInputDevice, "default")

        // The list follows a new listing; the missing entry goes once the input is chosen away.
        verify(fixture.setListing("Input devices (ALSA):\nUSB Mic\n"))
        mouseClick(control(group, "sonobusRefreshButton"))
        tryVerify(function() { return box.count === 3 }, testDeadline)
        compare(texts(box), ["System default", "USB Mic", "default (missing)"])
        compare(box.currentIndex, 2)
    }

    // Each time the page comes back to the front, the list is built again from what SonoBus
    // lists then and what the preference holds then.
    function test_1b_listFollowsThePage() {
        verify(fixture.setListing("Input devices (ALSA):\nUSB Mic\n"))
        StreamingPreferences.sonobusEnabled = true
        StreamingPreferences.sonobusInputDevice = "USB Mic"
        const group = openPage()
        const box = control(group, "sonobusInputComboBox")
        tryVerify(function() { return texts(box).indexOf("USB Mic") >= 0 }, testDeadline, texts(box).join(", "))
        compare(box.currentText, "USB Mic")

        // Covered by another page: a microphone is plugged in and chosen elsewhere.
        win.stackView.push(ScreenIndex.url("PcView"))
        tryVerify(function() { return !win.onSettingsView && !win.stackView.busy }, testDeadline)
        verify(fixture.setListing("Input devices (ALSA):\nUSB Mic\nStudio Mic\n"))
        StreamingPreferences.sonobusInputDevice = "Studio Mic"
        win.goBack()
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        tryVerify(function() { return texts(box).indexOf("Studio Mic") >= 0 }, testDeadline, texts(box).join(", "))
        compare(box.currentText, "Studio Mic")
        compare(texts(box).filter(function(t) { return t.indexOf("(missing)") >= 0 }), [])
        screenshot("inputs-after-return")
    }

    function test_2_levelTest() {
        StreamingPreferences.sonobusEnabled = true
        StreamingPreferences.sonobusInputDevice = ""
        const group = openPage()
        const button = control(group, "sonobusTestButton")
        const bar = control(group, "sonobusLevelBar")
        compare(button.text, "Test Mic")
        verify(!bar.visible)
        mouseClick(button)
        // The ALSA default of this test's configuration is a recorded tone.
        tryCompare(SonobusManager, "testMicActive", true, testDeadline)
        compare(button.text, "Stop Test Mic")
        verify(bar.visible)
        compare(control(group, "sonobusTestMessage").text, "")
        screenshot("level-test")
        mouseClick(button)
        tryCompare(SonobusManager, "testMicActive", false, testDeadline)
        compare(button.text, "Test Mic")
        verify(!bar.visible)
        compare(SonobusManager.testMicLevel, 0)

        // An input that neither ALSA nor Qt Multimedia can open: the page says so.
        StreamingPreferences.sonobusInputDevice = "no such microphone"
        mouseClick(button)
        if (!SonobusManager.testMicActive) {
            compare(control(group, "sonobusTestMessage").text, "Unable to start microphone test.")
            screenshot("level-test-refused")
        }
    }

    function test_3_advancedAndOff() {
        StreamingPreferences.sonobusEnabled = true
        StreamingPreferences.sonobusInputDevice = ""
        const group = openPage()
        mouseClick(control(group, "sonobusAdvancedButton"))
        compare(control(group, "sonobusStatusMessage").text, "Sonobus launched.")
        tryVerify(function() { return fixture.windowArguments().length === 1 }, testDeadline)
        compare(fixture.windowArguments(), [""])
        screenshot("advanced")

        mouseClick(control(group, "sonobusTestButton"))
        tryCompare(SonobusManager, "testMicActive", true, testDeadline)
        // Off: the test stops, the messages go, the controls are disabled.
        const check = control(group, "sonobusEnabledCheck")
        mouseClick(check)
        verify(!check.checked)
        compare(StreamingPreferences.sonobusEnabled, false)
        verify(!SonobusManager.testMicActive)
        compare(control(group, "sonobusStatusMessage").text, "")
        for (const name of ["sonobusInputComboBox", "sonobusRefreshButton", "sonobusTestButton", "sonobusAdvancedButton"]) {
            verify(!control(group, name).enabled, name)
        }
        // The picture only: the check mark's animation ends.
        wait(500)
        screenshot("off")
        win.goBack()
        tryVerify(function() { return !win.onSettingsView && !win.stackView.busy }, testDeadline)
    }

    // SonoBus names the inputs as the system does, and a stored input may be one it no longer
    // lists: in markup both show as they came, in the box and its open list, and the images they
    // name are never fetched.
    function test_4_markupInputNames() {
        const listed = MarkupCheck.markupName(markupProbe, "/listed-input.png", "Mic")
        const stored = MarkupCheck.markupName(markupProbe, "/stored-input.png", "Headset")
        verify(fixture.setListing("Input devices (ALSA):\ndefault\n" + listed + "\n"))
        StreamingPreferences.sonobusEnabled = true
        StreamingPreferences.sonobusInputDevice = stored
        const group = openPage()
        const box = control(group, "sonobusInputComboBox")
        tryVerify(function() { return box.count === 3 }, testDeadline)
        compare(texts(box), ["System default (default)", listed, stored + " (missing)"])
        box.popup.open()
        tryCompare(box.popup, "opened", true, testDeadline)
        const walked = MarkupCheck.walk(box, "<img", Text.PlainText)
        verify(walked.shown >= 2, walked.shown)
        compare(walked.styled, [])
        screenshot("markup-inputs")
        box.popup.close()
        tryCompare(box.popup, "visible", false, testDeadline)
        MarkupCheck.expectNothingFetched(testCase, markupProbe, win.contentItem)
    }
}
