import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import Corvantis.Controls

import "FocusCheck.js" as FocusCheck
import "MarkupCheck.js" as MarkupCheck

// The shared text area is a field like the others, in a ScrollView as the screens hold it, on a
// page and in a dialog: Tab and Backtab leave it with nothing typed, reached with the keyboard it
// shows the ring round the view, clicked it shows none, and what it holds shows plain. Sheets go
// to build/test-artifacts/textarea-<look>-<case>.png.
TestCase {
    id: testCase
    name: "TextArea"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: pageForm
        ColumnLayout {
            x: 40
            y: 40
            width: 520
            spacing: 12
            property alias before: before
            property alias area: area
            property alias after: after
            TextField { id: before; placeholderText: "Host IP address"; Layout.fillWidth: true }
            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                TextArea {
                    id: area
                    placeholderText: "/path/to/file (one per line)"
                    wrapMode: TextEdit.NoWrap
                }
            }
            Button { id: after; text: "Browse…" }
        }
    }

    Component {
        id: dialogForm
        Dialog {
            property alias before: before
            property alias area: area
            property alias after: after
            parent: QQC2.Overlay.overlay
            x: 40
            y: 40
            width: 560
            title: "Send files"
            standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
            ColumnLayout {
                width: parent.width
                spacing: 12
                TextField { id: before; placeholderText: "Host IP address"; Layout.fillWidth: true }
                QQC2.ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 110
                    TextArea { id: area; wrapMode: TextEdit.NoWrap }
                }
                Button { id: after; text: "Browse…" }
            }
        }
    }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function look() {
        return window.modernInterface ? "modern" : "classic"
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(artifactsDir + "/textarea-" + look() + "-" + name + ".png")
    }

    function form(inDialog) {
        const f = createTemporaryObject(inDialog ? dialogForm : pageForm, window.contentItem)
        verify(f)
        if (inDialog) {
            f.open()
            tryVerify(function() { return f.opened }, testDeadline)
        }
        return f
    }

    // Reached by Tab (Backtab), the area shows its ring; Tab (Backtab) again goes on to the next
    // (previous) field and types nothing.
    function test_tabPassesThrough_data() {
        return [
            { tag: "page, Tab", inDialog: false, forward: true },
            { tag: "page, Backtab", inDialog: false, forward: false },
            { tag: "dialog, Tab", inDialog: true, forward: true },
            { tag: "dialog, Backtab", inDialog: true, forward: false },
        ]
    }

    function test_tabPassesThrough(data) {
        const f = form(data.inDialog)
        const key = data.forward ? Qt.Key_Tab : Qt.Key_Backtab
        const from = data.forward ? f.before : f.after
        const to = data.forward ? f.after : f.before
        from.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() { return from.activeFocus }, testDeadline)
        f.area.text = "/home/user/a.txt"
        keyClick(key)
        tryVerify(function() { return f.area.activeFocus }, testDeadline,
                  "the key reaches the area, not " + FocusCheck.describe(window.activeFocusItem))
        verify(FocusCheck.shownFrame(window.activeFocusItem) !== null, "the area shows no focus")
        const ring = FocusCheck.shownFrame(window.activeFocusItem)
        // Round the visible view, not the text that scrolls in it.
        const view = f.area.parent.parent
        const at = ring.mapToItem(view, 0, 0)
        verify(Math.abs(at.x + 1) <= 1 && Math.abs(at.y + 1) <= 1, "ring at " + at.x + "," + at.y)
        compare(Math.round(ring.width), Math.round(view.width + 2))
        compare(Math.round(ring.height), Math.round(view.height + 2))
        shoot((data.inDialog ? "dialog" : "page") + "-" + (data.forward ? "tab" : "backtab"))
        keyClick(key)
        tryVerify(function() { return to.activeFocus }, testDeadline,
                  "the key leaves the area for the next field, not " + FocusCheck.describe(window.activeFocusItem))
        compare(f.area.text, "/home/user/a.txt")
        verify(FocusCheck.shown(window.activeFocusItem), FocusCheck.describe(window.activeFocusItem) + " shows no focus")
        if (data.inDialog) {
            f.close()
        }
    }

    // A click puts the caret there, and no ring; typing still types.
    function test_clickShowsNoRing() {
        const f = form(false)
        waitForRendering(window.contentItem)
        mouseClick(f.area)
        tryVerify(function() { return f.area.activeFocus }, testDeadline)
        compare(FocusCheck.shownFrame(window.activeFocusItem), null)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_B)
        compare(f.area.text, "a\nb")
    }

    // Outside text (a diagnostics report names devices as their drivers do) and a placeholder
    // show plain.
    function test_plainText_data() {
        return [{ tag: "text" }, { tag: "placeholder" }]
    }

    function test_plainText(data) {
        const f = form(false)
        const name = MarkupCheck.markupName(markupProbe, "/textarea-" + data.tag + "-" + look() + ".png", "Wheel")
        if (data.tag === "text") {
            f.area.text = name
        } else {
            f.area.placeholderText = name
        }
        waitForRendering(window.contentItem)
        const walked = MarkupCheck.walk(f.area, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        if (data.tag === "text") {
            compare(f.area.getText(0, f.area.length), name)
        }
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
    }
}
