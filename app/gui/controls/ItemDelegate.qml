import QtQuick
import QtQuick.Controls as QQC2

// The stock list row with a plain label and the keyboard focus ring: reached with the keyboard
// itself, or as the current row of a list that holds the focus (the keys act on that row). A row
// whose background marks the focus itself sets markFocus false.
QQC2.ItemDelegate {
    id: control

    property bool markFocus: true

    contentItem: PlainButtonLabel { control: control; centred: false }

    FocusFrame {
        owner: control
        target: control
        outset: -2
        active: control.markFocus
        shown: control.visualFocus
               || (control.ListView.view !== null && control.ListView.isCurrentItem && control.ListView.view.activeFocus)
    }
}
