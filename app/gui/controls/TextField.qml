import QtQuick
import QtQuick.Controls as QQC2

// The stock text field with a plain-text placeholder, and with the modern text colours and
// paddings in the modern theme.
QQC2.TextField {
    id: control

    // The stock placeholder reads markup, and a placeholder may be a host's name. The style keeps
    // it to itself as the one child that formats text; this binding reaches it before it completes,
    // so not even a first text is read as markup. Never given back (see CheckBox).
    Binding {
        target: {
            for (let i = 0; i < control.children.length; i++) {
                if (control.children[i].textFormat !== undefined) {
                    return control.children[i]
                }
            }
            return null
        }
        property: "textFormat"
        value: Text.PlainText
        restoreMode: Binding.RestoreNone
    }

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    // The stock field shows its focus only by a thicker underline. Round the whole field, as
    // a control reached with the keyboard does; a click or a dialog's first field shows the caret.
    readonly property bool visualFocus: activeFocus && (focusReason === Qt.TabFocusReason
                                                        || focusReason === Qt.BacktabFocusReason
                                                        || focusReason === Qt.ShortcutFocusReason)
    FocusFrame { owner: control; target: control; outset: 1 }

    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "color"; value: modernPalette.foreground; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "placeholderTextColor"; value: modernPalette.secondary; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "rightPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
