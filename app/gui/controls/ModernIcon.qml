import QtQuick

// The modern theme's line icons, stroked on a 24 by 24 grid scaled to the item's size. The SVG
// icons under res/ are drawn to the same grid and stroke, so both themes share one style.
Canvas {
    id: icon

    property string symbol: "pc"
    property color color: "#eaf1f8"

    implicitWidth: 24
    implicitHeight: 24

    onSymbolChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function line(ctx, points) {
        ctx.moveTo(points[0], points[1])
        for (let i = 2; i < points.length; i += 2) {
            ctx.lineTo(points[i], points[i + 1])
        }
    }

    function circle(ctx, x, y, r) {
        ctx.moveTo(x + r, y)
        ctx.arc(x, y, r, 0, 2 * Math.PI, false)
    }

    function draw(ctx, name) {
        switch (name) {
        case "pc":
        case "display":
            ctx.rect(3, 4, 18, 13)
            line(ctx, [12, 17, 12, 21])
            line(ctx, [8, 21, 16, 21])
            break
        case "games":
            ctx.moveTo(7, 7)
            ctx.lineTo(17, 7)
            ctx.bezierCurveTo(21, 7, 23, 19, 19, 19)
            ctx.lineTo(15, 15)
            ctx.lineTo(9, 15)
            ctx.lineTo(5, 19)
            ctx.bezierCurveTo(1, 19, 3, 7, 7, 7)
            line(ctx, [6, 10, 6, 14])
            line(ctx, [4, 12, 8, 12])
            circle(ctx, 17, 10, 0.6)
            circle(ctx, 19, 13, 0.6)
            break
        case "transfers":
            line(ctx, [7, 20, 7, 4])
            line(ctx, [3, 8, 7, 4, 11, 8])
            line(ctx, [17, 4, 17, 20])
            line(ctx, [13, 16, 17, 20, 21, 16])
            break
        case "settings":
            circle(ctx, 12, 12, 6)
            for (let a = 0; a < 360; a += 45) {
                const r = a * Math.PI / 180
                line(ctx, [12 + 6 * Math.cos(r), 12 + 6 * Math.sin(r), 12 + 9 * Math.cos(r), 12 + 9 * Math.sin(r)])
            }
            circle(ctx, 12, 12, 2)
            break
        case "back":
            line(ctx, [14, 5, 7, 12, 14, 19])
            line(ctx, [7, 12, 21, 12])
            break
        case "folder":
            line(ctx, [3, 7, 3, 19, 21, 19, 21, 8, 13, 8, 10, 5, 3, 5, 3, 7])
            break
        case "plus":
            line(ctx, [12, 5, 12, 19])
            line(ctx, [5, 12, 19, 12])
            break
        case "clock":
            circle(ctx, 12, 12, 9)
            line(ctx, [12, 7, 12, 12, 15, 14])
            break
        case "power":
            line(ctx, [12, 3, 12, 11])
            ctx.moveTo(12 + 8 * Math.cos(-Math.PI / 4), 12 + 8 * Math.sin(-Math.PI / 4))
            ctx.arc(12, 12, 8, -Math.PI / 4, 5 * Math.PI / 4, false)
            break
        case "more":
            circle(ctx, 5, 12, 1)
            circle(ctx, 12, 12, 1)
            circle(ctx, 19, 12, 1)
            break
        case "portal":
            line(ctx, [10, 4, 4, 4, 4, 20, 20, 20, 20, 14])
            line(ctx, [13, 3, 21, 3, 21, 11])
            line(ctx, [21, 3, 10, 14])
            break
        case "help":
            circle(ctx, 12, 12, 9)
            ctx.moveTo(9, 9)
            ctx.bezierCurveTo(9, 5, 16, 5, 15, 10)
            ctx.lineTo(12, 13)
            circle(ctx, 12, 17, 0.6)
            break
        default:
            ctx.rect(3, 3, 7, 7)
            ctx.rect(14, 3, 7, 7)
            ctx.rect(3, 14, 7, 7)
            ctx.rect(14, 14, 7, 7)
            break
        }
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (width <= 0 || height <= 0) {
            return
        }
        ctx.scale(width / 24, height / 24)
        ctx.lineWidth = 1.7
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.strokeStyle = icon.color
        ctx.beginPath()
        draw(ctx, symbol)
        ctx.stroke()
    }
}
