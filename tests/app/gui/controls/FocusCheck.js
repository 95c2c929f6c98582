.pragma library

// Whether the keyboard focus shows: the control that holds it (the focus item or one of its
// near ancestors, a view's current row for a list or grid that holds it) has its focus frame up
// with a size, or a modern background that draws the 2 px focus border.

function frameOf(item) {
    if (!item || !item.children) {
        return null
    }
    for (let i = 0; i < item.children.length; i++) {
        const child = item.children[i]
        if (child.objectName === "focusFrame" && child.owner === item) {
            return child
        }
    }
    return null
}

function marks(item) {
    if (!item) {
        return false
    }
    const frame = frameOf(item)
    if (frame && frame.visible && frame.opacity > 0 && frame.width > 0 && frame.height > 0 && frame.border.width >= 2) {
        return true
    }
    const background = item.background
    return background !== undefined && background !== null && background.visible
           && background.border !== undefined && background.border.width >= 2
}

// The focus item, its view's current row and up to four ancestors.
function shown(focusItem) {
    if (!focusItem) {
        return false
    }
    if (focusItem.currentItem !== undefined && marks(focusItem.currentItem)) {
        return true
    }
    let item = focusItem
    for (let i = 0; i < 5 && item; i++, item = item.parent) {
        if (marks(item)) {
            return true
        }
    }
    return false
}

function describe(item) {
    return item ? String(item) + (item.objectName ? " " + item.objectName : "") + (item.text ? " \"" + item.text + "\"" : "") : "nothing"
}
