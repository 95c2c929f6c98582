import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import WebGames 1.0
import ".."

// Warns before a game that needs the local GPU runs here. The dialog keeps its own copy of the
// game, so a selection change while it is open cannot swap what "Continue" launches.
NavigableDialog {
    id: dialog

    // The catalogue whose rules decide which games need the warning.
    property WebGamesCatalog catalog: null
    property var pendingGame: null
    // Where focus goes back to when the dialog closes.
    property Item returnFocusItem: null

    signal launchConfirmed(var game)

    function requestLaunch(game) {
        if (pendingGame !== null || visible || catalog === null) {
            return
        }
        if (!catalog.needsGpuWarning(game)) {
            launchConfirmed(game)
            return
        }
        pendingGame = Object.assign({}, game)
        open()
    }

    title: qsTr("GPU-intensive showcase")
    modal: true
    closePolicy: Popup.CloseOnEscape

    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        pendingGame = null
        if (returnFocusItem !== null) {
            returnFocusItem.forceActiveFocus()
        }
    }

    ColumnLayout {
        spacing: 12
        width: Math.min(560, dialog.parent ? dialog.parent.width - 80 : 560)

        PlainLabel {
            objectName: "gpuDialogGameName"
            text: dialog.pendingGame !== null ? String(dialog.pendingGame.name || "") : ""
            font.bold: true
            font.pointSize: 14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            text: qsTr("This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            text: qsTr("For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignRight
            Button {
                id: cancelButton
                objectName: "gpuDialogCancel"
                text: qsTr("Cancel")
                onClicked: dialog.close()
                Keys.onReturnPressed: dialog.close()
                Keys.onEnterPressed: dialog.close()
                KeyNavigation.right: continueButton
            }
            Button {
                id: continueButton
                objectName: "gpuDialogContinue"
                highlighted: true
                text: qsTr("Continue on this device")
                onClicked: dialog.confirm()
                Keys.onReturnPressed: dialog.confirm()
                Keys.onEnterPressed: dialog.confirm()
                KeyNavigation.left: cancelButton
            }
        }
    }

    function confirm() {
        const game = pendingGame
        pendingGame = null
        close()
        if (game !== null) {
            launchConfirmed(game)
        }
    }
}
