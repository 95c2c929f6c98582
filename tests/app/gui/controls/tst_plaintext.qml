import QtQuick
import QtTest
import Corvantis.Controls

import "MarkupCheck.js" as MarkupCheck

// What the shared controls are given shows as plain text in both looks: a check box's and a menu
// entry's label, the entries of a combo box's open list, a text field's placeholder (given as
// the field is made, or later). Given in markup, none of the images it names is fetched and no
// word of it turns bold, whichever caller hands them outside text tomorrow.
TestCase {
    id: testCase
    name: "PlainText"
    when: windowShown

    TestWindow { id: window }

    Component { id: checkBox; CheckBox {} }
    Component { id: menu; Menu { MenuItem {} NavigableMenuItem { checkable: true } } }
    Component { id: comboBox; ComboBox {} }
    Component { id: autoResizingComboBox; AutoResizingComboBox { textRole: "text" } }
    Component { id: textField; TextField {} }
    Component { id: button; Button {} }
    Component { id: themeButton; ThemeButton {} }

    function test_controls_data() {
        const rows = []
        for (const modern of [false, true]) {
            for (const control of ["checkBox", "menuItems", "comboBox", "autoResizingComboBox", "placeholderFirst",
                                   "placeholderLater", "button", "themeButton", "buttonLater", "buttonSwitched"]) {
                rows.push({ tag: control + (modern ? " modern" : " classic"), control: control, modern: modern })
            }
        }
        return rows
    }

    function test_controls(data) {
        window.modernInterface = data.modern
        const name = MarkupCheck.markupName(markupProbe, "/" + data.tag.replace(" ", "-") + ".png", "Device")
        let root = null
        let popup = null
        switch (data.control) {
        case "checkBox":
            root = createTemporaryObject(checkBox, window.contentItem, { text: name })
            break
        case "menuItems":
            root = createTemporaryObject(menu, window.contentItem)
            root.itemAt(0).text = name
            root.itemAt(1).text = name
            popup = root
            break
        case "comboBox":
            root = createTemporaryObject(comboBox, window.contentItem, { model: ["Default", name] })
            popup = root.popup
            break
        case "autoResizingComboBox":
            root = createTemporaryObject(autoResizingComboBox, window.contentItem,
                                         { model: [{ text: "Default" }, { text: name }] })
            popup = root.popup
            break
        case "placeholderFirst":
            root = createTemporaryObject(textField, window.contentItem, { placeholderText: name })
            break
        case "placeholderLater":
            root = createTemporaryObject(textField, window.contentItem)
            root.placeholderText = name
            break
        case "button":
            root = createTemporaryObject(button, window.contentItem, { text: name })
            break
        case "themeButton":
            root = createTemporaryObject(themeButton, window.contentItem, { text: name, symbol: "settings" })
            break
        case "buttonLater":
            root = createTemporaryObject(button, window.contentItem)
            root.text = name
            break
        case "buttonSwitched":
            // Made in the other look and switched: neither label may be one that reads markup.
            window.modernInterface = !data.modern
            root = createTemporaryObject(themeButton, window.contentItem, { text: name })
            waitForRendering(window.contentItem)
            window.modernInterface = data.modern
            break
        }
        if (popup !== null) {
            popup.open()
            tryCompare(popup, "opened", true, testDeadline)
        }
        waitForRendering(window.contentItem)
        const walked = MarkupCheck.walk(root, "<img", Text.PlainText)
        verify(walked.shown >= (data.control === "menuItems" ? 2 : 1), walked.shown)
        compare(walked.styled, [])
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
        if (popup !== null) {
            popup.close()
            tryCompare(popup, "visible", false, testDeadline)
        }
    }
}
