import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtTest
import Corvantis.Controls

// Every themed control switches to its modern look and back at run time; afterwards each
// replaced item and value is the stock one again, visible, and still bound as before.
TestCase {
    id: testCase
    name: "ThemeSwitch"
    when: windowShown

    TestWindow { id: window }

    Component { id: themeButton; ThemeButton { text: "Theme button" } }
    Component { id: plainButton; Button { text: "Button"; highlighted: true } }
    Component { id: checkBox; CheckBox { text: "Check box"; tristate: true; checkState: Qt.PartiallyChecked } }
    Component { id: comboBox; ComboBox { model: ["One", "Two", "Three"] } }
    Component { id: autoComboBox; AutoResizingComboBox { model: ["One", "A longer entry"]; Component.onCompleted: recalculateWidth() } }
    Component { id: textField; TextField { placeholderText: "Placeholder" } }
    Component { id: groupBox; GroupBox { title: "<b>Group</b> box"; Label { text: "Content" } } }
    Component { id: menuItem; MenuItem { text: "Menu item" } }
    Component { id: dialog; Dialog { title: "Dialog"; standardButtons: Dialog.Ok; Label { text: "Body" } } }
    Component { id: navigableDialog; NavigableDialog { title: "Navigable"; Label { text: "Body" } } }
    Component { id: menu; Menu { MenuItem { text: "One" } MenuItem { text: "Two" } } }

    readonly property var itemProperties: ["background", "contentItem", "indicator", "label"]
    readonly property var valueProperties: ["background.opacity", "font.pixelSize", "font.bold", "leftPadding", "rightPadding", "topPadding",
        "bottomPadding", "topInset", "bottomInset", "implicitWidth", "implicitHeight", "color",
        "placeholderTextColor", "width", "height", "padding", "verticalPadding", "x", "y"]

    function read(object, path) {
        let value = object
        for (const part of path.split(".")) {
            if (value === null || value === undefined || !(part in value)) {
                return undefined
            }
            value = value[part]
        }
        return (value !== null && typeof value === "object") ? value : String(value)
    }

    function snapshot(control) {
        const state = { items: {}, visible: {}, values: {} }
        for (const name of itemProperties) {
            const item = read(control, name)
            if (item !== undefined && item !== null) {
                state.items[name] = item
                state.visible[name] = item.visible
            }
        }
        for (const name of valueProperties) {
            state.values[name] = read(control, name)
        }
        if (control.header) {
            state.values["header.font.pixelSize"] = String(control.header.font.pixelSize)
        }
        return state
    }

    function compareToStock(control, stock, when) {
        for (const name in stock.items) {
            verify(read(control, name) === stock.items[name], when + ": the stock " + name + " is back")
            compare(stock.items[name].visible, stock.visible[name], when + ": the stock " + name + " is shown as before")
        }
        for (const name in stock.values) {
            const now = name === "header.font.pixelSize" ? String(control.header.font.pixelSize) : read(control, name)
            compare(now, stock.values[name], when + ": " + name)
        }
    }

    function test_switch_data() {
        return [
            // A button keeps its one plain label in both looks (tst_plaintext).
            { tag: "ThemeButton", component: themeButton, swapped: ["background"] },
            { tag: "Button", component: plainButton, swapped: ["background"] },
            { tag: "CheckBox", component: checkBox, swapped: ["indicator", "contentItem"] },
            { tag: "ComboBox", component: comboBox, swapped: ["background"] },
            { tag: "AutoResizingComboBox", component: autoComboBox, swapped: ["background"] },
            { tag: "TextField", component: textField, swapped: [] },
            { tag: "GroupBox", component: groupBox, swapped: ["label"] },
            { tag: "MenuItem", component: menuItem, swapped: ["background", "contentItem"] },
            { tag: "Dialog", component: dialog, swapped: ["background"] },
            { tag: "NavigableDialog", component: navigableDialog, swapped: ["background"] },
            { tag: "Menu", component: menu, swapped: ["background"] },
        ]
    }

    function test_switch(data) {
        window.modernInterface = false
        const control = createTemporaryObject(data.component, window.contentItem)
        verify(control)
        if (control.open) {
            control.open()
            tryVerify(function() { return control.opened }, testDeadline)
        }
        wait(0)
        const stock = snapshot(control)

        window.modernInterface = true
        verify(control.modern)
        for (const name of data.swapped) {
            verify(read(control, name) !== stock.items[name], "modern " + name)
            verify(read(control, name).visible, "modern " + name + " shown")
            verify(!stock.items[name].visible, "stock " + name + " hidden")
        }
        if (["Menu", "MenuItem", "GroupBox"].indexOf(data.tag) < 0) {
            compare(control.font.pixelSize, 16)
        }

        window.modernInterface = false
        compareToStock(control, stock, "off")

        // Twice more: nothing wears out.
        window.modernInterface = true
        window.modernInterface = false
        compareToStock(control, stock, "off again")
    }

    // The theme usually changes while dialogs and menus are closed, when all their items
    // count as hidden.
    function test_switchWhileClosed_data() {
        return test_switch_data().filter(function(row) { return ["Dialog", "NavigableDialog", "Menu"].indexOf(row.tag) >= 0 })
    }

    function test_switchWhileClosed(data) {
        window.modernInterface = false
        const popup = createTemporaryObject(data.component, window.contentItem)
        const stockBackground = popup.background
        window.modernInterface = true
        popup.open()
        tryVerify(function() { return popup.opened }, testDeadline)
        verify(popup.background !== stockBackground)
        verify(popup.background.visible)
        popup.close()
        tryVerify(function() { return !popup.visible }, testDeadline)
        window.modernInterface = false
        popup.open()
        tryVerify(function() { return popup.opened }, testDeadline)
        verify(popup.background === stockBackground)
        verify(stockBackground.visible, "the stock background shows once the pop-up opens")
        popup.close()
    }

    // Created in the modern theme, then switched off: the same look as one created classic.
    function test_startsModern_data() {
        return test_switch_data()
    }

    function test_startsModern(data) {
        window.modernInterface = false
        const classic = createTemporaryObject(data.component, window.contentItem)
        window.modernInterface = true
        const modern = createTemporaryObject(data.component, window.contentItem)
        verify(modern.modern)
        // Items of a closed pop-up count as hidden.
        for (const popup of [classic, modern]) {
            if (popup.open) {
                popup.open()
                tryVerify(function() { return popup.opened }, testDeadline)
            }
        }
        for (const name of data.swapped) {
            verify(read(modern, name).visible, "modern " + name + " shown at creation")
        }
        window.modernInterface = false
        const a = snapshot(classic)
        const b = snapshot(modern)
        for (const name in a.values) {
            compare(b.values[name], a.values[name], name)
        }
        for (const name in a.items) {
            verify(b.items[name] !== undefined, name)
            compare(b.visible[name], a.visible[name], name + " shown")
            verify(b.items[name].parent !== null, name + " placed in the control")
        }
    }

    Component {
        id: boundButton
        Button {
            property real screenPadding: 30
            property int screenSize: 11
            text: "Bound by the screen"
            leftPadding: screenPadding
            font.pixelSize: screenSize
        }
    }

    function test_screenBindingsSurvive() {
        window.modernInterface = false
        const b = createTemporaryObject(boundButton, window.contentItem)
        compare(b.leftPadding, 30)
        window.modernInterface = true
        compare(b.leftPadding, 18)
        compare(b.font.pixelSize, 16)
        window.modernInterface = false
        compare(b.leftPadding, 30)
        compare(b.font.pixelSize, 11)
        b.screenPadding = 40
        b.screenSize = 13
        compare(b.leftPadding, 40, "the screen's own binding is back, not just its value")
        compare(b.font.pixelSize, 13)
    }

    // The stock menu item shows its check indicator through a binding on checkable.
    function test_menuItemIndicatorBinding() {
        window.modernInterface = false
        const item = createTemporaryObject(menuItem, window.contentItem)
        const stockIndicator = item.indicator
        verify(!stockIndicator.visible)
        window.modernInterface = true
        item.checkable = true
        verify(!stockIndicator.visible, "the modern mark replaces the stock one")
        compare(item.leftPadding, 42)
        window.modernInterface = false
        verify(stockIndicator.visible)
        item.checkable = false
        verify(!stockIndicator.visible, "still bound to checkable")
        item.checkable = true
        verify(stockIndicator.visible)
    }

    function test_dialogScrim() {
        window.modernInterface = false
        const d = createTemporaryObject(dialog, window.contentItem, { modal: true })
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        const overlay = window.contentItem.QQC2.Overlay.overlay
        let modalDimmer = null
        for (let i = 0; i < overlay.children.length; i++) {
            if (overlay.children[i].color !== undefined) {
                modalDimmer = overlay.children[i]
            }
        }
        verify(modalDimmer)
        compare(String(modalDimmer.color), String(d.Material.backgroundDimColor))
        window.modernInterface = true
        compare(String(modalDimmer.color), "#b3000810")
        window.modernInterface = false
        compare(String(modalDimmer.color), String(d.Material.backgroundDimColor))
        d.close()
    }

    // A title that grows past the window and back, with the theme (and so the dialog's parent
    // and size) switched on the way: the dialog ends centred every time.
    function test_navigableDialogStaysCentred() {
        window.modernInterface = false
        const d = createTemporaryObject(navigableDialog, window.contentItem, { modal: true })
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        for (let i = 0; i < 4; i++) {
            window.modernInterface = !window.modernInterface
            d.title = i % 2 === 0 ? "Navigable " + "W".repeat(120) : "Navigable"
            window.modernInterface = !window.modernInterface
            window.modernInterface = !window.modernInterface
            tryVerify(function() { return d.x === Math.round((d.parent.width - d.width) / 2) }, testDeadline, "centred across, " + i)
            tryVerify(function() { return d.y === (d.modern ? Math.max(12, Math.round((d.parent.height - d.height) / 2))
                                                            : Math.round((d.parent.height - d.height) / 2)) }, testDeadline, "centred down, " + i)
        }
        d.close()
    }
}
