import QtQuick
import QtQuick.Controls
import QtTest
import ScreenIndex 1.0

// The quit prompt's stages: its buttons stay inside its frame, leaving running asks to quit at
// once, a shutdown that fails stays open with its sentence instead of closing, and a refused
// account is asked for again in the host credentials dialog.
TestCase {
    id: testCase
    name: "HostShutdownQuitDialog"
    when: windowShown

    ApplicationWindow {
        id: window
        width: 1000
        height: 700
        visible: true
        property alias stackView: stack
        StackView { id: stack; anchors.fill: parent; focusPolicy: Qt.StrongFocus }
    }

    SignalSpy { id: quitSpy; signalName: "quitRequested" }

    function makeDialog() {
        const component = Qt.createComponent(ScreenIndex.url("HostShutdownQuitDialog"))
        compare(component.status, Component.Ready, component.errorString())
        const dialog = createTemporaryObject(component, window.contentItem)
        verify(dialog)
        quitSpy.clear()
        quitSpy.target = dialog
        dialog.offer()
        tryVerify(function() { return dialog.opened }, testDeadline)
        return dialog
    }

    function buttonsInsideTheFrame(dialog) {
        const names = ["hostShutdownUpdateCredentials", "hostShutdownConfirm", "hostShutdownLeave"]
        let shown = 0
        for (const name of names) {
            const button = findChild(dialog.footer, name)
            verify(button, name)
            if (!button.visible) {
                continue
            }
            shown++
            const at = button.mapToItem(dialog.contentItem.parent, 0, 0)
            verify(at.x >= 0 && at.x + button.width <= dialog.width, name + " at x " + at.x + " in " + dialog.width)
        }
        return shown
    }

    function test_leaveRunningQuits() {
        const dialog = makeDialog()
        compare(dialog.title, "Quit Corvantis")
        compare(buttonsInsideTheFrame(dialog), 2)
        grabImage(window.contentItem).save(artifactsDir + "/ask.png")
        mouseClick(findChild(dialog.footer, "hostShutdownLeave"))
        tryCompare(quitSpy, "count", 1, testDeadline)
    }

    function test_failedShutdownStaysOpen() {
        const dialog = makeDialog()
        mouseClick(findChild(dialog.footer, "hostShutdownConfirm"))
        tryCompare(dialog, "stage", "result", testDeadline)
        verify(dialog.visible)
        compare(findChild(dialog, "hostShutdownResult").text, "No recently active host available for shutdown")
        compare(quitSpy.count, 0)
        compare(buttonsInsideTheFrame(dialog), 2)
        verify(!findChild(dialog.footer, "hostShutdownUpdateCredentials").visible)
        grabImage(window.contentItem).save(artifactsDir + "/failed.png")
        mouseClick(findChild(dialog.footer, "hostShutdownLeave"))
        tryCompare(quitSpy, "count", 1, testDeadline)
        tryVerify(function() { return !dialog.visible }, testDeadline)
    }

    function test_placeholdersInTheHostName() {
        const dialog = makeDialog()
        dialog.hostName = "PC %2 of mine"
        dialog.hostDistribution = "ubuntu"
        const label = findChild(dialog.contentItem, "hostShutdownQuestion")
        verify(label)
        verify(label.text.indexOf("PC %2 of mine (Ubuntu)") !== -1, label.text)
        dialog.close()
    }

    function test_questionText_data() {
        return [
            { tag: "name and distribution", name: "Rig", distribution: "LinuxMint",
              text: "You're connected to Rig (Linux Mint). Do you want to shut down the host before quitting Corvantis?" },
            { tag: "name only", name: "Rig", distribution: "",
              text: "You're connected to Rig. Do you want to shut down the host before quitting Corvantis?" },
            { tag: "distribution only", name: "", distribution: "fedora",
              text: "You're connected to a fedora host. Do you want to shut down the host before quitting Corvantis?" },
            { tag: "neither", name: "", distribution: "",
              text: "Do you want to shut down the host before quitting Corvantis?" }
        ]
    }

    function test_questionText(row) {
        const dialog = makeDialog()
        dialog.hostName = row.name
        dialog.hostDistribution = row.distribution
        compare(findChild(dialog.contentItem, "hostShutdownQuestion").text, row.text)
        dialog.close()
    }

    // A success quits after its notice, in the warning colour when the host was not reached.
    function test_successQuitsAfterNotice_data() {
        return [
            { tag: "accepted", message: "", shown: "Shutdown command accepted. Closing in 3 seconds...", kind: "success" },
            { tag: "timed out", message: "Shutdown request Timed Out. The host may already be offline.",
              shown: "Shutdown request Timed Out. The host may already be offline.", kind: "warning" }
        ]
    }

    function test_successQuitsAfterNotice(row) {
        const dialog = makeDialog()
        dialog.showResult(true, true, row.message)
        compare(findChild(dialog, "hostShutdownResult").text, row.shown)
        compare(dialog.resultKind, row.kind)
        // Nothing more to choose while the quit is pending.
        verify(!findChild(dialog.footer, "hostShutdownConfirm").enabled)
        verify(!findChild(dialog.footer, "hostShutdownLeave").enabled)
        // Escape goes to the active window: the dialog's, not the test's own.
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the dialog's window takes the keyboard")
        keyClick(Qt.Key_Escape)
        verify(dialog.visible)
        compare(quitSpy.count, 0)
        tryCompare(quitSpy, "count", 1, testDeadline)
        tryVerify(function() { return !dialog.visible }, testDeadline)
    }

    function credentialsDialog(dialog) {
        const prompt = dialog.credentialsPrompt
        verify(prompt, "no credentials dialog")
        compare(prompt.objectName, "hostShutdownCredentialsDialog")
        return prompt
    }

    // A refused account opens the host credentials dialog; an account the store cannot take
    // keeps it open with its sentence, a stored one sends the request again.
    function test_credentialFailureAsksForTheAccount() {
        const dialog = makeDialog()
        dialog.showResult(true, false, "Authentication with Sunshine failed. Verify host credentials and permissions.")
        verify(dialog.credentialFailure)
        let prompt = credentialsDialog(dialog)
        tryVerify(function() { return prompt.opened }, testDeadline)
        compare(prompt.title, "Sunshine Credentials")
        compare(prompt.username, "")
        compare(prompt.password, "")
        verify(findChild(dialog.footer, "hostShutdownUpdateCredentials").visible)
        grabImage(window.contentItem).save(artifactsDir + "/credentials.png")

        // No host is remembered: the account has no host to go to.
        dialog.submitCredentials("", "sunshine", "pw", false)
        compare(prompt.errorText, "Unable to save Sunshine credentials. Please try again.")
        dialog.submitCredentials("", "sunshine", "", false)
        compare(prompt.errorText, "Please enter both a username and password.")
        verify(prompt.visible)

        dialog.hostUuid = "44444444-0000-4000-8000-000000000004"
        prompt.hostUuid = dialog.hostUuid
        prompt.username = "sunshine"
        prompt.password = "pw"
        prompt.saveCredentials = false
        mouseClick(findChild(prompt.contentItem, "saveRetryButton"))
        tryVerify(function() { return !prompt.visible }, testDeadline)
        // Sent again; with no host remembered it fails with its own sentence.
        tryCompare(dialog, "stage", "result", testDeadline)
        compare(findChild(dialog, "hostShutdownResult").text, "No recently active host available for shutdown")
        verify(!findChild(dialog, "hostShutdownCredentialsNotSaved").visible)
        compare(quitSpy.count, 0)

        // Saving is offered checked, and no local encryption password is held here: the
        // account still serves this shutdown, and the dialog says it was not saved.
        mouseClick(findChild(dialog.footer, "hostShutdownUpdateCredentials"))
        prompt = credentialsDialog(dialog)
        tryVerify(function() { return prompt.opened }, testDeadline)
        verify(prompt.saveCredentials)
        prompt.username = "sunshine"
        prompt.password = "pw2"
        mouseClick(findChild(prompt.contentItem, "saveRetryButton"))
        tryVerify(function() { return !prompt.visible }, testDeadline)
        tryCompare(dialog, "stage", "result", testDeadline)
        const notSaved = findChild(dialog, "hostShutdownCredentialsNotSaved")
        verify(notSaved.visible)
        compare(notSaved.text, "The Sunshine credentials were used for this shutdown but could not be saved for next time.")
        grabImage(window.contentItem).save(artifactsDir + "/credentials-not-saved.png")

        // Update Credentials brings the dialog back, empty.
        mouseClick(findChild(dialog.footer, "hostShutdownUpdateCredentials"))
        prompt = credentialsDialog(dialog)
        tryVerify(function() { return prompt.opened }, testDeadline)
        compare(prompt.password, "")
        prompt.close()
        tryVerify(function() { return !prompt.visible }, testDeadline)
        dialog.close()
    }
}
