import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The window's tool tip, for its own texts and for text that comes from outside (see
// PlainLabel): the stock one reads markup. Declared as a child of the item it describes, in place
// of the attached ToolTip, whose one shared stock tip the window never makes.
QQC2.ToolTip {
    id: control

    // The window's tips wrap at 400 pixels of text.
    contentWidth: Math.min(implicitContentWidth, 400)

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: control.M.Material.foreground
    }
}
