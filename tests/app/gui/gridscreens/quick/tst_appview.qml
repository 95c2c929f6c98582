import QtQuick
import QtQuick.Controls
import QtTest

import "../../controls/MarkupCheck.js" as MarkupCheck
import "../../controls/FocusCheck.js" as FocusCheck

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import ScreenIndex 1.0

// The application grid against the simulated host while it is polled: the tiles with their box
// art in both themes, hiding and "View All Apps", the exclusive direct-launch flag, VM rows
// from the host's list, GPU passthrough making host applications unavailable, the running
// application's buttons and the quit confirmation with its re-check; and the VM flows against
// the host's VM simulator: the stored account they need, a start that turns the tile ready
// without a stream, a declined restart, a stop with its confirmation, a refused preflight, and
// the host restart of a cold-boot recovery with its web games.
TestCase {
    id: testCase
    name: "AppView"
    when: windowShown

    PageWindow { id: win }

    property var page: null

    readonly property var vmUuid: "7a1b2c3d-0000-4000-8000-000000000007"

    function hostApps(vmGpuMode, vmStatus) {
        return [
            { ID: "1", AppTitle: "Desktop" },
            { ID: "2", AppTitle: "Steam Big Picture" },
            { ID: "3", AppTitle: "Racing" },
            { ID: "5", AppTitle: "Notes" },
            { ID: "4", AppTitle: "Windows VM", AppType: "vm", VmId: "7", VmUuid: vmUuid,
              VmStatus: vmStatus !== undefined ? vmStatus : "stopped", GpuMode: vmGpuMode, VmGpuStateKnown: "1" }
        ]
    }

    // The simulator's one VM, on a fast clock.
    function simulateVm(fields, faults) {
        const entry = { id: 7, uuid: vmUuid, name: "Windows VM", proxyHttpPort: 48989, proxyHttpsPort: 48984 }
        for (const key in fields) {
            entry[key] = fields[key]
        }
        verify(fixture.configureVms({ vms: [entry] }, faults !== undefined ? faults : {}, 400))
        verify(fixture.clearHostRequests())
    }

    function openVmPage(vmStatus) {
        verify(fixture.setHostApps(hostApps("shared", vmStatus), 0))
        openPage(false)
        // The host's list as set here, not one an earlier case left behind.
        tryVerify(function() {
            const row = rowOf("Windows VM")
            return page.grid.count === 5 && page.appModel.getVmStatus(row) === (vmStatus || "stopped") &&
                   page.rowValue(row, AppModel.GpuModeRole) === "shared" && !page.rowValue(row, AppModel.VmReadyRole)
        }, testDeadline)
        tryVerify(function() { return page.appModel.getHostAddress() !== "" }, testDeadline)
    }

    function initTestCase() {
        verify(fixture.setHostApps(hostApps("shared"), 0))
        ComputerManager.startPolling()
    }

    function cleanupTestCase() {
        ComputerManager.stopPollingAsync()
    }

    function cleanup() {
        win.stackView.clear()
        page = null
        win.modernInterface = false
        win.width = 1400
    }

    function openPage(showHidden) {
        page = win.stackView.push(ScreenIndex.url("AppView"), { computerIndex: 0, objectName: "Living Room",
                                                           showHiddenGames: showHidden === true })
        verify(page)
        tryVerify(function() { return page.appModel !== null && page.grid.count > 0 }, testDeadline)
        return page
    }

    function names() {
        const result = []
        for (let i = 0; i < page.appModel.rowCount(); i++) {
            result.push(page.rowValue(i, AppModel.NameRole))
        }
        return result
    }

    function tile(name) {
        for (let i = 0; i < page.grid.count; i++) {
            if (page.rowValue(i, AppModel.NameRole) === name) {
                page.grid.positionViewAtIndex(i, GridView.Contain)
                return page.grid.itemAtIndex(i)
            }
        }
        return null
    }

    function rowOf(name) {
        return names().indexOf(name)
    }

    function waitForArt(name) {
        tryVerify(function() {
            const t = tile(name)
            const art = t ? findChild(t, "boxArt") : null
            return art !== null && String(art.source).startsWith("file://") && art.status === Image.Ready
        }, testDeadline, "box art of " + name)
    }

    function menuItem(name) {
        const menu = findChild(page, "appContextMenu")
        for (let i = 0; i < menu.count; i++) {
            if (menu.itemAt(i).objectName === name) {
                return menu.itemAt(i)
            }
        }
        return null
    }

    function triggerMenu(appName, itemName) {
        const t = tile(appName)
        page.openAppMenu(rowOf(appName), t)
        const menu = findChild(page, "appContextMenu")
        tryCompare(menu, "opened", true)
        const item = menuItem(itemName)
        verify(item.enabled, itemName + " is enabled")
        item.triggered()
        tryCompare(menu, "visible", false)
    }

    function test_1_classicGridWithBoxArt() {
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        compare(names(), ["Desktop", "Notes", "Racing", "Steam Big Picture", "Windows VM"])
        waitForArt("Desktop")
        waitForArt("Racing")
        waitForArt("Steam Big Picture")

        const vm = tile("Windows VM")
        compare(findChild(vm, "vmStatusLabel").visible, true)
        compare(findChild(vm, "vmStatusLabel").text, "VM is not ready to connect")
        compare(findChild(vm, "availabilityDot").Accessible.name, "VM is stopped; selecting it will start the VM")
        compare(findChild(tile("Desktop"), "availabilityDot").Accessible.name, "Online and ready to launch")
        compare(findChild(tile("Desktop"), "unavailableBadge").visible, false)
        // Notes has no art of its own: the placeholder stays.
        compare(String(findChild(tile("Notes"), "boxArt").source), "qrc:/res/no_app_image.png")
        wait(300)
        verify(fixture.screenshot(page, "classic-grid"))
    }

    // A right click opens the menu and launches nothing.
    function test_1b_rightClickOnlyOpensTheMenu() {
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        const notes = tile("Notes")
        mouseClick(notes, notes.width / 2, notes.height / 2, Qt.RightButton)
        const menu = findChild(page, "appContextMenu")
        tryCompare(menu, "opened", true)
        wait(300)
        compare(win.stackView.depth, 1)
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function test_2_hideAndViewAllApps() {
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        triggerMenu("Notes", "hideMenuItem")
        tryVerify(function() { return page.rowValue(rowOf("Notes"), AppModel.HiddenRole) === true }, testDeadline)
        // Still there, dimmed, until the page is opened again.
        compare(page.grid.count, 5)
        tryCompare(tile("Notes"), "opacity", 0.4)
        verify(fixture.screenshot(page, "classic-hidden-dimmed"))

        win.stackView.clear()
        openPage(false)
        compare(names(), ["Desktop", "Racing", "Steam Big Picture", "Windows VM"])

        win.stackView.clear()
        openPage(true)
        compare(names(), ["Desktop", "Notes", "Racing", "Steam Big Picture", "Windows VM"])
        win.modernInterface = true
        tryVerify(function() { return findChild(page, "modernGridHeader").visible })
        wait(500)
        verify(fixture.screenshot(page, "modern-view-all-apps"))
        win.modernInterface = false

        // Shown again.
        triggerMenu("Notes", "hideMenuItem")
        tryVerify(function() { return page.rowValue(rowOf("Notes"), AppModel.HiddenRole) === false }, testDeadline)
    }

    function test_3_directLaunchIsExclusive() {
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        triggerMenu("Racing", "directLaunchMenuItem")
        tryVerify(function() { return page.rowValue(rowOf("Racing"), AppModel.DirectLaunchRole) === true }, testDeadline)
        compare(page.appModel.getDirectLaunchAppIndex(), rowOf("Racing"))
        // Hiding is refused for the application that launches directly.
        page.openAppMenu(rowOf("Racing"), tile("Racing"))
        compare(menuItem("hideMenuItem").enabled, false)
        compare(menuItem("directLaunchMenuItem").checked, true)
        verify(fixture.screenshot(page, "classic-context-menu"))
        findChild(page, "appContextMenu").close()

        triggerMenu("Desktop", "directLaunchMenuItem")
        tryVerify(function() { return page.rowValue(rowOf("Desktop"), AppModel.DirectLaunchRole) === true }, testDeadline)
        compare(page.rowValue(rowOf("Racing"), AppModel.DirectLaunchRole), false)
        triggerMenu("Desktop", "directLaunchMenuItem")
        tryVerify(function() { return page.appModel.getDirectLaunchAppIndex() === -1 }, testDeadline)
    }

    function test_4_passthroughMakesHostAppsUnavailable() {
        verify(fixture.setHostApps(hostApps("passthrough"), 0))
        openPage(false)
        tryVerify(function() { return page.appModel.passthroughActive }, testDeadline)
        const desktop = tile("Desktop")
        tryCompare(desktop, "opacity", 0.38)
        compare(findChild(desktop, "unavailableBadge").visible, true)
        compare(findChild(desktop, "availabilityDot").Accessible.name, "Unavailable while GPU passthrough is active")
        compare(page.launchAvailable("", ""), false)
        compare(page.launchAvailable("vm", "passthrough"), true)
        page.openAppMenu(rowOf("Desktop"), desktop)
        compare(menuItem("launchMenuItem").text, "Unavailable")
        compare(menuItem("launchMenuItem").enabled, false)
        findChild(page, "appContextMenu").close()
        verify(fixture.screenshot(page, "classic-passthrough"))

        win.modernInterface = true
        wait(500)
        verify(fixture.screenshot(page, "modern-passthrough"))

        verify(fixture.setHostApps(hostApps("shared"), 0))
        tryVerify(function() { return !page.appModel.passthroughActive }, testDeadline)
    }

    function test_5_modernCards() {
        win.modernInterface = true
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        compare(findChild(page, "modernEntryCount").text, "5 entries shown")
        const desktop = tile("Desktop")
        const card = findChild(desktop, "appCard")
        compare(card.statusText, "Ready to launch")
        compare(card.primaryText, "Open app")
        compare(findChild(tile("Windows VM"), "appCard").statusText, "VM is stopped")
        compare(findChild(tile("Windows VM"), "appCard").primaryText, "Prepare VM")
        compare(findChild(tile("Windows VM"), "appCard").categoryText, "VIRTUAL MACHINE")
        compare(card.categoryText, "DESKTOP")
        tryVerify(function() { return findChild(desktop, "cardArt").visible }, testDeadline)
        wait(300)
        verify(fixture.screenshot(page, "modern-grid"))
    }

    // The modern header's two labels stand apart at the page's two ends whatever their words: a
    // right-to-left translation (which Qt aligns to its own right, against the count), and one
    // too long for the window, which is cut rather than drawn over the count.
    function test_5a_modernHeaderLabelsStandApart_data() {
        const hebrewTitle = "\u05d4\u05d9\u05d9\u05e9\u05d5\u05de\u05d9\u05dd \u05e9\u05dc\u05da"
        const hebrewCount = "\u05de\u05d5\u05e6\u05d2\u05d5\u05ea 5 \u05e8\u05e9\u05d5\u05de\u05d5\u05ea"
        const longTitle = "YOUR APPS & VIRTUAL MACHINES ".repeat(8)
        return [
            { tag: "right to left", title: hebrewTitle, count: hebrewCount, width: 1400 },
            { tag: "too long", title: longTitle, count: "5 entries shown", width: 1400 },
            { tag: "too long, right to left", title: (hebrewTitle + " ").repeat(20), count: hebrewCount, width: 900 }
        ]
    }

    function test_5a_modernHeaderLabelsStandApart(data) {
        win.modernInterface = true
        win.width = data.width
        openPage(false)
        const header = findChild(page, "modernGridHeader")
        const title = findChild(header, "modernGridTitle")
        const count = findChild(header, "modernEntryCount")
        verify(title && count)
        // As a translation would give them.
        title.text = data.title
        count.text = data.count
        // Where a label's words are drawn, in the header's coordinates.
        function drawn(label) {
            const at = label.effectiveHorizontalAlignment === Text.AlignRight ? label.width - label.contentWidth
                     : label.effectiveHorizontalAlignment === Text.AlignHCenter ? (label.width - label.contentWidth) / 2 : 0
            const left = label.mapToItem(header, at, 0).x
            return { left: left, right: left + label.contentWidth }
        }
        tryVerify(function() { return title.width > 0 && count.width > 0 }, testDeadline)
        waitForRendering(header)
        const t = drawn(title)
        const c = drawn(count)
        const spans = "title " + t.left + "-" + t.right + ", count " + c.left + "-" + c.right + " in " + header.width
        // The title at the start, the count at the end, a gap between them.
        verify(Math.abs(t.left) < 0.5, spans)
        verify(Math.abs(c.right - header.width) < 0.5, spans)
        verify(t.right + header.spacing <= c.left + 0.5, spans)
        verify(fixture.screenshot(header, "modern-header-" + data.tag.replace(/[ ,]+/g, "-")))
    }

    // The arrows (a gamepad's D-pad) move the current card; its first button takes the focus,
    // in sight, so the keys that press act on it.
    function test_5b_modernArrowsMarkTheCard() {
        win.modernInterface = true
        openPage(false)
        tryVerify(function() { return page.grid.count === 5 }, testDeadline)
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline, "the window takes the keyboard")
        page.grid.currentIndex = 0
        page.focusContent()
        tryVerify(function() { return win.activeFocusItem !== null }, testDeadline, "the page takes the focus")
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        const card = findChild(page.grid.currentItem, "appCard")
        compare(page.grid.currentIndex, 2)
        compare(FocusCheck.describe(win.activeFocusItem), FocusCheck.describe(card.primaryButton))
        verify(FocusCheck.shown(win.activeFocusItem), FocusCheck.describe(win.activeFocusItem) + " shows no focus")
        wait(300)
        verify(fixture.screenshot(page, "modern-arrows-focus"))
    }

    function test_6_runningAppAndQuitConfirmation() {
        verify(fixture.setHostApps(hostApps("shared"), 3))
        openPage(false)
        tryVerify(function() { return page.appModel.getRunningAppId() === 3 }, testDeadline)
        const racing = tile("Racing")
        tryVerify(function() { return findChild(racing, "resumeButton").visible })
        compare(findChild(racing, "quitButton").visible, true)
        verify(fixture.screenshot(page, "classic-running"))
        // The tile's round buttons reached as a keyboard user reaches them, each way from the
        // first tile: the button shows the page's one focus mark (the grid's current tile gives
        // its own up), and Return acts on it. Pressed with the mouse and let go off it, a button
        // holds the focus unmarked: the tile keeps the mark, and Return goes to the tile.
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline, "the window takes the keyboard")
        const ways = [
            { name: "tab", keys: [Qt.Key_Tab], button: "resumeButton", marked: "button" },
            { name: "tab-tab", keys: [Qt.Key_Tab, Qt.Key_Tab], button: "quitButton", marked: "button", returnOpens: "quitAppDialog" },
            { name: "backtab", keys: [Qt.Key_Backtab], button: "quitButton", marked: "button", returnOpens: "quitAppDialog" },
            { name: "arrows-tab", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Tab], button: "resumeButton", marked: "button" },
            { name: "mouse", keys: [], press: "quitButton", button: "quitButton", marked: "tile", returnOpens: "appContextMenu" }
        ]
        // The grid follows the focus a moment after it moves.
        const settles = function(condition) {
            for (const deadline = Date.now() + testDeadline; !condition() && Date.now() < deadline;) {
                wait(20)
            }
        }
        for (const way of ways) {
            page.grid.currentIndex = 0
            page.focusContent()
            tryVerify(function() { return win.activeFocusItem === page.grid.currentItem }, testDeadline, way.name + ": the first tile takes the focus")
            if (way.press) {
                const pressed = findChild(racing, way.press)
                mousePress(pressed, pressed.width / 2, pressed.height / 2)
                // Dragged off before the release: a release without a move in between clicks.
                mouseMove(racing, 5, racing.height - 5)
                mouseRelease(racing, 5, racing.height - 5)
            }
            for (const key of way.keys) {
                keyClick(key)
            }
            const button = findChild(racing, way.button)
            const expected = way.marked === "tile" ? racing : button
            settles(function() {
                const marked = FocusCheck.markedItems(page)
                return win.activeFocusItem === button && page.grid.currentItem === racing && marked.length === 1 && marked[0] === expected
            })
            compare(FocusCheck.describe(win.activeFocusItem), FocusCheck.describe(button), way.name + ": the focus")
            compare(page.grid.currentItem, racing, way.name + ": the current tile")
            compare(FocusCheck.markedItems(page).map(FocusCheck.describe), [FocusCheck.describe(expected)], way.name + ": the marks on the page")
            verify(fixture.screenshot(page, "classic-running-focus-" + way.name))
            // The tiles left behind show no highlight: in the margin round their art the page
            // shows through (a highlight turned transparent was once drawn black).
            waitForRendering(page)
            const image = grabImage(page)
            const pageColour = String(image.pixel(page.width - 5, page.height - 5))
            for (let i = 0; i < page.grid.count; i++) {
                const other = page.grid.itemAtIndex(i)
                if (other === racing) {
                    continue
                }
                const name = page.rowValue(i, AppModel.NameRole)
                const highlight = findChild(other, "cellHighlight")
                compare(highlight !== null && !highlight.visible, true, way.name + ": the highlight of " + name + " is hidden")
                const margin = other.mapToItem(page, 4, other.height / 2)
                compare(String(image.pixel(Math.round(margin.x), Math.round(margin.y))), pageColour,
                        way.name + ": beside the art of " + name)
            }
            if (way.returnOpens) {
                keyClick(Qt.Key_Return)
                const popup = findChild(page, way.returnOpens)
                tryCompare(popup, "opened", true, testDeadline, way.name + ": Return does not open " + way.returnOpens)
                popup.close()
                tryCompare(popup, "visible", false)
            }
        }

        page.doQuitGame(rowOf("Racing"))
        const dialog = findChild(page, "quitAppDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.text, "Are you sure you want to quit Racing? Any unsaved progress will be lost.")
        verify(fixture.screenshot(page, "classic-quit-dialog"))
        dialog.reject()
        tryCompare(dialog, "visible", false)

        // Another application now runs: the quit of the first is refused with the reason.
        verify(fixture.setHostApps(hostApps("shared"), 2))
        tryVerify(function() { return page.appModel.getRunningAppId() === 2 }, testDeadline)
        fixture.clearHostRequests()
        page.doQuitGame(rowOf("Racing"))
        const error = findChild(page, "appActionErrorDialog")
        tryCompare(error, "opened", true)
        compare(error.text, "The running app has changed. Review the app list before trying again.")
        error.close()
        compare(fixture.hostRequests("cancel"), 0)

        win.modernInterface = true
        const card = findChild(tile("Steam Big Picture"), "appCard")
        tryCompare(card, "primaryText", "Resume")
        compare(card.statusText, "App running · Ready to resume")
        compare(findChild(card, "cardQuitButton").visible, true)
        wait(300)
        verify(fixture.screenshot(page, "modern-running"))
        verify(fixture.setHostApps(hostApps("shared"), 0))
        tryVerify(function() { return page.appModel.getRunningAppId() === 0 }, testDeadline)
    }

    function test_7_streamSetupCard() {
        const component = Qt.createComponent(ScreenIndex.url("ModernStreamSetup"))
        compare(component.status, Component.Ready, component.errorString())
        const rows = [
            { width: 700, w: 1920, h: 1080, fps: 60, kbps: 20000, texts: ["1920 × 1080", "60 FPS", "Automatic", "20 Mbps"], columns: 4 },
            { width: 500, w: 0, h: 1080, fps: 0, kbps: 12500, texts: ["Not set", "Not set", "Automatic", "12.5 Mbps"], columns: 2 },
            { width: 380, w: 1280, h: 720, fps: 120, kbps: 1234, texts: ["1280 × 720", "120 FPS", "Automatic", "1.234 Mbps"], columns: 1 },
            { width: 700, w: 1280, h: 720, fps: 30, kbps: 0, texts: ["1280 × 720", "30 FPS", "Automatic", "Not set"], columns: 4 },
            { width: 700, w: 1280, h: 720, fps: 30, kbps: 1230, texts: ["1280 × 720", "30 FPS", "Automatic", "1.23 Mbps"], columns: 4 }
        ]
        win.modernInterface = true
        for (const row of rows) {
            const card = component.createObject(win.contentItem, { width: row.width, streamWidth: row.w, streamHeight: row.h,
                                                                 frameRate: row.fps, bitrateKbps: row.kbps })
            verify(card)
            compare(findChild(card, "streamSetupValues").columns, row.columns)
            const values = []
            for (const v of card.values) {
                values.push(v.value)
            }
            compare(values, row.texts)
            if (row.columns === 4 && row.kbps === 20000) {
                wait(200)
                verify(fixture.screenshot(card, "modern-stream-setup"))
            }
            const spy = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "preferencesRequested" })
            findChild(card, "adjustPreferencesButton").clicked()
            compare(spy.count, 1)
            card.destroy()
        }
    }

    // The card's primary button keeps its whole text: it takes a row of its own when the buttons
    // do not fit side by side, and wraps where even that row is too narrow (a narrow window, a
    // long translation), growing in height inside the card.
    function test_7b_cardButtonTextIsNeverCut_data() {
        return [
            { tag: "fits beside the others", width: 300, text: "Open app", running: false, stacked: false, lines: 1 },
            { tag: "own row", width: 300, text: "Ouvrir l’application", running: true, stacked: true, lines: 1 },
            { tag: "wraps on its own row", width: 190, text: "Ouvrir l’application", running: false, stacked: true, lines: 2 },
            { tag: "wraps while running", width: 170, text: "Valmista VM ette", running: true, stacked: true, lines: 2 }
        ]
    }

    function test_7b_cardButtonTextIsNeverCut(data) {
        const component = Qt.createComponent(ScreenIndex.url("ModernAppCard"))
        compare(component.status, Component.Ready, component.errorString())
        win.modernInterface = true
        // As the grid makes it: a fixed height.
        const card = createTemporaryObject(component, win.contentItem, { width: data.width, height: 376, appName: "Desktop",
                                                                       actionText: data.text, running: data.running })
        verify(card)
        const button = findChild(card, "cardPrimaryButton")
        const label = findChild(button, "modernButtonText")
        // The column lays the card out again once the wrapped button reports its height.
        const buttons = ["cardPrimaryButton", "cardQuitButton", "cardMoreButton"].map(function(name) { return findChild(card, name) })
        function outside() {
            const lines = []
            for (const b of buttons) {
                const bottomRight = b.mapToItem(card, b.width, b.height)
                if (b.visible && (bottomRight.x > card.width - 16 + 0.5 || bottomRight.y > card.height - 16 + 0.5)) {
                    lines.push(b.objectName + " ends at " + bottomRight.x + "," + bottomRight.y)
                }
            }
            return lines.join("; ")
        }
        tryVerify(function() { return label.width > 0 && outside() === "" }, testDeadline, "every button inside the card's margins")
        waitForRendering(card)
        compare(outside(), "")
        if (data.running) {
            compare(findChild(card, "cardQuitButton").y > button.y, data.stacked)
        }
        compare(label.truncated, false)
        compare(label.lineCount, data.lines)
        verify(label.contentWidth <= label.width + 0.5, label.contentWidth + " in " + label.width)
        verify(label.contentHeight <= label.height + 0.5, label.contentHeight + " in " + label.height)
        wait(200)
        verify(fixture.screenshot(card, "modern-card-button-" + data.tag.replace(/ /g, "-")))
    }

    function test_8a_vmStartNeedsStoredCredentials() {
        verify(fixture.setStoredCredentials(false))
        simulateVm({})
        openVmPage()
        page.activateTile(rowOf("Windows VM"))
        const dialog = findChild(page, "noCredentialsDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "No Stored Credentials")
        compare(page.pendingVmAppId, -1)
        compare(page.vmDialog.visible, false)
        compare(fixture.webApiRequests("/applist"), 0)
        verify(fixture.screenshot(page, "classic-vm-no-credentials"))
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_8b_vmStartTurnsTheTileReady() {
        verify(fixture.setStoredCredentials(true))
        simulateVm({})
        openVmPage()
        const row = rowOf("Windows VM")
        page.activateTile(row)
        // What the row says right after the page's own ready handler (the host's next report
        // replaces it with its own).
        let readyAfterHandler = null
        const recordReady = function() { readyAfterHandler = page.rowValue(row, AppModel.VmReadyRole) }
        page.vmManager.vmReady.connect(recordReady)
        const dialog = page.vmDialog
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Preparing Virtual Machine")
        verify(page.vmFlowActive)
        // The modern cards wait while the flow runs.
        compare(page.modernStatus("", "", "", false, false, false, false).text, "Waiting for the VM operation")
        verify(fixture.screenshot(page, "classic-vm-preparing"))

        tryCompare(dialog, "title", "VM Ready to Connect", testDeadline)
        compare(findChild(dialog, "actionButton").text, "Done")
        page.vmManager.vmReady.disconnect(recordReady)
        compare(readyAfterHandler, true)
        compare(fixture.webApiRequests("/api/vms/7/start"), 1)
        // Ready is not a stream: the page stays.
        compare(win.stackView.depth, 1)
        compare(page.pendingVmAppId, -1)
        verify(fixture.screenshot(page, "classic-vm-ready-dialog"))
        findChild(dialog, "actionButton").clicked()
        tryCompare(dialog, "visible", false)
        // The host's own list reports the same once it refreshes; the connect entry follows it.
        const apps = hostApps("passthrough", "running")
        Object.assign(apps[4], { VmGpuAttached: "1", HostGpuAvailable: "1", GuestDetected: "1", ProxyReady: "1" })
        verify(fixture.setHostApps(apps, 0))
        tryVerify(function() { return page.rowValue(row, AppModel.VmReadyRole) === true }, testDeadline)
        compare(findChild(tile("Windows VM"), "vmStatusLabel").text, "Ready to connect — GPU passthrough active")
        page.openAppMenu(row, tile("Windows VM"))
        compare(menuItem("launchMenuItem").text, "Connect to VM")
        verify(fixture.screenshot(page, "classic-vm-ready-menu"))
        findChild(page, "appContextMenu").close()
    }

    function test_8c_declinedRestartSendsNothing() {
        verify(fixture.setStoredCredentials(true))
        simulateVm({ status: "running" })
        openVmPage("running")
        page.activateTile(rowOf("Windows VM"))
        const confirm = findChild(page, "gpuConfirmDialog")
        tryCompare(confirm, "opened", true, testDeadline)
        compare(confirm.title, "Prepare GPU Passthrough")
        compare(confirm.text, "Windows VM is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?")
        verify(fixture.screenshot(page, "classic-vm-restart-confirmation"))
        confirm.reject()
        tryCompare(confirm, "visible", false)
        tryCompare(page.vmDialog, "visible", false)
        compare(page.vmFlowActive, false)
        wait(300)
        compare(fixture.webApiRequests("/api/vms/7/start"), 0)
    }

    function test_8d_stopWithConfirmation() {
        verify(fixture.setStoredCredentials(true))
        simulateVm({ status: "running", gpuAttached: true, guestDetected: true, proxyReady: true })
        openVmPage("running")
        const vmTile = tile("Windows VM")
        page.openAppMenu(rowOf("Windows VM"), vmTile)
        compare(menuItem("stopVmMenuItem").visible, true)
        compare(menuItem("forceStopVmMenuItem").visible, true)
        verify(fixture.screenshot(page, "classic-vm-stop-menu"))
        triggerMenu("Windows VM", "stopVmMenuItem")
        const confirm = findChild(page, "vmStopConfirmDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.text, "Stop Windows VM? Any unsaved work in this VM may be lost.")
        verify(fixture.screenshot(page, "classic-vm-stop-confirmation"))
        confirm.accept()

        const dialog = page.vmDialog
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Shutting Down Virtual Machine")
        compare(findChild(dialog, "bodyText").text, "Requesting a clean shutdown of Windows VM and waiting for its OS to power off.")
        const row = rowOf("Windows VM")
        let statusAfterHandler = ""
        const recordStatus = function() { statusAfterHandler = page.appModel.getVmStatus(row) }
        page.vmManager.vmStopped.connect(recordStatus)
        tryCompare(dialog, "title", "Virtual Machine Stopped", testDeadline)
        page.vmManager.vmStopped.disconnect(recordStatus)
        compare(statusAfterHandler, "stopped")
        compare(fixture.webApiRequests("/api/vms/7/stop"), 1)
        compare(fixture.webApiRequests("/api/vms/7/force-stop"), 0)
        verify(fixture.screenshot(page, "classic-vm-stopped"))
        findChild(dialog, "actionButton").clicked()
        tryCompare(dialog, "visible", false)
    }

    function test_8e_refusedPreflightShowsTheHostsWords() {
        verify(fixture.setStoredCredentials(true))
        simulateVm({}, { "7": { preflightRefused: { message: "The GPU is busy.", next_action: "Close the other VM." } } })
        openVmPage()
        page.activateTile(rowOf("Windows VM"))
        const error = findChild(page, "vmErrorDialog")
        tryCompare(error, "opened", true, testDeadline)
        compare(error.title, "VM Error")
        compare(error.text, "The GPU is busy.\n\nClose the other VM.")
        compare(page.vmDialog.visible, false)
        compare(fixture.webApiRequests("/api/vms/7/start"), 0)
        verify(fixture.screenshot(page, "classic-vm-error"))
        error.close()
        tryCompare(error, "visible", false)
    }

    function test_8f_coldBootRecoveryRestartDialogWithGames() {
        verify(fixture.setStoredCredentials(true))
        fixture.setCatalogue("ok", JSON.stringify({ games: [
            { id: "loop", name: "Loopback Game", url: fixture.gamePageUrl("/game.html"), tech: "Canvas 2D" },
            { id: "orbit", name: "Orbit", url: fixture.gamePageUrl("/orbit.html"), tech: "WebGL" }
        ] }))
        simulateVm({})
        verify(fixture.setHostApps(hostApps("passthrough"), 0))
        openPage(false)
        tryVerify(function() { return page.appModel.passthroughActive && page.appModel.getHostAddress() !== "" }, testDeadline)

        page.startColdBootRecovery(rowOf("Desktop"), 1, false)
        const dialog = page.modeTransitionDialog
        verify(dialog !== null)
        compare(dialog.powerManager, PowerOnManager)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Restoring Desktop Graphics")
        tryCompare(dialog, "accepted", true, testDeadline)
        compare(fixture.webApiRequests("/api/system/shutdown"), 1)
        verify(dialog.coolingDown)
        tryVerify(function() { return dialog.gamesLoader.item !== null && dialog.gamesLoader.item.model.length === 2 }, testDeadline)
        compare(dialog.gamesLoader.height, 320)
        wait(500)
        verify(fixture.screenshot(page, "classic-restart-with-games"))

        // Cancelling while the host is off asks first.
        findChild(dialog, "cancelButton").clicked()
        compare(dialog.showCancelConfirm, true)
        verify(fixture.screenshot(page, "classic-restart-cancel-question"))
        findChild(dialog, "confirmYesButton").clicked()
        tryVerify(function() { return page.modeTransitionDialog === null }, testDeadline)
        compare(page.vmFlowActive, false)
        compare(page.pendingVmAppId, -1)
    }

    // Names a host sends in markup show as they came, on the classic tiles, the modern cards and
    // the name's tool tip, and in the dialogs that name them; the images they name are never
    // fetched (a label that reads markup would load them).
    function test_9_markupNames() {
        const appName = "<img src=\"" + markupProbe.urlText("/app.png") + "\">Evil <b>Game</b> with a name longer than its card"
        const vmName = "<img src=\"" + markupProbe.urlText("/vm.png") + "\"><i>Tilted</i> VM"
        const apps = hostApps("shared")
        apps[3].AppTitle = appName // no art of its own: the classic tile writes the name on the placeholder
        apps[4].AppTitle = vmName
        verify(fixture.setHostApps(apps, 0))
        openPage(false)
        tryVerify(function() { return names().indexOf(appName) >= 0 && names().indexOf(vmName) >= 0 }, testDeadline)
        for (const name of [appName, vmName]) {
            compare(findChild(tile(name), "boxArtName").text, name)
        }
        tryVerify(function() { return findChild(tile(appName), "boxArtName").visible }, testDeadline)
        let walked = MarkupCheck.walk(page, "<img", Text.PlainText)
        verify(walked.shown >= 2, walked.shown)
        compare(walked.styled, [])
        verify(fixture.screenshot(page, "classic-markup-names"))

        page.requestVmStop(rowOf(vmName), false)
        const confirm = findChild(page, "vmStopConfirmDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.text, "Stop " + vmName + "? Any unsaved work in this VM may be lost.")
        walked = MarkupCheck.walk(confirm, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        verify(fixture.screenshot(page, "classic-markup-vm-stop"))
        confirm.reject()
        tryCompare(confirm, "visible", false)

        win.modernInterface = true
        tryVerify(function() {
            const t = tile(appName)
            const label = t ? findChild(t, "cardName") : null
            return label !== null && label.text === appName && label.truncated
        }, testDeadline, "the modern card does not show the cut name")
        compare(findChild(tile(vmName), "cardName").text, vmName)
        const label = findChild(tile(appName), "cardName")
        mouseMove(label, label.width / 2, label.height / 2)
        const loader = findChild(label, "cardNameToolTip")
        tryVerify(function() { return loader.item !== null && loader.item.visible }, testDeadline, "no tool tip")
        const tip = loader.item
        compare(tip.text, appName)
        compare(tip.contentItem.textFormat, Text.PlainText)
        walked = MarkupCheck.walk(page, "<img", Text.PlainText)
        verify(walked.shown >= 3, walked.shown)
        compare(walked.styled, [])
        wait(300)
        verify(fixture.screenshot(page, "modern-markup-names"))

        MarkupCheck.expectNothingFetched(testCase, markupProbe, page)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
