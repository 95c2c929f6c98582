import QtQuick

// The modern check box: an accent square with a tick (checked) or a bar (partial).
Rectangle {
    id: indicator

    property bool checked: false
    property bool partial: false
    property bool highlighted: false

    ModernPalette { id: modernPalette }

    implicitWidth: 20
    implicitHeight: 20
    radius: 3
    color: checked || partial ? modernPalette.accent : "transparent"
    border.width: 1.5
    border.color: checked || partial || highlighted ? modernPalette.accent : modernPalette.secondary

    onCheckedChanged: mark.requestPaint()
    onPartialChanged: mark.requestPaint()

    Canvas {
        id: mark
        anchors.fill: parent

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.scale(width / 20, height / 20)
            ctx.lineWidth = 2.2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = modernPalette.accentText
            ctx.beginPath()
            if (indicator.partial) {
                ctx.moveTo(5, 10)
                ctx.lineTo(15, 10)
            } else if (indicator.checked) {
                ctx.moveTo(4, 10)
                ctx.lineTo(8, 14)
                ctx.lineTo(16, 6)
            }
            ctx.stroke()
        }
    }
}
