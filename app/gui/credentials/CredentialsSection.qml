import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvantis.Controls
import ".."

// One stored account of a host in the credentials screen: the fields, a status, an error and
// the Save and Clear buttons. The screen does the work on saveRequested and clearRequested.
Frame {
    id: section

    property string title: ""
    property int domain: 0
    property alias username: usernameField.text
    property alias password: passwordField.text
    property alias statusText: statusLabel.text
    property color statusColor: section.savedColor
    property alias errorText: errorLabel.text
    property alias errorVisible: errorLabel.visible

    readonly property color savedColor: Material.color(Material.Green)
    readonly property color mutedColor: Material.color(Material.Grey)

    signal saveRequested()
    signal clearRequested()

    function setStatus(text, color) {
        statusLabel.text = text
        statusColor = color === undefined ? savedColor : color
    }

    function showError(text) {
        errorLabel.text = text
        errorLabel.visible = true
    }

    padding: 12
    background: Rectangle {
        color: Material.color(Material.Grey, Material.Shade900)
        radius: 6
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: section.title
            font.bold: true
            wrapMode: Text.Wrap
        }

        TextField {
            id: usernameField
            objectName: "usernameField"
            Layout.fillWidth: true
            placeholderText: qsTr("Username")
        }

        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Password")
        }

        Label {
            id: statusLabel
            objectName: "statusLabel"
            Layout.fillWidth: true
            font.italic: true
            color: section.statusColor
        }

        Label {
            id: errorLabel
            objectName: "errorLabel"
            Layout.fillWidth: true
            color: Material.color(Material.Red)
            wrapMode: Text.Wrap
            visible: false
        }

        RowLayout {
            spacing: 8

            Button {
                objectName: "saveButton"
                text: qsTr("Save")
                enabled: usernameField.text.length > 0 && passwordField.text.length > 0
                onClicked: {
                    section.setStatus(qsTr("Saving…"))
                    section.saveRequested()
                }
            }

            Button {
                objectName: "clearButton"
                text: qsTr("Clear")
                onClicked: section.clearRequested()
            }
        }
    }
}
