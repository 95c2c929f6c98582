import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The stock combo box with plain-text entries, and with the modern frame in the modern theme.
QQC2.ComboBox {
    id: control

    // The stock entries read markup, and entries name what other programs report (inputs,
    // cameras, displays). As the stock delegate otherwise.
    delegate: PlainMenuItem {
        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        M.Material.foreground: control.currentIndex === index ? ListView.view.contentItem.M.Material.accent : ListView.view.contentItem.M.Material.foreground
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    // Its width is bound here, as the stock one's below: Qt stops resizing a background swapped
    // in while the box was hidden, and it would keep the hidden box's width once shown.
    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        x: control.leftInset
        width: control.width - control.leftInset - control.rightInset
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
    Binding { target: control.background; property: "width"; value: control.width - control.leftInset - control.rightInset; when: !control.modern && control.background !== null && control.background !== control.modernBackground; restoreMode: Binding.RestoreNone }
    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "topInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "bottomInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
