import QtQuick
import QtTest
import Corvantis.Controls

// Check boxes, group boxes and text fields in the modern theme.
TestCase {
    id: testCase
    name: "FormControls"
    when: windowShown

    TestWindow { id: window }

    Component { id: checkBox; CheckBox { text: "Save credentials on this device" } }
    Component { id: groupBox; GroupBox { title: "<b>Stream</b> <i>setup</i>"; Rectangle { implicitWidth: 100; implicitHeight: 40 } } }
    Component { id: untitledGroupBox; GroupBox { Rectangle { implicitWidth: 100; implicitHeight: 40 } } }
    Component { id: textField; TextField { placeholderText: "Host IP address" } }
    Component { id: holder; Item { width: 200; height: 100 } }

    function init() {
        window.modernInterface = true
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function test_checkBox() {
        const c = createTemporaryObject(checkBox, window.contentItem)
        compare(c.indicator.x, 2)
        compare(c.indicator.y, (c.height - c.indicator.height) / 2)
        compare(c.leftPadding, 34)
        compare(c.font.pixelSize, 16)
        compare(c.implicitWidth, Math.min(c.contentItem.implicitWidth + 40, window.contentItem.width))
        verify(c.implicitHeight >= 44)
        verify(!c.indicator.checked)
        c.checked = true
        verify(c.indicator.checked)
        c.tristate = true
        c.checkState = Qt.PartiallyChecked
        verify(c.indicator.partial)
        c.enabled = false
        compare(c.contentItem.opacity, 0.5)

        // In a narrow parent the label wraps instead of overflowing.
        const narrow = createTemporaryObject(holder, window.contentItem)
        const wrapped = createTemporaryObject(checkBox, narrow, { text: "A label far too long to fit in two hundred pixels of width" })
        compare(wrapped.implicitWidth, 200)
        wrapped.width = wrapped.implicitWidth
        verify(wrapped.contentItem.lineCount > 1)
    }

    function test_groupBoxTitle() {
        const g = createTemporaryObject(groupBox, window.contentItem, { width: 400 })
        compare(g.label.text, "Stream setup", "markup is removed")
        compare(g.label.x, 24)
        compare(g.label.y, 22)
        compare(g.label.width, 400 - 48)
        compare(g.label.font.pixelSize, 22)
        verify(g.label.font.bold)
        compare(g.padding, 24)
        compare(g.topPadding, g.label.implicitHeight + 44)
        compare(g.background.opacity, 0, "the stock frame is hidden")
        compare(String(g.modernBackground.color), "#14202e")
        compare(g.modernBackground.width, 400)

        const untitled = createTemporaryObject(untitledGroupBox, window.contentItem)
        compare(untitled.topPadding, 26 + 44)

        window.modernInterface = false
        compare(g.label.text, "<b>Stream</b> <i>setup</i>", "the stock title keeps the markup")
        compare(g.background.opacity, 1)
        verify(!g.modernBackground.visible)
    }

    function test_textField() {
        const t = createTemporaryObject(textField, window.contentItem)
        compare(t.font.pixelSize, 16)
        compare(String(t.color), "#eaf1f8")
        compare(String(t.placeholderTextColor), "#a3b5c7")
        compare(t.leftPadding, 14)
        compare(t.rightPadding, 14)
    }

    function test_comboBox() {
        const c = createTemporaryObject(comboBox, window.contentItem)
        compare(c.background.implicitWidth, 240)
        compare(c.background.implicitHeight, 48)
        compare(c.background.radius, 4)
        compare(String(c.background.color), "#0b111b")
        compare(c.background.border.width, 1)
        compare(c.topInset, 0)
        compare(c.bottomInset, 0)
        compare(c.font.pixelSize, 16)
        c.forceActiveFocus(Qt.TabFocusReason)
        verify(c.visualFocus)
        compare(c.background.border.width, 2)
        compare(String(c.background.border.color), "#a9f5d5")
    }

    Component { id: comboBox; ComboBox { model: ["Automatic", "H.264"] } }
}
