import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AutoPair 1.0
import ComputerManager 1.0
import SystemProperties 1.0
import ".."

// Adds a Gaming PC: automatically through the service account (the machine is started and
// paired without an address or PIN), or by its address. An optional name of the user's choosing
// goes with either.
NavigableDialog {
    id: dialog

    readonly property bool modernLook: hostWindow !== null && hostWindow.modernInterface === true
    // "automatic" or "manual".
    property string form: "automatic"
    property bool showSessionNotice: false

    readonly property bool canStartAutomatic: apiUserField.text !== "" && apiPasswordField.text !== "" &&
                                              (sameCredentialsBox.checked ||
                                               (hostUserField.text !== "" && hostPasswordField.text !== ""))

    title: modernLook ? qsTr("Add Gaming PC") : ""
    standardButtons: Dialog.Cancel
    width: modernLook && parent ? Math.min(520, parent.width - 24) : implicitWidth

    function resetFields() {
        nameField.clear()
        addressField.clear()
        apiUserField.clear()
        apiPasswordField.clear()
        hostUserField.clear()
        hostPasswordField.clear()
        sameCredentialsBox.checked = true
        saveBox.checked = false
    }

    function submitAutomatic() {
        if (!canStartAutomatic) {
            return
        }
        const hostUser = sameCredentialsBox.checked ? "" : hostUserField.text
        const hostPassword = sameCredentialsBox.checked ? "" : hostPasswordField.text
        const page = hostWindow !== null && hostWindow.stackView ? hostWindow.stackView.currentItem : null
        if (page && typeof page.startAutomaticPairing === "function") {
            page.startAutomaticPairing(apiUserField.text, apiPasswordField.text, hostUser, hostPassword,
                                       saveBox.checked, nameField.text.trim())
        } else {
            AutoPairManager.setSunshineCredentials(hostUser !== "" ? hostUser : apiUserField.text,
                                                   hostPassword !== "" ? hostPassword : apiPasswordField.text)
            AutoPairManager.authenticateAndStartNew(apiUserField.text, apiPasswordField.text, saveBox.checked)
        }
        close()
    }

    function submitManual() {
        const address = addressField.text.trim()
        if (address === "") {
            return
        }
        const page = hostWindow !== null && hostWindow.stackView ? hostWindow.stackView.currentItem : null
        if (page && typeof page.addHostManually === "function") {
            page.addHostManually(address, nameField.text.trim())
        } else {
            ComputerManager.addNewHostManually(address, nameField.text.trim())
        }
        close()
    }

    onOpened: {
        resetFields()
        form = "automatic"
        showSessionNotice = ComputerManager.takeFirstPairingSessionNotice()
        nameField.forceActiveFocus()
    }
    // No password stays behind in a closed dialog.
    onClosed: resetFields()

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
            Keys.onReturnPressed: dialog.focusForm()
            Keys.onEnterPressed: dialog.focusForm()
        }

        // The automatic form.
        ColumnLayout {
            objectName: "automaticForm"
            visible: dialog.form === "automatic"
            spacing: 10
            Layout.fillWidth: true

            Label {
                text: qsTr("Sign in to start and pair your Gaming PC")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Label {
                objectName: "sessionNotice"
                visible: dialog.showSessionNotice
                text: qsTr("Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.preferredWidth: 320
            }

            Button {
                objectName: "accountSiteButton"
                visible: dialog.showSessionNotice && SystemProperties.hasBrowser
                flat: true
                text: qsTr("Open account site")
                onClicked: {
                    if (dialog.hostWindow !== null && dialog.hostWindow.portalUrl) {
                        dialog.hostWindow.openExternalUrl(dialog.hostWindow.portalUrl)
                    }
                }
            }

            TextField {
                id: apiUserField
                objectName: "apiUserField"
                placeholderText: qsTr("Username or Identifier")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                Keys.onReturnPressed: apiPasswordField.forceActiveFocus(Qt.TabFocusReason)
                Keys.onEnterPressed: apiPasswordField.forceActiveFocus(Qt.TabFocusReason)
            }

            TextField {
                id: apiPasswordField
                objectName: "apiPasswordField"
                placeholderText: qsTr("Password or Secret Token")
                echoMode: TextInput.Password
                Layout.fillWidth: true
                Keys.onReturnPressed: dialog.submitAutomatic()
                Keys.onEnterPressed: dialog.submitAutomatic()
            }

            CheckBox {
                id: sameCredentialsBox
                objectName: "sameCredentialsBox"
                text: qsTr("Use same credentials for Corvantis Host")
                checked: true
                onCheckedChanged: {
                    if (checked) {
                        hostUserField.clear()
                        hostPasswordField.clear()
                    }
                }
            }

            Label {
                visible: !sameCredentialsBox.checked
                text: qsTr("Corvantis Host Credentials")
                font.bold: true
            }

            TextField {
                id: hostUserField
                objectName: "hostUserField"
                visible: !sameCredentialsBox.checked
                placeholderText: qsTr("Corvantis Host Username")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                Keys.onReturnPressed: hostPasswordField.forceActiveFocus(Qt.TabFocusReason)
                Keys.onEnterPressed: hostPasswordField.forceActiveFocus(Qt.TabFocusReason)
            }

            TextField {
                id: hostPasswordField
                objectName: "hostPasswordField"
                visible: !sameCredentialsBox.checked
                placeholderText: qsTr("Corvantis Host Password")
                echoMode: TextInput.Password
                Layout.fillWidth: true
                Keys.onReturnPressed: dialog.submitAutomatic()
                Keys.onEnterPressed: dialog.submitAutomatic()
            }

            CheckBox {
                id: saveBox
                objectName: "saveOnDeviceBox"
                text: qsTr("Save credentials on this device")
                checked: false
            }

            RowLayout {
                spacing: 8

                Button {
                    objectName: "startAndPairButton"
                    text: qsTr("Start and Pair")
                    highlighted: true
                    enabled: dialog.canStartAutomatic
                    onClicked: dialog.submitAutomatic()
                }

                Button {
                    objectName: "useHostIpButton"
                    text: qsTr("Use Host IP instead")
                    flat: true
                    onClicked: {
                        dialog.form = "manual"
                        addressField.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }

        // The manual form.
        ColumnLayout {
            objectName: "manualForm"
            visible: dialog.form === "manual"
            spacing: 10
            Layout.fillWidth: true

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

            RowLayout {
                spacing: 8

                Button {
                    objectName: "addPcSubmitButton"
                    text: qsTr("Add Host IP")
                    highlighted: true
                    enabled: addressField.text !== ""
                    onClicked: dialog.submitManual()
                }

                Button {
                    objectName: "backToAutomaticButton"
                    text: qsTr("Back to Automatic Pairing")
                    flat: true
                    onClicked: {
                        dialog.form = "automatic"
                        apiUserField.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }
    }

    function focusForm() {
        if (form === "manual") {
            addressField.forceActiveFocus(Qt.TabFocusReason)
        } else {
            apiUserField.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
