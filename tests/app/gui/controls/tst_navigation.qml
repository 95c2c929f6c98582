import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls

// Grids, tool-bar buttons and scrolling views driven from the keyboard (and so the gamepad).
TestCase {
    id: testCase
    name: "Navigation"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: grid
        Item {
            property alias view: view
            property int clicked: -1
            width: 700
            height: 400
            CenteredGridView {
                id: view
                anchors.fill: parent
                cellWidth: 200
                cellHeight: 100
                focus: true
                model: 7
                delegate: NavigableItemDelegate {
                    grid: view
                    width: 190
                    height: 90
                    text: "Cell " + index
                    onClicked: view.parent.clicked = index
                }
            }
        }
    }
    Component { id: spy; SignalSpy {} }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function test_gridMargins_data() {
        return [
            // 700 wide: 680 available, three cells of 200, 80 left over.
            { tag: "more than a row: centred", width: 700, count: 7, margin: 40 },
            { tag: "exactly a row: not centred", width: 700, count: 3, margin: 10 },
            { tag: "fewer than a row: not centred", width: 700, count: 2, margin: 10 },
            { tag: "no cell fits: not centred", width: 150, count: 7, margin: 10 },
            { tag: "whole cells fill it", width: 620, count: 7, margin: 0 },
        ]
    }

    function test_gridMargins(data) {
        const g = createTemporaryObject(grid, window.contentItem, { width: data.width })
        g.view.model = data.count
        compare(g.view.leftMargin, data.margin)
        compare(g.view.rightMargin, data.margin)
        compare(g.view.boundsBehavior, Flickable.OvershootBounds)
    }

    function test_gridKeys() {
        const g = createTemporaryObject(grid, window.contentItem)
        g.view.forceActiveFocus()
        g.view.currentIndex = 0
        waitForRendering(g.view)
        tryVerify(function() { return g.view.currentItem !== null && g.view.currentItem.activeFocus }, testDeadline)
        verify(g.view.currentItem.highlighted)
        keyClick(Qt.Key_Right)
        compare(g.view.currentIndex, 1)
        keyClick(Qt.Key_Down)
        compare(g.view.currentIndex, 4)
        keyClick(Qt.Key_Left)
        compare(g.view.currentIndex, 3)
        keyClick(Qt.Key_Up)
        compare(g.view.currentIndex, 0)
        keyClick(Qt.Key_Return)
        compare(g.clicked, 0)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Enter)
        compare(g.clicked, 1)
        // Only the focused grid shows its current cell.
        const other = createTemporaryObject(textField, window.contentItem)
        other.forceActiveFocus()
        verify(!g.view.currentItem.highlighted)
    }

    Component { id: textField; TextField {} }

    Component {
        id: toolBar
        QQC2.ToolBar {
            property alias first: first
            property alias second: second
            property alias third: third
            width: 400
            height: 60
            Row {
                anchors.fill: parent
                NavigableToolButton { id: first; iconSource: "qrc:/res/back.svg" }
                NavigableToolButton { id: second; iconSource: "qrc:/res/settings.svg" }
                NavigableToolButton { id: third; iconSource: "qrc:/res/baseline-help_outline-24px.svg" }
            }
        }
    }

    function test_toolButtons() {
        const bar = createTemporaryObject(toolBar, window.contentItem)
        compare(bar.second.height, 60)
        compare(bar.second.y, 0)
        const icon = findChild(bar.second, "toolButtonIcon")
        tryVerify(function() { return icon.status === Image.Ready }, testDeadline)
        const bg = bar.second.background
        compare(icon.width, bg.width * 1.1)
        compare(icon.x + icon.width / 2, bar.second.width / 2)
        compare(icon.y + icon.height / 2, bar.second.height / 2)

        const field = createTemporaryObject(textField, window.contentItem, { y: 100 })
        field.forceActiveFocus()
        bar.first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        verify(bar.second.activeFocus)
        keyClick(Qt.Key_Right)
        verify(bar.third.activeFocus)
        keyClick(Qt.Key_Left)
        verify(bar.second.activeFocus)
        const clicked = spy.createObject(testCase, { target: bar.second, signalName: "clicked" })
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(clicked.count, 2)
        field.forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(bar.third.activeFocus, "reached with Tab")
    }

    Component {
        id: scroller
        Item {
            property alias flick: flick
            property alias buttons: repeater
            width: 400
            height: 300
            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: column.height
                clip: true
                Column {
                    id: column
                    width: parent.width
                    Repeater {
                        id: repeater
                        model: 20
                        Button { text: "Row " + index; height: 50; width: 300 }
                    }
                }
            }
            FlickableFocusHandler { flickable: flick }
        }
    }

    function test_focusIsKeptInView() {
        const s = createTemporaryObject(scroller, window.contentItem)
        s.buttons.itemAt(0).forceActiveFocus()
        compare(s.flick.contentY, 0)
        // Row 9 spans 450..500: its bottom goes to the view's bottom.
        s.buttons.itemAt(9).forceActiveFocus()
        tryCompare(s.flick, "contentY", 500 - 300, testDeadline)
        // Row 5 is in view: nothing moves.
        s.buttons.itemAt(5).forceActiveFocus()
        wait(50)
        compare(s.flick.contentY, 200)
        // Row 1 spans 50..100: its top goes to the view's top.
        s.buttons.itemAt(1).forceActiveFocus()
        tryCompare(s.flick, "contentY", 50, testDeadline)
        // The last row: never past the end of the content.
        s.buttons.itemAt(19).forceActiveFocus()
        tryCompare(s.flick, "contentY", 1000 - 300, testDeadline)
    }

    Component {
        id: listScroller
        Item {
            property alias list: list
            width: 400
            height: 300
            ListView {
                id: list
                anchors.fill: parent
                model: 20
                delegate: Button { text: "Item " + index; height: 50; width: 300 }
            }
            FlickableFocusHandler { flickable: list; syncCurrentIndex: true }
        }
    }

    function test_focusMakesTheRowCurrent() {
        const s = createTemporaryObject(listScroller, window.contentItem)
        waitForRendering(s.list)
        const item = s.list.itemAtIndex(3)
        item.forceActiveFocus()
        tryCompare(s.list, "currentIndex", 3, testDeadline)
        verify(item.activeFocus, "the row keeps the focus it was given")
    }

    Component {
        id: autoCombo
        Item {
            property alias box: box
            width: 800
            height: 100
            AutoResizingComboBox { id: box; model: ["Short", "A much, much longer entry than the others"] }
        }
    }

    function test_autoResizingWidth() {
        // From classic to modern and back.
        window.modernInterface = false
        const holder = createTemporaryObject(autoCombo, window.contentItem)
        const box = holder.box
        box.recalculateWidth()
        verify(box.textWidth > 0)
        compare(box.implicitWidth, box.leftPadding + box.textWidth + box.indicator.width + box.rightPadding)
        box.model = ["Short"]
        box.recalculateWidth()
        const narrow = box.implicitWidth
        window.modernInterface = true
        box.recalculateWidth()
        compare(box.implicitWidth, 280, "modern: at least 280")
        holder.width = 200
        compare(box.implicitWidth, 200, "never wider than the parent")
        window.modernInterface = false
        compare(box.implicitWidth, Math.min(200, narrow))
    }

    function test_autoResizingPopupColours_data() {
        return [
            { tag: "classic dark", modern: false, colour: "#303030", border: Qt.rgba(1, 1, 1, 0.16) },
            { tag: "modern", modern: true, colour: "#14202e", border: "#304253" },
        ]
    }

    function test_autoResizingPopupColours(data) {
        window.modernInterface = data.modern
        const holder = createTemporaryObject(autoCombo, window.contentItem)
        holder.box.popup.open()
        tryVerify(function() { return holder.box.popup.opened }, testDeadline)
        const bg = holder.box.popup.background
        compare(bg.radius, 6)
        compare(bg.border.width, 1)
        verify(Qt.colorEqual(bg.color, data.colour), String(bg.color))
        verify(Qt.colorEqual(bg.border.color, data.border), String(bg.border.color))
        holder.box.popup.close()
    }
}
