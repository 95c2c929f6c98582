import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import ComputerManager 1.0
import ".."

// `corvantis quit`: follows the launcher while it finds the host and quits its running
// application. Success ends the program from the launcher; a failure is shown, and closing it
// ends the program with status 1.
Item {
    id: page
    objectName: "cliQuitStreamSegue"

    function onSearchingComputer() {
        busyRow.text = qsTr("Establishing connection to PC...")
    }

    function onQuittingApp() {
        busyRow.text = qsTr("Quitting app...")
    }

    function onFailed(message) {
        console.error(message)
        busyRow.visible = false
        errorDialog.text = message
        errorDialog.open()
    }

    StackView.onActivated: {
        if (!launcher.isExecuted()) {
            window.toolBar.visible = false
            launcher.searchingComputer.connect(onSearchingComputer)
            launcher.quittingApp.connect(onQuittingApp)
            launcher.failed.connect(onFailed)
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
        onClosed: Qt.exit(1)
    }
}
