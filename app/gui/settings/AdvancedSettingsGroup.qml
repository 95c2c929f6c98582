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

// The video decoder and codec, and the other choices most users leave alone. One group of the
// settings page (SettingsView).
SettingsGroup {
    objectName: "advancedGroup"
    heading: qsTr("Advanced Settings")

    SettingsGroupTitle { text: qsTr("Video decoder") }
    AutoResizingComboBox {
        id: decoderComboBox
        objectName: "decoderComboBox"
        textRole: "text"
        model: [
            { text: qsTr("Automatic (Recommended)"), value: StreamingPreferences.VDS_AUTO },
            { text: qsTr("Force software decoding"), value: StreamingPreferences.VDS_FORCE_SOFTWARE },
            { text: qsTr("Force hardware decoding"), value: StreamingPreferences.VDS_FORCE_HARDWARE }
        ]
        Component.onCompleted: settingsPage.selectFixed(decoderComboBox, StreamingPreferences.videoDecoderSelection)
        onModelChanged: settingsPage.showStored(decoderComboBox, StreamingPreferences.videoDecoderSelection)
        onActivated: function(index) { StreamingPreferences.videoDecoderSelection = model[index].value }
    }

    SettingsGroupTitle { text: qsTr("Video codec") }
    AutoResizingComboBox {
        id: codecComboBox
        objectName: "codecComboBox"
        textRole: "text"
        model: [
            { text: qsTr("Automatic (Recommended)"), value: StreamingPreferences.VCC_AUTO },
            { text: qsTr("H.264"), value: StreamingPreferences.VCC_FORCE_H264 },
            { text: qsTr("HEVC (H.265)"), value: StreamingPreferences.VCC_FORCE_HEVC },
            { text: qsTr("AV1 (Experimental)"), value: StreamingPreferences.VCC_FORCE_AV1 }
        ]
        Component.onCompleted: settingsPage.selectFixed(codecComboBox, StreamingPreferences.videoCodecConfig)
        onModelChanged: settingsPage.showStored(codecComboBox, StreamingPreferences.videoCodecConfig)
        onActivated: function(index) { StreamingPreferences.videoCodecConfig = model[index].value }
    }

    CheckBox {
        id: hdrCheck
        objectName: "hdrCheck"
        text: qsTr("Enable HDR (Experimental)")
        enabled: SystemProperties.supportsHdr
        checked: enabled && StreamingPreferences.enableHdr
        onToggled: {
            StreamingPreferences.enableHdr = checked
            checked = Qt.binding(function() { return enabled && StreamingPreferences.enableHdr })
        }
        SettingsHint {
            visible: hdrCheck.hovered
            text: hdrCheck.enabled
                  ? qsTr("The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.")
                  : qsTr("HDR streaming is not supported on this PC.")
        }
    }

    CheckBox {
        id: yuv444Check
        objectName: "yuv444Check"
        text: qsTr("Enable YUV 4:4:4 (Experimental)")
        checked: StreamingPreferences.enableYUV444
        onCheckedChanged: {
            if (StreamingPreferences.enableYUV444 !== checked) {
                StreamingPreferences.enableYUV444 = checked
                settingsPage.applyDefaultBitrate()
            }
        }
        SettingsHint {
            visible: yuv444Check.hovered
            text: qsTr("Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.")
        }
    }

    CheckBox {
        id: unlockBitrateCheck
        objectName: "unlockBitrateCheck"
        text: qsTr("Unlock bitrate limit (Experimental)")
        checked: StreamingPreferences.unlockBitrate
        onCheckedChanged: {
            StreamingPreferences.unlockBitrate = checked
            StreamingPreferences.bitrateKbps = Math.min(StreamingPreferences.bitrateKbps, basicSettings.bitrateControl.to)
            basicSettings.bitrateControl.value = StreamingPreferences.bitrateKbps
        }
        SettingsHint {
            visible: unlockBitrateCheck.hovered
            text: qsTr("This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.")
        }
    }

    CheckBox {
        objectName: "mdnsCheck"
        text: qsTr("Automatically find PCs on the local network (Recommended)")
        checked: StreamingPreferences.enableMdns
        onCheckedChanged: {
            if (StreamingPreferences.enableMdns === checked) {
                return
            }
            StreamingPreferences.enableMdns = checked
            // Discovery starts and stops with polling.
            if (window.pollingActive) {
                ComputerManager.stopPollingAsync()
                ComputerManager.startPolling()
            }
        }
    }
    CheckBox {
        objectName: "detectNetworkBlockingCheck"
        text: qsTr("Automatically detect blocked connections (Recommended)")
        checked: StreamingPreferences.detectNetworkBlocking
        onCheckedChanged: StreamingPreferences.detectNetworkBlocking = checked
    }
    CheckBox {
        id: performanceOverlayCheck
        objectName: "performanceOverlayCheck"
        text: qsTr("Show performance stats while streaming")
        checked: StreamingPreferences.showPerformanceOverlay
        onCheckedChanged: StreamingPreferences.showPerformanceOverlay = checked
        SettingsHint {
            visible: performanceOverlayCheck.hovered
            text: qsTr("Display real-time stream performance information while streaming.") +
                  "\n\n" + qsTr("You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.") +
                  "\n\n" + qsTr("The performance overlay is not supported on Steam Link or Raspberry Pi.")
        }
    }
}
