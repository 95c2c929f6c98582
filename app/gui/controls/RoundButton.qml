import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The stock round button with a plain label and the keyboard focus ring.
QQC2.RoundButton {
    id: control

    contentItem: PlainButtonLabel {
        control: control
        color: !control.enabled ? control.M.Material.hintTextColor
             : control.flat && control.highlighted ? control.M.Material.accentColor
             : control.highlighted ? control.M.Material.primaryHighlightedTextColor : control.M.Material.foreground
    }

    FocusFrame { owner: control }
}
