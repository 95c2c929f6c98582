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

// The remote power-on choices: whether the host page offers to start a Gaming PC through the
// service, and how. One group of the settings page (SettingsView).
SettingsGroup {
    objectName: "powerOnGroup"
    heading: qsTr("Remote Power-On (API)")

    CheckBox {
        id: powerOnCheck
        objectName: "powerOnEnabledCheck"
        text: qsTr("Enable Remote Power-On")
        checked: StreamingPreferences.powerOnEnabled
        onCheckedChanged: StreamingPreferences.powerOnEnabled = checked
    }
    CheckBox {
        objectName: "powerOnAutoConnectCheck"
        text: qsTr("Auto-open apps after automatic pairing")
        enabled: powerOnCheck.checked
        checked: StreamingPreferences.powerOnAutoConnect
        onCheckedChanged: StreamingPreferences.powerOnAutoConnect = checked
    }
    SettingsDescription {
        text: qsTr("Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.")
    }
    CheckBox {
        objectName: "powerOnDebugLoggingCheck"
        text: qsTr("Log Remote Power-On diagnostics (redacted)")
        enabled: powerOnCheck.checked
        checked: StreamingPreferences.powerOnDebugLogging
        onCheckedChanged: StreamingPreferences.powerOnDebugLogging = checked
    }
    SettingsDescription {
        color: "lightgrey"
        text: qsTr("Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.")
    }
    CheckBox {
        objectName: "showUsageOverlayCheck"
        text: qsTr("Show daily usage overlay by default")
        checked: StreamingPreferences.showUsageOverlay
        onCheckedChanged: StreamingPreferences.showUsageOverlay = checked
        SettingsHint {
            visible: parent.hovered
            text: qsTr("Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.") +
                  "\n\n" + qsTr("You can still toggle it at any time with Ctrl+Alt+Shift+Y.")
        }
    }
}
