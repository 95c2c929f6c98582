import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import ComputerManager 1.0

// Adds a host by its address, with an optional name of the user's choosing.
NavigableDialog {
    id: dialog

    readonly property bool modernLook: hostWindow !== null && hostWindow.modernInterface === true

    title: modernLook ? qsTr("Add Gaming PC") : ""
    standardButtons: Dialog.Cancel
    width: modernLook && parent ? Math.min(520, parent.width - 24) : implicitWidth

    function submitManual() {
        const address = addressField.text.trim()
        if (address === "") {
            return
        }
        ComputerManager.addNewHostManually(address, nameField.text.trim())
        close()
    }

    onOpened: {
        nameField.clear()
        addressField.clear()
        nameField.forceActiveFocus()
    }

    ColumnLayout {
        spacing: 10
        width: parent ? parent.width : implicitWidth

        Label {
            text: dialog.modernLook ? qsTr("Give this PC a name (optional)")
                                    : qsTr("All great PCs deserve a name. What's yours? (Totally optional)")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        TextField {
            id: nameField
            objectName: "addPcNameField"
            placeholderText: qsTr("Gaming PC name (optional)")
            Layout.fillWidth: true
            Layout.minimumWidth: 320
            Keys.onReturnPressed: addressField.forceActiveFocus(Qt.TabFocusReason)
            Keys.onEnterPressed: addressField.forceActiveFocus(Qt.TabFocusReason)
        }

        Label {
            text: qsTr("Enter the IP address of your host PC:")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        TextField {
            id: addressField
            objectName: "addPcAddressField"
            placeholderText: qsTr("Host IP address")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText
            Layout.fillWidth: true
            Keys.onReturnPressed: dialog.submitManual()
            Keys.onEnterPressed: dialog.submitManual()
        }

        Button {
            objectName: "addPcSubmitButton"
            text: qsTr("Add Host IP")
            highlighted: true
            enabled: addressField.text !== ""
            onClicked: dialog.submitManual()
        }
    }
}
