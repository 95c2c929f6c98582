import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modern dashboard's card of the saved stream preferences, with the way to change them.
FocusScope {
    id: setup

    property int streamWidth: 0
    property int streamHeight: 0
    property int frameRate: 0
    property int bitrateKbps: 0
    property string codecText: qsTr("Automatic")

    signal preferencesRequested()
    signal previousRequested()

    // As few decimals as the value needs, in the user's locale.
    function bitrateText(kbps) {
        if (kbps <= 0) {
            return qsTr("Not set")
        }
        const decimals = kbps % 1000 === 0 ? 0 : kbps % 100 === 0 ? 1 : kbps % 10 === 0 ? 2 : 3
        return qsTr("%1 Mbps").arg(Number(kbps / 1000).toLocaleString(Qt.locale(), 'f', decimals))
    }

    readonly property var values: [
        { label: qsTr("Resolution"), value: streamWidth > 0 && streamHeight > 0 ? qsTr("%1 × %2").arg(streamWidth).arg(streamHeight) : qsTr("Not set") },
        { label: qsTr("Frame rate"), value: frameRate > 0 ? qsTr("%1 FPS").arg(frameRate) : qsTr("Not set") },
        { label: qsTr("Codec"), value: codecText },
        { label: qsTr("Bitrate"), value: bitrateText(bitrateKbps) }
    ]

    implicitHeight: column.implicitHeight + 48
    implicitWidth: 640

    ModernPalette { id: modernPalette }

    Rectangle {
        anchors.fill: parent
        radius: modernPalette.radius
        color: modernPalette.surface
        border.color: modernPalette.border
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Label {
                    visible: setup.width >= 500
                    text: qsTr("SAVED PREFERENCES")
                    color: modernPalette.secondary
                    font.pixelSize: modernPalette.captionSize
                    font.letterSpacing: 1.5
                }
                Label {
                    text: qsTr("Stream setup")
                    color: modernPalette.foreground
                    font.pixelSize: 22
                    font.bold: true
                }
                Label {
                    text: qsTr("Saved settings for your next stream")
                    color: modernPalette.secondary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            Button {
                objectName: "streamPreferencesButton"
                modern: true
                flat: true
                symbol: "settings"
                Accessible.name: qsTr("Stream preferences")
                onClicked: setup.preferencesRequested()
                Keys.onUpPressed: setup.previousRequested()
            }
        }

        GridLayout {
            objectName: "streamSetupValues"
            columns: setup.width >= 660 ? 4 : setup.width >= 390 ? 2 : 1
            columnSpacing: 16
            rowSpacing: 12
            Layout.fillWidth: true

            Repeater {
                model: setup.values
                delegate: ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    PlainLabel {
                        text: modelData.label
                        color: modernPalette.secondary
                        font.pixelSize: modernPalette.captionSize
                    }
                    PlainLabel {
                        objectName: "streamSetupValue"
                        text: modelData.value
                        color: modernPalette.foreground
                        font.bold: true
                    }
                }
            }
        }

        Button {
            objectName: "adjustPreferencesButton"
            modern: true
            flat: true
            focus: true
            text: qsTr("Adjust preferences  ›")
            onClicked: setup.preferencesRequested()
            Keys.onUpPressed: setup.previousRequested()
        }
    }
}
