import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvantis.Controls
import ".."

// Asks for the local encryption password that protects stored credentials on this device,
// and whether this device remembers it.
NavigableDialog {
    id: dialog

    signal submitted(string password, bool remember)

    modal: true
    title: qsTr("Set Local Encryption Password")
    standardButtons: Dialog.Cancel
    // Return saves once both fields agree.
    defaultButton: saveButton

    onOpened: passwordField.forceActiveFocus(Qt.TabFocusReason)

    function clearFields() {
        passwordField.text = ""
        confirmField.text = ""
    }

    ColumnLayout {
        width: 360
        spacing: 10

        Label {
            // Its unwrapped width would otherwise size the dialog.
            Layout.preferredWidth: 360
            wrapMode: Text.Wrap
            text: qsTr("Create a local encryption password to securely store API credentials on this device. This is not your account password.")
        }

        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Enter encryption password")
            focus: true
            onAccepted: {
                if (saveButton.enabled) {
                    dialog.pressDefaultButton()
                } else {
                    confirmField.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }

        TextField {
            id: confirmField
            objectName: "confirmField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Confirm encryption password")
            onAccepted: dialog.pressDefaultButton()
        }

        RowLayout {
            spacing: 8

            CheckBox {
                id: rememberBox
                objectName: "rememberBox"
                text: qsTr("Remember on this device")
                checked: true
            }

            Button {
                id: saveButton
                objectName: "saveButton"
                text: qsTr("Save")
                enabled: passwordField.text.length > 0 && passwordField.text === confirmField.text
                onClicked: {
                    dialog.submitted(passwordField.text, rememberBox.checked)
                    dialog.close()
                    dialog.clearFields()
                }
            }

            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                // Like the standard Cancel: the opener waits for rejected.
                onClicked: dialog.reject()
            }
        }
    }
}
