import QtQuick
import QtQuick.Controls as QQC2

// A grid cell that is highlighted while it is the focused grid's current cell, moves the
// current cell with the arrows and is clicked with Return and Enter.
QQC2.ItemDelegate {
    id: delegate

    property GridView grid: null

    highlighted: grid !== null && grid.activeFocus && grid.currentItem === delegate

    Keys.onLeftPressed: if (grid) grid.moveCurrentIndexLeft()
    Keys.onRightPressed: if (grid) grid.moveCurrentIndexRight()
    Keys.onUpPressed: if (grid) grid.moveCurrentIndexUp()
    Keys.onDownPressed: if (grid) grid.moveCurrentIndexDown()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
