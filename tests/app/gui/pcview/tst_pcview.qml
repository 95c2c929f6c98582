import QtQuick
import QtQuick.Controls
import QtTest

import AutoPair 1.0
import ComputerManager 1.0
import CredentialStore 1.0
import RemotePowerOn 1.0
import StreamingPreferences 1.0
import ScreenIndex 1.0

import "../controls/MarkupCheck.js" as MarkupCheck

// The host page in the program's own main window against the simulated hosts: status dots,
// PIN and credential pairing, rename, details, network test, shutdown, the host menu with its
// power entries and debug keys, and delete, through the page's dialogs as a user meets them. The cases run in name order and share one window.
TestCase {
    id: testCase
    name: "PcView"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    property var page: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")
    readonly property bool modern: themeName === "modern"

    // The window goes while the engine still runs: left to the engine's own teardown, a popup
    // that it parented writes to objects already destroyed.
    function cleanupTestCase() {
        if (win) {
            win.destroy()
            win = null
            wait(0)
        }
    }

    function initTestCase() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        // One window for every case; it lives until the program ends.
        win = mainComponent.createObject(null)
        verify(win)
        tryVerify(function() { return win.visible && win.onPcView && !win.stackView.busy }, testDeadline)
        // Polling runs while the window has the user's attention.
        win.requestActivate()
        tryVerify(function() { return win.active && win.pollingActive }, testDeadline)
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                // At the end of its exit the dialog hands the focus back to the page, away from
                // wherever a case has put it by then: wait for that end.
                const closed = closedSpy.createObject(testCase, { target: dialog })
                dialog.close()
                tryCompare(closed, "count", 1, testDeadline, name + " closes")
                closed.destroy()
            }
        }
        page = win.stackView.currentItem
        verify(page.computerModel)
    }

    function screenshot(name) {
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + themeName + "-" + name + ".png"))
    }

    function dialog(name) {
        const found = findChild(win, name)
        verify(found, "no dialog " + name)
        return found
    }

    function waitOpened(name) {
        const d = dialog(name)
        tryVerify(function() { return d.opened }, testDeadline, name + " did not open")
        return d
    }

    function waitClosed(d) {
        tryVerify(function() { return !d.visible }, testDeadline, d.objectName + " did not close")
    }

    function info(uuid) {
        return page.hostInfo(uuid)
    }

    // The tile (classic) or card (modern) of a host.
    function hostItem(uuid) {
        if (modern) {
            const featured = findChild(page, "featuredCard_" + uuid)
            return featured && featured.visible ? featured : findChild(page, "compactCard_" + uuid)
        }
        return findChild(page, "pcTile_" + uuid)
    }

    function statusDot(uuid) {
        const item = hostItem(uuid)
        verify(item, "no item for " + uuid)
        const dot = findChild(item, "statusDot")
        verify(dot)
        return dot
    }

    // What a user clicks to pair or open a host: the tile, or the card's main button.
    function clickHost(uuid) {
        const item = hostItem(uuid)
        verify(item)
        if (modern) {
            const button = findChild(item, item.featured ? "primaryButton" : "compactPrimaryButton")
            tryVerify(function() { return button.enabled }, testDeadline)
            mouseClick(button)
        } else {
            mouseClick(item)
        }
    }

    function waitForStates() {
        tryVerify(function() {
            const a = info(fixture.pairedUuid()), b = info(fixture.unpairedUuid()), c = info(fixture.offlineUuid())
                return a.online && a.paired && b.online && !b.paired && !c.online && !c.checking
        }, testDeadline, "the hosts did not reach their states: " + JSON.stringify([info(fixture.pairedUuid()),
                  info(fixture.unpairedUuid()), info(fixture.offlineUuid())]))
    }

    function test_1_statusDots() {
        waitForStates()
        const rows = [
            { uuid: fixture.pairedUuid(), color: "#43a047", text: "Online and ready to stream" },
            { uuid: fixture.unpairedUuid(), color: "#f9a825", text: "Online, pairing required" },
            { uuid: fixture.offlineUuid(), color: "#e53935", text: "Offline" }
        ]
        // The records change on the polling threads before the model hears of it.
        for (const row of rows) {
            tryVerify(function() { return String(statusDot(row.uuid).color) === row.color }, testDeadline, row.text)
            compare(statusDot(row.uuid).Accessible.name, row.text)
        }
        screenshot("hosts")
        const dot = statusDot(fixture.unpairedUuid())
        mouseMove(dot, dot.width / 2, dot.height / 2)
        const tip = findChild(dot, "statusToolTip")
        verify(tip, "the dot has its tool tip")
        tryVerify(function() { return tip.item !== null && tip.item.visible }, testDeadline)
        compare(tip.item.text, "Online, pairing required")
        wait(300)
        screenshot("status-tooltip")
        mouseMove(win.contentItem, 5, 5)
    }

    // The classic grid opens with the web games' cell before the hosts.
    function test_1b_webGamesTile() {
        if (modern) {
            skip("the modern window offers the web games in its sidebar")
        }
        const grid = findChild(page, "pcGrid")
        const tile = findChild(page, "webGamesTile")
        verify(tile, "no Web Games tile")
        compare(grid.itemAtIndex(0), tile)
        compare(findChild(tile, "tileName").text, "Web Games")
        verify(!findChild(tile, "statusDot").visible)
        mouseClick(tile)
        tryVerify(function() { return win.stackView.depth === 2 && !win.stackView.busy }, testDeadline)
        verify(win.qmltypeof(win.stackView.currentItem, "GamesView"), String(win.stackView.currentItem))
        screenshot("web-games")
        win.stackView.pop(null)
        tryVerify(function() { return win.stackView.currentItem === page && !win.stackView.busy }, testDeadline)
    }

    function test_2_featuredCard() {
        if (!modern) {
            skip("the featured card belongs to the modern dashboard")
        }
        waitForStates()
        // No stream recorded: the online, paired and supported host.
        const featured = findChild(page, "featuredCard_" + fixture.pairedUuid())
        tryVerify(function() { return featured.visible && featured.online && featured.paired }, testDeadline)
        compare(findChild(featured, "featuredStatusWord").text, "ONLINE")
        compare(findChild(featured, "featuredSentence").text, "Paired and available")
        compare(findChild(featured, "lastSessionLabel").text, "No streaming session recorded on this device")
        compare(findChild(featured, "primaryButton").text, "Open PC  ›")
        const offline = findChild(page, "compactCard_" + fixture.offlineUuid())
        tryVerify(function() { return !offline.online && !offline.statusUnknown }, testDeadline)
        compare(findChild(offline, "compactStatus").text, "Offline")
        // Power-on is on by default: an offline host offers to start.
        compare(findChild(offline, "compactPrimaryButton").text, "Start PC")
        compare(findChild(findChild(page, "compactCard_" + fixture.unpairedUuid()), "compactPrimaryButton").text, "Pair PC")
    }

    // The featured card's Files opens a small menu of the host's transfers.
    function test_2b_featuredCardFiles() {
        if (!modern) {
            skip("the featured card belongs to the modern dashboard")
        }
        waitForStates()
        const featured = findChild(page, "featuredCard_" + fixture.pairedUuid())
        tryVerify(function() { return featured.visible && featured.online && featured.paired }, testDeadline)
        const files = findChild(featured, "filesButton")
        verify(files.visible)
        compare(files.text, "Files")
        const rows = [
            { entry: "filesMenuSend", text: "Send File…", dialog: "sendFileDialog" },
            { entry: "filesMenuBrowse", text: "Browse Host files…", dialog: "remoteFilesDialog" }
        ]
        for (const row of rows) {
            mouseClick(files)
            let menu = null
            tryVerify(function() {
                menu = findChild(featured, "filesMenu")
                return menu !== null && menu.opened
            }, testDeadline, "the files menu did not open")
            const send = findChild(featured, "filesMenuSend")
            const browse = findChild(featured, "filesMenuBrowse")
            verify(send.visible && send.enabled)
            verify(browse.visible && browse.enabled)
            compare(findChild(featured, row.entry).text, row.text)
            if (row.entry === "filesMenuSend") {
                screenshot("featured-files-menu")
            }
            mouseClick(findChild(featured, row.entry))
            tryVerify(function() { return !menu.visible }, testDeadline)
            const opened = waitOpened(row.dialog)
            if (row.dialog === "sendFileDialog") {
                verify(findChild(opened.contentItem, "transferPaths"))
            }
            opened.close()
            waitClosed(opened)
        }
    }

    // Up and Down go through the host cards to the stream setup card and back.
    function test_2c_dashboardKeysReachStreamSetup() {
        if (!modern) {
            skip("the stream setup card belongs to the modern dashboard")
        }
        waitForStates()
        const dashboard = findChild(page, "modernPcDashboard")
        const adjust = findChild(page, "adjustPreferencesButton")
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        page.focusContent()
        const cards = dashboard.cards()
        compare(cards.length, page.computerModel.rowCount() + 1)
        tryVerify(function() { return dashboard.containsFocus(cards[0]) }, testDeadline, "the first card has no focus")
        for (let i = 1; i < cards.length; i++) {
            keyClick(Qt.Key_Down)
            tryVerify(function() { return dashboard.containsFocus(cards[i]) }, testDeadline, "Down did not reach card " + i)
        }
        verify(adjust.activeFocus)
        screenshot("dashboard-stream-setup-focused")
        // The last stop holds; Up goes back to the last host card.
        keyClick(Qt.Key_Down)
        verify(adjust.activeFocus)
        keyClick(Qt.Key_Up)
        tryVerify(function() { return dashboard.containsFocus(cards[cards.length - 2]) }, testDeadline, "Up did not leave the setup card")
        keyClick(Qt.Key_Down)
        tryVerify(function() { return adjust.activeFocus }, testDeadline)
        // And the key that presses a button opens the settings from there.
        keyClick(Qt.Key_Space)
        tryVerify(function() { return win.onSettingsView && !win.stackView.busy }, testDeadline)
        win.goBack()
        tryVerify(function() { return win.stackView.currentItem === page && !win.stackView.busy }, testDeadline)
    }

    // A compact card offers "PC options" while its host is online, startable or being checked.
    function test_2d_compactOptionsButton() {
        if (!modern) {
            skip("the compact cards belong to the modern dashboard")
        }
        waitForStates()
        const offline = findChild(page, "compactCard_" + fixture.offlineUuid())
        const unpaired = findChild(page, "compactCard_" + fixture.unpairedUuid())
        verify(offline.width >= 440, offline.width)
        verify(page.canStartHost(fixture.offlineUuid()))
        verify(findChild(offline, "optionsButton").visible)
        verify(findChild(unpaired, "optionsButton").visible)
        screenshot("compact-options-startable")
        // Power-on off: the offline host cannot be started, and its main button is the options.
        StreamingPreferences.powerOnEnabled = false
        tryVerify(function() { return !findChild(offline, "optionsButton").visible }, testDeadline)
        compare(findChild(offline, "compactPrimaryButton").text, "PC options")
        verify(findChild(unpaired, "optionsButton").visible)
        StreamingPreferences.powerOnEnabled = true
        tryVerify(function() { return findChild(offline, "optionsButton").visible }, testDeadline)
    }

    // An application page that cannot be loaded: the page says what failed and what to do.
    function test_2e_applicationPageFails() {
        waitForStates()
        win.appViewUrl = "qrc:/gui/NoSuchPage.qml"
        page.activateHost(fixture.pairedUuid(), false)
        const banner = findChild(page, "notificationBanner")
        tryCompare(banner, "text", "The applications of Paired Rig could not be opened. Try again; if it keeps failing, restart Corvantis Client.", testDeadline)
        verify(banner.visible)
        compare(win.stackView.depth, 1)
        screenshot("application-page-failed")
        win.appViewUrl = ScreenIndex.url("AppView")
    }

    function startPinPairing() {
        clickHost(fixture.unpairedUuid())
        const options = waitOpened("pairingOptionsDialog")
        screenshot("pairing-options")
        mouseClick(findChild(options, "startPinPairingButton"))
        const pin = waitOpened("pinDialog")
        verify(/^\d{4}$/.test(pin.pin), pin.pin)
        verify(pin.text.indexOf("Please enter " + pin.pin + " on your host PC.") === 0, pin.text)
        return pin
    }

    function closeDisplaySetup() {
        const display = dialog("displayMatchDialog")
        tryVerify(function() { return display.opened }, testDeadline, "display setup did not open after pairing")
        screenshot("display-setup-after-pairing")
        display.reject()
        waitClosed(display)
    }

    function test_3_pinPairing() {
        waitForStates()
        // A PIN that is not the shown one.
        let pin = startPinPairing()
        verify(fixture.typePinOnHost(pin.pin === "0000" ? "1111" : "0000"))
        const error = waitOpened("pcErrorDialog")
        compare(error.text, "The PIN from the PC didn't match. Please try again.")
        waitClosed(pin)
        screenshot("pin-wrong")
        error.close()
        waitClosed(error)
        verify(!info(fixture.unpairedUuid()).paired)

        // Escape cancels the prompt and the pairing behind it, wherever its focus is: here on
        // Cancel, reached with Tab.
        pin = startPinPairing()
        tryVerify(function() { return fixture.unpairedHostWaitsForPin() }, testDeadline, "the host waits for no PIN")
        const cancel = pin.standardButton(Dialog.Cancel)
        for (let i = 0; i < 6 && !cancel.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(cancel.activeFocus && cancel.visualFocus, "Tab reaches Cancel")
        screenshot("pin-cancel-focused")
        keyClick(Qt.Key_Escape)
        waitClosed(pin)
        tryVerify(function() { return !fixture.unpairedHostWaitsForPin() }, testDeadline, "the pairing goes on behind the closed prompt")
        verify(!info(fixture.unpairedUuid()).paired)

        pin = startPinPairing()
        screenshot("pin-dialog")
        // The prompt has nothing to accept: Return and Enter neither close it nor end the
        // pairing, which still completes when the PIN is typed on the host.
        const message = findChild(pin.contentItem, "messageLabel")
        tryVerify(function() { return message.activeFocus }, testDeadline)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        verify(pin.visible, "Return leaves the PIN prompt up")
        verify(fixture.typePinOnHost(pin.pin))
        waitClosed(pin)
        closeDisplaySetup()
        tryVerify(function() { return info(fixture.unpairedUuid()).paired }, testDeadline, "the host did not turn paired")
        compare(fixture.pairedCertificates(), 1)
        screenshot("pin-paired")
    }

    // Add Gaming PC's automatic form: the service starts the machine at the unpaired host's
    // address, which is paired with the host web-interface account and the accounts saved.
    // A pairing's display setup that asks while one opened from a menu shows for another host
    // waits for it, then runs for its own host, and only it completes the pairing's flow.
    function test_3c_displaySetupRequestsWaitTheirTurn() {
        const display = dialog("displayMatchDialog")
        const menuHost = fixture.pairedUuid(), pairingHost = fixture.unpairedUuid()
        tryVerify(function() { return info(pairingHost).paired }, testDeadline)
        display.openFor(menuHost, true)
        tryVerify(function() { return display.opened }, testDeadline)
        display.openFor(pairingHost, false)
        compare(display.snapshot.uuid, menuHost)
        compare(display.pairedUuid, "")
        display.reject()
        tryVerify(function() { return display.opened && display.snapshot.uuid === pairingHost }, testDeadline,
                  "the pairing's display setup did not follow")
        compare(display.pairedUuid, pairingHost)
        display.reject()
        waitClosed(display)
        compare(display.pairedUuid, "")
        wait(200)
        verify(!display.visible)
    }

    // The add dialog opened a second time, after its manual form was shown: each form's main
    // button shows its whole label, and its background ends before the link beside it.
    function test_0_addDialogOpenedTwice() {
        function check(add, buttonName, linkName, when) {
            const button = findChild(add, buttonName)
            const link = findChild(add, linkName)
            tryVerify(function() { return button.visible && link.visible && !isPolishScheduled(button.parent) }, testDeadline)
            waitForRendering(add.contentItem)
            const label = findChild(button, "modernButtonText")
            const report = when + ": " + buttonName + " x " + button.x + " w " + button.width + "/" + button.implicitWidth +
                           " background " + button.background.width + ", " + linkName + " x " + link.x
            verify(!label.truncated, report)
            verify(button.width >= button.implicitWidth - 0.5, report)
            verify(button.x + button.background.x + button.background.width <= link.x, report)
        }
        for (let round = 1; round <= 2; round++) {
            win.addGamingPc()
            const add = waitOpened("addPcDialog")
            check(add, "startAndPairButton", "useHostIpButton", "opening " + round)
            screenshot("add-pc-automatic-" + round)
            mouseClick(findChild(add, "useHostIpButton"))
            tryCompare(add, "form", "manual", testDeadline)
            findChild(add, "addPcAddressField").text = "192.0.2.1"
            check(add, "addPcSubmitButton", "backToAutomaticButton", "opening " + round)
            screenshot("add-pc-manual-" + round)
            add.close()
            waitClosed(add)
        }
    }

    function test_4_automaticPairing() {
        verify(fixture.unpairHost())
        tryVerify(function() { const i = info(fixture.unpairedUuid()); return i.online && !i.paired }, testDeadline)
        fixture.addServiceAccount("player", "Pw-Secret-88", "127.0.0.2")
        CredentialStore.setEncryptionPassword("local secret")
        const before = fixture.credentialPairRequests()

        win.addGamingPc()
        const add = waitOpened("addPcDialog")
        findChild(add, "apiUserField").text = "player"
        findChild(add, "apiPasswordField").text = "Pw-Secret-88"
        mouseClick(findChild(add, "sameCredentialsBox"))
        findChild(add, "hostUserField").text = "sunshine"
        findChild(add, "hostPasswordField").text = "test-password"
        // The dialog grew with the host fields: click where the box is now.
        waitForRendering(add.contentItem)
        tryVerify(function() {
            const box = findChild(add, "saveOnDeviceBox")
            return box.visible && box.width > 0 && !isPolishScheduled(box.parent)
        }, testDeadline)
        mouseClick(findChild(add, "saveOnDeviceBox"))
        tryVerify(function() { return findChild(add, "saveOnDeviceBox").checked }, testDeadline)
        screenshot("autopair-add")
        mouseClick(findChild(add, "startAndPairButton"))
        waitClosed(add)

        const progress = waitOpened("powerOnProgress")
        tryVerify(function() { return progress.autoPairing }, testDeadline)
        screenshot("autopair-progress")
        tryVerify(function() { return fixture.credentialPairRequests() > before }, testDeadline)
        closeDisplaySetup()
        tryVerify(function() { return info(fixture.unpairedUuid()).paired }, testDeadline)
        waitClosed(progress)
        const api = CredentialStore.loadCredentials(fixture.unpairedUuid(), CredentialStore.APIAuth)
        compare(api.username, "player")
        for (const domain of [CredentialStore.SunshineAuth, CredentialStore.ShutdownAuth]) {
            compare(CredentialStore.loadCredentials(fixture.unpairedUuid(), domain).username, "sunshine")
        }
        screenshot("autopair-paired")

        const trace = fixture.textOf(AutoPairTraceLogger.logPath())
        verify(trace.indexOf("pair_with_credentials_request") >= 0, trace)
        verify(trace.indexOf("pairing_complete_success") >= 0, trace)
        verify(trace.indexOf("Pw-Secret-88") < 0)
        verify(trace.indexOf("test-password") < 0)
    }

    function test_4_credentialPairing() {
        verify(fixture.unpairHost())
        tryVerify(function() { const i = info(fixture.unpairedUuid()); return i.online && !i.paired }, testDeadline)
        const rows = [
            { password: "not-it", paired: false },
            { password: "test-password", paired: true }
        ]
        for (const row of rows) {
            const before = fixture.credentialPairRequests()
            clickHost(fixture.unpairedUuid())
            const options = waitOpened("pairingOptionsDialog")
            const button = findChild(options, "loginAndConnectButton")
            verify(!button.enabled)
            findChild(options, "pairUserField").text = "sunshine"
            findChild(options, "pairPasswordField").text = row.password
            verify(button.enabled)
            mouseClick(button)
            waitClosed(options)
            compare(findChild(options, "pairPasswordField").text, "")
            tryVerify(function() { return fixture.credentialPairRequests() > before }, testDeadline)
            if (row.paired) {
                closeDisplaySetup()
                tryVerify(function() { return info(fixture.unpairedUuid()).paired }, testDeadline)
                screenshot("credentials-paired")
            } else {
                // Refused: the host web-interface account is asked for again.
                const prompt = waitOpened("credentialPrompt")
                compare(findChild(prompt, "promptUsernameField").text, "sunshine")
                compare(findChild(prompt, "promptPasswordField").text, "")
                verify(!dialog("loginProgressDialog").visible)
                screenshot("credentials-refused")
                mouseClick(findChild(prompt, "promptCancelButton"))
                waitClosed(prompt)
                verify(!info(fixture.unpairedUuid()).paired)
            }
        }
    }

    function test_5_rename() {
        page.performHostAction("rename", fixture.offlineUuid())
        const rename = waitOpened("renameDialog")
        const field = findChild(rename, "renameField")
        compare(field.placeholderText, "Offline Tower")
        verify(!rename.standardButton(Dialog.Ok).enabled)
        field.text = "Basement Tower"
        screenshot("rename")
        mouseClick(rename.standardButton(Dialog.Ok))
        waitClosed(rename)
        compare(info(fixture.offlineUuid()).name, "Basement Tower")
        tryVerify(function() { return fixture.storedText().indexOf("Basement Tower") >= 0 }, testDeadline)
    }

    function test_6_details() {
        page.performHostAction("details", fixture.offlineUuid())
        const details = waitOpened("detailsDialog")
        const lines = details.text.split("\n")
        compare(lines.length, 12)
        compare(lines[0], "Name: Basement Tower")
        compare(lines[1], "Status: Offline")
        compare(lines[7], "Manual Address: 127.0.0.3:47989")
        compare(lines[10], "Running Game ID: Unknown")
        screenshot("details")
        details.close()
        waitClosed(details)
    }

    function test_7_networkTest() {
        page.performHostAction("network", fixture.pairedUuid())
        const network = waitOpened("networkTestDialog")
        verify(network.showSpinner)
        tryVerify(function() { return !network.showSpinner }, testDeadline)
        verify(network.text.indexOf("The following network ports were blocked:\nUDP 48010") >= 0, network.text)
        screenshot("network-test")
        network.close()
        waitClosed(network)
    }

    function shutDown() {
        page.performHostAction("shutdown", fixture.pairedUuid())
        const confirm = waitOpened("shutdownConfirmDialog")
        compare(confirm.text, "Shut down Paired Rig? This will end any active stream on that PC.")
        confirm.accept()
        const result = waitOpened("shutdownResultDialog")
        verify(!dialog("shutdownProgressDialog").visible)
        return result
    }

    // Send File… and Browse Host files… of a paired host, through the window's transfer queue.
    function test_7b_files() {
        page.performHostAction("send", fixture.pairedUuid())
        const send = waitOpened("sendFileDialog")
        const source = artifactsDir + "/" + themeName + "-hosts.png"
        findChild(send.contentItem, "transferPaths").text = source
        screenshot("send-file")
        const ok = findChild(send.footer, "sendFileOk")
        waitForRendering(ok)
        mouseClick(ok)
        waitClosed(send)
        const panel = waitOpened("transfersDialog")
        tryVerify(function() { return panel.reviewCount === 1 }, testDeadline, "the upload is reviewed by the host: " +
                  panel.count + " rows, active " + panel.activeCount + ", storage '" + panel.manager.storageError + "'")
        const approve = findChild(panel.contentItem, "approveTransferReview")
        tryVerify(function() { return approve.visible && approve.enabled && approve.width > 0 }, testDeadline)
        waitForRendering(approve)
        mouseClick(approve)
        tryVerify(function() { return panel.activeCount === 0 && panel.reviewCount === 0 && panel.count === 1 }, testDeadline,
                  "the approved upload ends: active " + panel.activeCount + ", review " + panel.reviewCount)
        screenshot("send-file-done")
        panel.close()
        waitClosed(panel)

        page.performHostAction("browse", fixture.pairedUuid())
        const remote = waitOpened("remoteFilesDialog")
        const status = findChild(remote.contentItem, "remoteFilesStatus")
        tryVerify(function() { return !remote.browsing && status.text !== "" && status.text !== "Reading authorized Host folder…" }, testDeadline)
        screenshot("browse-files")
        remote.close()
        waitClosed(remote)
    }

    function test_8_shutdown() {
        const rows = [
            { save: null, title: "Shutdown Failed",
              text: "Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.", logins: [] },
            { save: "wrong", title: "Shutdown Failed",
              text: "Authentication with Sunshine failed. Verify host credentials and permissions.", logins: ["sunshine"] },
            { save: "test-password", title: "Shutdown Requested", text: "Shutdown command accepted.",
              logins: ["sunshine", "sunshine"] }
        ]
        for (const row of rows) {
            if (row.save !== null) {
                verify(CredentialStore.saveCredentials(fixture.pairedUuid(), CredentialStore.ShutdownAuth, "sunshine", row.save, false))
            }
            const result = shutDown()
            compare(result.title, row.title)
            compare(result.text, row.text)
            compare(fixture.shutdownLogins(), row.logins)
            screenshot("shutdown-" + (row.save === null ? "no-credentials" : row.save))
            result.close()
            waitClosed(result)
        }
    }

    SignalSpy { id: wakeSpy; target: PowerOnManager; signalName: "wakeStarted" }
    SignalSpy { id: statusSpy; target: PowerOnManager; signalName: "statusChanged" }
    SignalSpy { id: onlineSpy; target: PowerOnManager; signalName: "onlineDetected" }
    SignalSpy { id: errorSpy; target: PowerOnManager; signalName: "errorOccurred" }
    Component { id: finishedSpy; SignalSpy { target: PowerOnManager; signalName: "finished" } }

    // Opens a host's menu as a user does: a click on an offline classic tile, else a right click.
    function openMenu(uuid, leftClickOnTile) {
        tryVerify(function() { return page.visible && !win.stackView.busy }, testDeadline)
        const item = hostItem(uuid)
        verify(item, "no item for " + uuid)
        mouseClick(item, item.width / 2, 40, leftClickOnTile ? Qt.LeftButton : Qt.RightButton)
        let menu = null
        tryVerify(function() {
            const status = findChild(item, "menuStatus")
            menu = status ? status.parentMenu : null
            return menu !== null && menu.opened
        }, testDeadline, "no menu for " + uuid)
        return { item: item, menu: menu }
    }

    function closeMenu(menu) {
        menu.close()
        tryVerify(function() { return !menu.visible }, testDeadline)
    }

    function trigger(opened, name) {
        const entry = findChild(opened.item, name)
        verify(entry.visible && entry.enabled, name)
        mouseClick(entry)
        tryVerify(function() { return !opened.menu.visible }, testDeadline)
    }

    // An offline host's menu opens on "Start Gaming PC"; on the classic page a click on its
    // tile opens the menu and starts nothing by itself.
    function test_94a_offlineMenuFocusesStart() {
        tryVerify(function() { const i = info(fixture.offlineUuid()); return !i.online && !i.checking }, testDeadline)
        wakeSpy.clear()
        const opened = openMenu(fixture.offlineUuid(), !modern)
        const start = findChild(opened.item, "menuStart")
        verify(start.visible && start.enabled)
        tryVerify(function() { return start.activeFocus }, testDeadline, "Start Gaming PC has no focus")
        compare(wakeSpy.count, 0)
        for (const name of ["menuHardShutdown", "menuClearCredentials", "menuCredentials"]) {
            verify(findChild(opened.item, name).visible, name)
        }
        screenshot("menu-offline-start-focused")
        closeMenu(opened.menu)
        compare(wakeSpy.count, 0)
    }

    // Clear Saved Credentials forgets the host's service login; its other accounts stay.
    function test_94b_clearSavedCredentials() {
        const uuid = fixture.offlineUuid()
        verify(CredentialStore.saveCredentials(uuid, CredentialStore.APIAuth, "player", "Pw-Secret-88", false))
        verify(CredentialStore.saveCredentials(uuid, CredentialStore.SunshineAuth, "sunshine", "test-password", false))
        verify(CredentialStore.loadCredentials(uuid, CredentialStore.APIAuth).isSet)
        trigger(openMenu(uuid, false), "menuClearCredentials")
        verify(!CredentialStore.loadCredentials(uuid, CredentialStore.APIAuth).isSet)
        compare(CredentialStore.loadCredentials(uuid, CredentialStore.SunshineAuth).username, "sunshine")
    }

    // Hard Shutdown PC… opens the window's forced-shutdown dialog for the host; while it
    // prepares, neither a second forced shutdown nor a start is offered.
    function test_94c_hardShutdown() {
        const uuid = fixture.offlineUuid()
        trigger(openMenu(uuid, false), "menuHardShutdown")
        const hard = waitOpened("hardShutdownDialog")
        compare(hard.stage, "confirm")
        compare(hard.title, "Hard shut down this Gaming PC?")
        compare(findChild(hard, "targetText").text, "PC: Basement Tower\nAddress: 127.0.0.3")
        compare(findChild(hard, "otherButton").text, "Cancel")
        screenshot("hard-shutdown-confirm")
        mouseClick(findChild(hard, "hardShutdownButton"))
        // No control-panel account is stored for it: the dialog asks for one.
        tryVerify(function() { return hard.awaitingCredentials }, testDeadline, "no account asked for: " + hard.stage)
        verify(!page.canHardShutdown())
        verify(!page.canStartHost(uuid))
        screenshot("hard-shutdown-credentials")
        mouseClick(findChild(hard, "otherButton"))
        tryCompare(hard, "stage", "result", testDeadline)
        compare(hard.resultMessage, "Hard shutdown cancelled. No command was sent. The PC may still be starting.")
        verify(page.canHardShutdown())
        verify(page.canStartHost(uuid))
        hard.close()
        waitClosed(hard)
    }

    // A start from the host menu, which the window's boot progress follows.
    function startOfflineHostFromMenu() {
        trigger(openMenu(fixture.offlineUuid(), false), "menuStart")
        tryCompare(wakeSpy, "count", 1, testDeadline)
        // No service login is stored: the flow waits for one.
        const signIn = waitOpened("powerOnSignIn")
        compare(win.bootProgress.phase, "credentials")
        return signIn
    }

    // A start the page did not make (as from another screen): its sign-in dismissed, the flow
    // keeps waiting for a login.
    function startOfflineHost() {
        const row = page.computerModel.indexOfUuid(fixture.offlineUuid())
        PowerOnManager.startWake(fixture.offlineUuid(), "Basement Tower", page.computerModel.getProbeAddress(row), 47984,
                                 page.computerModel.getPowerOnApiBase(row), "", false, "")
        tryCompare(wakeSpy, "count", 1, testDeadline)
        const signIn = waitOpened("powerOnSignIn")
        compare(win.bootProgress.phase, "idle")
        signIn.close()
        waitClosed(signIn)
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
    }

    // Dismissing the sign-in of a start the boot progress follows ends that start: nothing
    // waits for a login, the banner goes, and the host can be started again.
    function test_94d_signInDismissedEndsTheStart() {
        for (const spy of [wakeSpy, errorSpy]) {
            spy.clear()
        }
        const signIn = startOfflineHostFromMenu()
        verify(!page.canStartHost(fixture.offlineUuid()))
        screenshot("boot-progress-sign-in")
        mouseClick(findChild(signIn, "cancelButton"))
        waitClosed(signIn)
        tryCompare(win.bootProgress, "phase", "idle", testDeadline)
        verify(!win.bootProgress.showing)
        verify(page.canStartHost(fixture.offlineUuid()))
        // The flow was cancelled: there is nothing left to fail.
        PowerOnManager.debugTriggerError("Simulated error")
        compare(errorSpy.count, 0)
        screenshot("boot-progress-dismissed")
    }

    // A start the boot progress follows reports its failure in the banner only: the page's
    // error dialog stays closed.
    function test_94e_bootProgressOwnsItsFailure() {
        for (const spy of [wakeSpy, errorSpy]) {
            spy.clear()
        }
        const signIn = startOfflineHostFromMenu()
        PowerOnManager.debugTriggerError("Simulated error")
        compare(errorSpy.count, 1)
        compare(win.bootProgress.phase, "error")
        compare(win.bootProgress.statusText, "Simulated error")
        waitForRendering(win.contentItem)
        verify(!dialog("pcErrorDialog").visible)
        verify(!dialog("powerOnProgress").visible)
        // The flow's end takes the sign-in away; the failure stays in the banner.
        tryVerify(function() { return findChild(win, "powerOnSignIn") === null }, testDeadline)
        compare(win.bootProgress.phase, "error")
        screenshot("boot-progress-failed")
        win.bootProgress.clear()
    }

    function statusesSaying(text) {
        let count = 0
        for (let i = 0; i < statusSpy.count; i++) {
            if (statusSpy.signalArguments[i][0] === text) {
                count++
            }
        }
        return count
    }

    // Ctrl+Shift+A, O and E drive a running power-on only with its debug logging on; the
    // error of a start the page did not hand to the boot progress opens the page's error dialog.
    function test_94f_powerOnDebugKeys() {
        const accepted = "Power-on accepted. Waiting for host..."
        StreamingPreferences.powerOnDebugLogging = false
        for (const spy of [wakeSpy, statusSpy, onlineSpy, errorSpy]) {
            spy.clear()
        }
        startOfflineHost()
        keySequence("Ctrl+Shift+A")
        keySequence("Ctrl+Shift+O")
        compare(statusesSaying(accepted), 0)
        compare(onlineSpy.count, 0)

        StreamingPreferences.powerOnDebugLogging = true
        keySequence("Ctrl+Shift+A")
        tryVerify(function() { return statusesSaying(accepted) === 1 }, testDeadline)
        keySequence("Ctrl+Shift+O")
        tryCompare(onlineSpy, "count", 1, testDeadline)
        // The flow has ended: nothing more to drive.
        keySequence("Ctrl+Shift+A")
        compare(statusesSaying(accepted), 1)

        wakeSpy.clear()
        startOfflineHost()
        keySequence("Ctrl+Shift+E")
        tryCompare(errorSpy, "count", 1, testDeadline)
        compare(errorSpy.signalArguments[0][0], "Simulated error")
        const error = waitOpened("pcErrorDialog")
        compare(error.text, "Simulated error")
        screenshot("debug-simulated-error")
        error.close()
        waitClosed(error)

        // In a translated interface Ctrl+Shift+A still sends the flow's own status text, which
        // is the one the status rules read.
        const language = StreamingPreferences.language
        StreamingPreferences.language = StreamingPreferences.LANG_DE
        StreamingPreferences.retranslate()
        statusSpy.clear()
        wakeSpy.clear()
        startOfflineHost()
        keySequence("Ctrl+Shift+A")
        tryVerify(function() { return statusesSaying(accepted) === 1 }, testDeadline)
        PowerOnManager.cancel()
        StreamingPreferences.language = language
        StreamingPreferences.retranslate()
        StreamingPreferences.powerOnDebugLogging = false
    }

    // A refused sign-in of a start the boot progress follows asks for a login again; closing
    // that sign-in ends the start: the power-on flow is over, and so is the polling it kept.
    function test_94g_refusedSignInThenCancelEndsTheStart() {
        for (const spy of [wakeSpy, errorSpy]) {
            spy.clear()
        }
        const finished = createTemporaryObject(finishedSpy, testCase)
        const signIn = startOfflineHostFromMenu()
        findChild(signIn, "usernameField").text = "player"
        findChild(signIn, "passwordField").text = "not-it"
        mouseClick(findChild(signIn, "powerOnButton"))
        tryCompare(errorSpy, "count", 1, testDeadline)
        // The sign-in again, for the same start.
        let again = null
        tryVerify(function() {
            again = findChild(win, "powerOnSignIn")
            return again !== null && again !== signIn && again.opened
        }, testDeadline, "no sign-in after the refusal")
        compare(win.bootProgress.phase, "credentials")
        verify(win.powerFlowActive)
        screenshot("boot-progress-refused")
        mouseClick(findChild(again, "cancelButton"))
        waitClosed(again)
        tryVerify(function() { return !win.powerFlowActive }, testDeadline, "the power-on flow still runs")
        verify(finished.count > 0)
        compare(win.bootProgress.phase, "idle")
        verify(page.canStartHost(fixture.offlineUuid()))
    }

    // An address typed into the add dialog shows that it is tried, and a failure names it.
    function test_94h_addedAddressIsTriedAndNamed() {
        page.addHostManually(" 127.0.0.3 ", "")
        const progress = findChild(page, "addHostProgress")
        compare(findChild(page, "addHostProgressLabel").text, "Connecting to 127.0.0.3…")
        verify(progress.visible)
        const error = waitOpened("pcErrorDialog")
        compare(error.text, "Unable to connect to the specified PC. No Gaming PC answered at 127.0.0.3.")
        verify(!progress.visible)
        screenshot("add-failed")
        error.close()
        waitClosed(error)
        // Text that is no address is answered at once, under the words as typed.
        page.addHostManually("[::1", "")
        compare(waitOpened("pcErrorDialog").text, "Unable to connect to the specified PC. No Gaming PC answered at [::1.")
        verify(!progress.visible)
        dialog("pcErrorDialog").close()
        waitClosed(dialog("pcErrorDialog"))
    }

    // The address of a PC that names the id of another PC of the list, which the client knows
    // elsewhere and which pins no certificate (the host that is off): nothing is added or taken,
    // and the page says why, naming that PC.
    function test_94h2_addressUnderAnotherPcsIdIsRefused() {
        const before = page.computerModel.rowCount()
        verify(fixture.setUnpairedHostUuid(fixture.offlineUuid()))
        try {
            page.addHostManually("127.0.0.2", "")
            const error = waitOpened("pcErrorDialog")
            compare(error.text, "The PC at 127.0.0.2 answers with the identity of Basement Tower, another PC of your list, "
                    + "so it was not added and Basement Tower was left as it was. Each PC needs an identity of its own: "
                    + "check the host software on the PC at 127.0.0.2, then pair it again.")
            verify(!findChild(page, "addHostProgress").visible)
            screenshot("add-refused")
            error.close()
            waitClosed(error)
            compare(page.computerModel.rowCount(), before)
            const offline = info(fixture.offlineUuid())
            compare(offline.name, "Basement Tower")
            verify(!offline.online)
        } finally {
            // The cases after this one find the host as they expect it.
            fixture.setUnpairedHostUuid(fixture.unpairedUuid())
        }
        tryVerify(function() { return info(fixture.unpairedUuid()).online }, testDeadline, "the unpaired host is not back")
    }

    // The application page closed under a host that went away names the host and the reason.
    function test_94i_lostHostIsNamed() {
        const rows = [
            { uuid: fixture.offlineUuid(), text: "The connection to Basement Tower was lost. Check that it is turned on and "
                      + "connected to the network, then open it again." },
            { uuid: "no-such-host", name: "Gone Rig", text: "The connection to Gone Rig was lost. Check that it is turned on "
                      + "and connected to the network, then open it again." }
        ]
        for (const row of rows) {
            page.reportHostLost(row.uuid, row.name || "")
            const error = waitOpened("pcErrorDialog")
            compare(error.text, row.text)
            error.close()
            waitClosed(error)
        }
    }

    // The end of a pairing's display setup closes the power-on progress now and once more on
    // the next turn, so that an opening still under way does not bring it back.
    function test_94j_completedWakeClosesTheProgress() {
        const progress = findChild(win, "powerOnProgress")
        progress.flowActive = true
        tryVerify(function() { return progress.visible }, testDeadline)
        page.completeWakeFlow(-1)
        tryVerify(function() { return !progress.visible }, testDeadline)
        wait(300)
        verify(!progress.visible)
        verify(!progress.flowActive)
    }

    // The host menu, as a right click opens it: what each host offers.
    function test_95_contextMenu() {
        const rows = [
            { uuid: fixture.pairedUuid(), status: "PC Status: Online",
              shown: ["menuShutdown", "menuApps", "menuHardShutdown", "menuDisplay"], hidden: ["menuPair", "menuStart"] },
            { uuid: fixture.offlineUuid(), status: "PC Status: Offline", shown: ["menuStart", "menuHardShutdown"],
              hidden: ["menuShutdown", "menuApps", "menuDisplay", "menuPair"] },
            // A virtual machine's power is not the provider's to cut.
            { uuid: fixture.unpairedUuid(), status: "PC Status: Online", shown: [], hidden: ["menuHardShutdown"] }
        ]
        for (const row of rows) {
            tryVerify(function() { return page.visible && !win.stackView.busy }, testDeadline)
            const item = hostItem(row.uuid)
            mouseClick(item, item.width / 2, 40, Qt.RightButton)
            let menu = null
            tryVerify(function() {
                const status = findChild(item, "menuStatus")
                menu = status ? status.parentMenu : null
                return menu !== null && menu.opened
            }, testDeadline, "no menu for " + row.uuid)
            compare(findChild(item, "menuStatus").text, row.status)
            verify(!findChild(item, "menuStatus").enabled)
            for (const name of ["menuNetwork", "menuRename", "menuDelete", "menuDetails", "menuClearCredentials",
                                "menuCredentials"].concat(row.shown)) {
                verify(findChild(item, name).visible, name)
            }
            for (const name of row.hidden) {
                verify(!findChild(item, name).visible, name)
            }
            screenshot("menu-" + (row.uuid === fixture.pairedUuid() ? "paired" : row.uuid === fixture.offlineUuid() ? "offline" : "vm"))
            menu.close()
            tryVerify(function() { return !menu.visible }, testDeadline)
            // The right click only asked for the menu: a paired host's applications stay closed.
            compare(win.stackView.depth, 1)
            verify(win.stackView.currentItem === page)
        }
    }

    // Fails unless the texts under root that hold the markup name all show it as plain text.
    function expectPlain(root, what) {
        const walked = MarkupCheck.walk(root, "<img", Text.PlainText)
        verify(walked.shown >= 1, what + " does not show the name")
        compare(walked.styled, [], what)
    }

    // A host that names itself in markup: its name shows as it came on the page and in every
    // dialog that names it, the rename field's placeholder included; the image it names
    // is never fetched (a label that reads markup would load it) and no word of it turns bold.
    function test_96_markupName() {
        const uuid = fixture.unpairedUuid()
        const name = MarkupCheck.markupName(markupProbe, "/host.png", "Host")
        verify(fixture.renameUnpairedHost(name))
        tryVerify(function() { return info(uuid).name === name }, testDeadline)
        // The dashboard re-sorts and picks its featured card after the model has the name.
        tryVerify(function() {
            const item = hostItem(uuid)
            const label = item ? findChild(item, modern ? (item.featured ? "featuredName" : "compactName") : "tileName") : null
            return label !== null && label.text === name
        }, testDeadline, "the host's card does not show its new name")
        expectPlain(page, "the host page")
        screenshot("markup-name")

        // Each dialog of the host that names it: the action that opens it, and its name.
        const rows = [
            { action: "details", dialog: "detailsDialog" },
            { action: "delete", dialog: "deleteDialog" },
            { action: "rename", dialog: "renameDialog" },
            { action: "credentials", dialog: "credentialsDialog" },
            { action: "shutdown", dialog: "shutdownConfirmDialog" },
            { action: "display", dialog: "displayMatchDialog" },
            { action: "send", dialog: "sendFileDialog" }
        ]
        for (const row of rows) {
            page.performHostAction(row.action, uuid)
            const opened = waitOpened(row.dialog)
            expectPlain(opened, row.dialog)
            screenshot("markup-" + row.action)
            if (row.dialog === "detailsDialog") {
                // The details' twelve lines show as lines (as markup they would run together),
                // none cut off.
                const label = findChild(opened, "messageLabel")
                tryVerify(function() { return label.lineCount >= 12 }, testDeadline, "the details show " + label.lineCount + " lines")
                verify(!label.truncated, "the details are cut short")
            }
            opened.reject()
            waitClosed(opened)
        }
        // Where it is and how it stands tell it from another host of that name.
        compare(dialog("deleteDialog").text, "Are you sure you want to remove '" + name + "'?\n\n"
                + "This PC is at 127.0.0.2 (" + page.statusText(info(uuid)) + ").")
        page.performHostAction("rename", uuid)
        compare(findChild(waitOpened("renameDialog"), "renameField").placeholderText, name)
        dialog("renameDialog").reject()
        waitClosed(dialog("renameDialog"))

        // The first dialog a hostile host that is not paired opens: its name in the title.
        verify(fixture.unpairHost())
        tryVerify(function() { const i = info(uuid); return i.online && !i.paired }, testDeadline)
        page.performHostAction("pair", uuid)
        const pairing = waitOpened("pairingOptionsDialog")
        expectPlain(pairing, "pairingOptionsDialog")
        compare(pairing.title, "Pair with " + name)
        screenshot("markup-pair")
        pairing.reject()
        waitClosed(pairing)

        MarkupCheck.expectNothingFetched(testCase, markupProbe, win.contentItem)
    }

    // A classic tile whose host answers, but not as the PC of its record, says so under its name
    // and looks unlike an offline tile: another sign over the disc, and not the offline red.
    function verifyIdentityOnTheTile(uuid, words) {
        if (modern) {
            return
        }
        const tile = hostItem(uuid)
        const caption = findChild(tile, "tileIdentity")
        tryVerify(function() { return caption.visible && caption.text === words }, testDeadline,
                  "the tile does not say it: " + caption.text)
        compare(String(findChild(tile, "tileOverlayIcon").source), "qrc:/res/baseline-error_outline-24px.svg")
        verify(!Qt.colorEqual(findChild(tile, "statusDot").color, "#e53935"), "the tile looks offline")
        verify(caption.y + caption.height <= tile.height, "the words do not fit the tile")
        const offline = hostItem(fixture.offlineUuid())
        verify(!findChild(offline, "tileIdentity").visible)
        compare(String(findChild(offline, "tileOverlayIcon").source), "qrc:/res/warning.svg")
    }

    // The paired host comes back with another certificate: the page says what happened and what
    // to do, and its menu offers a PIN pairing (which takes the new certificate) and deletion
    // instead of a start.
    function test_97_identityChanged() {
        const uuid = fixture.pairedUuid()
        verify(fixture.rotatePairedHostCertificate())
        tryVerify(function() { return info(uuid).identityChanged }, testDeadline, "the host was not marked")
        compare(page.statusText(info(uuid)), "No longer answers with its certificate")
        verify(!page.canStartHost(uuid))
        verifyIdentityOnTheTile(uuid, "No longer answers with its certificate")
        page.activateHost(uuid, false)
        compare(page.credentialNotificationText, "Paired Rig: The host's identity has changed: it no longer presents "
                + "the certificate it was paired with. Pair it again with a PIN, or delete it.")
        if (modern) {
            // The model's row changes once the polling thread's signal arrives, after the record.
            tryVerify(function() { return hostItem(uuid).statusWord === "IDENTITY CHANGED" }, testDeadline,
                      "the card does not say that its identity changed")
            const card = hostItem(uuid)
            compare(card.compactStatus, "No longer answers with its certificate")
            compare(card.primaryText, "Pair PC")
        }
        screenshot("identity-changed")

        const opened = openMenu(uuid, false)
        compare(findChild(opened.item, "menuStatus").text, "PC Status: Identity changed")
        verify(!findChild(opened.item, "menuStart").visible)
        verify(findChild(opened.item, "menuDelete").visible)
        tryVerify(function() { return findChild(opened.item, "menuPairAgain").activeFocus }, testDeadline,
                  "the menu does not open on the pairing")
        screenshot("identity-changed-menu")
        trigger(opened, "menuPairAgain")
        const pin = waitOpened("pinDialog")
        verify(fixture.typePinOnPairedHost(pin.pin))
        waitClosed(pin)
        closeDisplaySetup()
        tryVerify(function() { const i = info(uuid); return !i.identityChanged && i.online && i.paired }, testDeadline,
                  "the host was not paired again")
    }

    // The paired host proves its certificate under the id of another PC of the list: it keeps its
    // record, and its card, menu and details say why instead of "offline", with no power-on, by
    // mouse and by keys; back under its own id it is online and says nothing more, even with the
    // note of a later poll.
    function test_98_identityNote() {
        const uuid = fixture.pairedUuid()
        verify(StreamingPreferences.powerOnEnabled)
        verify(fixture.setPairedHostUuid(fixture.offlineUuid()))
        // The note comes with the first answer under the other id, the lost state once no address
        // answers under the record's own.
        tryVerify(function() { const i = info(uuid); return i.identityNote !== "" && !i.online && !i.checking }, testDeadline,
                  "the card says nothing")
        verify(info(uuid).identityNote.indexOf("another PC of your list") >= 0)
        compare(page.statusText(info(uuid)), "Answers as another PC of your list")
        verify(!page.canStartHost(uuid))
        verifyIdentityOnTheTile(uuid, "Answers as another PC of your list")
        if (modern) {
            // The card follows the model's row signals, which may come after the record has
            // changed: wait for the card itself.
            tryVerify(function() { const c = hostItem(uuid); return c.statusWord === "IDENTITY CONFLICT"
                                   && c.primaryText === "PC options" }, testDeadline,
                      "the card does not name the conflict")
            const card = hostItem(uuid)
            compare(card.compactStatus, "Answers as another PC of your list")
            compare(card.sentence, info(uuid).identityNote)
            compare(card.primaryText, "PC options")
            verify(card.primaryEnabled)
        }
        screenshot("identity-note")
        // Its main action says why and powers nothing on.
        wakeSpy.clear()
        page.activateHost(uuid, false)
        compare(page.credentialNotificationText, info(uuid).identityNote)
        compare(wakeSpy.count, 0)

        const opened = openMenu(uuid, false)
        compare(findChild(opened.item, "menuStatus").text, "PC Status: Identity conflict")
        verify(!findChild(opened.item, "menuStart").visible)
        // Opened on what tells why, not on the first entry, which may cut the power.
        tryVerify(function() { return findChild(opened.item, "menuDetails").activeFocus }, testDeadline,
                  "the menu does not open on the details")
        screenshot("identity-note-menu")
        closeMenu(opened.menu)
        // By keys: Return on the host opens the same menu on its details, and Return there says why.
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        if (modern) {
            const primary = findChild(hostItem(uuid), hostItem(uuid).featured ? "primaryButton" : "compactPrimaryButton")
            primary.focus = false
            primary.forceActiveFocus(Qt.TabFocusReason)
        } else {
            const grid = findChild(page, "pcGrid")
            grid.currentIndex = hostItem(uuid).index
            grid.focus = false
            grid.forceActiveFocus(Qt.TabFocusReason)
        }
        wakeSpy.clear()
        keyClick(Qt.Key_Return)
        // The classic menu is made afresh at each opening.
        tryVerify(function() { const entry = findChild(hostItem(uuid), "menuDetails"); return entry && entry.activeFocus }, testDeadline,
                  "Return does not open the menu on the details")
        compare(wakeSpy.count, 0)
        keyClick(Qt.Key_Return)
        const details = waitOpened("detailsDialog")
        compare(details.text.split("\n")[1], "Status: Identity conflict")
        screenshot("identity-note-details")
        keyClick(Qt.Key_Escape)
        waitClosed(details)

        verify(fixture.setPairedHostUuid(uuid))
        tryVerify(function() { const i = info(uuid); return i.identityNote === "" && i.online && i.paired }, testDeadline,
                  "the host did not come back under its own id")

        // A poll that reaches it under the other id at another address while it answers under its
        // own leaves a note: it answers as itself, and nothing on the page says otherwise.
        verify(fixture.noteIdentityOf(ComputerManager, uuid, fixture.offlineUuid()))
        const online = info(uuid)
        verify(online.online && online.identityNote !== "")
        compare(page.statusText(online), "Online and ready to stream")
        verify(Qt.colorEqual(statusDot(uuid).color, "#43a047"), "the dot is " + statusDot(uuid).color)
        if (modern) {
            const card = hostItem(uuid)
            compare(card.statusWord, "ONLINE")
            compare(card.compactStatus, "Online · Paired")
            compare(card.sentence, "Paired and available")
            compare(card.primaryText, "Open PC  ›")
        } else {
            verify(!findChild(hostItem(uuid), "tileIdentity").visible, "the tile names a conflict")
        }
        screenshot("identity-note-online")
        const onlineMenu = openMenu(uuid, false)
        compare(findChild(onlineMenu.item, "menuStatus").text, "PC Status: Online")
        closeMenu(onlineMenu.menu)
    }

    function test_9_delete() {
        const before = page.computerModel.rowCount()
        page.performHostAction("delete", fixture.offlineUuid())
        const confirm = waitOpened("deleteDialog")
        compare(confirm.text, "Are you sure you want to remove 'Basement Tower'?\n\nThis PC is at 127.0.0.3 (Offline).")
        screenshot("delete")
        // A Return that no shown focus aims at Yes removes nothing.
        const message = findChild(confirm.contentItem, "messageLabel")
        tryVerify(function() { return message.activeFocus }, testDeadline)
        keyClick(Qt.Key_Return)
        verify(confirm.visible)
        compare(page.computerModel.rowCount(), before)
        confirm.accept()
        waitClosed(confirm)
        compare(page.computerModel.rowCount(), before - 1)
        compare(info(fixture.offlineUuid()).index, -1)
        tryVerify(function() { return fixture.storedText().indexOf(fixture.offlineUuid()) < 0 }, testDeadline)
        screenshot("after-delete")
    }

    // The last hosts gone: the classic page points at the '+' button, the dashboard offers to
    // add a PC and gives that button the focus.
    function test_9_emptyState() {
        while (page.computerModel.rowCount() > 0) {
            page.computerModel.deleteComputer(0)
        }
        if (modern) {
            const empty = findChild(page, "emptyState")
            tryVerify(function() { return empty.visible }, testDeadline)
            // As Right from the sidebar hands the page the focus.
            page.focusContent()
            tryVerify(function() { return findChild(page, "emptyAddPcButton").activeFocus }, testDeadline)
        } else {
            compare(findChild(page, "searchingLabel").text, "To connect to your Gaming PC, click the '+' symbol at the top.")
        }
        screenshot("empty")
    }
}
