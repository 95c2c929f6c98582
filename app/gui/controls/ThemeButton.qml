import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The stock button with the modern look while the main window's modern theme is on, and Return
// or Enter clicking it while its focus shows.
QQC2.Button {
    id: control

    // A user of the button may force either look.
    property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true
    property bool primary: highlighted
    property bool destructive: false
    // A ModernIcon symbol shown before the text, or alone when there is no text.
    property string symbol: ""
    property bool handleReturnKey: true
    property int textAlignment: Text.AlignHCenter
    property real modernPadding: flat ? 0 : 18
    // The modern label's wrapping; a wrapped label makes the button taller.
    property int modernWrapMode: Text.NoWrap

    ModernPalette { id: modernPalette }

    readonly property color modernLabelColor: !enabled ? modernPalette.secondary
                                            : primary && !flat ? modernPalette.accentText
                                            : destructive ? modernPalette.danger
                                            : flat ? modernPalette.accent
                                            : modernPalette.foreground

    // Its width is bound here: Qt stops resizing a background swapped in while the button was
    // hidden, and it would keep the hidden button's width once a layout widens it.
    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        x: control.leftInset
        width: control.width - control.leftInset - control.rightInset
        implicitWidth: control.flat ? (control.symbol !== "" ? 44 : 0) : 80
        implicitHeight: modernPalette.controlHeight
        radius: modernPalette.controlRadius
        color: control.flat ? "transparent"
             : !control.enabled ? "#1b2a36"
             : control.primary ? (control.destructive ? modernPalette.danger : control.pressed ? "#83dcbc" : modernPalette.accent)
             : control.hovered || control.pressed ? modernPalette.buttonHover
             : modernPalette.button
        border.width: control.visualFocus && !(control.primary && !control.flat) ? 2 : (!control.flat && !control.primary ? 1 : 0)
        border.color: control.visualFocus ? (control.primary ? modernPalette.foreground : modernPalette.accent)
                                          : modernPalette.border
    }

    // The one label of both looks, plain text: the stock label reads markup (and Qt 6.4's
    // crashes on an <img>), and one kept alive behind a modern label would still read it.
    readonly property Item modernLabel: label
    contentItem: Item {
        id: label
        implicitWidth: (modernIcon.visible ? modernIcon.width : 0)
                       + (labelText.text !== "" ? labelText.implicitWidth + (modernIcon.visible ? 32 - modernIcon.width : 0) : 0)
        implicitHeight: Math.max(labelText.implicitHeight, modernIcon.visible ? modernIcon.height : 0)

        ModernIcon {
            id: modernIcon
            objectName: "modernButtonIcon"
            visible: control.modern && control.symbol !== ""
            symbol: control.symbol
            color: control.modernLabelColor
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            x: labelText.text !== "" ? 0 : (parent.width - width) / 2
        }

        Text {
            id: labelText
            objectName: "modernButtonText"
            anchors.fill: parent
            anchors.leftMargin: modernIcon.visible && text !== "" ? 32 : 0
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            wrapMode: control.modern ? control.modernWrapMode : Text.NoWrap
            elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
            horizontalAlignment: control.modern ? control.textAlignment : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: control.modern && !control.enabled ? 0.55 : 1
            // The classic colours are the stock label's.
            color: control.modern ? control.modernLabelColor
                 : !control.enabled ? control.M.Material.hintTextColor
                 : control.flat && control.highlighted ? control.M.Material.accentColor
                 : control.highlighted ? control.M.Material.primaryHighlightedTextColor
                 : control.M.Material.foreground
        }
    }

    // The modern background draws its own focus border, but on the mint primary button the ring
    // goes outside, where it shows against the page.
    FocusFrame { owner: control; active: !control.modern || (control.primary && !control.flat) }

    ModernSwap { target: control; name: "background"; item: control.modernBackground; active: control.modern }
    // The stock background, back after a look switch, has the same fault: its width is bound too.
    Binding { target: control.background; property: "width"; value: control.width - control.leftInset - control.rightInset; when: !control.modern && control.background !== null && control.background !== control.modernBackground; restoreMode: Binding.RestoreNone }
    Binding { target: control; property: "font.pixelSize"; value: modernPalette.bodySize; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "font.bold"; value: control.primary; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    // The stock style writes button labels in capitals; the modern labels keep their case.
    Binding { target: control; property: "font.capitalization"; value: Font.MixedCase; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "leftPadding"; value: control.modernPadding; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "rightPadding"; value: control.modernPadding; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "topInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: control; property: "bottomInset"; value: 0; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }

    // Return presses the button only while its focus shows (the application's key guard sees
    // to that first). In a dialog or a menu the popup then decides, unless the modern look
    // takes the key here; on a page it presses the button, in either look.
    function onPage() {
        const overlay = QQC2.Overlay.overlay
        for (let p = parent; p; p = p.parent) {
            if (p === overlay) {
                return false
            }
        }
        return true
    }

    function handleReturn(event) {
        if (enabled && visualFocus && ((modern && handleReturnKey) || onPage())) {
            clicked()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    Keys.onReturnPressed: (event) => handleReturn(event)
    Keys.onEnterPressed: (event) => handleReturn(event)
}
