import QtQuick
import QtQuick.Controls as QQC2

// The stock text area as a field among the others: Tab and Backtab move the focus on (a tab
// character is no line of a path list or a report), reached with the keyboard it shows the ring
// of a TextField, its text and placeholder are plain, and in the modern theme it takes the
// TextField's text colours and paddings. In a ScrollView the ring goes round the view, which
// stays where it is while the text scrolls.
QQC2.TextArea {
    id: control

    textFormat: TextEdit.PlainText

    // The placeholder reads markup otherwise (see TextField).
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

    readonly property bool visualFocus: activeFocus && (focusReason === Qt.TabFocusReason
                                                        || focusReason === Qt.BacktabFocusReason
                                                        || focusReason === Qt.ShortcutFocusReason)
    // The view that scrolls the area, when there is one: the ring is drawn round it.
    readonly property Item scrollingView: parent && parent.parent && parent.parent instanceof Flickable
                                          && parent === parent.parent.contentItem ? parent.parent : null
    FocusFrame {
        owner: control
        parent: control.scrollingView ? control.scrollingView.parent : control
        target: control.scrollingView ? control.scrollingView : control
        outset: 1
    }

    function moveFocus(forward) {
        const next = nextItemInFocusChain(forward)
        if (next && next !== control) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        }
    }
    Keys.onTabPressed: function(event) { moveFocus(true) }
    Keys.onBacktabPressed: function(event) { moveFocus(false) }

    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "color"; value: modernPalette.foreground; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "placeholderTextColor"; value: modernPalette.secondary; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "rightPadding"; value: 14; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
