import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
import SystemProperties 1.0

// The navigable dialogs: keys on the message, icons, help text and the Help button, focus back
// to the page stack, placement in both themes. Run once with a desktop and once without one,
// where no browser can be opened and the error dialog offers only OK.
TestCase {
    id: testCase
    name: "MessageDialogs"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: messageDialog
        NavigableMessageDialog {
            text: "Something happened."
            helpText: "Press Help to read more."
        }
    }
    Component { id: errorDialog; ErrorMessageDialog { text: "It failed." } }
    Component { id: spy; SignalSpy {} }

    function init() {
        window.modernInterface = window.startsModern
        window.openedUrls = []
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function openDialog(component, props) {
        const d = createTemporaryObject(component, window.contentItem, props || {})
        verify(d)
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        return d
    }

    function footerButtons(d) {
        const names = []
        const box = d.footer
        for (let i = 0; i < box.count; i++) {
            names.push(box.itemAt(i).text)
        }
        return names
    }

    function test_keysOnTheMessage_data() {
        return [
            { tag: "Return accepts", key: Qt.Key_Return, signal: "accepted", modern: false },
            { tag: "Enter accepts", key: Qt.Key_Enter, signal: "accepted", modern: false },
            { tag: "Escape rejects", key: Qt.Key_Escape, signal: "rejected", modern: false },
            { tag: "Return accepts, modern", key: Qt.Key_Return, signal: "accepted", modern: true },
            { tag: "Escape rejects, modern", key: Qt.Key_Escape, signal: "rejected", modern: true },
        ]
    }

    function test_keysOnTheMessage(data) {
        window.modernInterface = data.modern
        const d = openDialog(messageDialog, { standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel })
        const label = findChild(d.contentItem, "messageLabel")
        tryVerify(function() { return label.activeFocus }, testDeadline, "the message takes the keyboard when the dialog opens")
        const s = spy.createObject(testCase, { target: d, signalName: data.signal })
        keyClick(data.key)
        compare(s.count, 1)
        tryVerify(function() { return !d.visible }, testDeadline)
        verify(window.stackView.activeFocus, "focus went back to the page stack")
    }

    function test_icons_data() {
        return [
            { tag: "question with Yes", buttons: QQC2.Dialog.Yes | QQC2.Dialog.No, icon: "qrc:/res/baseline-help_outline-24px.svg" },
            { tag: "error otherwise", buttons: QQC2.Dialog.Ok, icon: "qrc:/res/baseline-error_outline-24px.svg" },
        ]
    }

    function test_icons(data) {
        const d = openDialog(messageDialog, { standardButtons: data.buttons })
        const icon = findChild(d.contentItem, "messageIcon")
        compare(String(icon.source), data.icon)
        tryVerify(function() { return icon.status === Image.Ready }, testDeadline, "the icon is in the resources")
        compare(icon.width, 50)
        compare(icon.height, 50)
        verify(icon.visible)
        verify(!findChild(d.contentItem, "messageSpinner").visible)
        d.showSpinner = true
        verify(!icon.visible)
        verify(findChild(d.contentItem, "messageSpinner").visible)
        d.close()
    }

    function test_helpText_data() {
        return [
            { tag: "with Help", buttons: QQC2.Dialog.Ok | QQC2.Dialog.Help, text: "Something happened. Press Help to read more." },
            { tag: "without Help", buttons: QQC2.Dialog.Ok, text: "Something happened." },
        ]
    }

    function test_helpText(data) {
        const d = openDialog(messageDialog, { standardButtons: data.buttons })
        compare(findChild(d.contentItem, "messageLabel").text, data.text)
        d.helpTextSeparator = "\n\n"
        if (data.buttons & QQC2.Dialog.Help) {
            compare(findChild(d.contentItem, "messageLabel").text, "Something happened.\n\nPress Help to read more.")
        }
        verify(findChild(d.contentItem, "messageLabel").width <= 400)
        d.close()
    }

    function test_errorDialogWithoutABrowser() {
        compare(SystemProperties.hasBrowser, desktopGiven)
        const d = openDialog(errorDialog)
        if (desktopGiven) {
            compare(d.standardButtons, QQC2.Dialog.Ok | QQC2.Dialog.Help)
            compare(footerButtons(d).length, 2)
        } else {
            compare(d.standardButtons, QQC2.Dialog.Ok)
            compare(footerButtons(d).length, 1)
        }
        d.close()
    }

    function test_helpOpensTheLinkAndCloses() {
        if (!desktopGiven) {
            skip("no browser without a desktop")
        }
        const d = openDialog(errorDialog, { helpUrl: "https://corvantis-client.org/docs/help-test" })
        let help = null
        for (let i = 0; i < d.footer.count; i++) {
            if (d.footer.itemAt(i).QQC2.DialogButtonBox.buttonRole === QQC2.DialogButtonBox.HelpRole) {
                help = d.footer.itemAt(i)
            }
        }
        verify(help)
        mouseClick(help)
        compare(window.openedUrls, ["https://corvantis-client.org/docs/help-test"])
        tryVerify(function() { return !d.visible }, testDeadline)
    }

    Component {
        id: tallDialog
        NavigableDialog {
            Rectangle { implicitWidth: 300; implicitHeight: 900 }
        }
    }
    Component { id: smallDialog; NavigableDialog { Rectangle { implicitWidth: 300; implicitHeight: 200 } } }

    function test_placement_data() {
        return [
            { tag: "classic", modern: false },
            { tag: "modern", modern: true },
        ]
    }

    function test_placement(data) {
        window.modernInterface = data.modern
        const d = openDialog(smallDialog)
        const expectedParent = data.modern ? window.contentItem.QQC2.Overlay.overlay : window.contentItem
        verify(d.parent === expectedParent, "in the " + (data.modern ? "overlay" : "content item"))
        compare(d.x, Math.round((d.parent.width - d.width) / 2))
        compare(d.y, Math.round((d.parent.height - d.height) / 2))
        compare(d.padding, data.modern ? 24 : 20)
        d.close()

        // Taller than the window: the modern dialog keeps its top at least 12 from the edge.
        const tall = openDialog(tallDialog)
        if (data.modern) {
            compare(tall.y, 12)
        } else {
            compare(tall.y, Math.round((tall.parent.height - tall.height) / 2))
        }
        tall.close()
    }
}
