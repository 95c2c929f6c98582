import QtQuick
import QtQuick.Controls

import Corvantis.Controls

import StreamingPreferences 1.0
import SystemProperties 1.0
import ".."

// The camera passthrough choices of the audio settings: which camera and which mode. The list
// of cameras is read only when the user asks for it; until then the box holds the saved choice.
// A plain column, so that the wrapped description takes its real height.
Column {
    id: cameraSettings

    property color titleColor: "skyblue"

    spacing: 5

    Label {
        text: qsTr("Camera passthrough (Linux Host)")
        font.pointSize: 12
        color: cameraSettings.titleColor
        wrapMode: Text.Wrap
        width: parent.width
    }

    Row {
        width: parent.width
        spacing: 5

        AutoResizingComboBox {
            id: cameraComboBox
            objectName: "cameraComboBox"
            textRole: "label"
            valueRole: "value"
            // Whether the cameras have been read; until then the one entry stands for the saved choice.
            property bool listed: false

            // Set, not bound: choosing a camera must not put the saved entry back.
            Component.onCompleted: relabel()
            onActivated: function(index) { StreamingPreferences.cameraDevice = valueAt(index) }

            function refresh() {
                listed = true
                model = SystemProperties.getCameraDevices()
                currentIndex = indexOfValue(StreamingPreferences.cameraDevice)
                recalculateWidth()
            }

            // Our own words in the current language; the cameras' names and the choice stay.
            function relabel() {
                if (!listed) {
                    model = [{ label: StreamingPreferences.cameraDevice !== "" ? qsTr("Saved camera (refresh to view)")
                                                                               : qsTr("Default camera"),
                               value: StreamingPreferences.cameraDevice }]
                    currentIndex = 0
                } else {
                    const shown = currentIndex
                    model = model.map(function(entry) {
                        return entry.value === "" ? { label: qsTranslate("CameraClient", "Default camera"), value: "" } : entry
                    })
                    currentIndex = shown
                }
                recalculateWidth()
            }

            Connections {
                target: settingsPage
                function onLanguageChanged() { cameraComboBox.relabel() }
            }
        }
        Button {
            id: refreshCamerasButton
            objectName: "refreshCamerasButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Refresh cameras")
            onClicked: cameraComboBox.refresh()
        }
    }

    Label {
        font.pointSize: 9
        wrapMode: Text.Wrap
        width: parent.width
        text: qsTr("During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera's H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.")
    }

    AutoResizingComboBox {
        id: cameraModeComboBox
        objectName: "cameraModeComboBox"
        Accessible.name: qsTr("Camera resolution and frame rate")
        model: [qsTr("720p · 30 FPS"), qsTr("720p · 60 FPS"), qsTr("1080p · 30 FPS"), qsTr("1080p · 60 FPS"),
                qsTr("4K UHD · 30 FPS"), qsTr("4K UHD · 60 FPS")]
        currentIndex: StreamingPreferences.cameraMode
        Component.onCompleted: recalculateWidth()
        // Entries in another language start at the first; the stored mode stays shown.
        onModelChanged: {
            currentIndex = StreamingPreferences.cameraMode
            recalculateWidth()
        }
        onActivated: function(index) { StreamingPreferences.cameraMode = index }
    }
}
