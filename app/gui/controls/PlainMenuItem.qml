import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The stock menu item with its label as plain text: the stock label reads markup, and entries
// name what hosts and other programs report (devices, displays, inputs).
QQC2.MenuItem {
    id: control

    contentItem: PlainLabel {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator ? control.indicator.width + control.spacing : 0
        leftPadding: !control.mirrored ? indicatorPadding : arrowPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding
        text: control.text
        font: control.font
        color: control.enabled ? control.M.Material.foreground : control.M.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    // Inside the row: the menu clips what lies outside it. A menu walked with the arrows marks
    // its current row by the highlight; Tab gives the row the focus itself.
    FocusFrame { owner: control; target: control; outset: -2 }
}
