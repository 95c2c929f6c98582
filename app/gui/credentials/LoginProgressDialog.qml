import QtQuick
import QtQuick.Controls

import Corvantis.Controls

// Shown while pairing logs in to the host's web interface with a stored or typed account;
// Cancel ends the pairing (the opener's onRejected).
NavigableMessageDialog {
    showSpinner: true
    standardButtons: Dialog.Cancel
    text: qsTr("Logging in and connecting…")
}
