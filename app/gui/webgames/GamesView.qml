import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The web games page: the picker with its backdrop, opened from the main window.
Item {
    id: gamesView
    objectName: qsTr("Web Games")

    readonly property bool modern: ApplicationWindow.window !== null && ApplicationWindow.window.modernInterface === true
    // The main window's boot progress, when a PC is starting in the background.
    readonly property bool bootInProgress: ApplicationWindow.window !== null && ApplicationWindow.window.bootProgress !== undefined
                                           && ApplicationWindow.window.bootProgress !== null
                                           && ApplicationWindow.window.bootProgress.active === true
    readonly property alias picker: picker

    function goBack() {
        if (StackView.view && StackView.view.depth > 1) {
            StackView.view.pop()
        }
    }

    function focusContent() {
        picker.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onReturnPressed: if (!modern && !picker.gameActive) goBack()
    Keys.onEnterPressed: if (!modern && !picker.gameActive) goBack()

    RowLayout {
        id: titleRow
        objectName: "gamesTitleRow"
        visible: !gamesView.modern && !picker.gameActive
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: visible ? implicitHeight : 0

        Button {
            objectName: "gamesBackButton"
            text: qsTr("Back")
            onClicked: gamesView.goBack()
        }
        Label {
            text: qsTr("Web Games")
            font.pointSize: 18
            font.bold: true
            Layout.fillWidth: true
        }
    }

    GamePicker {
        id: picker
        objectName: "gamePicker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleRow.visible ? titleRow.bottom : parent.top
        anchors.bottom: parent.bottom
        focus: true
        showBackdrop: true
        subtitleText: gamesView.bootInProgress ? qsTr("Pick a quick game — your PC keeps starting in the background.") : ""
    }
}
