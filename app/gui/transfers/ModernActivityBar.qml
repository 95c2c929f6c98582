import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modern theme's one-line summary of the transfer queue (`manager`) with a button that asks
// for the transfers panel.
Rectangle {
    id: bar
    objectName: "modernActivityBar"

    property var manager: null

    signal openRequested()

    readonly property int activeCount: manager ? manager.activeCount : 0

    function summary() {
        if (!manager || manager.count === 0) {
            return qsTr("No active transfers")
        }
        if (manager.activeCount > 0) {
            return qsTr("%1 pending").arg(manager.activeCount)
        }
        if (manager.reviewCount > 0) {
            return qsTr("Awaiting review")
        }
        if (manager.pausedCount > 0) {
            return qsTr("%1 paused or interrupted").arg(manager.pausedCount)
        }
        if (manager.failedCount > 0) {
            return qsTr("%1 failed").arg(manager.failedCount)
        }
        return qsTr("Recent activity")
    }

    ModernPalette { id: modernPalette }

    radius: 4
    color: modernPalette.surface
    implicitHeight: Math.max(72, row.implicitHeight + 24)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 16

        ModernIcon {
            symbol: "transfers"
            color: modernPalette.accent
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Text {
                text: qsTr("Transfers")
                font.pixelSize: 15
                color: modernPalette.foreground
            }
            Text {
                objectName: "modernActivitySummary"
                text: bar.summary()
                font.pixelSize: 13
                color: modernPalette.secondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "modernActivityOpen"
            flat: true
            text: bar.activeCount > 0 ? qsTr("View progress  ›") : qsTr("View transfers  ›")
            onClicked: bar.openRequested()
        }
    }
}
