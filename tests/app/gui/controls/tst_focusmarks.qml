import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import Corvantis.Controls

import "FocusCheck.js" as FocusCheck

// Every shared control shows the keyboard focus in both looks: reached with Tab (or the arrows
// in a menu and a grid) its frame is up; clicked with the mouse a button or a field shows none.
// A sheet of each focused control goes to build/test-artifacts/focus-<look>-<control>.png.
TestCase {
    id: testCase
    name: "FocusMarks"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: row
        RowLayout {
            x: 40
            y: 40
            spacing: 24
            property alias first: first
            property alias field: field
            property alias primary: primary
            property alias plain: plain
            property alias theme: theme
            property alias cells: cells
            QQC2.Button { id: first; text: "Start" }
            TextField { id: field; placeholderText: "Host IP address"; Layout.preferredWidth: 220 }
            Button { id: primary; text: "Add PC"; highlighted: true }
            Button { id: plain; text: "Display Setup" }
            ThemeButton { id: theme; text: "Pair PC" }
            CenteredGridView {
                id: cells
                activeFocusOnTab: true
                Layout.preferredWidth: 280
                Layout.preferredHeight: 70
                cellWidth: 130
                cellHeight: 64
                model: 2
                delegate: NavigableItemDelegate {
                    grid: cells
                    width: 120
                    height: 56
                    text: "Host " + (index + 1)
                }
            }
        }
    }

    Component {
        id: menus
        Item {
            property alias menu: menu
            property alias plainMenu: plainMenu
            NavigableMenu {
                id: menu
                x: 40
                y: 40
                NavigableMenuItem { text: "View All Apps" }
                NavigableMenuItem { text: "Rename PC" }
                NavigableMenuItem { text: "Delete PC"; destructive: true }
            }
            Menu {
                id: plainMenu
                x: 420
                y: 40
                MenuItem { text: "Help and support" }
                PlainMenuItem { text: "Customer portal" }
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
        grabImage(window.contentItem).save(artifactsDir + "/focus-" + look() + "-" + name + ".png")
    }

    function focusItem() {
        return window.activeFocusItem
    }

    // Tab from the first button walks every control; each shows the focus where it is reached.
    function test_tabWalk_data() {
        return [
            { tag: "text field", tabs: 1, name: "field" },
            { tag: "primary button", tabs: 2, name: "primary" },
            { tag: "button", tabs: 3, name: "plain" },
            { tag: "theme button", tabs: 4, name: "theme" },
            { tag: "grid cell", tabs: 5, name: "cells" },
        ]
    }

    function test_tabWalk(data) {
        const r = createTemporaryObject(row, window.contentItem)
        verify(r)
        r.first.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < data.tabs; i++) {
            keyClick(Qt.Key_Tab)
        }
        const target = r[data.name]
        tryVerify(function() { return target.activeFocus }, testDeadline,
                  "Tab reaches " + data.name + ", not " + FocusCheck.describe(focusItem()))
        verify(FocusCheck.shown(focusItem()), FocusCheck.describe(focusItem()) + " shows no focus")
        shoot(data.name)
    }

    // The neighbouring case: a click gives the focus, and no mark.
    function test_clickShowsNoMark_data() {
        return [
            { tag: "text field", name: "field" },
            { tag: "button", name: "plain" },
            { tag: "primary button", name: "primary" },
        ]
    }

    function test_clickShowsNoMark(data) {
        const r = createTemporaryObject(row, window.contentItem)
        verify(r)
        const target = r[data.name]
        waitForRendering(window.contentItem)
        mouseClick(target)
        tryVerify(function() { return target.activeFocus }, testDeadline)
        verify(!FocusCheck.shown(focusItem()), FocusCheck.describe(focusItem()) + " marks a clicked control")
    }

    // Menu entries, walked with the arrows and with Tab.
    function test_menuEntries_data() {
        return [
            { tag: "navigable entry, arrows", menu: "menu", key: Qt.Key_Down },
            { tag: "navigable entry, Tab", menu: "menu", key: Qt.Key_Tab },
            { tag: "menu entry, arrows", menu: "plainMenu", key: Qt.Key_Down },
        ]
    }

    function test_menuEntries(data) {
        const m = createTemporaryObject(menus, window.contentItem)
        verify(m)
        const menu = m[data.menu]
        menu.open()
        tryVerify(function() { return menu.opened }, testDeadline)
        keyClick(data.key)
        tryVerify(function() { return focusItem() !== null && menu.contentItem !== null && FocusCheck.shown(focusItem()) }, testDeadline,
                  FocusCheck.describe(focusItem()) + " shows no focus")
        shoot(data.menu + (data.key === Qt.Key_Tab ? "-tab" : "-arrows"))
        menu.close()
        tryVerify(function() { return !menu.visible }, testDeadline)
    }

    // Return and Enter press a page button that shows the focus, in both looks; Space does too.
    // A focus that shows nothing takes none of them.
    function test_returnPressesPageButton_data() {
        return [
            { tag: "Return, button", name: "plain", key: Qt.Key_Return },
            { tag: "Enter, primary", name: "primary", key: Qt.Key_Enter },
            { tag: "Return, theme button", name: "theme", key: Qt.Key_Return },
            { tag: "Enter, theme button", name: "theme", key: Qt.Key_Enter },
            { tag: "Space, button", name: "plain", key: Qt.Key_Space },
            { tag: "Space, theme button", name: "theme", key: Qt.Key_Space },
            { tag: "Space, grid cell", name: "cells", cell: true, key: Qt.Key_Space },
            { tag: "Return, grid cell", name: "cells", cell: true, key: Qt.Key_Return },
        ]
    }

    Component { id: clickSpy; SignalSpy { signalName: "clicked" } }

    function test_returnPressesPageButton(data) {
        const r = createTemporaryObject(row, window.contentItem)
        verify(r)
        let target = r[data.name]
        // A grid's current cell shows the focus while the grid holds it, whatever the reason.
        if (data.cell) {
            target.forceActiveFocus(Qt.TabFocusReason)
            target.currentIndex = 0
            tryVerify(function() { return target.currentItem !== null }, testDeadline)
            target = target.currentItem
            verify(FocusCheck.shown(focusItem()), FocusCheck.describe(focusItem()) + " shows no focus")
        }
        const spy = createTemporaryObject(clickSpy, testCase, { target: target })
        if (!data.cell) {
            target.forceActiveFocus(Qt.TabFocusReason)
            verify(target.visualFocus)
        }
        keyClick(data.key)
        tryCompare(spy, "count", 1, testDeadline)
        // Unseen focus is no aim: the key does nothing there.
        const holder = data.cell ? r.cells : target
        holder.focus = false
        if (data.cell) {
            r.first.forceActiveFocus(Qt.TabFocusReason)
            target.forceActiveFocus(Qt.OtherFocusReason)
            r.cells.currentIndex = -1
            verify(!FocusCheck.shown(focusItem()), FocusCheck.describe(focusItem()) + " shows the focus")
        } else {
            target.forceActiveFocus(Qt.OtherFocusReason)
            verify(!target.visualFocus)
        }
        keyClick(data.key)
        wait(0)
        compare(spy.count, 1, "the key pressed a control that shows no focus")
    }
}
