import QtQuick
import QtQuick.Controls as QQC2

// The stock menu; in the modern theme a bordered surface card that fits the window.
QQC2.Menu {
    id: control

    // A user of the menu may force either look.
    property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        color: modernPalette.surface
        radius: 8
        border.width: 1
        border.color: modernPalette.border
    }

    // Closed, it gives the focus back to the control that opened it; a dialog that one of its
    // entries opened gives it there too.
    readonly property FocusReturn focusReturn: FocusReturn { popup: control }

    ModernSwap { target: control; name: "background"; item: control.modernBackground; active: control.modern }
    // 340 wide, and kept 16 from every window edge: a pop-up that does not fit between its
    // margins is shrunk to fit, which caps the width and height at the window's less 32.
    Binding { target: control; property: "implicitWidth"; value: 340; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "margins"; value: 16; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "padding"; value: 8; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    // The stock menu sets its vertical padding apart from the others.
    Binding { target: control; property: "verticalPadding"; value: 8; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
