import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import ComputerManager 1.0

import ScreenIndex 1.0

import "../stream/StreamLaunch.js" as StreamLaunch
import ".."

// `corvantis stream`: follows the launcher through the host and application search, asks before
// quitting another running application, and hands the session to the stream screen; the
// program ends with the stream.
Item {
    id: page
    objectName: "cliStartStreamSegue"

    function onSearchingComputer() {
        busyRow.text = qsTr("Establishing connection to PC...")
    }

    function onSearchingApp() {
        busyRow.text = qsTr("Loading app list...")
    }

    function onSessionCreated(appName, session) {
        const streamPage = StreamLaunch.createStreamSegue(window.stackView,
                                                          { "appName": appName, "session": session, "quitAfter": true })
        if (streamPage === null) {
            session.discard()
            Qt.exit(1)
            return
        }
        if (StackView.status === StackView.Active) {
            window.stackView.push(streamPage)
        } else {
            // The host update after a quit can come before the quit screen heard of it.
            window.stackView.replace(window.stackView.currentItem, streamPage)
        }
    }

    function onFailed(message) {
        console.error(message)
        busyRow.visible = false
        quitAppDialog.close()
        errorDialog.text = message
        errorDialog.open()
    }

    function onAppQuitRequired(appName) {
        // Asked again on every host update while the quit runs; only while this page shows.
        if (StackView.status !== StackView.Active) {
            return
        }
        quitAppDialog.appName = appName
        quitAppDialog.open()
    }

    StackView.onActivated: {
        if (!launcher.isExecuted()) {
            window.toolBar.visible = false
            launcher.searchingComputer.connect(onSearchingComputer)
            launcher.searchingApp.connect(onSearchingApp)
            launcher.sessionCreated.connect(onSessionCreated)
            launcher.failed.connect(onFailed)
            launcher.appQuitRequired.connect(onAppQuitRequired)
            launcher.execute(ComputerManager)
        }
    }

    BusyStageRow {
        id: busyRow
        objectName: "busyRow"
        running: visible
    }

    ErrorMessageDialog {
        id: errorDialog
        objectName: "errorDialog"
        // Nothing was streamed: scripts see a failure.
        onClosed: Qt.exit(1)
    }

    NavigableMessageDialog {
        id: quitAppDialog
        objectName: "quitAppDialog"
        property string appName: ""
        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(appName)
        standardButtons: Dialog.Yes | Dialog.No

        onAccepted: {
            const quitPage = Qt.createComponent(ScreenIndex.url("QuitSegue")).createObject(window.stackView, {
                "appName": appName,
                "quitRunningAppFn": function() { launcher.quitRunningApp() },
                "destroyWhenRemoved": true
            })
            window.stackView.push(quitPage)
        }
        // The user kept the running application: nothing was streamed.
        onRejected: Qt.exit(1)
    }
}
