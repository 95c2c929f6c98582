import QtQuick
import QtQuick.Controls as QQC2

// The stock group box; in the modern theme a surface card with a large plain-text title.
QQC2.GroupBox {
    id: control

    readonly property bool modern: QQC2.ApplicationWindow.window !== null && QQC2.ApplicationWindow.window.modernInterface === true

    ModernPalette { id: modernPalette }

    // Under the stock background rather than in its place: the stock one sizes itself from
    // its parent, which a replaced item no longer has.
    // A property, not a child: children of a group box are its content.
    readonly property Rectangle modernBackground: Rectangle {
        visible: control.modern
        parent: control
        anchors.fill: parent
        z: -2
        color: modernPalette.surface
        radius: 8
    }
    Binding { target: control.background; property: "opacity"; value: 0; when: control.modern && control.background !== null; restoreMode: Binding.RestoreBindingOrValue }

    readonly property Text modernLabel: Text {
        visible: control.modern
        x: 24
        y: 22
        width: control.width - 48
        // Titles may carry rich-text markup for the classic look; the card shows the words only.
        text: control.title.replace(/<[^>]*>/g, "")
        textFormat: Text.PlainText
        font.pixelSize: 22
        font.bold: true
        color: modernPalette.foreground
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    ModernSwap { target: control; name: "label"; item: control.modernLabel; active: control.modern }
    Binding { target: control; property: "padding"; value: 24; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
    Binding {
        target: control
        property: "topPadding"
        value: (control.title !== "" ? control.modernLabel.implicitHeight : 26) + 44
        when: control.modern
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding { target: control; property: "bottomPadding"; value: 24; when: control.modern; restoreMode: Binding.RestoreBindingOrValue }
}
