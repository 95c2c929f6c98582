import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// Signs in to start and pair a Gaming PC through the service.
NavigableDialog {
    id: dialog

    property alias username: usernameField.text
    property alias password: passwordField.text
    readonly property alias saveCredentials: saveBox.checked

    signal submitted(string username, string password)

    modal: true
    title: qsTr("Automatic Pairing")
    standardButtons: Dialog.Cancel

    function submit() {
        if (username === "" || password === "") {
            return
        }
        dialog.submitted(username, password)
        dialog.close()
    }

    onOpened: usernameField.forceActiveFocus()
    onClosed: passwordField.clear()

    ColumnLayout {
        width: 360
        spacing: 10

        Label {
            Layout.preferredWidth: 360
            wrapMode: Text.Wrap
            text: qsTr("Sign in to start and pair your Gaming PC")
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
        }

        RowLayout {
            spacing: 8

            Button {
                objectName: "startButton"
                text: qsTr("Start and Pair")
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
