import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import FileTransfers 1.0
import HostShutdown 1.0
import Session 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import ScreenIndex 1.0
import ".."

// Between "play" and the stream window, and again after the stream: runs the display setup,
// hands the chosen mode to the session, shows the stages while the connection starts, hides the
// main window while the stream runs and afterwards returns or quits, showing any error in the
// main window's stream error dialog.
//
// Push it as an object made by StreamLaunch.createStreamSegue: its session handlers must outlive
// its replacement by the quit screen. The session is never QML's to collect: C++ holds it from
// exec until readyForDeletion and deletes it then; one that never ran is deleted here.
Item {
    id: page
    objectName: "streamSegue"

    property Session session: null
    property string appName: ""
    property bool isResume: false
    // Command-line stream: the program ends with the stream.
    property bool quitAfter: false

    property string stageText: isResume ? qsTr("Resuming %1...").arg(appName)
                                        : qsTr("Starting %1...").arg(appName)
    property bool launching: false
    property bool leaving: false

    // Set once the session's handlers are connected; they stay for the session's life.
    property bool connected: false
    // Off the page stack (popped or replaced).
    property bool removed: false

    readonly property var errorDialog: window.streamSegueErrorDialog

    function stageStarting(stage) {
        stageText = qsTr("Starting %1...").arg(stage)
    }

    function stageFailed(stage, errorCode, failingPorts) {
        let text = qsTr("Starting %1 failed: Error %2").arg(stage).arg(errorCode)
        if (failingPorts) {
            text += "\n\n" + qsTr("Check your firewall and port forwarding rules for port(s): %1").arg(failingPorts)
        }
        errorDialog.text = text
    }

    function connectionStarted() {
        FileTransfers.setStreamingActive(true)
        HostShutdownHelper.captureActiveSessionHost()
        if (session) {
            const target = session.displayMatchTarget()
            if (target && target.uuid) {
                StreamingPreferences.recordConnectedHost(target.uuid, appName)
            }
        }
        busyRow.visible = false
        hintLabel.visible = false
        window.hideForStream()
    }

    function displayLaunchError(text) {
        console.error(text)
        errorDialog.text = text
    }

    function displayLaunchWarning(text) {
        console.warn(text)
        // The session waits a little longer than this between warnings.
        launchWarningTip.show(text, 3000)
    }

    function quitStarting() {
        const component = Qt.createComponent(ScreenIndex.url("QuitSegue"))
        const quitPage = component.createObject(window.stackView, { "appName": appName, "destroyWhenRemoved": true })
        window.stackView.replace(window.stackView.currentItem, quitPage, StackView.Immediate)
        window.showAfterStream()
    }

    function sessionFinished(portTestResult) {
        FileTransfers.setStreamingActive(false)
        HostShutdownHelper.captureActiveSessionHost()
        if (portTestResult !== 0 && portTestResult !== -1 && errorDialog.text !== "") {
            errorDialog.text += "\n\n" + qsTr("This PC's Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.")
        }
        SdlGamepadKeyNavigation.enable()

        if (errorDialog.text !== "") {
            console.error(errorDialog.text)
        }
        if (quitAfter) {
            if (errorDialog.text !== "") {
                errorDialog.quitAfter = true
                // The stream hid the window: the dialog, and the only way out, would stay unseen.
                window.showAfterStream()
                errorDialog.open()
            } else {
                window.completeQuit()
            }
            return
        }

        // The current page: this one, or the quit screen that replaced it.
        window.stackView.pop()
        window.showAfterStream()
        if (errorDialog.text !== "") {
            errorDialog.quitAfter = false
            // Opened on the visible window, so it keeps the focus for gamepad users.
            errorDialog.open()
        }
    }

    function readyForDeletion() {
        session = null
        gc()
        destroyWhenDone()
    }

    // Deletes a session that never ran: nothing else will.
    function dropSession() {
        if (session && !launching) {
            session.discard()
        }
        session = null
    }

    function destroyWhenDone() {
        if (removed && session === null) {
            page.destroy()
        }
    }

    function connectSession() {
        if (connected || !session) {
            return
        }
        connected = true
        session.stageStarting.connect(stageStarting)
        session.stageFailed.connect(stageFailed)
        session.connectionStarted.connect(connectionStarted)
        session.displayLaunchError.connect(displayLaunchError)
        session.displayLaunchWarning.connect(displayLaunchWarning)
        session.quitStarting.connect(quitStarting)
        session.sessionFinished.connect(sessionFinished)
        session.readyForDeletion.connect(readyForDeletion)
    }

    // Hidden as the page starts to come in: the header would show the page's object name as
    // its title until it has.
    StackView.onActivating: window.toolBar.visible = false

    StackView.onActivated: {
        if (connected) {
            return
        }
        connectSession()
        displayMatchDialog.showFor(function() { return page.session ? page.session.displayMatchTarget() : ({}) },
                                   window, false)
    }

    StackView.onDeactivating: {
        leaving = true
        if (!launching && displayMatchDialog.visible) {
            displayMatchDialog.reject()
        }
        window.toolBar.visible = true
        SdlGamepadKeyNavigation.enable()
    }

    StackView.onRemoved: {
        removed = true
        if (!launching) {
            dropSession()
        }
        destroyWhenDone()
    }

    DisplayMatchDialog {
        id: displayMatchDialog

        onConfigured: function(width, height, fps, deviceId, screenSnapshot) {
            if (!page.session) {
                return
            }
            page.session.setDisplayMatch(width, height, fps, deviceId, screenSnapshot)
            page.launching = true
            spinnerDelay.start()
            launchLoader.active = true
        }

        onAborted: {
            if (page.launching || page.leaving) {
                return
            }
            page.dropSession()
            if (page.quitAfter) {
                // Nothing was streamed: scripts see a failure.
                window.completeQuit(1)
            } else {
                window.stackView.pop()
            }
        }
    }

    // The spinner starts only once exec pumps events, so it does not freeze mid-turn.
    Timer {
        id: spinnerDelay
        interval: 100
        onTriggered: busyRow.running = true
    }

    PlainToolTip {
        id: launchWarningTip
        objectName: "launchWarningTip"
    }

    // Loaded asynchronously so that the page has drawn before exec takes over.
    Loader {
        id: launchLoader
        active: false
        asynchronous: true
        sourceComponent: Item {}

        onLoaded: {
            const combination = SdlGamepadKeyNavigation.getConnectedGamepads() > 0 ? "Start+Select+L1+R1"
                                                                                     : "Ctrl+Alt+Shift+Q"
            hintLabel.text = qsTr("Tip:") + " " + qsTr("Press %1 to disconnect your session").arg(combination)
            SdlGamepadKeyNavigation.disable()
            gc()

            const session = page.session
            if (!session) {
                return
            }
            if (!session.displaySetupCurrent(window)) {
                page.displayLaunchError(qsTr("The client screen changed during setup. Start the stream again to match the new screen."))
                page.sessionFinished(-1)
                // Never ran: C++ has no clean-up to wait for.
                page.launching = false
                page.dropSession()
                page.destroyWhenDone()
                return
            }
            session.exec(window)
        }
    }

    BusyStageRow {
        id: busyRow
        objectName: "busyRow"
        text: page.stageText
        running: false
    }

    Label {
        id: hintLabel
        objectName: "hintLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        width: Math.min(implicitWidth, parent.width - 40)
        horizontalAlignment: Text.AlignHCenter
        font.pointSize: 18
        wrapMode: Text.Wrap
    }
}
