import QtQuick
import QtQuick.Controls
import QtTest
import ScreenIndex 1.0

import "../../controls/MarkupCheck.js" as MarkupCheck

// The stream screen's way through display setup: the dialog opens on activation for the
// session's host; Cancel drops the session and leaves the screen; a configured mode goes to the
// session, which is then checked against the screen and run (the session of a C++ owner, as
// the command-line stream hands over).
TestCase {
    id: testCase
    name: "StreamSegueDisplay"
    when: windowShown

    // What the stream screen expects of the main window.
    ApplicationWindow {
        id: window
        width: 1280
        height: 800
        visible: true
        property alias stackView: stack
        property alias toolBar: bar
        property alias streamSegueErrorDialog: errorDialog
        property int quitCode: -100
        function completeQuit(code) { quitCode = code === undefined ? 0 : code }
        function hideForStream() { visible = false }
        function showAfterStream() { visible = true }

        Item { id: bar; height: 1 }
        StackView {
            id: stack
            anchors.fill: parent
            initialItem: Item { objectName: "startPage" }
        }
        Dialog {
            id: errorDialog
            property string text: ""
            property bool quitAfter: false
        }
    }

    property var segue: null

    function init() {
        fixture.resetHost()
        fixture.clearSettings()
        errorDialog.text = ""
    }

    function cleanup() {
        while (stack.depth > 1) {
            stack.pop(null, StackView.Immediate)
        }
        segue = null
        wait(0)
    }

    function pushSegue(appName) {
        const component = Qt.createComponent(ScreenIndex.url("StreamSegue"))
        compare(component.status, Component.Ready, component.errorString())
        const session = fixture.newSession()
        verify(session)
        segue = component.createObject(stack, { session: session, appName: appName || "Desktop" })
        verify(segue)
        stack.push(segue, {}, StackView.Immediate)
        const dialog = findChild(segue, "displayMatchDialog")
        verify(dialog)
        tryCompare(dialog, "opened", true, testDeadline)
        // Opened for the session's own host.
        compare(dialog.snapshot.uuid, fixture.target().uuid)
        compare(dialog.snapshot.certificate, fixture.target().certificate)
        return dialog
    }

    function clickIn(dialog, name) {
        const button = findChild(dialog.contentItem, name)
        verify(button, name)
        tryVerify(function() { return button.visible && button.width > 0 && !isPolishScheduled(button.parent) }, testDeadline,
                  name + " is not shown in stage " + dialog.stage)
        mouseClick(button)
    }

    function test_cancelLeavesTheScreen() {
        const dialog = pushSegue()
        verify(!bar.visible)
        clickIn(dialog, "displayMatchCancel")
        // The session is dropped (a failing drop left the screen standing) and the screen goes.
        tryCompare(stack, "depth", 1, testDeadline)
        verify(bar.visible)
        compare(window.quitCode, -100)
    }

    function test_configuredModeRunsTheSession() {
        const dialog = pushSegue()
        clickIn(dialog, "displayMatchManual")
        tryCompare(dialog, "stage", "manual", testDeadline)
        clickIn(dialog, "displayMatchUseManual")
        // The mode went to the session, the screen still matched and the session ran: this
        // record names no host version, so its run ends at once with the session's own refusal
        // (not the screen-changed one) and the screen goes.
        tryVerify(function() { return segue.launching }, testDeadline, "the launch did not start")
        tryCompare(stack, "depth", 1, testDeadline)
        verify(window.visible)
        compare(errorDialog.text.indexOf("The version of GeForce Experience on Living Room PC is not supported"), 0,
                errorDialog.text)
    }

    // An application named in markup shows as it came on the stream screen, under the display
    // setup of its host: the images it names are never fetched.
    function test_markupApplicationName() {
        const name = MarkupCheck.markupName(markupProbe, "/stream-app.png", "Game")
        const dialog = pushSegue(name)
        compare(segue.stageText, "Starting " + name + "...")
        const walked = MarkupCheck.walk(segue, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        fixture.screenshot(window, "stream-markup-application")
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
        clickIn(dialog, "displayMatchCancel")
        tryCompare(stack, "depth", 1, testDeadline)
    }
}
