import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// Controls side by side. Its width comes from the group, never from the controls, whose
// widest allowed size is this row's width.
Item {
    default property alias content: row.data
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight
    Row {
        id: row
        width: parent.width
        spacing: 5
    }
}
