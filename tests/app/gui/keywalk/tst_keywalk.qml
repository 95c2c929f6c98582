import QtQuick
import QtQuick.Controls
import QtTest

import "../controls/FocusCheck.js" as FocusCheck

// The host page in the program's own main window walked with the keyboard, as tst_pcview sets it
// up (the three stored hosts against the simulated ones): every Tab stop shows the focus and is in
// sight, Return presses the page's buttons, and a dialog that closes gives the focus back to the
// button that opened it, with its mark. Screenshots go to build/test-artifacts/pcview/.
TestCase {
    id: testCase
    name: "KeyWalk"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    property var page: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")
    readonly property bool modern: themeName === "modern"

    function cleanupTestCase() {
        if (win) {
            win.destroy()
            win = null
            wait(0)
        }
    }

    function initTestCase() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = mainComponent.createObject(null)
        verify(win)
        tryVerify(function() { return win.visible && win.onPcView && !win.stackView.busy }, testDeadline)
        win.requestActivate()
        tryVerify(function() { return win.active && win.pollingActive }, testDeadline)
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                const closed = closedSpy.createObject(testCase, { target: dialog })
                dialog.close()
                tryCompare(closed, "count", 1, testDeadline, name + " closes")
                closed.destroy()
            }
        }
        page = win.stackView.currentItem
        verify(page.computerModel)
        tryVerify(function() {
            const a = page.hostInfo(fixture.pairedUuid()), b = page.hostInfo(fixture.unpairedUuid()), c = page.hostInfo(fixture.offlineUuid())
            return a.online && a.paired && b.online && !b.paired && !c.online && !c.checking
        }, testDeadline, "the hosts did not reach their states")
    }

    // Each case starts on the host page, whatever the one before left open or changed.
    property bool appsChanged: false
    function init() {
        win.height = 1000
        if (appsChanged) {
            verify(fixture.setPairedHostApps(0))
            appsChanged = false
        }
        if (win && win.stackView.depth > 1) {
            win.stackView.pop(null, StackView.Immediate)
            tryVerify(function() { return win.stackView.currentItem === page && !win.stackView.busy }, testDeadline)
        }
    }

    function screenshot(name) {
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + themeName + "-keys-" + name + ".png"))
    }

    function focused() {
        return win.activeFocusItem
    }

    function inside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor) {
                return true
            }
        }
        return false
    }

    // Whether the item lies wholly in the dashboard's view, once it has scrolled.
    function inSight(item, view) {
        const top = item.mapToItem(view, 0, 0).y
        return top >= -1 && top + item.height <= view.height + 1
    }

    // The page's first Tab stop: the tool bar's first button.
    function startOfPage() {
        return modern ? findChild(win, "modernAddPcButton") : findChild(win, "backButton").visible ? findChild(win, "backButton")
                                                                : findChild(win, "communityButton")
    }

    // Tab goes round the page; every stop shows the focus, and on the dashboard it is in sight.
    function test_1_tabWalk() {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        // A short window puts the stream setup card below the fold.
        win.height = 640
        tryVerify(function() { return !win.stackView.busy }, testDeadline)
        const first = startOfPage()
        first.forceActiveFocus(Qt.TabFocusReason)
        const dashboard = modern ? findChild(page, "modernPcDashboard") : null
        const grid = modern ? null : findChild(page, "pcGrid")
        const missing = []
        const unseen = []
        const cut = []
        const stops = []
        let sawGridMark = false
        for (let i = 0; i < 40; i++) {
            keyClick(Qt.Key_Tab)
            const item = focused()
            if (item === first || stops.indexOf(item) >= 0) {
                break
            }
            stops.push(item)
            if (!FocusCheck.shown(item)) {
                missing.push(FocusCheck.describe(item))
            }
            if (dashboard && inside(item, dashboard.contentItem)) {
                if (!tryInSight(item, dashboard)) {
                    unseen.push(FocusCheck.describe(item))
                }
            }
            if (!FocusCheck.unclipped(FocusCheck.shownFrame(item))) {
                cut.push(FocusCheck.describe(item))
            }
            if (grid && inside(item, grid)) {
                sawGridMark = grid.currentIndex >= 0
            }
            screenshot("tab-" + i)
        }
        verify(stops.length > 2, "Tab went round " + stops.length + " stops")
        compare(missing, [], "stops that show no focus")
        compare(unseen, [], "stops below the fold")
        compare(cut, [], "stops whose ring is cut")
        if (grid) {
            verify(sawGridMark, "the grid shows no current cell when Tab reaches it")
        }
        if (modern) {
            verify(stops.indexOf(findChild(page, "adjustPreferencesButton")) >= 0, "Tab never reached Adjust preferences")
        }
        // The sidebar's way into the page: the first card's button, marked.
        if (modern) {
            page.focusContent()
            tryVerify(function() { return inside(focused(), dashboard.contentItem) }, testDeadline)
            verify(FocusCheck.shown(focused()), FocusCheck.describe(focused()) + " shows no focus")
            screenshot("content-from-sidebar")
        }
        win.height = 1000
    }

    function tryInSight(item, view) {
        return tryVerifyQuietly(function() { return inSight(item, view) })
    }

    // Runs once for each stop of a walk and collects what fails: a share of the one deadline.
    function tryVerifyQuietly(condition) {
        const deadline = Date.now() + testDeadline / 8
        while (Date.now() < deadline) {
            if (condition()) {
                return true
            }
            wait(20)
        }
        return condition()
    }

    // Display Setup: its full-width buttons show the whole ring; a stage that hides the focused
    // button leaves the focus where it shows; closed, the dialog gives it back to its button.
    function test_3_displaySetupRing() {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        // The modern card's button; in the classic look the host menu's entry, here the page's
        // action, with the grid holding the focus.
        const opener = modern ? findChild(findChild(page, "featuredCard_" + fixture.pairedUuid()), "displaySetupButton")
                              : findChild(page, "pcGrid")
        opener.forceActiveFocus(Qt.TabFocusReason)
        if (modern) {
            keyClick(Qt.Key_Return)
        } else {
            page.performHostAction("display", fixture.pairedUuid())
        }
        const dialog = findChild(win, "displayMatchDialog")
        tryVerify(function() { return dialog.opened }, testDeadline)
        const manual = findChild(dialog.contentItem, "displayMatchManual")
        tryVerify(function() { return manual.visible }, testDeadline, "the dialog offers no manual setup")
        manual.forceActiveFocus(Qt.TabFocusReason)
        const frame = FocusCheck.shownFrame(focused())
        verify(frame, FocusCheck.describe(focused()) + " shows no focus")
        verify(FocusCheck.unclipped(frame), "the ring of a full-width button is cut")
        screenshot("display-setup-ring")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return dialog.stage === "manual" }, testDeadline, "stage " + dialog.stage)
        tryVerify(function() { return inside(focused(), dialog.contentItem) && FocusCheck.shown(focused()) }, testDeadline,
                  "after the stage change the focus is on " + FocusCheck.describe(focused()))
        screenshot("display-setup-stage-change")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        tryVerify(function() { return opener.activeFocus }, testDeadline, "the focus went to " + FocusCheck.describe(focused()))
        if (modern) {
            verify(FocusCheck.shown(focused()))
        }
    }

    // A dialog that a menu entry opened gives the focus back to the button that opened the
    // menu, the entry having gone with its menu.
    function test_4_dialogFromMenu() {
        if (!modern) {
            skip("the card's button that opens the menu is modern")
        }
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        const card = findChild(page, "featuredCard_" + fixture.pairedUuid())
        const more = findChild(card, "moreButton")
        more.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        let rename = null
        tryVerify(function() {
            rename = findChild(card, "menuRename")
            return rename !== null && rename.visible && rename.parentMenu !== null && rename.parentMenu.opened
        }, testDeadline, "the host menu did not open")
        rename.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const dialog = findChild(win, "renameDialog")
        tryVerify(function() { return dialog.opened }, testDeadline, "the rename dialog did not open")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible }, testDeadline)
        tryVerify(function() { return more.activeFocus }, testDeadline, "the focus went to " + FocusCheck.describe(focused()))
        verify(FocusCheck.shown(focused()), "the button has the focus back, unmarked")
        screenshot("back-from-menu-dialog")
    }

    // The page buttons that open a dialog or a menu, pressed with Return or Enter; closed with
    // Escape, it gives the focus back to its button, marked.
    function test_2_returnOpensAndFocusComesBack_data() {
        const featured = "featuredCard_" + fixture.pairedUuid()
        const unpaired = "compactCard_" + fixture.unpairedUuid()
        return modern ? [
            { tag: "Add PC, Return", button: "modernAddPcButton", key: Qt.Key_Return, popup: "addPcDialog" },
            { tag: "Add PC, Enter", button: "modernAddPcButton", key: Qt.Key_Enter, popup: "addPcDialog" },
            { tag: "more, Return", card: featured, button: "moreButton", key: Qt.Key_Return, popup: "" },
            { tag: "Display setup, Enter", card: featured, button: "displaySetupButton", key: Qt.Key_Enter, popup: "displayMatchDialog" },
            { tag: "Pair PC, Return", card: unpaired, button: "compactPrimaryButton", key: Qt.Key_Return, popup: "pairingOptionsDialog" },
        ] : [
            { tag: "Add PC, Return", button: "addPcButton", key: Qt.Key_Return, popup: "addPcDialog" },
        ]
    }

    function openPopups() {
        const open = []
        const overlay = win.Overlay.overlay
        for (let i = 0; i < overlay.children.length; i++) {
            if (overlay.children[i].visible) {
                open.push(overlay.children[i])
            }
        }
        return open
    }

    function test_2_returnOpensAndFocusComesBack(data) {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        const scope = data.card ? findChild(page, data.card) : win
        const button = findChild(scope, data.button)
        verify(button && button.visible, data.button)
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(FocusCheck.shown(focused()), FocusCheck.describe(focused()) + " shows no focus")
        const before = openPopups().length
        keyClick(data.key)
        let popup = null
        if (data.popup !== "") {
            popup = findChild(win, data.popup)
            tryVerify(function() { return popup.opened }, testDeadline, data.popup + " did not open")
        } else {
            tryVerify(function() { return openPopups().length > before }, testDeadline, "no menu opened")
        }
        screenshot("opened-" + data.button)
        keyClick(Qt.Key_Escape)
        if (popup) {
            tryVerify(function() { return !popup.visible }, testDeadline, data.popup + " did not close")
        } else {
            tryVerify(function() { return openPopups().length === before }, testDeadline, "the menu did not close")
        }
        tryVerify(function() { return button.activeFocus }, testDeadline, "the focus went to " + FocusCheck.describe(focused()))
        verify(FocusCheck.shown(focused()), "the button has the focus back, unmarked")
        screenshot("back-" + data.button)
    }
    function isButton(item) {
        return item !== null && item.clicked !== undefined && item.toggle !== undefined
    }

    function appPage() {
        const current = win.stackView.currentItem
        return current !== page && current !== null && findChild(current, "appGrid") !== null ? current : null
    }

    // The paired host's applications, opened as a keyboard user does: its card's or tile's main
    // action, reached with Tab, and Return.
    function openAppsWithKeys() {
        if (modern) {
            const open = findChild(findChild(page, "featuredCard_" + fixture.pairedUuid()), "primaryButton")
            tryVerify(function() { return open.enabled }, testDeadline)
            open.focus = false
            open.forceActiveFocus(Qt.TabFocusReason)
        } else {
            const grid = findChild(page, "pcGrid")
            grid.currentIndex = findChild(page, "pcTile_" + fixture.pairedUuid()).index
            grid.focus = false
            grid.forceActiveFocus(Qt.TabFocusReason)
        }
        verify(FocusCheck.shown(focused()), FocusCheck.describe(focused()) + " shows no focus")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return appPage() !== null && !win.stackView.busy }, testDeadline, "the applications did not open")
        const grid = findChild(appPage(), "appGrid")
        tryVerify(function() { return grid.count > 0 }, testDeadline, "no applications listed")
        return appPage()
    }

    function goBackWithKeys() {
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return win.stackView.currentItem === page && !win.stackView.busy }, testDeadline, "Escape did not go back")
    }

    // What a page holds right after it opens: no button, or one whose focus shows. A key that
    // presses then starts nothing unless its target shows.
    function checkFreshPage(where) {
        const item = focused()
        verify(!isButton(item) || FocusCheck.shown(item), where + ": " + FocusCheck.describe(item) + " holds the focus unmarked")
        screenshot("fresh-" + where)
        if (FocusCheck.shown(item)) {
            return
        }
        const current = win.stackView.currentItem
        const popups = openPopups().length
        for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]) {
            keyClick(key)
            compare(win.stackView.currentItem, current, where + ": a key pressed something nobody saw")
            compare(openPopups().length, popups, where + ": a key opened something nobody saw")
        }
    }

    function test_5_pageJustOpened() {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        openAppsWithKeys()
        checkFreshPage("applications")
        goBackWithKeys()
        checkFreshPage("back-on-hosts")
    }

    // Tab through the applications below the fold: each stop scrolls into sight.
    function test_6_appsPageScrolls() {
        if (!modern) {
            skip("the classic tiles are walked with the arrows, and the grid keeps its current tile in sight")
        }
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        verify(fixture.setPairedHostApps(12))
        appsChanged = true
        const apps = openAppsWithKeys()
        const grid = findChild(apps, "appGrid")
        tryVerify(function() { return grid.count === 12 }, testDeadline, "the host's new applications are not listed: " + grid.count)
        win.height = 640
        tryVerify(function() { return !win.stackView.busy }, testDeadline)
        grid.focus = false
        grid.forceActiveFocus(Qt.TabFocusReason)
        const unseen = []
        const unmarked = []
        const stops = []
        for (let i = 0; i < 60; i++) {
            keyClick(Qt.Key_Tab)
            const item = focused()
            if (!inside(item, grid.contentItem)) {
                if (stops.length > 0) {
                    break
                }
                continue
            }
            if (stops.indexOf(item) >= 0) {
                break
            }
            stops.push(item)
            if (!tryInSight(item, grid)) {
                unseen.push(FocusCheck.describe(item))
                screenshot("apps-below-fold-" + i)
            }
            // Once the grid has followed, the stop still shows its mark.
            if (!tryVerifyQuietly(function() { return focused() === item && FocusCheck.shown(item) })) {
                unmarked.push(FocusCheck.describe(item) + " (focus on " + FocusCheck.describe(focused()) + ")")
            }
        }
        verify(stops.length > 4, "Tab reached " + stops.length + " stops on the applications")
        compare(unseen, [], "stops out of sight")
        compare(unmarked, [], "stops that lost their mark")
        screenshot("apps-scrolled")
    }

    // The classic grid holds the focus from the start, no cell marked; once a dialog over it
    // closes (the start-up decoder warning), the focus it gets back shows.
    function test_7_gridAfterDialog() {
        if (modern) {
            skip("the classic grid")
        }
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        const grid = findChild(page, "pcGrid")
        grid.currentIndex = -1
        grid.focus = false
        grid.forceActiveFocus()
        // As at the start: the grid itself holds the focus, no tile in it.
        if (focused() !== grid) {
            focused().focus = false
        }
        compare(focused(), grid)
        const warning = findChild(win, "noHwDecoderDialog")
        const closed = closedSpy.createObject(testCase, { target: warning })
        warning.open()
        tryVerify(function() { return warning.opened }, testDeadline)
        keyClick(Qt.Key_Return)
        tryCompare(closed, "count", 1, testDeadline, "the warning closes")
        closed.destroy()
        tryVerify(function() { return inside(focused(), grid) }, testDeadline, "the focus went to " + FocusCheck.describe(focused()))
        tryVerify(function() { return FocusCheck.shown(focused()) }, testDeadline, FocusCheck.describe(focused()) + " shows no focus")
        screenshot("grid-after-warning")
    }

    // Pair PC, Start pairing with PIN, Cancel: the focus comes back to the button that opened the
    // first dialog, marked, though that dialog closed while the second opened.
    function test_8_focusBackAfterDialogThatOpenedAnother() {
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline)
        let opener = null
        if (modern) {
            opener = findChild(findChild(page, "compactCard_" + fixture.unpairedUuid()), "compactPrimaryButton")
            opener.focus = false
            opener.forceActiveFocus(Qt.TabFocusReason)
        } else {
            opener = findChild(page, "pcGrid")
            opener.currentIndex = findChild(page, "pcTile_" + fixture.unpairedUuid()).index
            opener.focus = false
            opener.forceActiveFocus(Qt.TabFocusReason)
        }
        keyClick(Qt.Key_Return)
        const options = findChild(win, "pairingOptionsDialog")
        tryVerify(function() { return options.opened }, testDeadline, "pairing options did not open")
        const start = findChild(options, "startPinPairingButton")
        for (let i = 0; i < 12 && !start.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(start.activeFocus && FocusCheck.shown(focused()), "Tab reaches Start pairing with PIN")
        keyClick(Qt.Key_Return)
        const pin = findChild(win, "pinDialog")
        tryVerify(function() { return pin.opened }, testDeadline, "the PIN dialog did not open")
        const cancel = pin.standardButton(Dialog.Cancel)
        for (let i = 0; i < 6 && !cancel.activeFocus; i++) {
            keyClick(Qt.Key_Tab)
        }
        verify(cancel.activeFocus && FocusCheck.shown(focused()), "Tab reaches Cancel")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return !pin.visible }, testDeadline, "Cancel did not close the PIN dialog")
        tryVerify(function() { return !fixture.unpairedHostWaitsForPin() }, testDeadline, "the pairing goes on")
        tryVerify(function() { return inside(focused(), opener) }, testDeadline, "the focus went to " + FocusCheck.describe(focused()))
        verify(FocusCheck.shown(focused()), FocusCheck.describe(focused()) + " has the focus back, unmarked")
        screenshot("back-after-pin-cancel")
    }
}
