import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

import Corvantis.Controls

import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import SdlGamepadKeyNavigation 1.0
import ".."

// The audio choices: speaker layout, the camera and the microphone, and the host's own sound. One
// group of the settings page (SettingsView).
SettingsGroup {
    objectName: "audioGroup"
    heading: qsTr("Audio Settings")

    function refreshMicrophoneInputs() {
        microphoneSettings.refreshInputs()
    }

    SettingsGroupTitle { text: qsTr("Audio configuration") }
    AutoResizingComboBox {
        id: audioComboBox
        objectName: "audioComboBox"
        textRole: "text"
        model: [
            { text: qsTr("Stereo"), value: StreamingPreferences.AC_STEREO },
            { text: qsTr("5.1 surround sound"), value: StreamingPreferences.AC_51_SURROUND },
            { text: qsTr("7.1 surround sound"), value: StreamingPreferences.AC_71_SURROUND }
        ]
        Component.onCompleted: settingsPage.selectFixed(audioComboBox, StreamingPreferences.audioConfig)
        onModelChanged: settingsPage.showStored(audioComboBox, StreamingPreferences.audioConfig)
        onActivated: function(index) { StreamingPreferences.audioConfig = model[index].value }
    }

    CameraSettingsGroup {
        objectName: "cameraSettings"
        titleColor: settingsPage.titleColor
        Layout.fillWidth: true
    }
    MicrophoneSettingsGroup {
        id: microphoneSettings
        titleColor: settingsPage.titleColor
    }

    CheckBox {
        id: muteHostCheck
        objectName: "muteHostCheck"
        text: qsTr("Mute host PC speakers while streaming")
        checked: !StreamingPreferences.playAudioOnHost
        onCheckedChanged: StreamingPreferences.playAudioOnHost = !checked
        SettingsHint {
            visible: muteHostCheck.hovered
            text: qsTr("You must restart any game currently in progress for this setting to take effect")
        }
    }

    CheckBox {
        id: muteOnFocusLossCheck
        objectName: "muteOnFocusLossCheck"
        visible: settingsPage.desktop
        text: qsTr("Mute audio stream when Corvantis Client is not the active window")
        checked: StreamingPreferences.muteOnFocusLoss
        onCheckedChanged: StreamingPreferences.muteOnFocusLoss = checked
        SettingsHint {
            visible: muteOnFocusLossCheck.hovered
            text: qsTr("Mutes Corvantis Client's audio when you Alt+Tab out of the stream or click on a different window.")
        }
    }
}
