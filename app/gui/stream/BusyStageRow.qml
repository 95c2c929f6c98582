import QtQuick
import QtQuick.Controls
import ".."

// The centred row of the progress screens: a busy indicator beside the text of the current
// stage.
Row {
    id: row

    property alias text: stageLabel.text
    property alias running: busyIndicator.running

    anchors.centerIn: parent
    spacing: 5

    BusyIndicator {
        id: busyIndicator
        objectName: "busyIndicator"
    }

    Label {
        id: stageLabel
        objectName: "stageLabel"
        height: busyIndicator.height
        width: Math.min(implicitWidth, (row.parent ? row.parent.width : implicitWidth) - busyIndicator.width - 40)
        verticalAlignment: Text.AlignVCenter
        // Stages name the application as the host sent it.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pointSize: 20
    }
}
