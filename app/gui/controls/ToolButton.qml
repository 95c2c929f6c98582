import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The stock tool button with a plain label and the keyboard focus ring, inside the button as
// NavigableToolButton's.
QQC2.ToolButton {
    id: control

    contentItem: PlainButtonLabel {
        control: control
        color: !control.enabled ? control.M.Material.hintTextColor
             : control.checked || control.highlighted ? control.M.Material.accent : control.M.Material.foreground
    }

    FocusFrame { owner: control; target: control; outset: -4 }
}
