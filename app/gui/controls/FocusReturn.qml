import QtQuick
import QtQuick.Templates as T

// Gives the keyboard focus back to the control that had it when a popup opened, once the popup
// has closed. Left to Qt, the focus goes to the window's content and on to the page's first
// focus scope (the grid, the first sidebar entry), away from the button the user pressed. A
// control that was reached with the keyboard gets it back with its mark.
QtObject {
    id: focusReturn

    required property T.Popup popup
    property Item opener: null
    property bool keyboard: false

    function windowOf(item) {
        return item ? item.Window.window : null
    }

    function insidePopup(item) {
        const overlay = popup.T.Overlay.overlay
        for (let p = item; p; p = p.parent) {
            if (p === overlay) {
                return true
            }
        }
        return false
    }

    // Whether the item lies in this popup.
    function holds(item) {
        const popupItem = popup.contentItem ? popup.contentItem.parent : null
        for (let p = item; p && popupItem; p = p.parent) {
            if (p === popupItem) {
                return true
            }
        }
        return false
    }

    Component.onDestruction: FocusReturnChain.waiting = FocusReturnChain.waiting.filter(function(r) { return r !== focusReturn })

    function record() {
        const win = windowOf(popup.parent)
        const item = win ? win.activeFocusItem : null
        opener = item
        clicked = false
        // A field or button clicked with the mouse gets the focus back unmarked, as it had it.
        keyboard = item !== null && (item.visualFocus === true || (item.focusReason !== undefined && item.focusReason !== Qt.MouseFocusReason))
        FocusReturnChain.waiting = FocusReturnChain.waiting.filter(function(r) { return r !== focusReturn }).concat([focusReturn])
    }

    // A menu closes after the dialog its entry opened has shown, with the focus on no control
    // by then; a dialog closes after the one its button opened (pairing's PIN prompt): that
    // dialog takes the closing one's opener for its own, which it gives the focus back to.
    function handOver() {
        for (const other of FocusReturnChain.waiting) {
            // A popup taken apart while open leaves an entry without its properties.
            if (other && other !== focusReturn && other.opener
                    && ((other.opener.visualFocus === undefined && other.opener.focusReason === undefined)
                        || holds(other.opener))) {
                other.opener = opener
                other.keyboard = keyboard
            }
        }
    }

    function restore() {
        let target = opener
        let reason = keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        opener = null
        // A menu entry that opened the popup went with its menu: the menu's opener takes the focus.
        while (target && target.menu !== undefined && target.menu !== null && target.menu.focusReturn !== undefined
               && !target.menu.visible) {
            const menuReturn = target.menu.focusReturn
            target = menuReturn.lastOpener
            reason = menuReturn.lastKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        }
        const win = windowOf(target)
        const usable = target !== null && win !== null && target.visible && target.enabled
        // A page or a view (no control: it shows no focus), or a control that went with its page
        // (the stream screen a stream's error outlives): the page shown leads with its own
        // control, in sight, unless a click closed the popup.
        const page = pageShown()
        if (page && !clicked && (!usable || (target.visualFocus === undefined && holdsItem(page, target)))) {
            if (!FocusReturnChain.openBesides(popup, null)) {
                page.focusContent()
            }
            return
        }
        if (!usable) {
            return
        }
        // Another popup that is open now keeps the focus Qt gave it; one over the target that is
        // still opening takes it as it opens, and gives it back when it closes.
        if ((win.activeFocusItem && win.activeFocusItem !== target && insidePopup(win.activeFocusItem))
                || FocusReturnChain.openBesides(popup, target)) {
            return
        }
        // Qt may have handed it back already, with a reason that does not show it.
        if (target.activeFocus && reason === Qt.TabFocusReason && target.visualFocus === false) {
            target.focus = false
        }
        target.forceActiveFocus(reason)
    }

    function holdsItem(ancestor, item) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor) {
                return true
            }
        }
        return false
    }

    // The current page of the popup's window, when it can give its own control the focus.
    function pageShown() {
        const win = windowOf(popup.parent)
        const page = win && win.stackView ? win.stackView.currentItem : null
        return page && typeof page.focusContent === "function" ? page : null
    }

    // Whether the control the popup held last got the focus from a click, which then closed it.
    property bool clicked: false
    readonly property Connections clickWatch: Connections {
        target: focusReturn.popup.visible ? focusReturn.windowOf(focusReturn.popup.parent) : null
        function onActiveFocusItemChanged() {
            const item = target.activeFocusItem
            if (item && focusReturn.holds(item)) {
                focusReturn.clicked = item.focusReason === Qt.MouseFocusReason
            }
        }
    }

    // What the last closing gave back to, for a popup that the menu opened.
    property Item lastOpener: null
    property bool lastKeyboard: false

    readonly property Connections popupWatch: Connections {
        target: focusReturn.popup
        function onAboutToShow() { focusReturn.record() }
        function onClosed() {
            FocusReturnChain.waiting = FocusReturnChain.waiting.filter(function(r) { return r !== focusReturn })
            focusReturn.lastOpener = focusReturn.opener
            focusReturn.lastKeyboard = focusReturn.keyboard
            focusReturn.handOver()
            focusReturn.restore()
        }
    }
}
