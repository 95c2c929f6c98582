import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// Asks for the host web-interface account of one host. It stays open after "Save & Retry": the
// opener closes it on success or sets errorText.
NavigableDialog {
    id: dialog

    property string hostName: ""
    property string hostUuid: ""
    property alias username: usernameField.text
    property alias password: passwordField.text
    property alias saveCredentials: saveBox.checked
    property string errorText: ""

    signal submitted(string hostUuid, string username, string password, bool save)

    readonly property color errorColor: modern ? modernPalette.danger : Material.color(Material.Red)

    modal: true
    title: hostName !== "" ? qsTr("Sunshine Credentials – %1").arg(hostName) : qsTr("Sunshine Credentials")
    standardButtons: Dialog.Cancel

    function submit() {
        if (username === "" || password === "") {
            return
        }
        errorText = ""
        dialog.submitted(hostUuid, username, password, saveCredentials)
    }

    onVisibleChanged: {
        if (visible) {
            usernameField.forceActiveFocus()
        }
    }
    onClosed: passwordField.clear()

    ModernPalette { id: modernPalette }

    ColumnLayout {
        width: 360
        spacing: 10

        Label {
            Layout.preferredWidth: 360
            wrapMode: Text.Wrap
            text: qsTr("Enter the Sunshine web UI credentials for this host")
        }

        TextField {
            id: usernameField
            objectName: "usernameField"
            Layout.fillWidth: true
            placeholderText: qsTr("Username")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Keys.onReturnPressed: passwordField.forceActiveFocus(Qt.TabFocusReason)
            Keys.onEnterPressed: passwordField.forceActiveFocus(Qt.TabFocusReason)
        }

        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Password")
            Keys.onReturnPressed: dialog.submit()
            Keys.onEnterPressed: dialog.submit()
        }

        CheckBox {
            id: saveBox
            objectName: "saveBox"
            text: qsTr("Save credentials for next time")
            checked: true
        }

        PlainLabel {
            objectName: "errorLabel"
            Layout.preferredWidth: 360
            visible: dialog.errorText !== ""
            text: dialog.errorText
            color: dialog.errorColor
            wrapMode: Text.Wrap
        }

        RowLayout {
            spacing: 8

            Button {
                objectName: "saveRetryButton"
                readonly property string label: qsTr("Save & Retry")
                // The classic button reads "&" as a shortcut mark; the modern one shows it.
                text: dialog.modern ? label : label.replace(/&/g, "&&")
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
