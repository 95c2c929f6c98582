import QtQuick
import QtQuick.Controls
import Corvantis.Controls as Controls

import ComputerManager 1.0
import ".."

// Pairing from the command line without a PIN: shows the generated PIN and the outcome, then
// ends the program.
Item {
    id: page

    function onSearchingComputer() {
        busyRow.text = qsTr("Establishing connection to PC...")
    }

    function onPairing(pcName, pin) {
        busyRow.text = qsTr("Pairing... Please enter '%1' on %2.").arg(pin).arg(pcName)
    }

    function onNotice(text) {
        noticeLabel.text = text
    }

    function onFailed(message) {
        busyRow.visible = false
        errorDialog.text = message
        errorDialog.open()
    }

    function onSuccess() {
        paired = true
        busyRow.visible = false
        // A notice of the way there (the host's identity changed) is no news once it paired.
        noticeLabel.text = ""
        successDialog.open()
    }

    StackView.onActivated: {
        if (!launcher.isExecuted()) {
            window.toolBar.visible = false
            launcher.searchingComputer.connect(onSearchingComputer)
            launcher.pairing.connect(onPairing)
            launcher.notice.connect(onNotice)
            launcher.failed.connect(onFailed)
            launcher.success.connect(onSuccess)
            launcher.execute(ComputerManager)
        }
        forceActiveFocus()
    }

    property bool paired: false

    // The user may back out of pairing at any time; scripts still see that it did not pair.
    // Through the window's own quit, which asks nothing more: this screen is the whole program.
    function leave() {
        window.completeQuit(paired ? 0 : 1)
    }

    Keys.onEscapePressed: leave()
    Keys.onBackPressed: leave()
    Keys.onCancelPressed: leave()

    // The stage names the host as the host sent its name.
    BusyStageRow {
        id: busyRow
        objectName: "busyRow"
        running: visible
    }

    Controls.PlainLabel {
        id: noticeLabel
        objectName: "noticeLabel"
        anchors.top: busyRow.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, page.width - 40)
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pointSize: 14
    }

    Controls.ErrorMessageDialog {
        id: errorDialog
        objectName: "errorDialog"
        modal: true
        closePolicy: Popup.CloseOnEscape
        onClosed: page.leave()
    }

    Controls.NavigableMessageDialog {
        id: successDialog
        objectName: "successDialog"
        modal: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Ok
        imageSrc: "qrc:/res/check.svg"
        text: qsTr("Pairing completed successfully")
        onClosed: page.leave()
    }
}
