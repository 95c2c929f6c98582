import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M
import QtQuick.Templates as T

import DialogSupport 1.0

// The stock dialog; in the modern theme a bordered surface card over the modern scrim. In both
// themes, as on a desktop: Return and Enter press the focused button when its focus shows, or
// else the default one (OK, Yes; none where returnPressesDefault is cleared), unless a text
// field takes the key; Tab reaches its standard buttons in the order they are drawn; they speak
// the language of the moment it opens; opening it closes the tool tips the window shows, and
// while it is open no tip of a control outside it comes up; and once closed it is gone at once,
// so the click that follows reaches what lies under it.
QQC2.Dialog {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    // Sized by its own bindings: Qt may stop resizing a background swapped in later.
    readonly property Rectangle modernBackground: Rectangle {
        x: control.leftInset
        y: control.topInset
        width: control.width - control.leftInset - control.rightInset
        height: control.height - control.topInset - control.bottomInset
        visible: control.modern
        color: modernPalette.surface
        radius: 12
        border.width: 1
        border.color: modernPalette.border
    }

    ModernSwap { target: control; name: "background"; item: control.modernBackground; active: control.modern }
    // Sizes change only while the dialog is shown: Qt reports a binding loop on implicitWidth
    // when the font or padding of a closed dialog with a title changes, which would happen to
    // every dialog as soon as it learns its window.
    readonly property bool modernShown: modern && visible

    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modernShown; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "padding"; value: 24; when: control.modernShown; restoreMode: Binding.RestoreBindingOrValue }
    // The stock dialog sets its top padding apart from the others.
    Binding { target: control; property: "topPadding"; value: 24; when: control.modernShown; restoreMode: Binding.RestoreBindingOrValue }
    // A header of the dialog's own (a bar with a close button) may have no font.
    readonly property bool headerHasFont: header !== null && header.font !== undefined
    Binding { target: control.header; property: "font.pixelSize"; value: 22; when: control.modernShown && control.headerHasFont; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control.header; property: "font.bold"; value: true; when: control.modernShown && control.headerHasFont; restoreMode: Binding.RestoreBindingOrValue }
    // Titles name hosts as the host sent them: the stock title label shows them as they are.
    Binding { target: control.header; property: "textFormat"; value: Text.PlainText; when: control.header !== null && control.header.textFormat !== undefined; restoreMode: Binding.RestoreBindingOrValue }

    // Header and footer bars paint the stock dialog colour; over a frame of another colour they
    // would show as bands. A dialog with a frame of its own sets this.
    property bool transparentBars: modern
    Binding { target: control.header && control.header.background ? control.header.background : null; property: "opacity"; value: 0; when: control.transparentBars && control.header !== null && control.header.background !== undefined && control.header.background !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control.footer && control.footer.background ? control.footer.background : null; property: "opacity"; value: 0; when: control.transparentBars && control.footer !== null && control.footer.background !== undefined && control.footer.background !== null; restoreMode: Binding.RestoreBindingOrValue }

    // Whether a Return that no shown focus aims at a button presses OK or Yes. A prompt whose Yes
    // removes, clears or shuts down something clears it: only a Return on the focused Yes says yes.
    property bool returnPressesDefault: true

    // The accepting button of a dialog whose accepting button is not a standard one.
    property Item defaultButton: null

    // The default button, or else OK or Yes, when the dialog has one that can be pressed now and
    // Return may press it.
    function pressDefaultButton() {
        if (!returnPressesDefault) {
            return
        }
        if (defaultButton) {
            if (defaultButton.enabled && defaultButton.visible) {
                defaultButton.clicked()
            }
            return
        }
        for (const which of [QQC2.Dialog.Ok, QQC2.Dialog.Yes]) {
            const button = standardButton(which)
            if (button && button.enabled && button.visible) {
                button.clicked()
                return
            }
        }
    }

    // Gives the keyboard to the dialog itself, no control inside: a dialog whose first button
    // cancels opens so, and a Return or Space typed before the user saw it presses nothing. Tab
    // then reaches the first control, its focus shown.
    function takeKeyboard() {
        support.takeKeyboard()
    }

    DialogSupport {
        id: support
        popupItem: control.contentItem ? control.contentItem.parent : null
        onReturnPressed: function(button) {
            if (button) {
                button.clicked()
            } else {
                control.pressDefaultButton()
            }
        }
    }

    // The standard buttons are stock buttons, made by the footer: they get the focus mark of
    // the shared ones here.
    Component { id: focusFrameComponent; FocusFrame {} }

    function markFooterButtons() {
        if (!footer || footer.count === undefined) {
            return
        }
        for (let i = 0; i < footer.count; i++) {
            const button = footer.itemAt(i)
            if (!button || button.visualFocus === undefined) {
                continue
            }
            let marked = false
            for (let c = 0; c < button.children.length; c++) {
                marked = marked || button.children[c].objectName === "focusFrame"
            }
            if (!marked) {
                focusFrameComponent.createObject(button, { owner: button })
            }
        }
    }

    // The button box draws its buttons in the desktop's order (Cancel before OK here), but Tab
    // would follow the order they were made in: the chain is put in the drawn order.
    function orderFooterTabs() {
        if (!footer || footer.count === undefined) {
            return
        }
        // A key typed while the dialog still opens follows the drawn order too.
        support.settleLayout(footer)
        const buttons = []
        for (let i = 0; i < footer.count; i++) {
            const button = footer.itemAt(i)
            // Before the dialog shows, none is visible yet.
            if (button && (button.visible || !control.opened)) {
                buttons.push(button)
            }
        }
        // Right to left, Tab goes from the right.
        buttons.sort(function(a, b) { return footer.mirrored ? b.x - a.x : a.x - b.x })
        for (let i = 1; i < buttons.length; i++) {
            support.placeAfter(buttons[i], buttons[i - 1])
        }
    }

    // Before the dialog's own handler, which gives the focus where that dialog wants it.
    onOpened: {
        orderFooterTabs()
        support.dropUnmarkedFocus()
    }

    onAboutToShow: {
        support.forgetLastButton()
        markFooterButtons()
        orderFooterTabs()
        support.retranslateButtons(footer)
        // A tool tip opened before would stay over the dialog (and its dimming).
        support.closeToolTips(control.T.Overlay.overlay)
    }

    // Closed, it gives the focus back to the control that opened it.
    readonly property FocusReturn focusReturn: FocusReturn { popup: control }

    // Qt keeps a modal popup's input block up through its exit transition: a click right after
    // Escape closed a panel would go nowhere.
    exit: null

    T.Overlay.modal: Rectangle {
        color: control.modern ? modernPalette.scrim : control.M.Material.backgroundDimColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
