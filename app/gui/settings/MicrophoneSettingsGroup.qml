import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import SonobusManager 1.0
import StreamingPreferences 1.0
import ".."

// The microphone choices of the audio settings: the SonoBus microphone on or off, its input, a
// level test and SonoBus's own window. SettingsView shows it in its audio group.
ColumnLayout {
    id: microphone
    objectName: "microphoneSettings"

    property color titleColor: "skyblue"
    property string sonobusStatusMessage: ""
    property string sonobusTestMessage: ""

    Layout.fillWidth: true
    spacing: 5

    // The entries of the input box: the system default (named after SonoBus's default input
    // when it reports one), every listed input, and a stored input SonoBus no longer lists.
    function rebuildInputs() {
        const defaultName = SonobusManager.defaultInputName
        const entries = [{ text: defaultName ? qsTr("System default") + " (" + defaultName + ")" : qsTr("System default"),
                           value: defaultName }]
        for (const name of SonobusManager.inputDevices) {
            entries.push({ text: name, value: name })
        }
        const stored = StreamingPreferences.sonobusInputDevice
        if (stored && !entries.some(function(e) { return e.value === stored })) {
            entries.push({ text: stored + qsTr(" (missing)"), value: stored })
        }
        inputComboBox.model = entries
        const selected = entries.findIndex(function(e) { return e.value === stored })
        inputComboBox.currentIndex = selected >= 0 ? selected : 0
        inputComboBox.recalculateWidth()
    }

    // Each time the page is shown: inputs may have come or gone, and the stored one changed,
    // while the page was covered.
    function refreshInputs() {
        rebuildInputs()
        SonobusManager.refreshInputDevices()
    }

    Component.onCompleted: rebuildInputs()

    Connections {
        target: SonobusManager
        function onInputDevicesChanged() { microphone.rebuildInputs() }
        function onDefaultInputNameChanged() { microphone.rebuildInputs() }
    }
    // The entries' own words are set, not bound: written again in the new language.
    Connections {
        target: settingsPage
        function onLanguageChanged() { microphone.rebuildInputs() }
    }

    Label {
        text: qsTr("Microphone (Sonobus)")
        font.pointSize: 12
        color: microphone.titleColor
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    CheckBox {
        id: enabledCheck
        objectName: "sonobusEnabledCheck"
        text: qsTr("Enable microphone (Sonobus)")
        checked: StreamingPreferences.sonobusEnabled
        onCheckedChanged: {
            StreamingPreferences.sonobusEnabled = checked
            if (!checked && SonobusManager.testMicActive) {
                SonobusManager.stopTestMic()
            }
            microphone.sonobusStatusMessage = ""
            microphone.sonobusTestMessage = ""
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: inputRow.implicitHeight
        Row {
            id: inputRow
            width: parent.width
            spacing: 5

            AutoResizingComboBox {
                id: inputComboBox
                objectName: "sonobusInputComboBox"
                textRole: "text"
                enabled: StreamingPreferences.sonobusEnabled
                onActivated: function(index) { StreamingPreferences.sonobusInputDevice = model[index].value }
            }
            Button {
                objectName: "sonobusRefreshButton"
                text: qsTr("Refresh")
                enabled: StreamingPreferences.sonobusEnabled
                onClicked: {
                    microphone.sonobusStatusMessage = ""
                    SonobusManager.refreshInputDevices()
                }
            }
        }
    }

    Label {
        text: qsTr("Applies to all hosts.")
        color: "#7f8c8d"
        font.pointSize: 9
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: testRow.implicitHeight
        Row {
            id: testRow
            width: parent.width
            spacing: 5

            Button {
                objectName: "sonobusTestButton"
                text: SonobusManager.testMicActive ? qsTr("Stop Test Mic") : qsTr("Test Mic")
                enabled: StreamingPreferences.sonobusEnabled
                onClicked: {
                    if (SonobusManager.testMicActive) {
                        SonobusManager.stopTestMic()
                        return
                    }
                    microphone.sonobusTestMessage = ""
                    if (!SonobusManager.startTestMic(StreamingPreferences.sonobusInputDevice)) {
                        microphone.sonobusTestMessage = qsTr("Unable to start microphone test.")
                    }
                }
            }
            Button {
                objectName: "sonobusAdvancedButton"
                text: qsTr("Advanced Mic Settings")
                enabled: StreamingPreferences.sonobusEnabled
                onClicked: {
                    microphone.sonobusStatusMessage = SonobusManager.openUi()
                            ? qsTr("Sonobus launched.")
                            : qsTr("Sonobus not found. Install it or place it next to Corvantis Client.")
                }
            }
        }
    }

    ProgressBar {
        objectName: "sonobusLevelBar"
        visible: SonobusManager.testMicActive
        from: 0
        to: 1
        value: SonobusManager.testMicLevel
        Layout.fillWidth: true
    }

    Label {
        objectName: "sonobusTestMessage"
        visible: text !== ""
        text: microphone.sonobusTestMessage
        color: "#c0392b"
        font.pointSize: 9
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Label {
        objectName: "sonobusStatusMessage"
        visible: text !== ""
        text: microphone.sonobusStatusMessage
        color: "#c0392b"
        font.pointSize: 9
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
