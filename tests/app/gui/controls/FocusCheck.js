.pragma library

// Whether the keyboard focus shows: the control that holds it (the focus item or one of its
// near ancestors, a view's current row for a list or grid that holds it) has its focus frame up
// with a size, or a modern background that draws the 2 px focus border.

// The item's frame: its child, or for a text area in a ScrollView a child of the view's holder,
// drawn round the view.
function frameOf(item) {
    for (let holder = item, depth = 0; holder && depth < 4; holder = holder.parent, depth++) {
        if (!holder.children) {
            continue
        }
        for (let i = 0; i < holder.children.length; i++) {
            const child = holder.children[i]
            if (child.objectName === "focusFrame" && child.owner === item) {
                return child
            }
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

// What draws the focus for the focus item (as shown() finds it): its focus frame or the modern
// background with the focus border; null for none.
function shownFrame(focusItem) {
    const candidates = []
    if (focusItem && focusItem.currentItem !== undefined) {
        candidates.push(focusItem.currentItem)
    }
    for (let item = focusItem, i = 0; i < 5 && item; i++, item = item.parent) {
        candidates.push(item)
    }
    for (const item of candidates) {
        const frame = frameOf(item)
        if (frame && frame.visible && frame.width > 0) {
            return frame
        }
        if (marks(item)) {
            return item.background
        }
    }
    return null
}

// Whether the item lies whole inside every ancestor that clips: a ring cut at an edge shows
// only some of its sides.
function unclipped(item) {
    if (!item) {
        return true
    }
    for (let p = item.parent; p; p = p.parent) {
        if (p.clip) {
            const r = item.mapToItem(p, 0, 0)
            if (r.x < -0.5 || r.y < -0.5 || r.x + item.width > p.width + 0.5 || r.y + item.height > p.height + 0.5) {
                return false
            }
        }
    }
    return true
}

// Every item under root whose focus mark shows (as marks() finds it): a screen the keyboard is in
// shows exactly one, on the item the keys act on.
function markedItems(root) {
    const found = []
    const walk = function(item) {
        if (!item || item.visible === false) {
            return
        }
        if (marks(item)) {
            found.push(item)
        }
        const children = item.children || []
        for (let i = 0; i < children.length; i++) {
            walk(children[i])
        }
    }
    walk(root)
    return found
}
