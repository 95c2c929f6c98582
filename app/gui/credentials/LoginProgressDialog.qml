import QtQuick
import QtQuick.Controls

import Corvantis.Controls

// Shown while pairing logs in to the host's web interface with a stored or typed account;
// Cancel or Escape ends the pairing (the opener's onRejected). A click beside it does nothing:
// a stray click must not end a pairing under way.
NavigableMessageDialog {
    modal: true
    closePolicy: Popup.CloseOnEscape
    showSpinner: true
    standardButtons: Dialog.Cancel
    text: qsTr("Logging in and connecting…")
}
