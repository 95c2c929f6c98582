import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M

// The plain label of a shared button or row that has no look of its own, in place of the stock
// one (IconLabel, which reads markup): its text, centred or at the left in a row, in the colour
// the stock label of that control uses (foreground, or the hint colour when disabled, unless the
// control says otherwise). Never an icon: none of these uses one.
Text {
    required property T.AbstractButton control
    property bool centred: true

    text: control.text
    textFormat: Text.PlainText
    font: control.font
    elide: Text.ElideRight
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    color: control.enabled ? control.M.Material.foreground : control.M.Material.hintTextColor
}
