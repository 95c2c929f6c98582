import QtQuick

// A grid whose whole columns sit centred in the parent once there is more than one row.
GridView {
    id: grid

    property int minMargin: 10
    readonly property real availableWidth: parent ? parent.width - 2 * minMargin : 0
    readonly property int itemsPerRow: cellWidth > 0 ? Math.floor(availableWidth / cellWidth) : 0
    readonly property real horizontalMargin: count > itemsPerRow && itemsPerRow >= 1
                                             ? (availableWidth % cellWidth) / 2
                                             : minMargin
    // Grid margins have no effect on toolkits older than the synchronous-drag property; there the
    // view is anchored and the margins go to the anchors.
    readonly property bool marginsWork: "synchronousDrag" in grid

    boundsBehavior: Flickable.OvershootBounds

    function applyMargins() {
        if (marginsWork) {
            leftMargin = horizontalMargin
            rightMargin = horizontalMargin
            // The view keeps its content where a larger margin put it when the margin shrinks
            // (a resize passes through one: the cells follow the width before the parent's
            // width arrives). A grid that never scrolls sideways starts at its left margin.
            if (flow === GridView.FlowLeftToRight) {
                contentX = originX - leftMargin
            }
        } else {
            anchors.leftMargin = horizontalMargin
            anchors.rightMargin = horizontalMargin
        }
    }

    onHorizontalMarginChanged: applyMargins()
    Component.onCompleted: {
        if (!marginsWork && parent) {
            anchors.fill = parent
        }
        applyMargins()
    }
}
