import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// A tool tip for text that comes from outside (see PlainLabel): the stock one reads markup.
// Declared as a child of the item it describes, in place of the attached ToolTip.
QQC2.ToolTip {
    id: control

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: control.M.Material.foreground
    }
}
