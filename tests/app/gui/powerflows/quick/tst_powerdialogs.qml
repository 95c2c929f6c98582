import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
import AutoPair 1.0
import ComputerManager 1.0
import CredentialStore 1.0
import RemotePowerOn 1.0
import StreamingPreferences 1.0
import "../../controls"
import "../../controls/MarkupCheck.js" as MarkupCheck
import ScreenIndex 1.0

// The sign-in screens of the power flows and the Add Gaming PC dialog's automatic form: what
// each shows, when its button is enabled, what it hands on, and that no typed password stays in
// a closed screen. Each screen is pictured in both themes.
TestCase {
    id: testCase
    name: "PowerDialogs"
    when: windowShown

    TestWindow { id: window }

    Component { id: spyComponent; SignalSpy {} }
    // For the whole run: a flow destroyed at a case's end stops the manager once more.
    SignalSpy { id: autoPairFinished; target: AutoPairManager; signalName: "finished" }

    // A host page that takes the automatic pairing itself.
    Component {
        id: pageWithPairing
        Item {
            property var calls: []
            function startAutomaticPairing(apiUser, apiPassword, hostUser, hostPassword, save, name) {
                calls = calls.concat([[apiUser, apiPassword, hostUser, hostPassword, save, name]])
            }
        }
    }
    Component { id: plainPage; Item {} }

    // The host list model as the automatic pairing uses it.
    Component {
        id: fakeModelComponent
        QtObject {
            property var rows: []
            property var paired: []
            property int cancelled: 0
            property var deleted: []
            signal pairingCompleted(var error, string hostUuid)
            function rowCount() { return rows.length }
            function getProbeAddress(i) { return i >= 0 && i < rows.length ? rows[i].address : "" }
            function getUuid(i) { return i >= 0 && i < rows.length ? rows[i].uuid : "" }
            function indexOfUuid(uuid) {
                for (let i = 0; i < rows.length; i++) {
                    if (uuid !== "" && rows[i].uuid === uuid) {
                        return i
                    }
                }
                return -1
            }
            function pairComputer(i, creds) { paired = paired.concat([[i, creds]]) }
            function cancelPairing() { cancelled++ }
            function deleteComputer(i) {
                deleted = deleted.concat([i])
                const left = rows.slice()
                left.splice(i, 1)
                rows = left
            }
        }
    }

    readonly property string hostUuid: "3e0c8f2a-51d7-4b6e-9a14-7c2d5f8e0b36"

    function init() {
        fakeService.resetStore()
        fakeService.setHostListening(false)
        window.modernInterface = false
        window.stackView.clear()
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

    function part(dialog, name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        tryVerify(function() { return field.activeFocus }, testDeadline)
        for (let i = 0; i < text.length; i++) {
            keyClick(text[i])
        }
    }

    // Both themes, each after its transitions settled.
    function shootBoth(dialog, name) {
        for (const modern of [false, true]) {
            window.modernInterface = modern
            wait(400)
            waitForRendering(window.contentItem)
            grabImage(window.contentItem).save(artifactsDir + "/" + name + (modern ? "-modern" : "-classic") + ".png")
        }
        window.modernInterface = false
    }

    function test_remotePowerOnDialog() {
        const dialog = createFromGui("RemotePowerOnDialog")
        const submitted = spyOn(dialog, "submitted")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Remote Power-On")
        const user = part(dialog, "usernameField")
        const password = part(dialog, "passwordField")
        const button = part(dialog, "powerOnButton")
        tryVerify(function() { return user.activeFocus }, testDeadline)
        compare(user.placeholderText, "Username or Identifier")
        compare(password.placeholderText, "Password or Secret Token")
        verify(!dialog.saveCredentials)
        verify(!button.enabled)
        typeInto(user, "player1")
        verify(!button.enabled)
        typeInto(password, "s3cret")
        verify(button.enabled)
        verify(password.displayText !== "s3cret")
        part(dialog, "saveBox").checked = true
        shootBoth(dialog, "remotepoweron")

        mouseClick(button)
        compare(submitted.count, 1)
        compare(submitted.signalArguments[0][0], "player1")
        compare(submitted.signalArguments[0][1], "s3cret")
        compare(submitted.signalArguments[0][2], true)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(dialog.password, "")
    }

    function test_remotePowerOnDialogReturnSubmits() {
        const dialog = createFromGui("RemotePowerOnDialog")
        const submitted = spyOn(dialog, "submitted")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        // Return in the user field moves on; in an empty password field it does nothing.
        typeInto(part(dialog, "usernameField"), "player1")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return part(dialog, "passwordField").activeFocus }, testDeadline)
        keyClick(Qt.Key_Return)
        compare(submitted.count, 0)
        typeInto(part(dialog, "passwordField"), "pw")
        keyClick(Qt.Key_Return)
        compare(submitted.count, 1)
        compare(submitted.signalArguments[0][2], false)
    }

    function test_sunshineCredentialsDialog() {
        const dialog = createFromGui("SunshineCredentialsDialog", { hostName: "Den PC", hostUuid: "uuid-1" })
        const submitted = spyOn(dialog, "submitted")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Sunshine Credentials – Den PC")
        tryVerify(function() { return part(dialog, "usernameField").activeFocus }, testDeadline)
        verify(dialog.saveCredentials)
        verify(!part(dialog, "errorLabel").visible)
        const button = part(dialog, "saveRetryButton")
        verify(!button.enabled)
        typeInto(part(dialog, "usernameField"), "sunshine")
        typeInto(part(dialog, "passwordField"), "web-pw")
        dialog.errorText = "Invalid username or password."
        verify(part(dialog, "errorLabel").visible)
        shootBoth(dialog, "sunshinecredentials")

        // It stays open: the opener closes it or shows the next error.
        mouseClick(button)
        compare(submitted.count, 1)
        compare(Array.from(submitted.signalArguments[0]), ["uuid-1", "sunshine", "web-pw", true])
        compare(dialog.errorText, "")
        verify(!part(dialog, "errorLabel").visible)
        verify(dialog.visible)
        mouseClick(part(dialog, "cancelButton"))
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(dialog.password, "")

        dialog.hostName = ""
        compare(dialog.title, "Sunshine Credentials")
    }

    // What the service and the host say, and the host's name, go into these screens as they
    // came, in both looks: never as markup, which would fetch the images they name.
    function test_markupMessages_data() {
        const markup = MarkupCheck.markupName(markupProbe, "/power.png", "Refused")
        return [
            { tag: "power-on progress", screen: "PowerOnProgressDialog", markup: markup,
              props: { statusLine: markup, credentialError: markup, autoPairing: true, awaitingCredentials: true, indeterminate: false },
              parts: ["statusLine", "credentialErrorLabel"] },
            { tag: "host web login", screen: "SunshineCredentialsDialog", markup: markup,
              props: { hostName: markup, hostUuid: "uuid-1", errorText: markup }, parts: ["errorLabel"] },
            { tag: "host shutdown on quit", screen: "HostShutdownQuitDialog", markup: markup,
              props: { hostName: markup, hostUuid: "uuid-1", stage: "result", resultMessage: markup },
              parts: ["hostShutdownQuestion", "hostShutdownResult"] },
            { tag: "hard shutdown", screen: "HardShutdownDialog", markup: markup,
              props: { target: { uuid: "uuid-1", name: markup, address: "127.0.0.9" }, stage: "result", resultMessage: markup },
              parts: ["targetText", "statusText"] },
            { tag: "graphics mode change", screen: "ModeTransitionSegue", markup: markup,
              props: { hostName: markup, statusLine: markup }, parts: ["introText", "centreLine"] },
            { tag: "VM stop", screen: "VmStartingSegue", markup: markup,
              props: { hostName: markup, stopping: true }, parts: ["bodyText"] }
        ]
    }

    function test_markupMessages(data) {
        const dialog = createFromGui(data.screen, data.props)
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        for (const name of data.parts) {
            tryVerify(function() { return part(dialog, name).visible }, testDeadline, name)
            verify(part(dialog, name).text.indexOf(data.markup) >= 0, name)
        }
        // The title counts too.
        const shown = data.parts.length + (dialog.title.indexOf(data.markup) >= 0 ? 1 : 0)
        verify(shown >= 1)
        for (const modern of [false, true]) {
            window.modernInterface = modern
            // The walk waits for the swapped theme's labels to show the text.
            let walked = null
            tryVerify(function() {
                walked = MarkupCheck.walk(dialog, "<img", Text.PlainText)
                return walked.shown >= shown
            }, testDeadline, "the text shown after the theme change")
            compare(walked.styled, [])
        }
        shootBoth(dialog, "markup-" + data.screen)
        dialog.close()
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
    }

    // The graphics mode change dialog is written in the language chosen, also when it is
    // changed while the dialog is open: its title, its texts and its buttons.
    function test_modeTransitionFollowsTheLanguage() {
        const dialog = createFromGui("ModeTransitionSegue", { hostName: "Rig", cooldown: 360 })
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Preparing Your Virtual Machine")
        compare(findChild(dialog.footer, "cancelButton").text, "Cancel Restart")
        StreamingPreferences.language = StreamingPreferences.LANG_DE
        verify(StreamingPreferences.retranslate())
        try {
            compare(dialog.title, "Virtuelle Maschine vorbereiten")
            compare(findChild(dialog.footer, "cancelButton").text, "Neustart abbrechen")
            compare(part(dialog, "introText").text,
                    "Ihre virtuelle Maschine braucht exklusiven Zugriff auf die Grafikkarte. " +
                    "Der Computer wird neu gestartet — das dauert etwa 6 Minuten.\n\nNeustart von Rig wird vorbereitet...")
            dialog.showCancelConfirm = true
            compare(findChild(dialog.footer, "confirmYesButton").text, "Ja")
            compare(findChild(dialog.footer, "confirmNoButton").text, "Nein")
            shootBoth(dialog, "mode-transition-german")
        } finally {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.retranslate()
        }
        dialog.close()
    }

    // Its title, in every language and both looks, fits the dialog's width.
    function test_modeTransitionTitleFitsInEveryLanguage() {
        const dialog = createFromGui("ModeTransitionSegue", { hostName: "Rig", cooldown: 360 })
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        const cut = []
        try {
            for (let language = StreamingPreferences.LANG_EN; language <= StreamingPreferences.LANG_TA; language++) {
                StreamingPreferences.language = language
                verify(StreamingPreferences.retranslate())
                for (const mode of ["passthrough", "restore"]) {
                    dialog.targetMode = mode
                    for (const modern of [false, true]) {
                        window.modernInterface = modern
                        tryVerify(function() { return !isPolishScheduled(dialog.header) }, testDeadline)
                        if (dialog.header.truncated) {
                            cut.push(language + " " + (modern ? "modern" : "classic") + ": " + dialog.title)
                        }
                    }
                }
            }
        } finally {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.retranslate()
            window.modernInterface = false
        }
        compare(cut, [])
        dialog.close()
    }

    function test_autoPairAuthDialog() {
        const dialog = createFromGui("AutoPairAuthDialog")
        const submitted = spyOn(dialog, "submitted")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        compare(dialog.title, "Automatic Pairing")
        const button = part(dialog, "startButton")
        verify(!button.enabled)
        typeInto(part(dialog, "usernameField"), "player1")
        typeInto(part(dialog, "passwordField"), "token")
        part(dialog, "saveBox").checked = true
        verify(dialog.saveCredentials)
        shootBoth(dialog, "autopairauth")
        mouseClick(button)
        compare(submitted.count, 1)
        compare(Array.from(submitted.signalArguments[0]), ["player1", "token"])
        tryVerify(function() { return !dialog.visible }, testDeadline)
    }

    function openAddPc() {
        const dialog = createFromGui("AddGamingPcDialog")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        verify(part(dialog, "automaticForm").visible)
        verify(!part(dialog, "manualForm").visible)
        return dialog
    }

    function test_addGamingPcAutomaticFormGoesToThePage() {
        window.stackView.push(pageWithPairing)
        const page = window.stackView.currentItem
        const dialog = openAddPc()
        const start = part(dialog, "startAndPairButton")
        verify(!start.enabled)
        part(dialog, "addPcNameField").text = "  Cloud Rig "
        typeInto(part(dialog, "apiUserField"), "player1")
        typeInto(part(dialog, "apiPasswordField"), "pw1")
        verify(start.enabled)

        // Separate host credentials: both are needed.
        const same = part(dialog, "sameCredentialsBox")
        verify(same.checked)
        verify(!part(dialog, "hostUserField").visible)
        mouseClick(same)
        verify(!same.checked)
        verify(part(dialog, "hostUserField").visible)
        verify(!start.enabled)
        typeInto(part(dialog, "hostUserField"), "sunshine")
        verify(!start.enabled)
        typeInto(part(dialog, "hostPasswordField"), "web")
        verify(start.enabled)
        shootBoth(dialog, "addgamingpc-automatic")

        // Turning the box on again clears them.
        mouseClick(same)
        compare(part(dialog, "hostUserField").text, "")
        compare(part(dialog, "hostPasswordField").text, "")
        mouseClick(same)
        typeInto(part(dialog, "hostUserField"), "sunshine")
        typeInto(part(dialog, "hostPasswordField"), "web")
        mouseClick(part(dialog, "saveOnDeviceBox"))
        // Enter in a password field submits.
        part(dialog, "hostPasswordField").forceActiveFocus()
        keyClick(Qt.Key_Enter)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(page.calls.length, 1)
        compare(page.calls[0], ["player1", "pw1", "sunshine", "web", true, "Cloud Rig"])
        // Nothing typed stays in the closed dialog.
        compare(part(dialog, "apiPasswordField").text, "")
        compare(part(dialog, "hostPasswordField").text, "")
    }

    function test_addGamingPcSameCredentialsPassNoHostLogin() {
        window.stackView.push(pageWithPairing)
        const page = window.stackView.currentItem
        const dialog = openAddPc()
        typeInto(part(dialog, "apiUserField"), "player1")
        typeInto(part(dialog, "apiPasswordField"), "pw1")
        mouseClick(part(dialog, "startAndPairButton"))
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(page.calls[0], ["player1", "pw1", "", "", false, ""])
    }

    function test_addGamingPcWithoutAHostPageStartsTheManager() {
        window.stackView.push(plainPage)
        fakeService.clear()
        const statuses = spyOn(AutoPairManager, "statusChanged")
        const dialog = openAddPc()
        typeInto(part(dialog, "apiUserField"), "player1")
        typeInto(part(dialog, "apiPasswordField"), "pw1")
        mouseClick(part(dialog, "startAndPairButton"))
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(statuses.signalArguments[0][0], "Preparing to wake Gaming PC...")
        tryVerify(function() { return fakeService.loginUsers().length === 1 }, testDeadline)
        compare(fakeService.loginUsers()[0], "player1")
        AutoPairManager.cancel()
    }

    function test_addGamingPcManualForm() {
        const dialog = openAddPc()
        mouseClick(part(dialog, "useHostIpButton"))
        verify(part(dialog, "manualForm").visible)
        verify(!part(dialog, "automaticForm").visible)
        tryVerify(function() { return part(dialog, "addPcAddressField").activeFocus }, testDeadline)
        verify(!part(dialog, "addPcSubmitButton").enabled)
        shootBoth(dialog, "addgamingpc-manual")
        mouseClick(part(dialog, "backToAutomaticButton"))
        verify(part(dialog, "automaticForm").visible)
        // Opening again starts from the automatic form.
        mouseClick(part(dialog, "useHostIpButton"))
        dialog.close()
        tryVerify(function() { return !dialog.visible }, testDeadline)
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        verify(part(dialog, "automaticForm").visible)
    }

    function shown(name) {
        let found = null
        tryVerify(function() {
            found = findChild(window.contentItem.parent, name)
            return found !== null && found.opened
        }, testDeadline, name + " is shown")
        return found
    }

    function test_powerOnPromptsDeferredSaveAndRepeatedSignIn() {
        fakeService.clear()
        fakeService.addAccount("player1", "pw1")
        const prompts = createFromGui("PowerOnPrompts")
        const notices = spyOn(prompts, "notificationRequested")
        const dismissed = spyOn(prompts, "signInDismissed")
        PowerOnManager.startWake("6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e13", "Den PC", "127.0.0.9", 9, "", "", false, "")

        // No stored login: the sign-in dialog comes up.
        let signIn = shown("powerOnSignIn")
        verify(prompts.signInShown)
        typeInto(part(signIn, "usernameField"), "player1")
        typeInto(part(signIn, "passwordField"), "wrong")
        mouseClick(part(signIn, "powerOnButton"))
        // Refused: it comes up again, in front.
        tryVerify(function() { return fakeService.loginUsers().length === 1 }, testDeadline)
        tryVerify(function() {
            const again = findChild(window.contentItem.parent, "powerOnSignIn")
            return again !== null && again !== signIn && again.opened
        }, testDeadline, "the sign-in dialog is shown again")
        signIn = shown("powerOnSignIn")
        compare(dismissed.count, 0)

        // Saving without a local encryption password asks for one and signs in meanwhile.
        verify(!CredentialStore.hasEncryptionPassword())
        typeInto(part(signIn, "usernameField"), "player1")
        typeInto(part(signIn, "passwordField"), "pw1")
        part(signIn, "saveBox").checked = true
        mouseClick(part(signIn, "powerOnButton"))
        const prompt = shown("powerOnEncryptionPrompt")
        tryVerify(function() { return fakeService.startJobs() === 1 }, testDeadline)
        shootBoth(prompt, "poweron-encryption-password")
        part(prompt, "passwordField").text = "local secret"
        part(prompt, "confirmField").text = "local secret"
        mouseClick(part(prompt, "saveButton"))
        tryVerify(function() { return !prompt.visible }, testDeadline)
        verify(CredentialStore.hasEncryptionPassword())
        const stored = CredentialStore.loadCredentials("6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e13", CredentialStore.APIAuth)
        verify(stored.isSet)
        compare(stored.username, "player1")
        compare(notices.count, 0)

        // The flow's end takes the sign-in dialog away.
        PowerOnManager.cancel()
        tryVerify(function() { return findChild(window.contentItem.parent, "powerOnSignIn") === null }, testDeadline)
    }

    function test_powerOnPromptsNoticeAndDismissal() {
        const prompts = createFromGui("PowerOnPrompts")
        const notices = spyOn(prompts, "notificationRequested")
        const dismissed = spyOn(prompts, "signInDismissed")
        CredentialStore.setEncryptionPassword("local secret")
        // A host the store cannot keep a login for: the save fails, the sign-in goes on.
        PowerOnManager.startWake("", "Den PC", "127.0.0.9", 9, "", "", false, "")
        let signIn = shown("powerOnSignIn")
        typeInto(part(signIn, "usernameField"), "player1")
        typeInto(part(signIn, "passwordField"), "pw1")
        part(signIn, "saveBox").checked = true
        mouseClick(part(signIn, "powerOnButton"))
        tryCompare(notices, "count", 1, testDeadline)
        compare(notices.signalArguments[0][0], "Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.")
        compare(notices.signalArguments[0][1], true)
        compare(dismissed.count, 0)

        // Closed without a login: the follower hears of it.
        PowerOnManager.startWake("6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e14", "Den PC", "127.0.0.9", 9, "", "", false, "")
        signIn = shown("powerOnSignIn")
        mouseClick(part(signIn, "cancelButton"))
        tryCompare(dismissed, "count", 1, testDeadline)
        PowerOnManager.cancel()
    }

    // The flow's own pairing time-out (25 s) is the program's: a test whose steps take longer on
    // a loaded machine would see the flow end under it, so it gets the one deadline unless it tests
    // the time-out.
    function startFlow(model, props) {
        const all = { model: model, pageActive: false, pendingPairRetryMs: 100, pairingTimeoutMs: testDeadline }
        for (const key in props) {
            all[key] = props[key]
        }
        return createFromGui("AutoPairFlow", all)
    }

    function test_autoPairFlowNewHostPairsSavesAndSetsUp() {
        fakeService.clear()
        fakeService.addAccount("player2", "Pw-Secret-77")
        verify(fakeService.setHostListening(true))
        CredentialStore.setEncryptionPassword("local secret")
        const model = createTemporaryObject(fakeModelComponent, testCase)
        const flow = startFlow(model, {})
        const setup = spyOn(flow, "displaySetupRequested")
        const notices = spyOn(flow, "notificationRequested")

        flow.startAutomaticPairing("player2", "Pw-Secret-77", "", "", true, " Cloud Rig ")
        const progress = shown("powerOnProgress")
        verify(part(progress, "apiGroup").visible)
        compare(part(progress, "apiUsernameField").text, "player2")
        verify(part(progress, "apiPasswordField").displayText !== "Pw-Secret-77")
        // The reply's address, the host online, and the host not in the list yet.
        tryCompare(flow, "pendingPairAddress", "127.0.0.9", testDeadline)
        tryVerify(function() { return progress.statusLine === "Gaming PC Online – Pairing in progress…" }, testDeadline)
        verify(progress.accepted)
        verify(part(progress, "acceptedBanner").visible)
        shootBoth(progress, "autopair-progress")
        wait(300)
        compare(model.paired.length, 0)

        // It appears: paired with the service account, no PIN.
        model.rows = [{ address: "127.0.0.9", uuid: hostUuid }]
        tryVerify(function() { return model.paired.length === 1 }, testDeadline)
        compare(model.paired[0], [0, "player2:Pw-Secret-77"])
        const connecting = shown("connectingDialog")
        shootBoth(connecting, "autopair-connecting")

        model.pairingCompleted(null, hostUuid)
        tryCompare(setup, "count", 1, testDeadline)
        compare(setup.signalArguments[0][0], hostUuid)
        compare(notices.signalArguments[0][0], "Credentials saved for Cloud Rig")
        compare(notices.signalArguments[0][1], false)
        for (const domain of [CredentialStore.APIAuth, CredentialStore.SunshineAuth, CredentialStore.ShutdownAuth]) {
            const stored = CredentialStore.loadCredentials(hostUuid, domain)
            verify(stored.isSet, "domain " + domain)
            compare(stored.username, "player2")
        }
        tryVerify(function() { return !progress.visible && !connecting.visible }, testDeadline)
        verify(!flow.autoPairingActive)
        compare(flow.pendingPairCreds, "")

        // Every step is in the trace, no password is.
        const trace = fakeService.traceText(AutoPairTraceLogger.logPath())
        for (const event of ["trace_path_ready", "statusChanged Preparing to wake Gaming PC...", "host_ip_resolved 127.0.0.9",
                             "online_detected", "pair_with_credentials_request", "computer_pair_initiated",
                             "credential_save_success", "pairing_complete_success"]) {
            verify(trace.indexOf(event) >= 0, event)
        }
        verify(trace.indexOf("Pw-Secret-77") < 0)
        verify(trace.indexOf("\"has_creds\":true") >= 0)
    }

    function test_autoPairFlowRefusedWebLoginPromptsAndRetries() {
        fakeService.clear()
        fakeService.addAccount("player2", "Pw-Secret-77")
        verify(fakeService.setHostListening(true))
        const model = createTemporaryObject(fakeModelComponent, testCase)
        model.rows = [{ address: "127.0.0.9", uuid: hostUuid }]
        const flow = startFlow(model, {})
        flow.startAutomaticPairing("player2", "Pw-Secret-77", "sunshine", "Web-Secret-1", false, "")
        tryVerify(function() { return model.paired.length === 1 }, testDeadline)
        compare(model.paired[0][1], "sunshine:Web-Secret-1")

        // The host refused the web-interface login: the prompt, without the password.
        model.pairingCompleted("Pairing failed: INVALID credentials (HTTP 401)", hostUuid)
        const prompt = shown("credentialPrompt")
        compare(prompt.title, "Corvantis Credentials Needed – 127.0.0.9")
        compare(part(prompt, "promptMessage").text, flow.overrideMessage)
        compare(part(prompt, "promptUsernameField").text, "sunshine")
        compare(part(prompt, "promptPasswordField").text, "")
        compare(flow.autoPairSunshinePassword, "")
        verify(flow.awaitingCredentialOverride)
        tryVerify(function() { return !flow.progressDialog.visible }, testDeadline)
        tryVerify(function() { return part(prompt, "promptPasswordField").activeFocus }, testDeadline)
        verify(!part(prompt, "promptRetryButton").enabled)
        shootBoth(prompt, "autopair-credential-prompt")

        typeInto(part(prompt, "promptPasswordField"), "Web-Secret-2")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return model.paired.length === 2 }, testDeadline)
        compare(model.paired[1], [0, "sunshine:Web-Secret-2"])
        tryVerify(function() { return !prompt.visible }, testDeadline)
        verify(!flow.awaitingCredentialOverride)

        // Cancelled from the connecting dialog: the model's pairing ends too.
        const connecting = shown("connectingDialog")
        connecting.reject()
        tryVerify(function() { return model.cancelled > 0 }, testDeadline)
        verify(!flow.autoPairingActive)
        const trace = fakeService.traceText(AutoPairTraceLogger.logPath())
        verify(trace.indexOf("sunshine_credential_failure") >= 0)
        verify(trace.indexOf("retry_sunshine_credentials {\"has_password\":true,\"username\":\"sunshine\"}") >= 0)
        verify(trace.indexOf("Web-Secret") < 0)
    }

    // The refused web-interface login reads in the language chosen, whichever way it comes: as
    // the host's refusal, or as the host backend's own message, which the flow must still know
    // for the refusal it is (else it ends the pairing with an error).
    function test_autoPairFlowRefusedLoginInTheLanguageChosen_data() {
        return [
            { tag: "the host's refusal", backendMessage: false },
            { tag: "the backend's message", backendMessage: true }
        ]
    }

    function test_autoPairFlowRefusedLoginInTheLanguageChosen(data) {
        fakeService.clear()
        fakeService.addAccount("player2", "Pw-Secret-77")
        verify(fakeService.setHostListening(true))
        const model = createTemporaryObject(fakeModelComponent, testCase)
        model.rows = [{ address: "127.0.0.9", uuid: hostUuid }]
        const flow = startFlow(model, {})
        flow.startAutomaticPairing("player2", "Pw-Secret-77", "sunshine", "Web-Secret-1", false, "")
        tryVerify(function() { return model.paired.length === 1 }, testDeadline)

        const german = "Kopplung fehlgeschlagen: Ungültiger Benutzername oder ungültiges Passwort. " +
                       "Bitte prüfen Sie Ihre Zugangsdaten und versuchen Sie es erneut."
        StreamingPreferences.language = StreamingPreferences.LANG_DE
        verify(StreamingPreferences.retranslate())
        try {
            model.pairingCompleted(data.backendMessage ? german : "Pairing failed: INVALID credentials (HTTP 401)", hostUuid)
            const prompt = shown("credentialPrompt")
            compare(part(prompt, "promptMessage").text, german)
            verify(flow.awaitingCredentialOverride)
            compare(flow.lastCredentialErrorMessage, german)
            if (!data.backendMessage) {
                shootBoth(prompt, "autopair-credential-prompt-german")
            }
            prompt.close()
            tryVerify(function() { return !prompt.visible }, testDeadline)
        } finally {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.retranslate()
        }
    }

    function traceCount(event) {
        return fakeService.traceText(AutoPairTraceLogger.logPath()).split(event).length - 1
    }

    // The page's flow writes where its trace goes as soon as it exists, before any pairing.
    function test_autoPairFlowTracePathAtCreation() {
        const before = traceCount("trace_path_ready")
        const model = createTemporaryObject(fakeModelComponent, testCase)
        startFlow(model, {})
        compare(traceCount("trace_path_ready"), before + 1)
        const trace = fakeService.traceText(AutoPairTraceLogger.logPath())
        verify(trace.lastIndexOf("trace_path_ready " + AutoPairTraceLogger.logPath()) >= 0, trace)
    }

    // Every error of the automatic pairing itself ends it on the page: nothing stays waiting for
    // the host, holding the accounts, or ready to pair a later add of that address. The error
    // shows over the progress, which goes with it.
    function test_autoPairFlowErrorsEndTheFlow_data() {
        return [
            { tag: "refused service login", message: "" },
            { tag: "time-out", message: "The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again." },
            { tag: "power-on given up", message: "Unable to power on after 4 attempts. Please try again later." }
        ]
    }

    function test_autoPairFlowErrorsEndTheFlow(data) {
        // An account of its own: a machine this case powers on stays on for the others' accounts.
        fakeService.clear()
        fakeService.addAccount("player3", "Pw-Secret-78")
        const model = createTemporaryObject(fakeModelComponent, testCase)
        const flow = startFlow(model, { pageActive: true })
        autoPairFinished.clear()
        flow.startAutomaticPairing("player3", data.message === "" ? "not-it" : "Pw-Secret-78", "", "", true, "")
        if (data.message !== "") {
            // Signed in and powering on: the reply named the machine, which does not answer.
            tryCompare(flow, "pendingPairAddress", "127.0.0.9", testDeadline)
            AutoPairManager.errorOccurred(data.message)
        }
        const error = shown("autoPairErrorDialog")
        if (data.message !== "") {
            compare(error.text, data.message)
        }
        verify(!flow.autoPairingActive)
        verify(!flow.awaitingCredentialOverride)
        for (const field of ["pendingPairAddress", "pendingPairCreds", "autoPairApiUsername", "autoPairApiPassword",
                             "autoPairSunshineUsername", "autoPairSunshinePassword"]) {
            compare(flow[field], "", field)
        }
        verify(autoPairFinished.count > 0, "the automatic pairing manager was not stopped")
        compare(flow.progressDialog.statusLine, "Error occurred – see message…")
        verify(flow.progressDialog.visible)
        error.close()
        tryVerify(function() { return !flow.progressDialog.visible }, testDeadline)

        // The machine's address added later by hand starts no pairing.
        model.rows = [{ address: "127.0.0.9", uuid: hostUuid }]
        ComputerManager.computerAddCompleted(true, false, "127.0.0.9")
        wait(300)
        compare(model.paired.length, 0)
    }

    // Leaving the host web-interface prompt in any way but Retry ends the pairing.
    function test_autoPairFlowCredentialPromptLeftEndsThePairing_data() {
        return [ { tag: "Escape", how: "escape" }, { tag: "click beside it", how: "outside" }, { tag: "Cancel", how: "cancel" } ]
    }

    function test_autoPairFlowCredentialPromptLeftEndsThePairing(data) {
        fakeService.clear()
        fakeService.addAccount("player4", "Pw-Secret-79")
        verify(fakeService.setHostListening(true))
        const model = createTemporaryObject(fakeModelComponent, testCase)
        model.rows = [{ address: "127.0.0.9", uuid: hostUuid }]
        const flow = startFlow(model, {})
        flow.startAutomaticPairing("player4", "Pw-Secret-79", "sunshine", "Web-Secret-1", false, "")
        tryVerify(function() { return model.paired.length === 1 }, testDeadline)
        model.pairingCompleted("Pairing failed: INVALID credentials (HTTP 401)", hostUuid)
        const prompt = shown("credentialPrompt")
        tryVerify(function() { return part(prompt, "promptPasswordField").activeFocus }, testDeadline)
        autoPairFinished.clear()
        const cancelled = model.cancelled
        if (data.how === "escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.how === "outside") {
            mouseClick(window.contentItem, 4, 4)
        } else {
            mouseClick(part(prompt, "promptCancelButton"))
        }
        tryVerify(function() { return !prompt.visible }, testDeadline)
        verify(!flow.autoPairingActive)
        verify(!flow.awaitingCredentialOverride)
        compare(flow.pendingPairAddress, "")
        compare(flow.pendingPairCreds, "")
        verify(model.cancelled > cancelled)
        verify(autoPairFinished.count > 0)
        verify(!flow.progressDialog.visible)
        const trace = fakeService.traceText(AutoPairTraceLogger.logPath())
        verify(trace.lastIndexOf("cancel_sunshine_override") > trace.lastIndexOf("prompt_sunshine_override"))
    }

    // "Logging in and connecting…": Escape and Cancel end the pairing, a stray click beside it
    // does not. Both copies (the page's and the automatic pairing's) are this one screen.
    function test_loginProgressDialogOnlyEscapeOrCancelEnds() {
        const dialog = createFromGui("LoginProgressDialog")
        const rejected = spyOn(dialog, "rejected")
        dialog.open()
        tryVerify(function() { return dialog.opened }, testDeadline)
        mouseClick(window.contentItem, 4, 4)
        wait(300)
        verify(dialog.opened)
        compare(rejected.count, 0)
        shootBoth(dialog, "login-progress")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        compare(rejected.count, 1)
    }

    function test_autoPairFlowTimesOutAndKeepsTheHost() {
        fakeService.clear()
        fakeService.addAccount("player2", "Pw-Secret-77")
        verify(fakeService.setHostListening(true))
        const model = createTemporaryObject(fakeModelComponent, testCase)
        const flow = startFlow(model, { pairingTimeoutMs: 400 })
        flow.startAutomaticPairing("player2", "Pw-Secret-77", "", "", false, "")
        const error = shown("autoPairErrorDialog")
        compare(error.text, "Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.")
        compare(flow.progressDialog.statusLine, "Error occurred – see message…")
        verify(flow.progressDialog.visible)
        compare(model.deleted.length, 0)
        verify(model.cancelled > 0)
        verify(!flow.autoPairingActive)
        shootBoth(error, "autopair-timeout")
        // Closing the error closes the progress.
        error.close()
        tryVerify(function() { return !flow.progressDialog.visible }, testDeadline)
    }
}
