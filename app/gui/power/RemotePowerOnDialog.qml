import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// Asks for the service account that powers a Gaming PC on, when none is stored for it. The host
// screens load it on the power-on manager's credentialsRequired and pass submitted on.
NavigableDialog {
    id: dialog

    property alias username: usernameField.text
    property alias password: passwordField.text
    property alias saveCredentials: saveBox.checked

    signal submitted(string username, string password, bool save)

    modal: true
    title: qsTr("Remote Power-On")
    standardButtons: Dialog.Cancel

    function submit() {
        if (username === "" || password === "") {
            return
        }
        dialog.submitted(username, password, saveCredentials)
        dialog.close()
    }

    onOpened: usernameField.forceActiveFocus()
    // Nothing typed stays behind in a closed dialog.
    onClosed: passwordField.clear()

    ColumnLayout {
        width: 360
        spacing: 10

        Label {
            Layout.preferredWidth: 360
            wrapMode: Text.Wrap
            text: qsTr("Enter your account to power on this Gaming PC")
        }

        TextField {
            id: usernameField
            objectName: "usernameField"
            Layout.fillWidth: true
            placeholderText: qsTr("Username or Identifier")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Keys.onReturnPressed: passwordField.forceActiveFocus(Qt.TabFocusReason)
            Keys.onEnterPressed: passwordField.forceActiveFocus(Qt.TabFocusReason)
        }

        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Password or Secret Token")
            Keys.onReturnPressed: dialog.submit()
            Keys.onEnterPressed: dialog.submit()
        }

        CheckBox {
            id: saveBox
            objectName: "saveBox"
            text: qsTr("Save credentials for next time")
            checked: false
        }

        RowLayout {
            spacing: 8

            Button {
                objectName: "powerOnButton"
                text: qsTr("Power On")
                highlighted: true
                enabled: usernameField.text !== "" && passwordField.text !== ""
                onClicked: dialog.submit()
            }

            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
