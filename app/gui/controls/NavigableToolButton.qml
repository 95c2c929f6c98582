import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A tool-bar button with an image icon that is reached with Tab, clicked with Return and Enter,
// and hands focus along the tool bar with Left and Right.
QQC2.ToolButton {
    id: button

    property string iconSource: ""

    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    // Centred and full height in a plain row; a layout places it through the attached values.
    y: parent ? (parent.height - height) / 2 : 0
    height: parent ? parent.height : implicitHeight
    Layout.alignment: Qt.AlignVCenter
    Layout.fillHeight: true

    Image {
        objectName: "toolButtonIcon"
        readonly property Item backdrop: button.background
        width: backdrop ? backdrop.width * 1.1 : 0
        height: backdrop ? backdrop.height * 1.1 : 0
        // Centred on the button: the stock background keeps the place it had at its first
        // size when a layout makes the button taller.
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: button.iconSource
    }

    // Inside the button: the stock background keeps its first size (above).
    FocusFrame { owner: button; target: button; outset: -4 }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
}
