import QtQuick
import QtQuick.Controls as QQC2

// The stock check box with a plain-text label, and with the modern check mark and a wrapping
// label in the modern theme.
QQC2.CheckBox {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    readonly property Item modernIndicator: ModernCheckIndicator {
        visible: control.modern
        x: 2
        y: (control.height - height) / 2
        checked: control.checkState === Qt.Checked
        partial: control.checkState === Qt.PartiallyChecked
        highlighted: control.visualFocus
    }

    readonly property Text modernLabel: Text {
        visible: control.modern
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: modernPalette.foreground
        opacity: control.enabled ? 1 : 0.5
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    // Round the box and its label: the indicator alone changes too little.
    Item {
        id: focusArea
        readonly property Item box: control.indicator
        readonly property Item label: control.contentItem
        x: box && label ? Math.min(box.x, label.x) : 0
        y: box && label ? Math.min(box.y, label.y) : 0
        width: box && label ? Math.max(box.x + box.width, label.x + label.width) - x : control.width
        height: box && label ? Math.max(box.y + box.height, label.y + label.height) - y : control.height
    }
    FocusFrame { owner: control; target: focusArea }

    ModernSwap { target: control; name: "indicator"; item: control.modernIndicator; active: control.modern }
    ModernSwap { id: labelSwap; target: control; name: "contentItem"; item: control.modernLabel; active: control.modern }
    // The stock label reads markup, shown or not (a hidden one still fetches the images that its
    // text names): plain from before it first lays out, in either look, and never given back.
    Binding {
        target: labelSwap.stock !== null ? labelSwap.stock : control.contentItem
        property: "textFormat"
        value: Text.PlainText
        restoreMode: Binding.RestoreNone
    }
    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: 34; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    // With the left padding, the 40 that the implicit width adds to the label.
    Binding { target: control; property: "rightPadding"; value: 6; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding {
        target: control
        property: "implicitWidth"
        value: Math.min(control.modernLabel.implicitWidth + 40, control.parent ? control.parent.width : 600)
        when: control.modern
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: control
        property: "implicitHeight"
        value: Math.max(control.modernLabel.implicitHeight + 16, 44)
        when: control.modern
        restoreMode: Binding.RestoreBindingOrValue
    }
}
