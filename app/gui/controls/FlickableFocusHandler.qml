import QtQuick

// Keeps the focused control of a scrolling view in sight: after focus moves, or the view or
// its content changes size, the view scrolls just enough to show the focused item. With
// syncCurrentIndex a list or grid also makes the item's row current.
QtObject {
    id: handler

    property Flickable flickable: null
    property bool enabled: true
    property bool syncCurrentIndex: false
    // Room kept between the item and the view's edge, where its focus ring goes.
    property real margin: 0

    readonly property var watchedWindow: flickable ? flickable.Window.window : null

    function scheduleReveal() {
        Qt.callLater(reveal)
    }

    function isInside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor) {
                return true
            }
        }
        return false
    }

    function reveal() {
        if (!enabled || !flickable || !flickable.visible || !flickable.Window.window) {
            return
        }
        const item = flickable.Window.window.activeFocusItem
        if (!item || !isInside(item, flickable.contentItem)) {
            return
        }
        const topLeft = item.mapToItem(flickable.contentItem, 0, 0)
        if (syncCurrentIndex && typeof flickable.indexAt === "function") {
            const centre = item.mapToItem(flickable.contentItem, item.width / 2, item.height / 2)
            const index = flickable.indexAt(centre.x, centre.y)
            if (index >= 0 && index !== flickable.currentIndex) {
                // The row made current takes the focus for its own item, and the item reached
                // gets it back with no reason Qt counts as visual: it is given again, with the
                // reason it came with.
                const reason = item.focusReason !== undefined ? item.focusReason : Qt.OtherFocusReason
                flickable.currentIndex = index
                if (item.activeFocus && item.focusReason !== undefined && item.focusReason !== reason) {
                    item.focus = false
                }
                item.forceActiveFocus(reason)
            }
        }
        const top = topLeft.y - margin
        const bottom = topLeft.y + item.height + margin
        let target = flickable.contentY
        if (top < flickable.contentY) {
            target = top
        } else if (bottom > flickable.contentY + flickable.height) {
            target = bottom - flickable.height
        } else {
            return
        }
        const lowest = flickable.originY - flickable.topMargin
        const highest = Math.max(lowest, flickable.originY + flickable.contentHeight + flickable.bottomMargin - flickable.height)
        flickable.contentY = Math.max(lowest, Math.min(highest, target))
    }

    readonly property Connections windowWatch: Connections {
        target: handler.watchedWindow
        function onActiveFocusItemChanged() { handler.scheduleReveal() }
    }

    readonly property Connections flickableWatch: Connections {
        target: handler.flickable
        function onWidthChanged() { handler.scheduleReveal() }
        function onHeightChanged() { handler.scheduleReveal() }
        function onContentHeightChanged() { handler.scheduleReveal() }
    }
}
