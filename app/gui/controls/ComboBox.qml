import QtQuick
import QtQuick.Controls as QQC2

// The stock combo box with the modern frame in the modern theme.
QQC2.ComboBox {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        implicitWidth: 240
        implicitHeight: modernPalette.controlHeight
        radius: modernPalette.controlRadius
        color: modernPalette.window
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? modernPalette.accent : modernPalette.border
    }

    // The modern background draws its own focus border.
    FocusFrame { owner: control; active: !control.modern }

    ModernSwap { target: control; name: "background"; item: control.modernBackground; active: control.modern }
    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "topInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "bottomInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
