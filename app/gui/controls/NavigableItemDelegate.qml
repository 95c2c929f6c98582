import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A grid cell that is highlighted while it is the focused grid's current cell, moves the
// current cell with the arrows and is clicked with Return and Enter.
QQC2.ItemDelegate {
    id: delegate

    property GridView grid: null

    highlighted: grid !== null && grid.activeFocus && grid.currentItem === delegate

    // The stock background, but with a highlight that is hidden rather than turned transparent:
    // a highlight colour turned to transparent when the cell stopped being current filled the
    // cell black (Qt 6.4), which read as a second mark.
    background: Item {
        implicitHeight: delegate.Material.delegateHeight

        Rectangle {
            objectName: "cellHighlight"
            anchors.fill: parent
            visible: delegate.highlighted
            color: delegate.Material.listHighlightColor
        }

        Ripple {
            width: parent.width
            height: parent.height
            clip: visible
            pressed: delegate.pressed
            anchor: delegate
            active: enabled && (delegate.down || delegate.visualFocus || delegate.hovered)
            color: delegate.Material.rippleColor
        }
    }

    // The control inside the cell (a running application's buttons) that holds the focus. The
    // cell is no focus scope: its activeFocus stays false meanwhile.
    readonly property Item focusedChild: {
        const item = Window.activeFocusItem
        for (let p = item ? item.parent : null; p; p = p.parent) {
            if (p === delegate) {
                return item
            }
        }
        return null
    }
    readonly property bool childFocusShows: focusedChild !== null && focusedChild.visualFocus === true

    // The grid's current cell while the grid has the keyboard, or the cell reached itself; it
    // gives way to a control in it whose own mark shows, which the keys that press act on. Held
    // unmarked (after a mouse press), the control passes those keys on to the cell, which keeps
    // its ring.
    FocusFrame { owner: delegate; target: delegate; outset: -2; shown: (delegate.highlighted || delegate.visualFocus) && !delegate.childFocusShows }

    Keys.onLeftPressed: if (grid) grid.moveCurrentIndexLeft()
    Keys.onRightPressed: if (grid) grid.moveCurrentIndexRight()
    Keys.onUpPressed: if (grid) grid.moveCurrentIndexUp()
    Keys.onDownPressed: if (grid) grid.moveCurrentIndexDown()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
