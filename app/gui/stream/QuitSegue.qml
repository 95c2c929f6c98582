import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import ComputerManager 1.0
import Session 1.0

import ".."

// Shown while a running application is quit: after the host list reports the quit, it returns,
// or goes on to the stream of the next application. The stream screen shows it while its session
// quits the application after a stream, and takes it off the stack when the session finishes.
Item {
    id: page
    objectName: "quitSegue"

    property string appName: ""
    // Called on activation to start the quit; a non-empty text it returns is the quit's error.
    property var quitRunningAppFn: null
    property Session nextSession: null
    property string nextAppName: ""
    // Set by whoever pushed this page as an object rather than by URL.
    property bool destroyWhenRemoved: false

    property string stageText: qsTr("Quitting %1...").arg(appName)
    property bool connected: false

    function quitAppCompleted(error) {
        const failed = error !== undefined && error !== null
        if (failed) {
            console.error(error)
            quitErrorDialog.text = String(error)
            // The dialog belongs to this page: it goes back once the user has read it.
            quitErrorDialog.open()
            return
        }
        if (nextSession !== null) {
            // Made by the window: this page is destroyed once the stream page has replaced it.
            const streamPage = window.createStreamSegue({ "appName": nextAppName, "session": nextSession })
            nextSession = null
            if (streamPage !== null) {
                window.stackView.replace(window.stackView.currentItem, streamPage)
                return
            }
        }
        window.stackView.pop()
    }

    // Hidden as the page starts to come in: the header would show the page's object name as
    // its title until it has.
    StackView.onActivating: window.toolBar.visible = false

    StackView.onActivated: {
        if (!connected) {
            connected = true
            ComputerManager.quitAppCompleted.connect(quitAppCompleted)
        }
        if (typeof quitRunningAppFn === "function") {
            const fn = quitRunningAppFn
            // Started once, even when the page shows again after a dialog.
            quitRunningAppFn = null
            const error = fn()
            if (error !== undefined && error !== null && String(error) !== "") {
                quitAppCompleted(String(error))
            }
        }
    }

    StackView.onDeactivating: {
        window.toolBar.visible = true
        if (connected) {
            connected = false
            ComputerManager.quitAppCompleted.disconnect(quitAppCompleted)
        }
    }

    StackView.onRemoved: {
        if (nextSession !== null) {
            // Never streamed: nothing else deletes it.
            nextSession.discard()
            nextSession = null
        }
        if (destroyWhenRemoved) {
            page.destroy()
        }
    }

    BusyStageRow {
        objectName: "busyRow"
        text: page.stageText
        running: page.visible
    }

    ErrorMessageDialog {
        id: quitErrorDialog
        objectName: "quitErrorDialog"
        onClosed: {
            if (window.stackView.currentItem === page) {
                window.stackView.pop()
            }
        }
    }
}
