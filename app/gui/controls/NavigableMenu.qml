import QtQuick

// A menu whose keyboard selection skips hidden and disabled entries, and that opens on its
// default entry or, when that entry is unavailable, on nothing at all, so that selection never
// falls through to another, possibly destructive, action.
Menu {
    id: menu

    property Item defaultFocusItem: null

    // The list would otherwise take the arrows itself and stop on every entry.
    Binding {
        target: menu.contentItem
        property: "keyNavigationEnabled"
        value: false
        when: menu.contentItem !== null && menu.contentItem.keyNavigationEnabled !== undefined
    }

    function firstAvailableItem() {
        for (let i = 0; i < count; i++) {
            const item = itemAt(i)
            if (item && item.visible && item.enabled) {
                return item
            }
        }
        return null
    }

    onOpened: {
        if (defaultFocusItem !== null) {
            currentIndex = -1
            contentItem.forceActiveFocus()
            if (defaultFocusItem.visible && defaultFocusItem.enabled) {
                defaultFocusItem.forceActiveFocus(Qt.TabFocusReason)
            }
        } else {
            const first = firstAvailableItem()
            if (first !== null) {
                first.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }
}
