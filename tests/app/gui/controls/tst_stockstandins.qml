import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import Corvantis.Controls

import "FocusCheck.js" as FocusCheck
import "MarkupCheck.js" as MarkupCheck

// The shared stand-ins for the last stock controls the screens used: the round and tool buttons,
// the list row, the slider, the number field and the tool tips. Reached with Tab each shows the
// ring, clicked it shows none; a list row shows it while its list holds the focus; labels and
// tips are plain, and a tip wraps at 400 pixels. Sheets go to build/test-artifacts/
// standins-<look>-<control>.png.
TestCase {
    id: testCase
    name: "StockStandIns"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: row
        RowLayout {
            x: 40
            y: 60
            spacing: 24
            property alias first: first
            property alias round: round
            property alias tool: tool
            property alias slider: slider
            property alias spin: spin
            property alias list: list
            QQC2.Button { id: first; text: "Start" }
            RoundButton { id: round; text: "▶"; Layout.preferredWidth: 70; Layout.preferredHeight: 70 }
            ToolButton { id: tool; text: "✕" }
            Slider { id: slider; from: 0; to: 10; Layout.preferredWidth: 160 }
            SpinBox { id: spin; from: 0; to: 100; editable: true }
            ListView {
                id: list
                activeFocusOnTab: true
                Layout.preferredWidth: 200
                Layout.preferredHeight: 120
                model: ["Documents", "Pictures"]
                delegate: ItemDelegate { width: ListView.view.width; text: modelData }
            }
        }
    }

    Component { id: delegateRow; ItemDelegate { width: 240 } }
    Component { id: roundButton; RoundButton {} }
    Component { id: toolButton; ToolButton {} }
    Component { id: plainTip; Item { x: 200; y: 300; width: 80; height: 30; property alias tip: tip; PlainToolTip { id: tip } } }
    Component {
        id: hoverTip
        Rectangle {
            x: 200; y: 300; width: 80; height: 30
            property alias loader: loader
            property bool hovered: false
            HoverToolTip { id: loader; shown: parent.hovered; text: "Online, pairing required" }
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
        grabImage(window.contentItem).save(artifactsDir + "/standins-" + look() + "-" + name + ".png")
    }

    function test_tabShowsTheRing_data() {
        return [
            { tag: "round button", tabs: 1, name: "round" },
            { tag: "tool button", tabs: 2, name: "tool" },
            { tag: "slider", tabs: 3, name: "slider" },
            { tag: "number field", tabs: 4, name: "spin" },
            { tag: "list row", tabs: 5, name: "list" },
        ]
    }

    function test_tabShowsTheRing(data) {
        const r = createTemporaryObject(row, window.contentItem)
        verify(r)
        r.first.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < data.tabs; i++) {
            keyClick(Qt.Key_Tab)
        }
        const target = r[data.name]
        tryVerify(function() { return target.activeFocus }, testDeadline,
                  "Tab reaches " + data.name + ", not " + FocusCheck.describe(window.activeFocusItem))
        verify(FocusCheck.shown(window.activeFocusItem), FocusCheck.describe(window.activeFocusItem) + " shows no focus")
        verify(FocusCheck.unclipped(FocusCheck.shownFrame(window.activeFocusItem)), "the ring is cut")
        if (data.name === "list") {
            // Down moves the current row, and the ring with it.
            keyClick(Qt.Key_Down)
            tryCompare(r.list, "currentIndex", 1, testDeadline)
            verify(FocusCheck.shownFrame(window.activeFocusItem) !== null)
            compare(FocusCheck.shownFrame(window.activeFocusItem).owner, r.list.currentItem)
        }
        shoot(data.name)
    }

    function test_clickShowsNoRing_data() {
        return [{ tag: "round button", name: "round" }, { tag: "tool button", name: "tool" }]
    }

    function test_clickShowsNoRing(data) {
        const r = createTemporaryObject(row, window.contentItem)
        const target = r[data.name]
        target.focusPolicy = Qt.StrongFocus
        waitForRendering(window.contentItem)
        mouseClick(target)
        tryVerify(function() { return target.activeFocus }, testDeadline)
        compare(FocusCheck.shownFrame(window.activeFocusItem), null)
    }

    // A label or tip given markup shows it as it is, in both looks.
    function test_plainText_data() {
        return [
            { tag: "round button", component: roundButton },
            { tag: "tool button", component: toolButton },
            { tag: "list row", component: delegateRow },
            { tag: "tool tip", component: plainTip },
        ]
    }

    function test_plainText(data) {
        const name = MarkupCheck.markupName(markupProbe, "/standins-" + data.tag.replace(" ", "-") + "-" + look() + ".png", "Rig")
        const made = createTemporaryObject(data.component, window.contentItem)
        if (data.component === plainTip) {
            made.tip.text = name
            made.tip.open()
            tryVerify(function() { return made.tip.opened }, testDeadline)
        } else {
            made.text = name
        }
        waitForRendering(window.contentItem)
        const walked = MarkupCheck.walk(data.component === plainTip ? made.tip : made, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
    }

    // The window's tips wrap at 400 pixels of text.
    function test_tipWrapsAt400() {
        const made = createTemporaryObject(plainTip, window.contentItem)
        made.tip.text = "Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts. You can still toggle it at any time."
        made.tip.open()
        tryVerify(function() { return made.tip.opened }, testDeadline)
        compare(made.tip.contentWidth, 400)
        verify(made.tip.contentItem.lineCount > 1, made.tip.contentItem.lineCount)
        shoot("tip")
    }

    // A tip many cells carry is made only while it shows.
    function test_hoverTipIsMadeWhileShown() {
        const made = createTemporaryObject(hoverTip, window.contentItem)
        compare(made.loader.item, null)
        made.hovered = true
        tryVerify(function() { return made.loader.item !== null && made.loader.item.opened }, testDeadline)
        compare(made.loader.item.text, "Online, pairing required")
        compare(made.loader.item.parent, made)
        made.hovered = false
        tryCompare(made.loader, "item", null, testDeadline)
    }
}
