import QtQuick
import QtQuick.Controls

// Stands in for the host list until that page exists.
Item {
    objectName: qsTr("Gaming PCs")

    // Left leads into the modern sidebar, as from the first column of the host list.
    Keys.onLeftPressed: {
        if (window.modernInterface) {
            window.modernNavigationFocus()
        }
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pointSize: 20
        text: qsTr("The list of gaming PCs is not available in this version yet.")
    }
}
