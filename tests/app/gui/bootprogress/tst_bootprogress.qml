import QtQuick
import QtQuick.Controls
import QtTest

import RemotePowerOn 1.0

// The boot progress in the program's own main window: the one controller wired to the power-on
// flow and its forced-shutdown manager, the banner in the footer, "Play Web Games" opening the
// web games with their boot subtitle, "Stop" opening the forced-shutdown dialog for a start,
// a connect request the host page cannot serve failing the banner, and the sidebar's web games
// entry opening nothing else.
TestCase {
    id: testCase
    name: "BootProgress"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")
    readonly property string hostUuid: "40404040-dddd-4000-8000-000000000040"

    function init() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = createTemporaryObject(mainComponent, null)
        verify(win)
        tryVerify(function() { return win.visible && win.stackView.currentItem !== null && !win.stackView.busy }, testDeadline)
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
        compare(win.modernInterface, themeName === "modern")
    }

    function cleanup() {
        if (win) {
            win.bootProgress.clear()
        }
        win = null
    }

    function banner() {
        return findChild(win, "bootProgressBanner")
    }

    function beginStart() {
        const hostPage = win.stackView.currentItem
        win.bootProgress.begin(hostUuid, "Den PC", hostPage.computerModel)
        tryVerify(function() { return banner().height > 0 }, testDeadline)
    }

    function test_1_wiredToThePowerOnFlow() {
        const controller = win.bootProgress
        compare(controller.powerManager, PowerOnManager)
        compare(controller.hardShutdownManager, PowerOnManager.hardShutdown)
        compare(banner().controller, controller)
        compare(banner().height, 0)

        beginStart()
        compare(findChild(banner(), "statusText").text, "Preparing to start Den PC…")
        compare(findChild(banner(), "remainingText").text, "Starting in the background")
        verify(win.powerFlowKeepsPolling)
        verify(win.pollingActive)
        // In the footer, under the page.
        compare(banner().parent.parent, win.footer)
        wait(300)
        verify(fixture.screenshot(win, "banner-" + themeName))
    }

    function test_2_playOpensWebGamesWithTheBootSubtitle() {
        beginStart()
        const play = findChild(banner(), "playButton")
        compare(play.visible, true)
        play.clicked()
        tryVerify(function() { return win.onGamesView && !win.stackView.busy }, testDeadline)
        compare(win.stackView.currentItem.picker.subtitleText, "Pick a quick game — your PC keeps starting in the background.")
        // The banner keeps its place and takes no focus from the page.
        compare(banner().height > 0, true)
        verify(!play.activeFocus)
        wait(300)
        verify(fixture.screenshot(win, "games-during-start-" + themeName))
        win.bootProgress.clear()
        tryCompare(win.stackView.currentItem.picker, "subtitleText", "", testDeadline)
        win.goBack()
        tryVerify(function() { return win.onPcView && !win.stackView.busy }, testDeadline)
    }

    function test_3_stopOpensTheForcedShutdownDialog() {
        beginStart()
        findChild(banner(), "stopButton").clicked()
        const dialog = win.hardShutdownDialog
        tryCompare(dialog, "opened", true, testDeadline)
        compare(dialog.targetUuid, hostUuid)
        compare(dialog.fromStartup, true)
        // No forced-shutdown target for this PC: nothing is sent.
        compare(dialog.stage, "result")
        verify(!PowerOnManager.hardShutdown.busy)
        verify(fixture.screenshot(win, "hard-shutdown-from-banner-" + themeName))
        dialog.close()
        tryCompare(dialog, "visible", false, testDeadline)
    }

    function test_4_connectTheHostPageRefusesFailsTheBanner() {
        beginStart()
        win.bootProgress.connectRequested(hostUuid)
        compare(win.bootProgress.phase, "error")
        compare(findChild(banner(), "statusText").text, "This PC is no longer ready. Check Gaming PCs and try again.")
        const dismiss = findChild(banner(), "stopButton")
        compare(dismiss.text, "Dismiss")
        verify(!win.powerFlowKeepsPolling)
        wait(300)
        verify(fixture.screenshot(win, "banner-error-" + themeName))
        dismiss.clicked()
        compare(win.bootProgress.phase, "idle")
        tryCompare(banner(), "height", 0, testDeadline)
    }

    function test_5_webGamesDestinationOpensOnlyTheGames() {
        win.handleDestination("games")
        tryVerify(function() { return win.onGamesView && !win.stackView.busy }, testDeadline)
        compare(findChild(win, "transfersDialog").visible, false)
        compare(win.stackView.currentItem.picker.subtitleText, "")
    }
}
