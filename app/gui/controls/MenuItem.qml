import QtQuick
import QtQuick.Controls as QQC2

// The stock menu item with a plain-text label; in the modern theme a rounded row with the
// modern check mark, and destructive entries in the danger colour.
PlainMenuItem {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true
    property bool destructive: false

    ModernPalette { id: modernPalette }

    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        implicitHeight: 44
        radius: modernPalette.controlRadius
        color: control.highlighted || control.hovered ? modernPalette.buttonHover : "transparent"
    }

    readonly property Text modernLabel: Text {
        visible: control.modern
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: !control.enabled ? modernPalette.secondary : control.destructive ? modernPalette.danger : modernPalette.foreground
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    // Beside the stock indicator rather than in its place: the stock one shows itself only for
    // checkable items through a binding that a replacement would lose.
    readonly property Item modernIndicator: ModernCheckIndicator {
        parent: control
        visible: control.modern && control.checkable
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        checked: control.checked
        highlighted: control.highlighted
    }
    Binding { target: control.indicator; property: "visible"; value: false; when: control.modern && control.indicator !== null; restoreMode: Binding.RestoreBindingOrValue }

    ModernSwap { target: control; name: "background"; item: control.modernBackground; active: control.modern }
    ModernSwap { target: control; name: "contentItem"; item: control.modernLabel; active: control.modern }
    Binding { target: control; property: "font.pixelSize"; value: 15; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: control.checkable ? 42 : 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "rightPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
