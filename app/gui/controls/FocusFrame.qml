import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material as M

// The keyboard focus mark of a shared control: a 2 px ring in the accent colour just outside
// `target` (the control's background unless told otherwise) while the control has visual
// focus, that is, while it was reached with the keyboard. The stock marks (a lighter grey, a
// faint ripple) are hard to see on the dark themes. A text field, or a list row whose view
// holds the focus, says when through `shown`.
Rectangle {
    id: frame
    objectName: "focusFrame"

    required property Item owner
    property Item target: owner && owner.background ? owner.background : owner
    property bool active: true
    property bool shown: owner !== null && owner.visualFocus === true
    // How far the ring lies outside the target; negative: inside.
    property real outset: 3

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    parent: owner
    anchors.fill: target
    anchors.margins: -outset
    z: 10
    // The owner is null while it is made and taken apart.
    visible: active && owner !== null && shown
    color: "transparent"
    radius: target && target.radius !== undefined ? Math.max(2, target.radius + outset) : 4
    border.width: 2
    border.color: modern || !owner ? modernPalette.accent : owner.M.Material.accent
}
