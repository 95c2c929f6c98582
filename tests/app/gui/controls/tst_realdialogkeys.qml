import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
import ScreenIndex 1.0

// The program's own dialogs whose first button cancels or does harm, in the theme the run
// starts in: right after opening, Return, Enter and Space press nothing; Tab reaches a button
// with its focus shown, and Return presses the button whose focus shows. The prompts that
// remove or shut down answer no Yes to a Return that no shown focus aims; the PIN prompt has
// nothing to accept.
TestCase {
    id: testCase
    name: "RealDialogKeys"
    when: windowShown

    TestWindow { id: window }

    Component { id: spy; SignalSpy {} }

    // What the segues follow: a transition manager that counts its cancels.
    Component {
        id: fakeTransition
        QtObject {
            property bool flowActive: true
            property bool vmStarting: true
            property string statusLine: "Starting VM..."
            property int remainingSeconds: 300
            property int cooldownSeconds: 360
            // Not yet accepted by the host: Cancel Restart cancels at once.
            property bool accepted: false
            property bool waitingForOnline: false
            property int cancels: 0
            signal vmReady()
            signal vmStopped(string vmId, string vmUuid)
            signal errorOccurred(string message)
            signal countdownTick(int value)
            signal cooldownChanged()
            signal statusChanged()
            signal transitionComplete(string mode)
            function cancel() { cancels++ }
        }
    }

    // The host page the prompts of the host list act on.
    QtObject {
        id: pcView
        property var deleted: []
        property var renamed: []
        readonly property QtObject computerModel: QtObject {
            function deleteComputer(row) { pcView.deleted = pcView.deleted.concat([row]) }
            function renameComputer(row, name) { pcView.renamed = pcView.renamed.concat([[row, name]]) }
            function maxNameLength() { return 256 }
        }
        function confirmedHostIndex(uuid) { return uuid === "host-1" ? 0 : -1 }
    }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
        pcView.deleted = []
        pcView.renamed = []
    }

    function make(name, properties) {
        const component = Qt.createComponent(ScreenIndex.url(name))
        compare(component.status, Component.Ready, component.errorString())
        const d = createTemporaryObject(component, window.contentItem, properties)
        verify(d)
        return d
    }

    // Shows itself by its own border in the modern look, by the shared frame in the classic one.
    function focusShown(button) {
        if (!button.visualFocus) {
            return false
        }
        const frame = findChild(button, "focusFrame")
        const border = window.modernInterface && button.background && button.background.border
                       && button.background.border.width >= 2
        return (frame !== null && frame.visible && frame.border.width >= 2) || border
    }

    function tabTo(item) {
        for (let i = 0; i < 12 && !item.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(item.activeFocus, "Tab reaches " + item.objectName)
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        const theme = window.modernInterface ? "modern" : "classic"
        grabImage(window.contentItem).save(artifactsDir + "/realdialog-" + theme + "-" + name + ".png")
    }

    // screen: the file; button: the cancelling button's object name; cancelled: how its press
    // shows.
    function test_cancellingButtonTakesNoEarlyKey_data() {
        const rows = []
        for (const key of [["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter], ["Space", Qt.Key_Space]]) {
            rows.push({ tag: "VM start, " + key[0], key: key[1], screen: "VmStartingSegue", button: "actionButton" })
            rows.push({ tag: "mode change, " + key[0], key: key[1], screen: "ModeTransitionSegue", button: "cancelButton" })
            rows.push({ tag: "hard shutdown, " + key[0], key: key[1], screen: "HardShutdownDialog", button: "otherButton" })
        }
        return rows
    }

    function test_cancellingButtonTakesNoEarlyKey(data) {
        const manager = createTemporaryObject(fakeTransition, testCase)
        let d = null
        if (data.screen === "HardShutdownDialog") {
            const model = { hardShutdownTarget: function(uuid) {
                return { uuid: uuid, name: "Living Room PC", address: "192.0.2.4", vid: "42", apiBase: "https://127.0.0.1:1" } } }
            d = make(data.screen, { manager: null })
            d.showFor(model, "host-1", false)
        } else {
            d = make(data.screen, { transitionManager: manager, hostName: "Living Room PC" })
            d.open()
        }
        tryVerify(function() { return d.opened }, testDeadline)
        const closed = spy.createObject(testCase, { target: d, signalName: "closed" })
        const button = findChild(d.footer, data.button)
        verify(button && button.visible)

        keyClick(data.key)
        compare(closed.count, 0, "the dialog stays")
        compare(manager.cancels, 0, "nothing cancelled")
        verify(!button.activeFocus)

        tabTo(button)
        verify(focusShown(button), "the button's focus shows")
        if (data.key === Qt.Key_Return) {
            shoot(data.screen)
        }
        keyClick(data.key)
        tryCompare(closed, "count", 1, testDeadline)
        if (data.screen !== "HardShutdownDialog") {
            verify(manager.cancels >= 1, "the shown button cancels")
        }
        closed.destroy()
    }

    // What the hard shutdown dialog drives: a forced-shutdown manager that counts its starts.
    Component {
        id: fakeHardShutdown
        QtObject {
            property bool busy: false
            property bool awaitingCredentials: false
            property bool commandSent: false
            property int begun: 0
            signal readyToSend()
            signal completed(string uuid, bool accepted, string message)
            function begin(uuid, address, vid, apiBase) { begun++ }
            function cancelPreparation() {}
        }
    }

    function isButton(item) {
        return item !== null && item.clicked !== undefined && item.toggle !== undefined
    }

    // The dialogs whose buttons start, cancel or shut down, opened again after the user tabbed to
    // such a button and left with Escape: the key typed right after the new opening presses
    // nothing, and no button holds the focus unless its mark shows.
    function test_reopenedDialogTakesNoEarlyKey_data() {
        const rows = []
        for (const key of [["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter], ["Space", Qt.Key_Space]]) {
            rows.push({ tag: "Display Setup, " + key[0], key: key[1], screen: "DisplayMatchDialog", button: "displayMatchManual" })
            rows.push({ tag: "hard shutdown, " + key[0], key: key[1], screen: "HardShutdownDialog", button: "hardShutdownButton" })
            rows.push({ tag: "VM start, " + key[0], key: key[1], screen: "VmStartingSegue", button: "actionButton" })
            rows.push({ tag: "mode change, " + key[0], key: key[1], screen: "ModeTransitionSegue", button: "cancelButton" })
            // No focus of its own at opening: what Qt hands back is dropped.
            rows.push({ tag: "quit prompt, " + key[0], key: key[1], screen: "HostShutdownQuitDialog", button: "hostShutdownConfirm" })
        }
        return rows
    }

    function test_reopenedDialogTakesNoEarlyKey(data) {
        const transition = createTemporaryObject(fakeTransition, testCase)
        const shutdown = createTemporaryObject(fakeHardShutdown, testCase)
        const model = { hardShutdownTarget: function(uuid) {
            return { uuid: uuid, name: "Living Room PC", address: "192.0.2.4", vid: "42", apiBase: "https://127.0.0.1:1" } } }
        let d = null
        if (data.screen === "DisplayMatchDialog" || data.screen === "HostShutdownQuitDialog") {
            d = make(data.screen)
        } else if (data.screen === "HardShutdownDialog") {
            d = make(data.screen, { manager: shutdown })
        } else {
            d = make(data.screen, { transitionManager: transition, hostName: "Living Room PC" })
        }
        const configured = spy.createObject(testCase, { target: d, signalName: d.configured !== undefined ? "configured" : "opened" })
        function open() {
            if (data.screen === "DisplayMatchDialog") {
                d.showFor(function() { return { uuid: "host-1", scope: "display-test-scope" } }, window, true)
            } else if (data.screen === "HardShutdownDialog") {
                d.showFor(model, "host-1", false)
            } else if (data.screen === "HostShutdownQuitDialog") {
                d.offer()
            } else {
                d.open()
            }
            tryVerify(function() { return d.opened }, testDeadline)
        }
        function state() {
            return JSON.stringify({ visible: d.visible, stage: d.stage !== undefined ? d.stage : "", begun: shutdown.begun,
                                    cancels: transition.cancels, configured: d.configured !== undefined ? configured.count : 0 })
        }

        open()
        const button = findChild(d.contentItem, data.button) || findChild(d.footer, data.button)
        verify(button && button.visible, data.button)
        tabTo(button)
        verify(focusShown(button), "the button's focus shows")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !d.visible }, testDeadline, "Escape closes " + data.screen)

        open()
        const before = state()
        keyClick(data.key)
        compare(state(), before, "the key pressed a button nobody saw")
        const focus = window.activeFocusItem
        verify(!isButton(focus) || focusShown(focus), "the reopened dialog gives " + focus + " the focus, unmarked")
        if (data.key === Qt.Key_Space) {
            shoot("reopened-" + data.screen)
        }
        d.close()
        tryVerify(function() { return !d.visible }, testDeadline)
        configured.destroy()
    }

    // A hard shutdown's answer opens on Close, its focus shown, at every opening: the button Qt
    // hands back unmarked takes it again with its mark, and Return closes.
    function test_reopenedResultShowsClose() {
        const d = make("HardShutdownDialog", { manager: null })
        const none = { hardShutdownTarget: function(uuid) { return {} } }
        for (let opening = 0; opening < 2; opening++) {
            d.showFor(none, "host-1", false)
            tryVerify(function() { return d.opened }, testDeadline)
            compare(d.stage, "result")
            const close = findChild(d.footer, "otherButton")
            tryVerify(function() { return close.activeFocus }, testDeadline)
            verify(focusShown(close), "opening " + (opening + 1) + ": Close holds the focus unmarked")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !d.visible }, testDeadline, "Return closes the answer")
        }
    }

    // A Return that no shown focus aims leaves the PC in the list; Tab to Yes and Return
    // removes it. A click on No leaves the focus there unseen: Return then still says no Yes.
    function test_removePromptNeedsAnAimedYes_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
        ]
    }

    function test_removePromptNeedsAnAimedYes(data) {
        const d = make("DeleteHostDialog")
        d.openFor("host-1", "Living Room PC", "192.0.2.4", "Online")
        tryVerify(function() { return d.opened }, testDeadline)
        const label = findChild(d.contentItem, "messageLabel")
        tryVerify(function() { return label.activeFocus }, testDeadline)
        keyClick(data.key)
        compare(pcView.deleted, [], "nothing removed")
        verify(d.visible)

        // Unseen focus on Yes (given without the keyboard) is not aimed either.
        const yes = d.standardButton(QQC2.Dialog.Yes)
        yes.forceActiveFocus()
        verify(!yes.visualFocus)
        keyClick(data.key)
        compare(pcView.deleted, [])
        verify(d.visible)

        label.forceActiveFocus()
        tabTo(yes)
        verify(focusShown(yes))
        shoot("remove-yes")
        keyClick(data.key)
        compare(pcView.deleted, [0], "the aimed Yes removes it")
        tryVerify(function() { return !d.visible }, testDeadline)
    }

    Component {
        id: pinPrompt
        // As the host page makes it.
        NavigableMessageDialog {
            property int cancels: 0
            modal: true
            closePolicy: QQC2.Popup.CloseOnEscape
            standardButtons: QQC2.Dialog.Cancel
            text: "Please enter 1234 on your host PC. This dialog will close when pairing is completed."
            onRejected: cancels++
        }
    }

    // The quit prompt's Yes is no harm: Return there still says yes.
    Component {
        id: quitPrompt
        NavigableMessageDialog {
            text: "Are you sure you want to quit?"
            standardButtons: QQC2.Dialog.Yes | QQC2.Dialog.No
        }
    }

    function test_returnWithoutAimedButton_data() {
        return [
            { tag: "PIN prompt: nothing", dialog: pinPrompt, stays: true },
            { tag: "quit prompt: Yes", dialog: quitPrompt, stays: false },
        ]
    }

    function test_returnWithoutAimedButton(data) {
        const d = createTemporaryObject(data.dialog, window.contentItem)
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        const accepted = spy.createObject(testCase, { target: d, signalName: "accepted" })
        tryVerify(function() { return findChild(d.contentItem, "messageLabel").activeFocus }, testDeadline)
        keyClick(Qt.Key_Return)
        if (data.stays) {
            verify(d.visible, "the prompt stays up")
            compare(accepted.count, 0)
            keyClick(Qt.Key_Escape)
            compare(d.cancels, 1, "Escape cancels it")
        } else {
            compare(accepted.count, 1)
        }
        tryVerify(function() { return !d.visible }, testDeadline)
        accepted.destroy()
    }

    // Tab leaves the name field for the button drawn first, then the next one to its right; or,
    // right to left, to its left.
    function test_renameTabFollowsTheDrawnButtons_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ]
    }

    function test_renameTabFollowsTheDrawnButtons(data) {
        const d = make("RenameHostDialog")
        d.footer.LayoutMirroring.enabled = data.mirrored
        d.footer.LayoutMirroring.childrenInherit = true
        d.openFor("host-1", "Living Room PC")
        tryVerify(function() { return d.opened }, testDeadline)
        const field = findChild(d.contentItem, "renameField")
        tryVerify(function() { return field.activeFocus }, testDeadline)
        keyClick(Qt.Key_D)
        const reached = []
        for (let i = 0; i < 2; i++) {
            keyClick(Qt.Key_Tab)
            reached.push(window.activeFocusItem)
        }
        const ok = d.standardButton(QQC2.Dialog.Ok)
        const cancel = d.standardButton(QQC2.Dialog.Cancel)
        compare(reached.indexOf(ok) >= 0 && reached.indexOf(cancel) >= 0, true, "Tab reaches both buttons")
        const first = reached[0].mapToItem(null, 0, 0).x
        const second = reached[1].mapToItem(null, 0, 0).x
        verify(data.mirrored ? first > second : first < second,
               "Tab follows the drawing: " + reached[0].text + " at " + first + ", " + reached[1].text + " at " + second)
        shoot("rename-second-button" + (data.mirrored ? "-mirrored" : ""))
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !d.visible }, testDeadline)
        compare(pcView.renamed, [])
    }

    // Return in the password fields saves once both agree; in the first field alone it moves on.
    function test_localPasswordReturnSaves() {
        const d = make("LocalEncryptionPasswordDialog")
        const submitted = spy.createObject(testCase, { target: d, signalName: "submitted" })
        d.open()
        tryVerify(function() { return d.opened }, testDeadline)
        const password = findChild(d.contentItem, "passwordField")
        const confirm = findChild(d.contentItem, "confirmField")
        tryVerify(function() { return password.activeFocus }, testDeadline)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Return)
        verify(confirm.activeFocus, "Return in the first field goes to the second")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        compare(submitted.count, 0, "fields that differ save nothing")
        verify(d.visible)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Enter)
        compare(submitted.count, 1, "Return saves")
        compare(submitted.signalArguments[0][0], "ab")
        compare(submitted.signalArguments[0][1], true)
        tryVerify(function() { return !d.visible }, testDeadline)
        submitted.destroy()
    }

    // Display Setup at its first choice (a host never set up, no request made): Return, Enter
    // and Space right after it opens start and cancel nothing; Tab reaches "Automatic
    // matching", its focus shown, and Return presses the shown Cancel.
    function test_displaySetupTakesNoEarlyKey_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }

    function test_displaySetupTakesNoEarlyKey(data) {
        const d = make("DisplayMatchDialog")
        const aborted = spy.createObject(testCase, { target: d, signalName: "aborted" })
        const configured = spy.createObject(testCase, { target: d, signalName: "configured" })
        d.showFor(function() { return { uuid: "host-1", scope: "display-test-scope" } }, window, true)
        tryVerify(function() { return d.opened }, testDeadline)
        compare(d.stage, "choice")
        keyClick(data.key)
        compare(aborted.count, 0, "nothing cancelled")
        compare(configured.count, 0, "nothing started")
        compare(d.stage, "choice")
        verify(d.visible)

        const auto = findChild(d.contentItem, "displayMatchAuto")
        const cancel = findChild(d.contentItem, "displayMatchCancel")
        keyClick(Qt.Key_Tab)
        verify(auto.activeFocus, "Tab reaches the first button")
        verify(focusShown(auto))
        tabTo(cancel)
        verify(focusShown(cancel))
        if (data.key === Qt.Key_Return) {
            shoot("display-setup-cancel")
        }
        keyClick(data.key)
        compare(aborted.count, 1, "the shown Cancel is pressed")
        tryVerify(function() { return !d.visible }, testDeadline)
        aborted.destroy()
        configured.destroy()
    }
}
