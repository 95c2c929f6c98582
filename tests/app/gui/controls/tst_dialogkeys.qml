import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
import StreamingPreferences 1.0
import ScreenIndex 1.0

// The desktop rules of the shared dialogs, in the theme the run starts in: Return and Enter
// press the focused button or the default one, a text field keeps the key; the standard
// buttons follow a language switch made while the dialog was closed; a closed dialog lets the
// next click through; opening a dialog closes the tool tips, and no tip from outside comes up
// while it is open; every control the keyboard reaches shows its focus mark.
TestCase {
    id: testCase
    name: "DialogKeys"
    when: windowShown

    TestWindow { id: window }

    Component { id: spy; SignalSpy {} }

    Component {
        id: questionDialog
        NavigableMessageDialog {
            text: "Are you sure you want to quit?"
            standardButtons: QQC2.Dialog.Yes | QQC2.Dialog.No
        }
    }
    Component { id: errorDialog; ErrorMessageDialog { text: "No hardware decoder was found." } }
    Component {
        id: formDialog
        NavigableDialog {
            property alias field: field
            property alias box: box
            property alias plain: plain
            property alias theme: theme
            standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
            Column {
                TextField { id: field; objectName: "field"; width: 200 }
                CheckBox { id: box; text: "Remember" }
                Button { id: plain; text: "Use Host IP instead" }
                ThemeButton { id: theme; text: "Back" }
            }
        }
    }
    Component {
        id: cancelOnlyDialog
        NavigableDialog {
            property alias box: box
            standardButtons: QQC2.Dialog.Cancel
            CheckBox { id: box; text: "Remember" }
        }
    }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function openDialog(component) {
        const d = createTemporaryObject(component, window.contentItem)
        verify(d)
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        return d
    }

    // Tab round the dialog until the item has the focus, as a user would.
    function tabTo(item) {
        for (let i = 0; i < 12 && !item.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(item.activeFocus, "Tab reaches " + item)
    }

    // focus: what has the keyboard when the key is pressed ("message", a standard button, or a
    // control of the form); result: the dialog's signal, "clicked" for the control itself, or
    // "" when nothing may happen.
    function test_returnAndEnter_data() {
        const rows = [
            { tag: "question, message has focus", dialog: questionDialog, focus: "message", result: "accepted" },
            { tag: "question, Tab to Yes", dialog: questionDialog, focus: QQC2.Dialog.Yes, result: "accepted" },
            { tag: "question, Tab to No", dialog: questionDialog, focus: QQC2.Dialog.No, result: "rejected" },
            { tag: "error, Tab to OK", dialog: errorDialog, focus: QQC2.Dialog.Ok, result: "accepted" },
            { tag: "form, check box takes the default", dialog: formDialog, focus: "box", result: "accepted" },
            { tag: "form, OK disabled: nothing", dialog: formDialog, focus: "box", okDisabled: true, result: "" },
            { tag: "form, Button", dialog: formDialog, focus: "plain", result: "clicked" },
            { tag: "form, ThemeButton", dialog: formDialog, focus: "theme", result: "clicked" },
            { tag: "form, Tab to Cancel", dialog: formDialog, focus: QQC2.Dialog.Cancel, result: "rejected" },
            // Focus given without the keyboard does not show: Return is not aimed at the button.
            { tag: "form, Cancel focused unseen takes the default", dialog: formDialog, focus: QQC2.Dialog.Cancel, unseen: true, result: "accepted" },
            { tag: "form, Button focused unseen takes the default", dialog: formDialog, focus: "plain", unseen: true, result: "accepted" },
            { tag: "form, text field keeps the key", dialog: formDialog, focus: "field", result: "" },
            { tag: "no default: nothing", dialog: cancelOnlyDialog, focus: "box", result: "" },
        ]
        const both = []
        for (const row of rows) {
            both.push(Object.assign({}, row, { tag: row.tag + ", Return", key: Qt.Key_Return }))
            both.push(Object.assign({}, row, { tag: row.tag + ", Enter", key: Qt.Key_Enter }))
        }
        return both
    }

    function test_returnAndEnter(data) {
        const d = openDialog(data.dialog)
        if (data.okDisabled) {
            d.standardButton(QQC2.Dialog.Ok).enabled = false
        }
        let target = null
        if (data.focus === "message") {
            target = findChild(d.contentItem, "messageLabel")
            tryVerify(function() { return target.activeFocus }, testDeadline)
        } else {
            target = typeof data.focus === "number" ? d.standardButton(data.focus) : d[data.focus]
            if (data.unseen) {
                target.forceActiveFocus()
                verify(target.activeFocus && !target.visualFocus)
            } else {
                tabTo(target)
            }
        }
        const accepted = spy.createObject(testCase, { target: d, signalName: "accepted" })
        const rejected = spy.createObject(testCase, { target: d, signalName: "rejected" })
        const clicked = target.clicked !== undefined ? spy.createObject(testCase, { target: target, signalName: "clicked" }) : null
        const checked = d.box ? d.box.checked : false

        keyClick(data.key)

        compare(accepted.count, data.result === "accepted" ? 1 : 0, "accepted")
        compare(rejected.count, data.result === "rejected" ? 1 : 0, "rejected")
        if (data.result === "clicked") {
            compare(clicked.count, 1, "the focused button is pressed once")
        } else if (clicked && data.unseen) {
            compare(clicked.count, 0, "the unseen button is not pressed")
        }
        if (d.box) {
            compare(d.box.checked, checked, "Return never toggles a check box")
        }
        if (data.result === "" || data.result === "clicked") {
            verify(d.visible, "the dialog stays")
        } else {
            tryVerify(function() { return !d.visible }, testDeadline)
        }
        accepted.destroy()
        rejected.destroy()
        if (clicked) {
            clicked.destroy()
        }
    }

    function buttonTexts(box) {
        const texts = []
        for (let i = 0; i < box.count; i++) {
            texts.push(box.itemAt(i).text)
        }
        return texts.sort()
    }

    // Qt posts the change to the window, which hands it down its items; the witness, an item of
    // the window's, has its buttons renamed once that happened, as the program's screens have
    // long before the user opens a dialog.
    QQC2.DialogButtonBox {
        id: witness
        parent: window.contentItem
        standardButtons: QQC2.DialogButtonBox.Yes | QQC2.DialogButtonBox.No
    }

    function switchLanguage(language, no, yes) {
        StreamingPreferences.language = language
        verify(StreamingPreferences.retranslate())
        tryVerify(function() { return buttonTexts(witness).join() === [no, yes].sort().join() }, testDeadline,
                  "the window's items speak the new language")
    }

    // Made at the start and closed while the language changes, as the quit prompt is: never
    // shown, shown before, and open.
    function test_standardButtonsFollowTheLanguage() {
        const d = createTemporaryObject(questionDialog, window.contentItem)
        compare(buttonTexts(d.footer), ["No", "Yes"])

        switchLanguage(StreamingPreferences.LANG_DE, "Nein", "Ja")
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        compare(buttonTexts(d.footer), ["Ja", "Nein"])
        // Switched while open, too.
        switchLanguage(StreamingPreferences.LANG_JA, "いいえ", "はい")
        compare(buttonTexts(d.footer), ["いいえ", "はい"])
        d.close()
        tryVerify(function() { return !d.visible }, testDeadline)

        // English has no catalogue of ours: Qt's own names come back.
        switchLanguage(StreamingPreferences.LANG_EN, "No", "Yes")
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        compare(buttonTexts(d.footer), ["No", "Yes"])
        d.close()
        tryVerify(function() { return !d.visible }, testDeadline)

        const form = createTemporaryObject(formDialog, window.contentItem)
        switchLanguage(StreamingPreferences.LANG_JA, "いいえ", "はい")
        form.open()
        tryVerify(function() { return form.opened }, testDeadline)
        compare(buttonTexts(form.footer), ["OK", "キャンセル"])
        form.close()
        switchLanguage(StreamingPreferences.LANG_AUTO, "No", "Yes")
    }

    // A panel closed with Escape lets the click that follows through at once, in its exit too;
    // so does the hard shutdown dialog, which opens from the banner of a start.
    function test_clickRightAfterEscape_data() {
        return [
            { tag: "modal panel", dialog: panelDialog },
            { tag: "hard shutdown", dialog: Qt.createComponent(ScreenIndex.url("HardShutdownDialog")) },
        ]
    }

    function test_clickRightAfterEscape(data) {
        compare(data.dialog.status, Component.Ready, data.dialog.errorString())
        const under = createTemporaryObject(clickTarget, window.contentItem)
        const d = createTemporaryObject(data.dialog, window.contentItem)
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        const clicked = spy.createObject(testCase, { target: under, signalName: "clicked" })
        keyClick(Qt.Key_Escape)
        mouseClick(under)
        compare(clicked.count, 1, "the click reaches the button under the closed panel")
        verify(!d.visible)
        clicked.destroy()
    }

    Component {
        id: clickTarget
        Button { x: 10; y: 10; text: "Add PC" }
    }
    Component {
        id: panelDialog
        NavigableDialog {
            modal: true
            focus: true
            standardButtons: QQC2.Dialog.Close
            width: 400
            height: 300
        }
    }

    Component {
        id: tipped
        Item {
            property alias button: button
            property alias hint: hint
            property alias plainTip: plainTip
            width: 400
            height: 100
            ThemeButton {
                id: button
                text: "Add Gaming PC"
                QQC2.ToolTip.text: "Add Gaming PC (Ctrl+N)"
                QQC2.ToolTip.delay: 0
                QQC2.ToolTip.timeout: 60000
            }
            QQC2.ToolTip { id: hint; text: "Fullscreen generally provides the best performance"; timeout: 60000 }
            PlainToolTip { id: plainTip; text: "Host <b>name</b>"; timeout: 60000 }
        }
    }

    function test_openingADialogClosesToolTips_data() {
        return [
            { tag: "message dialog", dialog: questionDialog },
            { tag: "form dialog", dialog: formDialog },
        ]
    }

    function test_openingADialogClosesToolTips(data) {
        const item = createTemporaryObject(tipped, window.contentItem)
        item.button.QQC2.ToolTip.visible = true
        item.hint.open()
        item.plainTip.open()
        const shared = item.button.QQC2.ToolTip.toolTip
        tryVerify(function() { return shared.opened && item.hint.opened && item.plainTip.opened }, testDeadline)

        const d = openDialog(data.dialog)
        tryVerify(function() { return !shared.visible && !item.hint.visible && !item.plainTip.visible },
                  testDeadline, "no tool tip stays over the dialog")
        verify(d.visible)
        d.close()
        tryVerify(function() { return !d.visible }, testDeadline)
        // The attached tip still follows its binding afterwards.
        item.button.QQC2.ToolTip.visible = false
        item.button.QQC2.ToolTip.visible = true
        tryVerify(function() { return shared.opened }, testDeadline)
        item.button.QQC2.ToolTip.visible = false
    }

    // The pointer rests on the button that opened the dialog, and the tip's delay runs out while
    // the dialog is open: the tip does not come up over it (left up, it also ate the first click
    // after Escape). A tip of the dialog's own button still does.
    function test_toolTipDueUnderAnOpenDialog_data() {
        return [
            { tag: "message dialog", dialog: questionDialog },
            { tag: "form dialog", dialog: formDialog },
            { tag: "modal panel", dialog: panelDialog },
            { tag: "hard shutdown", dialog: Qt.createComponent(ScreenIndex.url("HardShutdownDialog")), own: "otherButton" },
        ]
    }

    function test_toolTipDueUnderAnOpenDialog(data) {
        const item = createTemporaryObject(tipped, window.contentItem)
        const other = createTemporaryObject(clickTarget, window.contentItem, { y: 150 })
        const shared = item.button.QQC2.ToolTip.toolTip
        const due = spy.createObject(testCase, { target: shared, signalName: "aboutToShow" })
        const shown = spy.createObject(testCase, { target: shared, signalName: "opened" })
        item.button.QQC2.ToolTip.delay = 300
        item.button.QQC2.ToolTip.visible = true
        const d = openDialog(data.dialog)
        tryVerify(function() { return due.count === 1 }, testDeadline, "the tip's delay ran out")
        tryVerify(function() { return !shared.visible }, testDeadline, "no tip over the dialog")
        compare(shown.count, 0, "the tip never came up")

        const own = data.own ? findChild(d.footer, data.own) : d.footer.itemAt(0)
        own.QQC2.ToolTip.delay = 0
        own.QQC2.ToolTip.timeout = 60000
        own.QQC2.ToolTip.text = "Adds the host"
        own.QQC2.ToolTip.visible = true
        tryVerify(function() { return shown.count === 1 }, testDeadline, "the dialog's own tip comes up")
        verify(shared.visible && shared.parent === own)
        own.QQC2.ToolTip.visible = false
        tryVerify(function() { return !shared.visible }, testDeadline)

        const clicked = spy.createObject(testCase, { target: other, signalName: "clicked" })
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !d.visible }, testDeadline)
        mouseClick(other)
        compare(clicked.count, 1, "the first click after Escape reaches the other button")
        for (const s of [due, shown, clicked]) {
            s.destroy()
        }
        item.button.QQC2.ToolTip.visible = false
    }

    Component {
        id: focusRow
        Row {
            property alias button: button
            property alias plain: plain
            property alias box: box
            property alias combo: combo
            property alias tool: tool
            spacing: 20
            x: 20
            y: 20
            ThemeButton { id: button; text: "Theme" }
            Button { id: plain; text: "Plain" }
            CheckBox { id: box; text: "Check" }
            ComboBox { id: combo; model: ["One", "Two"] }
            NavigableToolButton { id: tool; text: "⇅" }
        }
    }

    // A mark of 2 pixels or more drawn around the control while the keyboard holds it, and none
    // without focus.
    function focusMark(control) {
        const frame = findChild(control, "focusFrame")
        const ownBorder = window.modernInterface && control.background && control.background.border
                          && control.background.border.width >= 2
        return (frame !== null && frame.visible && frame.border.width >= 2) || ownBorder
    }

    function test_focusIsVisible_data() {
        return [
            { tag: "ThemeButton", name: "button" },
            { tag: "Button", name: "plain" },
            { tag: "CheckBox", name: "box" },
            { tag: "ComboBox", name: "combo" },
            { tag: "NavigableToolButton", name: "tool" },
        ]
    }

    function test_focusIsVisible(data) {
        const row = createTemporaryObject(focusRow, window.contentItem)
        const control = row[data.name]
        window.stackView.forceActiveFocus()
        verify(!focusMark(control), "no mark without focus")
        tabTo(control)
        verify(control.visualFocus)
        verify(focusMark(control), "the keyboard's focus shows")
        // A click gives focus without the mark, as on a desktop.
        window.stackView.forceActiveFocus()
        verify(!focusMark(control))
    }

    // The standard buttons are made by the dialog's footer, not by the kit.
    function test_standardButtonsShowFocus() {
        const d = openDialog(errorDialog)
        const ok = d.standardButton(QQC2.Dialog.Ok)
        tabTo(ok)
        verify(focusMark(ok))
        d.close()
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(artifactsDir + "/" + name + ".png")
    }

    // focus-classic.png and focus-modern.png: each control with the keyboard's focus, one row
    // per control, and a message dialog whose OK has it.
    function test_focusSheet() {
        const theme = window.modernInterface ? "modern" : "classic"
        const rows = []
        for (let i = 0; i < 5; i++) {
            rows.push(createTemporaryObject(focusRow, window.contentItem, { y: 20 + 60 * i }))
        }
        const names = ["button", "plain", "box", "combo", "tool"]
        for (let i = 0; i < names.length; i++) {
            rows[i][names[i]].forceActiveFocus(Qt.TabFocusReason)
            // Only one item holds the focus; the others are shown by a frozen copy of their row.
            verify(focusMark(rows[i][names[i]]))
            const image = grabImage(rows[i])
            image.save(artifactsDir + "/focus-" + theme + "-" + names[i] + ".png")
        }
        const d = openDialog(questionDialog)
        const yes = d.standardButton(QQC2.Dialog.Yes)
        tabTo(yes)
        tryVerify(function() { return focusMark(yes) }, testDeadline)
        shoot("focus-" + theme + "-dialog")
        d.close()
    }
}
