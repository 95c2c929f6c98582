import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
import CredentialStore 1.0
import "../../controls"
import "../../controls/MarkupCheck.js" as MarkupCheck
import ScreenIndex 1.0

// The credentials screen and the password screen against the real store: Locked when the
// password is refused, Not Set, Saved, Cleared, the messages of failed saves and clears, and
// the password screen's Save, which stays disabled until both fields agree.
TestCase {
    id: testCase
    name: "CredentialDialogs"
    when: windowShown

    TestWindow { id: window }

    Component { id: spy; SignalSpy {} }

    readonly property var sectionNames: ["apiSection", "pairingSection", "shutdownSection"]

    function init() {
        credentialTestStore.reset()
        window.modernInterface = false
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function createFromGui(name, props) {
        const component = Qt.createComponent(ScreenIndex.url(name))
        compare(component.status, Component.Ready, component.errorString())
        const object = createTemporaryObject(component, window.contentItem, props || {})
        verify(object)
        return object
    }

    function section(dialog, name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // The password screen that the credentials screen opened, once it is shown.
    function passwordPrompt() {
        let prompt = null
        tryVerify(function() {
            prompt = findChild(window.contentItem, "localPasswordPrompt")
            return prompt !== null && prompt.opened
        }, testDeadline, "the password screen is shown")
        return prompt
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        image.save(artifactsDir + "/credentials-" + name + ".png")
    }

    function openManager(props) {
        const dialog = createFromGui("ManageHostCredentialsDialog", props)
        dialog.open()
        return dialog
    }

    function test_title() {
        CredentialStore.setEncryptionPassword("pw")
        const named = openManager({ hostUuid: "host-1", hostName: "Den PC" })
        compare(named.title, "Manage Credentials – Den PC")
        named.close()
        const unnamed = openManager({ hostUuid: "host-1" })
        compare(unnamed.title, "Manage Credentials")
    }

    // A host's name in markup shows as it came in both looks (a stored user name goes into a
    // field, which never reads markup): the images they name are never fetched.
    function test_markupNames() {
        const name = MarkupCheck.markupName(markupProbe, "/credentials-host.png", "PC")
        const user = MarkupCheck.markupName(markupProbe, "/credentials-user.png", "bob")
        CredentialStore.setEncryptionPassword("pw")
        verify(CredentialStore.saveCredentials("host-1", CredentialStore.SunshineAuth, user, "pw", true))
        const dialog = openManager({ hostUuid: "host-1", hostName: name })
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Manage Credentials – " + name)
        tryCompare(section(dialog, "pairingSection"), "username", user, testDeadline)
        for (const modern of [false, true]) {
            window.modernInterface = modern
            let walked = null
            tryVerify(function() {
                walked = MarkupCheck.walk(dialog, "<img", Text.PlainText)
                return walked.shown >= 1
            }, testDeadline, "the name shown")
            compare(walked.styled, [])
            shoot("markup-" + (modern ? "modern" : "classic"))
        }
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
    }

    function test_lockedWhenThePasswordIsRefused_data() {
        return [
            { tag: "standard Cancel", how: "reject" },
            { tag: "the screen's own Cancel", how: "button" },
            { tag: "Escape", how: "escape" },
        ]
    }

    function test_lockedWhenThePasswordIsRefused(data) {
        const dialog = openManager({ hostUuid: "host-1", hostName: "Den PC" })
        const prompt = passwordPrompt()
        if (data.how === "reject") {
            shoot("prompt")
            prompt.reject()
        } else if (data.how === "button") {
            mouseClick(part(prompt.contentItem, "cancelButton"))
        } else {
            keyClick(Qt.Key_Escape)
        }
        for (const name of sectionNames) {
            const s = section(dialog, name)
            tryCompare(part(s, "statusLabel"), "text", "Locked", testDeadline)
            compare(s.username, "")
            compare(s.password, "")
            verify(!part(s, "errorLabel").visible)
        }
        tryVerify(function() { return findChild(window.contentItem, "localPasswordPrompt") === null },testDeadline, "the refused password screen is destroyed")
        verify(!CredentialStore.hasEncryptionPassword())
        shoot("locked")
    }

    function test_passwordGivenThenNotSet() {
        const dialog = openManager({ hostUuid: "host-1", hostName: "Den PC" })
        const prompt = passwordPrompt()
        part(prompt.contentItem, "passwordField").text = "device password"
        part(prompt.contentItem, "confirmField").text = "device password"
        // Remembered for this run only: nothing remembers it here anyway.
        mouseClick(part(prompt.contentItem, "rememberBox"))
        verify(!part(prompt.contentItem, "rememberBox").checked)
        mouseClick(part(prompt.contentItem, "saveButton"))
        verify(CredentialStore.hasEncryptionPassword())
        for (const name of sectionNames) {
            tryCompare(part(section(dialog, name), "statusLabel"), "text", "Not Set", testDeadline)
        }
        shoot("notset")
    }

    function test_saveThenClear() {
        CredentialStore.setEncryptionPassword("pw")
        const dialog = openManager({ hostUuid: "host-1", hostName: "Den PC" })
        tryVerify(function() { return dialog.opened }, testDeadline)
        const api = section(dialog, "apiSection")
        const save = part(api, "saveButton")
        compare(part(api, "statusLabel").text, "Not Set")
        verify(!save.enabled, "Save waits for both fields")
        api.username = "  alice  "
        verify(!save.enabled)
        api.password = "s3cret"
        verify(save.enabled)
        mouseClick(save)
        tryCompare(part(api, "statusLabel"), "text", "Saved", testDeadline)
        compare(api.username, "alice")
        compare(credentialTestStore.records(), ["host-1_api.bin"])
        const stored = CredentialStore.loadCredentials("host-1", CredentialStore.APIAuth)
        verify(stored.isSet)
        compare(stored.username, "alice")
        // The other sections are untouched.
        compare(part(section(dialog, "pairingSection"), "statusLabel").text, "Not Set")
        shoot("saved")

        mouseClick(part(api, "clearButton"))
        tryCompare(part(api, "statusLabel"), "text", "Cleared", testDeadline)
        compare(api.username, "")
        compare(api.password, "")
        verify(!CredentialStore.loadCredentials("host-1", CredentialStore.APIAuth).isSet)
        shoot("cleared")

        // Shown again, the cleared entry reads as not set.
        dialog.close()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        dialog.open()
        tryCompare(part(api, "statusLabel"), "text", "Not Set", testDeadline)
    }

    function test_closedWhenHidden() {
        CredentialStore.setEncryptionPassword("pw")
        const dialog = openManager({ hostUuid: "host-1" })
        tryVerify(function() { return dialog.opened }, testDeadline)
        const closed = spy.createObject(testCase, { target: dialog, signalName: "closed" })
        const close = dialog.footer.itemAt(0)
        compare(close.text, "Close")
        mouseClick(close)
        tryCompare(closed, "count", 1, testDeadline)
    }

    function test_failedSavesAndClears_data() {
        return [
            { tag: "user name of spaces", uuid: "host-1", user: "   ", password: "pw", action: "save",
              error: "Username and password are required.", status: "" },
            { tag: "save without a host", uuid: "", user: "alice", password: "pw", action: "save",
              error: "Host identifier missing.", status: "" },
            // A clear leaves the status as it was.
            { tag: "clear without a host", uuid: "", user: "", password: "", action: "clear",
              error: "Host identifier missing.", status: "Not Set" },
            // A host id that cannot name a record file: kept for the run, but not saved.
            { tag: "save that cannot be written", uuid: "../host", user: "alice", password: "pw", action: "save",
              error: "Failed to save credentials.", status: "" },
        ]
    }

    function test_failedSavesAndClears(data) {
        CredentialStore.setEncryptionPassword("pw")
        const dialog = openManager({ hostUuid: data.uuid })
        tryVerify(function() { return dialog.opened }, testDeadline)
        const s = section(dialog, "shutdownSection")
        s.username = data.user
        s.password = data.password
        if (data.action === "save") {
            s.saveRequested()
        } else {
            mouseClick(part(s, "clearButton"))
        }
        const error = part(s, "errorLabel")
        tryVerify(function() { return error.visible }, testDeadline)
        compare(error.text, data.error)
        compare(part(s, "statusLabel").text, data.status)
    }

    function test_saveAsksForThePasswordFirst() {
        const dialog = createFromGui("ManageHostCredentialsDialog", { hostUuid: "" })
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        // Without a host no password is asked for on opening; a save asks for one.
        dialog.hostUuid = "host-2"
        const s = section(dialog, "pairingSection")
        s.username = "bob"
        s.password = "pw"
        mouseClick(part(s, "saveButton"))
        const prompt = passwordPrompt()
        prompt.reject()
        tryCompare(part(s, "errorLabel"), "visible", true, testDeadline)
        compare(part(s, "errorLabel").text, "Encryption password required to save credentials.")
        // Its modal shade takes the clicks until it is gone.
        tryVerify(function() { return findChild(window.contentItem, "localPasswordPrompt") === null },testDeadline, "the refused password screen is destroyed")

        mouseClick(part(s, "saveButton"))
        const second = passwordPrompt()
        part(second.contentItem, "passwordField").text = "pw"
        part(second.contentItem, "confirmField").text = "pw"
        mouseClick(part(second.contentItem, "saveButton"))
        tryCompare(part(s, "statusLabel"), "text", "Saved", testDeadline)
        verify(!part(s, "errorLabel").visible)
        compare(credentialTestStore.records(), ["host-2_sunshine.bin"])
    }

    function test_passwordScreenSave_data() {
        return [
            { tag: "both empty", first: "", second: "", enabled: false },
            { tag: "confirmation empty", first: "abc", second: "", enabled: false },
            { tag: "different", first: "abc", second: "abd", enabled: false },
            { tag: "equal", first: "abc", second: "abc", enabled: true },
        ]
    }

    function test_passwordScreenSave(data) {
        const dialog = createFromGui("LocalEncryptionPasswordDialog")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Set Local Encryption Password")
        const save = part(dialog.contentItem, "saveButton")
        part(dialog.contentItem, "passwordField").text = data.first
        part(dialog.contentItem, "confirmField").text = data.second
        compare(save.enabled, data.enabled)
        if (data.tag === "different") {
            shoot("password-disabled")
        }
        if (!data.enabled) {
            return
        }
        const submitted = spy.createObject(testCase, { target: dialog, signalName: "submitted" })
        verify(part(dialog.contentItem, "rememberBox").checked, "remembering is offered checked")
        shoot("password-enabled")
        mouseClick(save)
        compare(submitted.count, 1)
        compare(submitted.signalArguments[0][0], "abc")
        compare(submitted.signalArguments[0][1], true)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(part(dialog.contentItem, "passwordField").text, "")
        compare(part(dialog.contentItem, "confirmField").text, "")
    }

    function test_passwordScreenCancel() {
        const dialog = createFromGui("LocalEncryptionPasswordDialog")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        const submitted = spy.createObject(testCase, { target: dialog, signalName: "submitted" })
        const rejected = spy.createObject(testCase, { target: dialog, signalName: "rejected" })
        mouseClick(part(dialog.contentItem, "cancelButton"))
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(submitted.count, 0)
        compare(rejected.count, 1)
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(rejected.count, 2)
        compare(submitted.count, 0)
    }

    function test_modernTheme() {
        window.modernInterface = true
        CredentialStore.setEncryptionPassword("pw")
        CredentialStore.saveCredentials("host-1", CredentialStore.SunshineAuth, "bob", "pw", true)
        const dialog = openManager({ hostUuid: "host-1", hostName: "Den PC" })
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(section(dialog, "pairingSection").username, "bob")
        compare(part(section(dialog, "pairingSection"), "statusLabel").text, "")
        shoot("modern")
    }
}
