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

// What the host does around a stream. One group of the settings page (SettingsView).
SettingsGroup {
    objectName: "hostGroup"
    heading: qsTr("Host Settings")

    CheckBox {
        objectName: "gameOptimizationsCheck"
        text: qsTr("Optimize game settings for streaming")
        checked: StreamingPreferences.gameOptimizations
        onCheckedChanged: StreamingPreferences.gameOptimizations = checked
    }
    CheckBox {
        id: quitAppAfterCheck
        objectName: "quitAppAfterCheck"
        text: qsTr("Quit app on host PC after ending stream")
        checked: StreamingPreferences.quitAppAfter
        onCheckedChanged: StreamingPreferences.quitAppAfter = checked
        SettingsHint {
            visible: quitAppAfterCheck.hovered
            text: qsTr("This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!")
        }
    }
}
