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

// Keyboard, mouse and touch during a stream. One group of the settings page (SettingsView).
SettingsGroup {
    objectName: "inputGroup"
    heading: qsTr("Input Settings")

    CheckBox {
        id: nativeClipboardCheck
        objectName: "nativeClipboardCheck"
        text: qsTr("Use native Host clipboard for Ctrl+Alt+Shift+V")
        checked: StreamingPreferences.nativeClipboard
        onCheckedChanged: StreamingPreferences.nativeClipboard = checked
        // Stays while the pointer is on it.
        SettingsHint {
            visible: nativeClipboardCheck.hovered
            timeout: -1
            text: qsTr("Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.")
        }
    }
    SettingsControlRow {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Host paste action")
            enabled: nativeClipboardCheck.checked
        }
        AutoResizingComboBox {
            id: pasteComboBox
            objectName: "pasteComboBox"
            enabled: nativeClipboardCheck.checked
            model: [qsTr("Automatic"), qsTr("Ctrl+V"), qsTr("Ctrl+Shift+V (terminals)"), qsTr("Shift+Insert")]
            currentIndex: StreamingPreferences.clipboardPasteShortcut
            Component.onCompleted: recalculateWidth()
            onModelChanged: {
                currentIndex = StreamingPreferences.clipboardPasteShortcut
                recalculateWidth()
            }
            onActivated: function(index) { StreamingPreferences.clipboardPasteShortcut = index }
        }
    }

    CheckBox {
        id: absoluteMouseCheck
        objectName: "absoluteMouseCheck"
        text: qsTr("Optimize mouse for remote desktop instead of games")
        checked: StreamingPreferences.absoluteMouseMode
        onCheckedChanged: StreamingPreferences.absoluteMouseMode = checked
        SettingsHint {
            visible: absoluteMouseCheck.hovered
            timeout: 10000
            text: qsTr("This enables seamless mouse control without capturing the client's mouse cursor. It is ideal for remote desktop usage but will not work in most games.") +
                  " " + qsTr("You can toggle this while streaming using Ctrl+Alt+Shift+M.") +
                  "\n\n" + qsTr("NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.")
        }
    }

    SettingsControlRow {
        CheckBox {
            id: captureSysKeysCheck
            objectName: "captureSysKeysCheck"
            text: qsTr("Capture system keyboard shortcuts")
            enabled: settingsPage.desktop
            checked: StreamingPreferences.captureSysKeysMode !== StreamingPreferences.CSK_OFF || !settingsPage.desktop
            SettingsHint {
                visible: captureSysKeysCheck.hovered
                timeout: 10000
                text: qsTr("This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.") +
                      "\n\n" + qsTr("NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.")
            }
        }
        AutoResizingComboBox {
            id: captureSysKeysComboBox
            objectName: "captureSysKeysComboBox"
            enabled: captureSysKeysCheck.checked && captureSysKeysCheck.enabled
            textRole: "text"
            model: [
                { text: qsTr("in fullscreen"), value: StreamingPreferences.CSK_FULLSCREEN },
                { text: qsTr("always"), value: StreamingPreferences.CSK_ALWAYS }
            ]

            // The entry shown, also while the box is disabled and the preference is off.
            property int chosenIndex: 0

            // The preference follows the box, including whether it is enabled.
            function write() {
                chosenIndex = currentIndex
                StreamingPreferences.captureSysKeysMode = enabled ? model[currentIndex].value : StreamingPreferences.CSK_OFF
            }

            Component.onCompleted: {
                currentIndex = Math.max(0, settingsPage.indexOfValue(model, StreamingPreferences.captureSysKeysMode))
                recalculateWidth()
                write()
            }
            onModelChanged: {
                currentIndex = chosenIndex
                recalculateWidth()
            }
            onActivated: write()
            onEnabledChanged: write()
        }
    }

    CheckBox {
        id: touchTrackpadCheck
        objectName: "touchTrackpadCheck"
        text: qsTr("Use touchscreen as a virtual trackpad")
        checked: !StreamingPreferences.absoluteTouchMode
        onCheckedChanged: StreamingPreferences.absoluteTouchMode = !checked
        SettingsHint {
            visible: touchTrackpadCheck.hovered
            text: qsTr("When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.")
        }
    }
    CheckBox {
        objectName: "swapMouseButtonsCheck"
        text: qsTr("Swap left and right mouse buttons")
        checked: StreamingPreferences.swapMouseButtons
        onCheckedChanged: StreamingPreferences.swapMouseButtons = checked
    }
    CheckBox {
        objectName: "reverseScrollCheck"
        text: qsTr("Reverse mouse scrolling direction")
        checked: StreamingPreferences.reverseScrollDirection
        onCheckedChanged: StreamingPreferences.reverseScrollDirection = checked
    }
}
