import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// One group of the settings page: a bold heading over a column of settings.
GroupBox {
    id: group
    default property alias content: groupColumn.data
    property string heading: ""

    width: parent ? parent.width : implicitWidth
    // The column's width, not its wrapping texts, sizes the group.
    contentWidth: availableWidth
    padding: 12

    label: Label {
        x: group.leftPadding
        width: group.availableWidth
        text: group.heading
        font.pointSize: 12
        font.bold: true
        color: settingsPage.titleColor
        elide: Text.ElideRight
    }
    title: heading

    ColumnLayout {
        id: groupColumn
        width: parent.width
        spacing: 5
    }
}
