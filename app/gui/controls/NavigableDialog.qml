import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

import SystemProperties 1.0

// A dialog centred in the main window that hands keyboard focus back to the page stack when it
// hides and no other dialog or menu is up, so keyboard and gamepad navigation go on where only
// one window can be active; once it has closed, the shared dialog gives the focus on to the
// control that opened it.
Dialog {
    id: dialog

    readonly property var hostWindow: QQC2.ApplicationWindow.window

    // Until a window is known the dialog keeps the parent it was declared in. The value is
    // evaluated even while `when` is false, so it guards the window itself.
    Binding {
        target: dialog
        property: "parent"
        value: !dialog.hostWindow ? null
               : dialog.modern ? dialog.QQC2.Overlay.overlay : dialog.hostWindow.contentItem
        when: dialog.hostWindow !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    // Centred once the change that moved it has settled: placing a dialog makes Qt fit its width
    // to its content or the window at that moment, and that width change would come back into a
    // plain binding while it writes (a binding loop that leaves the dialog off-centre).
    Binding {
        target: dialog
        property: "x"
        value: dialog.hostWindow !== null && dialog.parent ? Math.round((dialog.parent.width - dialog.width) / 2) : 0
        delayed: true
    }
    Binding {
        target: dialog
        property: "y"
        value: dialog.hostWindow !== null && dialog.parent
               ? (dialog.modern ? Math.max(12, Math.round((dialog.parent.height - dialog.height) / 2))
                                : Math.round((dialog.parent.height - dialog.height) / 2))
               : 0
        delayed: true
    }

    padding: 20
    transparentBars: true
    M.Material.elevation: 8

    // Sized by bindings of its own: once the look swaps backgrounds, Qt may stop resizing the
    // one that comes back, and it would keep the size of an earlier opening.
    background: Rectangle {
        x: dialog.leftInset
        y: dialog.topInset
        width: dialog.width - dialog.leftInset - dialog.rightInset
        height: dialog.height - dialog.topInset - dialog.bottomInset
        radius: 10
        color: dialog.M.Material.background
        border.width: 1
        border.color: SystemProperties.usesMaterial3Theme || dialog.M.Material.theme === M.Material.Dark
                      ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.14)
    }

    // Not while another dialog or menu is open or opening (a dialog that opened the next one,
    // pairing's PIN prompt): a key typed then would reach the page behind it.
    onAboutToHide: {
        if (hostWindow !== null && hostWindow.stackView && !FocusReturnChain.openBesides(dialog, null)) {
            hostWindow.stackView.forceActiveFocus()
        }
    }
}
