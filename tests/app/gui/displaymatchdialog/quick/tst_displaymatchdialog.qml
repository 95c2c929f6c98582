import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Corvantis.Controls
import ScreenIndex 1.0

import "../../controls/MarkupCheck.js" as MarkupCheck

// The display-setup dialog: the buttons of each stage, the outcome it reports, a target that
// changed under it, a second showFor, Escape.
TestCase {
    id: testCase
    name: "DisplayMatchDialog"
    when: windowShown
    width: 1280
    height: 800

    property var dialog: null
    property var target: ({})

    SignalSpy { id: configuredSpy; signalName: "configured" }
    SignalSpy { id: abortedSpy; signalName: "aborted" }

    function provider() { return testCase.target }

    function init() {
        fixture.resetHost()
        fixture.clearSettings()
        target = fixture.target()
        var component = Qt.createComponent(ScreenIndex.url("DisplayMatchDialog"))
        compare(component.status, Component.Ready, component.errorString())
        dialog = component.createObject(testCase)
        verify(dialog)
        configuredSpy.target = dialog
        abortedSpy.target = dialog
        configuredSpy.clear()
        abortedSpy.clear()
    }

    function cleanup() {
        if (dialog) {
            dialog.destroy()
            dialog = null
        }
        wait(0)
    }

    function child(name) {
        var item = findChild(dialog.contentItem, name)
        verify(item, name)
        return item
    }

    function controller() { return findChild(dialog, "displayMatchController") }

    // Clicks a stage button once it is shown and laid out.
    function click(name) {
        var button = child(name)
        tryVerify(function() { return button.visible && button.width > 0 && !isPolishScheduled(button.parent) }, testDeadline,
                  name + " is not shown in stage " + dialog.stage)
        mouseClick(button)
    }

    // Which of the stage buttons are shown, by object name.
    function shownButtons() {
        var names = ["displayMatchAuto", "displayMatchManual", "displayMatchUseMode", "displayMatchUseManual",
                     "displayMatchRetry", "displayMatchCancel"]
        var shown = []
        for (var i = 0; i < names.length; i++) {
            if (child(names[i]).visible) {
                shown.push(names[i])
            }
        }
        return shown
    }

    // The buttons (and the mode list) a stage shows fill the row and draw their surface across
    // their whole width, also those that were hidden when the look last changed.
    function checkButtonSurfaces() {
        var names = shownButtons()
        if (dialog.stage === "fallback") {
            names.push("displayMatchModes")
        }
        for (var b = 0; b < names.length; b++) {
            var button = child(names[b])
            tryVerify(function() { return button.width > 0 && !isPolishScheduled(button.parent) }, testDeadline, names[b])
            compare(button.width, button.parent.width, names[b] + " fills the row")
            compare(button.background.width, button.width - button.leftInset - button.rightInset,
                    names[b] + " background in stage " + dialog.stage)
        }
    }

    function waitForStage(stage) {
        tryCompare(dialog, "stage", stage, testDeadline)
    }

    function open(chooseAgain) {
        dialog.showFor(provider, testCase.Window.window, chooseAgain)
        tryCompare(dialog, "opened", true, testDeadline)
    }

    function test_choice() {
        open(false)
        compare(dialog.title, "Display Setup")
        compare(dialog.stage, "choice")
        compare(shownButtons(), ["displayMatchAuto", "displayMatchManual", "displayMatchCancel"])
        // No button has the keyboard: Return or Space typed before the user saw the dialog
        // neither cancels nor starts anything.
        verify(!child("displayMatchCancel").activeFocus)
        compare(controller().hostName, "Living Room PC")
        compare(controller().requestedWidth, 1280)
        compare(child("displayMatchMessage").text.indexOf("Choose display setup for this client device and this PC."), 0)
        fixture.screenshot(testCase.Window.window, "choice")
    }

    // The frame a shared button shows while the keyboard holds it.
    function focusShown(button) {
        var frame = findChild(button, "focusFrame")
        return button.visualFocus && frame !== null && frame.visible
    }

    // Right after it opens, Return, Enter and Space press nothing. Tab reaches the first stage
    // button, its focus shown; Return presses the button whose focus shows, here Cancel.
    function test_keysRightAfterOpening_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }

    function test_keysRightAfterOpening(data) {
        open(false)
        keyClick(data.key)
        compare(abortedSpy.count, 0, "nothing cancelled")
        compare(configuredSpy.count, 0, "nothing started")
        compare(dialog.stage, "choice")
        verify(dialog.visible)

        keyClick(Qt.Key_Tab)
        var auto = child("displayMatchAuto")
        verify(auto.activeFocus, "Tab reaches the first button")
        verify(focusShown(auto), "its focus shows")
        var cancel = child("displayMatchCancel")
        for (var i = 0; i < 6 && !cancel.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(focusShown(cancel))
        fixture.screenshot(testCase.Window.window, "cancel-focused")
        keyClick(data.key)
        compare(abortedSpy.count, 1, "the shown Cancel is pressed")
        tryCompare(dialog, "visible", false, testDeadline)
    }

    function test_automaticReportsTheHostsMode() {
        fixture.configureHost({ "modes": [ { "width": 1920, "height": 1080, "refresh": 60 },
                                           { "width": 1280, "height": 800, "refresh": 60 } ] })
        open(false)
        click("displayMatchAuto")
        configuredSpy.wait(testDeadline)
        compare(configuredSpy.count, 1)
        var args = configuredSpy.signalArguments[0]
        compare(args[0], 1280)
        compare(args[1], 800)
        compare(args[2], 60)
        compare(args[3], "\\\\?\\DISPLAY#CVT0001#VDD-1")
        var snapshot = args[4]
        compare(Object.keys(snapshot).sort(), ["backend", "height", "id", "key", "name", "nativeId", "qtToken",
                                               "topology", "width"])
        compare(snapshot.width, 1280)
        compare(snapshot.backend, "x11")
        verify(dialog.finished)
        tryCompare(dialog, "visible", false, testDeadline)
        compare(abortedSpy.count, 0)
        compare(fixture.hostMode().width, 1280)
        compare(fixture.policy(), "automatic")
    }

    function test_fallbackOffersTheHostsModes() {
        open(false)
        click("displayMatchAuto")
        waitForStage("fallback")
        compare(shownButtons(), ["displayMatchManual", "displayMatchUseMode", "displayMatchCancel"])
        var modes = child("displayMatchModes")
        verify(modes.visible)
        // 16:10 first for a 16:10 monitor, then by area.
        compare(modes.count, 5)
        compare(modes.currentText, "1920 × 1200 at 60 Hz")
        verify(child("displayMatchRemember").checked)
        fixture.screenshot(testCase.Window.window, "fallback")

        modes.currentIndex = 1
        click("displayMatchUseMode")
        configuredSpy.wait(testDeadline)
        var args = configuredSpy.signalArguments[0]
        compare([args[0], args[1], args[2]], [1280, 720, 60])
    }

    // The remember box of a fallback offers to remember each time, whatever the last one chose.
    function test_rememberStartsCheckedEachTime() {
        open(false)
        click("displayMatchAuto")
        waitForStage("fallback")
        var remember = child("displayMatchRemember")
        verify(remember.checked)
        mouseClick(remember)
        verify(!remember.checked)
        click("displayMatchCancel")
        compare(abortedSpy.count, 1)
        tryCompare(dialog, "visible", false, testDeadline)

        // The refused automatic match of this run leads straight back to the fallback.
        open(false)
        if (dialog.stage === "choice") {
            click("displayMatchAuto")
        }
        waitForStage("fallback")
        verify(child("displayMatchRemember").checked)
    }

    function test_manualAfterARefusal() {
        fixture.configureHost({ "faults": { "refused": "A game is running on the Host." } })
        open(true)
        click("displayMatchAuto")
        waitForStage("manual")
        compare(child("displayMatchMessage").text, "A game is running on the Host.")
        compare(shownButtons(), ["displayMatchUseManual", "displayMatchRetry", "displayMatchCancel"])
        fixture.screenshot(testCase.Window.window, "manual")

        // Retrying stores automatic again, even though the host refuses again.
        fixture.clearSettings()
        click("displayMatchRetry")
        waitForStage("manual")
        compare(fixture.policy(), "automatic")
        compare(fixture.endpointRequests(), 2)

        click("displayMatchUseManual")
        configuredSpy.wait(testDeadline)
        var args = configuredSpy.signalArguments[0]
        compare([args[0], args[1], args[2], args[3]], [0, 0, 0, ""])
        compare(args[4].width, 1280)
        compare(fixture.policy(), "manual")
    }

    function test_manualChoiceReportsZerosNextTime() {
        open(false)
        click("displayMatchManual")
        compare(dialog.stage, "manual")
        click("displayMatchUseManual")
        configuredSpy.wait(testDeadline)
        dialog.destroy()

        // The remembered manual choice needs no click.
        var again = Qt.createComponent(ScreenIndex.url("DisplayMatchDialog")).createObject(testCase)
        configuredSpy.target = again
        configuredSpy.clear()
        again.showFor(provider, testCase.Window.window, false)
        compare(configuredSpy.count, 1)
        compare(configuredSpy.signalArguments[0][0], 0)
        compare(fixture.endpointRequests(), 0)
        dialog = again
    }

    function test_applyingShowsItsNote() {
        fixture.configureHost({ "modes": [ { "width": 1280, "height": 800, "refresh": 60 } ],
                                "faults": { "POST": { "stallMs": 3000 } } })
        open(false)
        click("displayMatchAuto")
        waitForStage("applying")
        compare(shownButtons(), ["displayMatchCancel"])
        fixture.screenshot(testCase.Window.window, "applying")
        click("displayMatchCancel")
        compare(abortedSpy.count, 1)
        compare(configuredSpy.count, 0)
        verify(dialog.finished)
        tryCompare(dialog, "visible", false, testDeadline)
    }

    // A re-paired host (another certificate) between opening and applying: nothing is applied.
    function test_changedTargetAborts() {
        fixture.configureHost({ "modes": [ { "width": 1280, "height": 800, "refresh": 60 } ],
                                "faults": { "GET": { "stallMs": 500 } } })
        open(false)
        click("displayMatchAuto")
        testCase.target = fixture.repairedTarget()
        abortedSpy.wait(testDeadline)
        compare(abortedSpy.count, 1)
        compare(configuredSpy.count, 0)
        compare(fixture.endpointRequests(), 1)
        compare(fixture.hostMode().width, 1920)
    }

    // A remembered manual choice reports at once, but the provider is asked again first.
    function test_changedTargetBeforeReadyAborts() {
        open(false)
        click("displayMatchManual")
        compare(fixture.policy(), "manual")
        dialog.destroy()

        var calls = 0
        var changing = function() { calls++; return calls === 1 ? fixture.target() : fixture.repairedTarget() }
        dialog = Qt.createComponent(ScreenIndex.url("DisplayMatchDialog")).createObject(testCase)
        abortedSpy.target = dialog
        configuredSpy.target = dialog
        abortedSpy.clear()
        configuredSpy.clear()
        dialog.showFor(changing, testCase.Window.window, false)
        compare(configuredSpy.count, 0)
        compare(abortedSpy.count, 1)
        verify(dialog.finished)
    }

    function test_secondShowForIsIgnored() {
        open(false)
        var other = function() { return fixture.repairedTarget() }
        dialog.showFor(other, testCase.Window.window, true)
        compare(dialog.snapshot.certificate, fixture.target().certificate)
        compare(dialog.targetProvider, provider)
        compare(dialog.stage, "choice")
    }

    // As the main window: in the modern look it takes its Material colours from the palette.
    Component {
        id: windowComponent
        ApplicationWindow {
            property bool modernInterface: false
            width: 1280
            height: 800
            visible: true
            ModernPalette { id: palette }
            Material.background: modernInterface ? palette.window : undefined
            Material.foreground: modernInterface ? palette.foreground : undefined
            Material.accent: modernInterface ? palette.accent : undefined
            Material.primary: modernInterface ? palette.navigation : undefined
        }
    }

    // In both looks, in a window of the application's kind: the application's dialog surface and
    // scrim, and the host's name, the host's message and the mode list shown as plain text (in
    // markup none of the host's images is fetched and nothing turns bold).
    function test_looksAndPlainTexts_data() {
        return [{ tag: "classic", modern: false }, { tag: "modern", modern: true }]
    }

    function test_looksAndPlainTexts(data) {
        var name = MarkupCheck.markupName(markupProbe, "/host.png", "Host")
        var message = MarkupCheck.markupName(markupProbe, "/message.png", "busy")
        target.name = name
        // The look is chosen once the dialog exists, as the settings may do.
        var win = windowComponent.createObject(null, { modernInterface: data.modern })
        var owned = dialog
        dialog = Qt.createComponent(ScreenIndex.url("DisplayMatchDialog")).createObject(win.contentItem)
        owned.destroy()
        win.modernInterface = !data.modern
        win.modernInterface = data.modern
        configuredSpy.target = dialog
        abortedSpy.target = dialog
        tryVerify(function() { return win.visible }, testDeadline)
        dialog.showFor(provider, win, true)
        tryCompare(dialog, "opened", true, testDeadline)

        if (data.modern) {
            verify(dialog.background === dialog.modernBackground, "no modern surface")
            compare(dialog.background.color, Qt.color("#14202e"))
        } else {
            verify(dialog.background !== dialog.modernBackground)
        }
        // The modal dimmer: the one coloured item in the window's overlay.
        var overlay = win.contentItem.Overlay.overlay
        var dimmers = []
        for (var i = 0; i < overlay.children.length; i++) {
            var item = overlay.children[i]
            if (item.color !== undefined && item.visible) {
                dimmers.push(String(item.color))
            }
        }
        compare(dimmers, [data.modern ? String(Qt.color("#b3000810")) : String(dialog.Material.backgroundDimColor)])

        compare(controller().hostName, name)
        var walked = MarkupCheck.walk(dialog, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        fixture.screenshot(win, data.tag + "-markup-choice")

        click("displayMatchAuto")
        waitForStage("fallback")
        checkButtonSurfaces()
        fixture.screenshot(win, data.tag + "-fallback-buttons")
        var modes = child("displayMatchModes")
        modes.popup.open()
        tryCompare(modes.popup, "opened", true, testDeadline)
        // Every entry of the open list.
        walked = MarkupCheck.walk(dialog, " at 60 Hz", Text.PlainText)
        verify(walked.shown >= modes.count, walked.shown)
        compare(walked.styled, [])
        fixture.screenshot(win, data.tag + "-markup-fallback-list")
        modes.popup.close()
        tryCompare(modes.popup, "visible", false, testDeadline)

        fixture.configureHost({ "faults": { "refused": message } })
        click("displayMatchManual")
        click("displayMatchRetry")
        tryCompare(child("displayMatchMessage"), "text", message, testDeadline)
        walked = MarkupCheck.walk(dialog, "<img", Text.PlainText)
        verify(walked.shown >= 2, walked.shown)
        compare(walked.styled, [])
        checkButtonSurfaces()
        fixture.screenshot(win, data.tag + "-markup-manual")

        MarkupCheck.expectNothingFetched(testCase, markupProbe, win.contentItem)
        dialog.reject()
        tryCompare(dialog, "visible", false, testDeadline)
        dialog.destroy()
        dialog = null
        win.destroy()
    }

    function test_escapeRejects() {
        // Escape goes to the active window's focused item: the dialog itself.
        testCase.Window.window.requestActivate()
        tryVerify(function() { return testCase.Window.window.active }, testDeadline, "the test window takes the keyboard")
        open(false)
        tryVerify(function() { return dialog.contentItem.parent.activeFocus }, testDeadline)
        keyClick(Qt.Key_Escape)
        compare(abortedSpy.count, 1)
        compare(controller().stage, "idle")
        tryCompare(dialog, "visible", false, testDeadline)
    }
}
