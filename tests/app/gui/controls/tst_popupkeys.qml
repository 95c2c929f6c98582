import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls

import "FocusCheck.js" as FocusCheck

// No key reaches the page while a dialog or menu over it is open or on its way, and the focus
// goes back to the page only once none is: a dialog whose button opens the next one and closes
// (pairing's PIN prompt) leaves the keys to the next one; a control whose menu still loads takes
// no key; a dialog opened again forgets the button it held last time, so a prompt it opens at
// once gives the focus back to no button; a dialog opened from the page itself (a view, no
// control) gives the focus back to the page's own control, in sight.
TestCase {
    id: testCase
    name: "PopupKeys"
    when: windowShown

    TestWindow { id: window }

    Component { id: spy; SignalSpy {} }

    Component {
        id: pageComponent
        Item {
            id: page
            property alias opener: opener
            property alias first: first
            property alias view: view
            property alias options: options
            property alias pin: pin
            property alias question: question
            property int leads: 0
            function focusContent() {
                leads++
                first.forceActiveFocus(Qt.TabFocusReason)
            }
            Row {
                spacing: 20
                Button { id: opener; text: "Pair PC"; onClicked: options.open() }
                Button { id: first; text: "Open PC" }
                Flickable { id: view; width: 100; height: 40; activeFocusOnTab: true }
            }
            NavigableDialog {
                id: options
                property alias start: start
                width: 400
                title: "Pair with Study PC"
                ThemeButton {
                    id: start
                    text: "Start Pairing with PIN"
                    onClicked: {
                        pin.open()
                        options.close()
                    }
                }
            }
            NavigableMessageDialog {
                id: question
                text: "Are you sure you want to quit?"
                standardButtons: QQC2.Dialog.Yes | QQC2.Dialog.No
            }
            NavigableMessageDialog {
                id: pin
                text: "Please enter 1234 on your host PC."
                standardButtons: QQC2.Dialog.Cancel
            }
        }
    }

    Component {
        id: pendingComponent
        Item {
            property bool popupPending: false
            property alias button: button
            property int keys: 0
            Keys.onPressed: keys++
            Button { id: button; text: "Open PC" }
        }
    }

    Component {
        id: credentialsComponent
        Item {
            property alias manage: manage
            property alias prompt: prompt
            NavigableDialog {
                id: manage
                property alias clear: clear
                width: 400
                title: "Manage Credentials"
                standardButtons: QQC2.Dialog.Close
                onVisibleChanged: if (visible) Qt.callLater(function() { prompt.open() })
                Column {
                    TextField { width: 200 }
                    Button { id: clear; text: "Clear" }
                }
            }
            NavigableDialog {
                id: prompt
                width: 400
                title: "Set Local Encryption Password"
                standardButtons: QQC2.Dialog.Cancel
                TextField { width: 200 }
            }
        }
    }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, 5000, "the test window takes the keyboard")
    }

    // The pages go before the test's objects do: the stack would keep them past their end.
    function cleanup() {
        window.stackView.clear(QQC2.StackView.Immediate)
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, window.stackView)
        verify(page)
        window.stackView.push(page, {}, QQC2.StackView.Immediate)
        tryVerify(function() { return window.stackView.currentItem === page && !window.stackView.busy })
        // The stack hands its new page the focus once it has settled: after that, the case
        // gives it where it wants it.
        waitForRendering(window.contentItem)
        return page
    }

    function insidePopup(item, popup) {
        for (let p = item; p; p = p.parent) {
            if (p === popup.contentItem.parent) {
                return true
            }
        }
        return false
    }

    // "Start Pairing with PIN" and a second key at once (a double press, a gamepad's A): the
    // second lands in the PIN prompt that is opening, never on the page's button behind it.
    function test_nextDialogKeepsTheKeys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }

    function test_nextDialogKeepsTheKeys(data) {
        const page = makePage()
        const opened = spy.createObject(testCase, { target: page.opener, signalName: "clicked" })
        page.opener.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() { return window.activeFocusItem === page.opener })
        page.options.open()
        tryVerify(function() { return page.options.opened })
        page.options.start.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        verify(page.pin.visible, "the PIN prompt opens")
        verify(insidePopup(window.activeFocusItem, page.pin), FocusCheck.describe(window.activeFocusItem) + " has the keys")
        keyClick(data.key)
        compare(opened.count, 0, "the page's button took the key")
        verify(!page.options.visible, "the pairing options opened again")
        tryVerify(function() { return page.pin.opened })
        // Closed, the prompt gives the focus back to the page's button, in sight.
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !page.pin.visible })
        tryVerify(function() { return page.opener.activeFocus }, 3000, FocusCheck.describe(window.activeFocusItem))
        verify(page.opener.visualFocus)
        opened.destroy()
    }

    // A control inside an item whose popup is on its way takes no key, nor does the page:
    // they wait for the popup.
    function test_pendingPopupHoldsTheKeys_data() {
        return [
            { tag: "Space", key: Qt.Key_Space, presses: true },
            { tag: "Return", key: Qt.Key_Return, presses: true },
            { tag: "Enter", key: Qt.Key_Enter, presses: true },
            { tag: "Escape", key: Qt.Key_Escape, presses: false },
            { tag: "Down", key: Qt.Key_Down, presses: false },
        ]
    }

    function test_pendingPopupHoldsTheKeys(data) {
        const holder = createTemporaryObject(pendingComponent, window.contentItem)
        verify(holder)
        const clicked = spy.createObject(testCase, { target: holder.button, signalName: "clicked" })
        holder.button.forceActiveFocus(Qt.TabFocusReason)
        holder.popupPending = true
        keyClick(data.key)
        compare(clicked.count, 0, "the key pressed the button")
        compare(holder.keys, 0, "the key reached what holds the button")
        // Once the popup is there (or never came), the keys act again.
        holder.popupPending = false
        keyClick(data.key)
        if (data.presses) {
            compare(clicked.count, 1)
        } else {
            compare(holder.keys, 1)
        }
        clicked.destroy()
    }

    // Opened again, a dialog gives no button of the last opening the focus: the prompt it opens
    // at once gives the focus back to the dialog itself, and Space there presses nothing.
    function test_reopenedDialogForgetsItsButton() {
        const c = createTemporaryObject(credentialsComponent, window.contentItem)
        verify(c)
        const cleared = spy.createObject(testCase, { target: c.manage.clear, signalName: "clicked" })
        for (let opening = 1; opening <= 2; opening++) {
            c.manage.open()
            tryVerify(function() { return c.prompt.opened }, 5000, "the prompt opens at opening " + opening)
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !c.prompt.visible })
            tryVerify(function() { return insidePopup(window.activeFocusItem, c.manage) }, 3000,
                      FocusCheck.describe(window.activeFocusItem))
            if (opening === 1) {
                c.manage.clear.forceActiveFocus(Qt.TabFocusReason)
                verify(c.manage.clear.visualFocus)
                c.manage.close()
                tryVerify(function() { return !c.manage.visible })
            }
        }
        verify(!c.manage.clear.activeFocus, "the last opening's Clear has the focus again")
        keyClick(Qt.Key_Space)
        compare(cleared.count, 0, "Space cleared")
        c.manage.close()
        cleared.destroy()
    }

    // Tab typed while a message dialog still opens moves the focus to its first button, which
    // keeps it once the dialog has opened.
    function test_tabWhileOpeningStays() {
        const page = makePage()
        const question = page.question
        question.open()
        verify(!question.opened, "the dialog opened at once: nothing to type into meanwhile")
        keyClick(Qt.Key_Tab)
        const aimed = window.activeFocusItem
        verify(aimed && aimed.visualFocus === true, FocusCheck.describe(aimed) + " shows no focus")
        tryVerify(function() { return question.opened })
        compare(FocusCheck.describe(window.activeFocusItem), FocusCheck.describe(aimed))
        // The first button drawn, as once the dialog has opened.
        const buttons = [question.standardButton(QQC2.Dialog.Yes), question.standardButton(QQC2.Dialog.No)]
        buttons.sort(function(a, b) { return question.footer.mirrored ? b.x - a.x : a.x - b.x })
        compare(FocusCheck.describe(aimed), FocusCheck.describe(buttons[0]))
        question.close()
        tryVerify(function() { return !question.visible })
    }

    // A dialog opened while the page itself, or a view of it, held the focus: closed by the
    // keyboard it lets the page give the focus to its own control, in sight; closed by a click,
    // it leaves the focus where it was.
    function test_pageLeadsAfterADialog_data() {
        return [
            { tag: "page, Escape", opener: "page", click: false },
            { tag: "view, Escape", opener: "view", click: false },
            { tag: "view, a click", opener: "view", click: true },
        ]
    }

    function test_pageLeadsAfterADialog(data) {
        const page = makePage()
        if (data.opener === "page") {
            page.forceActiveFocus(Qt.OtherFocusReason)
        } else {
            page.view.forceActiveFocus(Qt.OtherFocusReason)
        }
        page.pin.open()
        tryVerify(function() { return page.pin.opened })
        if (data.click) {
            const cancel = page.pin.standardButton(QQC2.Dialog.Cancel)
            mouseClick(cancel)
        } else {
            keyClick(Qt.Key_Escape)
        }
        tryVerify(function() { return !page.pin.visible })
        if (data.click) {
            compare(page.leads, 0)
        } else {
            compare(page.leads, 1)
            verify(page.first.activeFocus && page.first.visualFocus, FocusCheck.describe(window.activeFocusItem))
        }
    }
}
