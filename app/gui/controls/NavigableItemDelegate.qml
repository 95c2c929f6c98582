import QtQuick
import QtQuick.Controls as QQC2

// A grid cell that is highlighted while it is the focused grid's current cell, moves the
// current cell with the arrows and is clicked with Return and Enter.
QQC2.ItemDelegate {
    id: delegate

    property GridView grid: null

    highlighted: grid !== null && grid.activeFocus && grid.currentItem === delegate

    // The grid's current cell while the grid has the keyboard, or the cell reached itself.
    FocusFrame { owner: delegate; target: delegate; outset: -2; shown: delegate.highlighted || delegate.visualFocus }

    Keys.onLeftPressed: if (grid) grid.moveCurrentIndexLeft()
    Keys.onRightPressed: if (grid) grid.moveCurrentIndexRight()
    Keys.onUpPressed: if (grid) grid.moveCurrentIndexUp()
    Keys.onDownPressed: if (grid) grid.moveCurrentIndexDown()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
