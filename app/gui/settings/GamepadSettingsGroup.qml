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

// Game controllers during a stream and in the window. One group of the settings page
// (SettingsView).
SettingsGroup {
    objectName: "gamepadGroup"
    heading: qsTr("Gamepad Settings")

    CheckBox {
        id: swapFaceButtonsCheck
        objectName: "swapFaceButtonsCheck"
        text: qsTr("Swap A/B and X/Y gamepad buttons")
        checked: StreamingPreferences.swapFaceButtons
        onCheckedChanged: StreamingPreferences.swapFaceButtons = checked
        SettingsHint {
            visible: swapFaceButtonsCheck.hovered
            text: qsTr("This switches gamepads into a Nintendo-style button layout")
        }
    }
    CheckBox {
        id: singleControllerCheck
        objectName: "singleControllerCheck"
        text: qsTr("Force gamepad #1 always connected")
        checked: !StreamingPreferences.multiController
        onCheckedChanged: StreamingPreferences.multiController = !checked
        SettingsHint {
            visible: singleControllerCheck.hovered
            text: qsTr("Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.") +
                  " " + qsTr("Only enable this option when streaming a game that doesn't support gamepads being connected after startup.")
        }
    }
    CheckBox {
        objectName: "gamepadMouseCheck"
        text: qsTr("Enable mouse control with gamepads by holding the 'Start' button")
        checked: StreamingPreferences.gamepadMouse
        onCheckedChanged: StreamingPreferences.gamepadMouse = checked
    }
    CheckBox {
        id: backgroundGamepadCheck
        objectName: "backgroundGamepadCheck"
        visible: settingsPage.desktop
        text: qsTr("Process gamepad input when Corvantis Client is in the background")
        checked: StreamingPreferences.backgroundGamepad
        onCheckedChanged: StreamingPreferences.backgroundGamepad = checked
        SettingsHint {
            visible: backgroundGamepadCheck.hovered
            text: qsTr("Allows Corvantis Client to capture gamepad inputs even if it's not the current window in focus")
        }
    }
    CheckBox {
        id: genericJoystickCheck
        objectName: "genericJoystickCheck"
        text: qsTr("Forward joysticks and wheels (preview)")
        checked: StreamingPreferences.genericJoystick
        onCheckedChanged: StreamingPreferences.genericJoystick = checked
    }
    CheckBox {
        objectName: "genericJoystickFeedbackCheck"
        text: qsTr("Standard joystick/wheel force feedback")
        enabled: genericJoystickCheck.checked
        checked: StreamingPreferences.genericJoystickFeedback
        onCheckedChanged: StreamingPreferences.genericJoystickFeedback = checked
    }
    CheckBox {
        id: sliderPedalsCheck
        objectName: "sliderPedalsCheck"
        visible: genericJoystickCheck.checked
        text: qsTr("Map separate slider pedals to brake and accelerator")
        checked: StreamingPreferences.genericSliderPedals
        onCheckedChanged: StreamingPreferences.genericSliderPedals = checked
        SettingsHint {
            visible: sliderPedalsCheck.hovered
            text: qsTr("For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.")
        }
    }
    SettingsDescription {
        visible: genericJoystickCheck.checked
        text: qsTr("Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.")
    }
    ScrollView {
        visible: genericJoystickCheck.checked
        contentWidth: availableWidth
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        TextArea {
            objectName: "joystickDiagnostics"
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: StreamingPreferences.joystickDiagnosticReport
            Accessible.name: qsTr("Joystick and wheel diagnostics")
        }
    }
    Button {
        visible: genericJoystickCheck.checked
        text: qsTr("Export device diagnostics")
        onClicked: exportResult.text = StreamingPreferences.exportJoystickDiagnostics()
    }
    SettingsDescription {
        id: exportResult
        visible: genericJoystickCheck.checked && text !== ""
    }
}
