import QtQuick
import QtQuick.Controls
import ".."

// The page the gamepad mapping will live on; the main window does not lead here yet.
Item {
    objectName: qsTr("Gamepad Mapping")
}
