import QtQuick
import QtQuick.Controls as QQC2

// The stock text field with the modern text colours and paddings in the modern theme.
QQC2.TextField {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "color"; value: modernPalette.foreground; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "placeholderTextColor"; value: modernPalette.secondary; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "rightPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
