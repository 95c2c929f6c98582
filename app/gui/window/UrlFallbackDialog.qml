import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// A web link that no browser could be opened for: its address as plain text to select or copy,
// so that the user can open it by hand.
NavigableDialog {
    id: dialog

    property string url: ""

    function showFor(address) {
        url = String(address)
        open()
    }

    modal: true
    title: qsTr("Open in Your Browser")
    standardButtons: Dialog.Ok

    onOpened: addressField.forceActiveFocus()

    ColumnLayout {
        spacing: 12
        width: Math.min(480, dialog.hostWindow !== null ? dialog.hostWindow.width - 80 : 480)

        PlainLabel {
            objectName: "urlFallbackMessage"
            text: qsTr("Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        TextField {
            id: addressField
            objectName: "urlFallbackAddress"
            // The address as it is, selectable, never edited.
            text: dialog.url
            readOnly: true
            selectByMouse: true
            Layout.fillWidth: true
            onActiveFocusChanged: {
                if (activeFocus) {
                    selectAll()
                }
            }
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
        }

        Button {
            objectName: "urlFallbackCopy"
            text: qsTr("Copy Address")
            onClicked: {
                addressField.selectAll()
                addressField.copy()
            }
        }
    }
}
