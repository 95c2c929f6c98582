import QtQuick
import QtTest
import Corvantis.Controls

// NavigableMenu and NavigableMenuItem: where the selection starts, what the keys can reach,
// and that entries close their menu.
TestCase {
    id: testCase
    name: "Menus"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: hostMenu
        NavigableMenu {
            id: menu
            property alias titleItem: titleItem
            property alias hidden: hiddenItem
            property alias start: startItem
            property alias remove: removeItem
            property alias last: lastItem
            property int startCount: 0
            NavigableMenuItem { id: titleItem; text: "PC Status: Offline"; enabled: false }
            NavigableMenuItem { id: hiddenItem; text: "Shut Down PC"; visible: false }
            NavigableMenuItem { id: startItem; text: "Start Gaming PC"; onTriggered: menu.startCount++ }
            NavigableMenuItem { id: removeItem; text: "Delete PC"; destructive: true }
            NavigableMenuItem { id: lastItem; text: "View Details" }
        }
    }
    Component { id: spy; SignalSpy {} }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function openMenu(props) {
        const m = createTemporaryObject(hostMenu, window.contentItem, props || {})
        verify(m)
        m.open()
        tryVerify(function() { return m.opened }, testDeadline)
        return m
    }

    function focusedEntry(m) {
        for (const item of [m.titleItem, m.hidden, m.start, m.remove, m.last]) {
            if (item.activeFocus) {
                return item.text
            }
        }
        return ""
    }

    function test_startingSelection_data() {
        return [
            { tag: "no default: first available entry", setup: function(m) {}, focused: "Start Gaming PC" },
            { tag: "default shown and enabled", setup: function(m) { m.defaultFocusItem = m.last }, focused: "View Details" },
            { tag: "default hidden: nothing", setup: function(m) { m.defaultFocusItem = m.hidden }, focused: "" },
            { tag: "default disabled: nothing", setup: function(m) { m.defaultFocusItem = m.titleItem }, focused: "" },
        ]
    }

    function test_startingSelection(data) {
        for (const modern of [false, true]) {
            window.modernInterface = modern
            const m = createTemporaryObject(hostMenu, window.contentItem)
            data.setup(m)
            m.open()
            tryVerify(function() { return m.opened }, testDeadline)
            compare(focusedEntry(m), data.focused, modern ? "modern" : "classic")
            if (data.focused === "") {
                compare(m.currentIndex, -1)
                // Return then does nothing at all, least of all the destructive entry.
                keyClick(Qt.Key_Return)
                compare(m.startCount, 0)
            }
            m.close()
        }
    }

    function test_keysSkipHiddenAndDisabledEntries() {
        const m = openMenu()
        compare(focusedEntry(m), "Start Gaming PC")
        keyClick(Qt.Key_Down)
        compare(focusedEntry(m), "Delete PC")
        keyClick(Qt.Key_Down)
        compare(focusedEntry(m), "View Details")
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(focusedEntry(m), "Start Gaming PC")
        keyClick(Qt.Key_Up)
        compare(focusedEntry(m), "Start Gaming PC", "neither the disabled title nor the hidden entry")
        for (let i = 0; i < 6; i++) {
            keyClick(Qt.Key_Tab)
            verify(!m.hidden.activeFocus, "Tab never reaches the hidden entry")
        }
        m.close()
    }

    function test_hiddenEntryTakesNoSpace() {
        const m = openMenu()
        compare(m.hidden.height, 0)
        verify(!m.hidden.enabled)
        verify(m.start.height > 0)
        m.hidden.visible = true
        verify(m.hidden.height > 0)
        verify(m.hidden.enabled)
        m.close()
    }

    function test_returnTriggersAndCloses_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
        ]
    }

    function test_returnTriggersAndCloses(data) {
        const m = openMenu()
        compare(m.start.parentMenu, m)
        keyClick(data.key)
        compare(m.startCount, 1)
        tryVerify(function() { return !m.visible }, testDeadline)
    }

    function test_escapeCloses() {
        const m = openMenu()
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !m.visible }, testDeadline)
        compare(m.startCount, 0)
    }

    function test_mouseTriggersAndCloses() {
        const m = openMenu()
        mouseClick(m.start)
        compare(m.startCount, 1)
        tryVerify(function() { return !m.visible }, testDeadline)
    }

    function test_modernLook() {
        window.modernInterface = true
        const m = openMenu()
        compare(m.width, 340)
        compare(m.background.radius, 8)
        compare(String(m.remove.modernLabel.color), "#ffaaa5")
        compare(String(m.last.modernLabel.color), "#eaf1f8")
        compare(String(m.titleItem.modernLabel.color), "#a3b5c7")
        compare(m.start.font.pixelSize, 15)
        compare(m.start.leftPadding, 14)
        m.start.checkable = true
        compare(m.start.leftPadding, 42)
        verify(m.start.modernIndicator.visible)
        compare(m.start.modernIndicator.x, 12)
        m.close()

        window.width = 300
        const narrow = openMenu()
        compare(narrow.width, 300 - 32, "a narrow window leaves 16 on each side")
        narrow.close()
        window.width = 1000
    }
}
