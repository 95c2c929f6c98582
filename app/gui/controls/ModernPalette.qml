import QtQuick

// The colours and sizes of the modern theme. Sizes are logical pixels, font sizes pixel sizes.
QtObject {
    readonly property color window: "#0b111b"
    readonly property color navigation: "#111d2a"
    readonly property color surface: "#14202e"
    readonly property color selectedSurface: "#142a29"
    readonly property color accent: "#a9f5d5"
    readonly property color accentText: "#10241d"
    readonly property color foreground: "#eaf1f8"
    readonly property color secondary: "#a3b5c7"
    readonly property color border: "#304253"
    readonly property color warning: "#ffd18a"
    readonly property color danger: "#ffaaa5"
    readonly property color button: "#223444"
    readonly property color buttonHover: "#2c4657"
    readonly property color scrim: "#b3000810"
    readonly property int radius: 16
    readonly property int controlRadius: 4
    readonly property int gutter: 32
    readonly property int controlHeight: 48
    readonly property int bodySize: 16
    readonly property int captionSize: 14
    readonly property int headingSize: 34
}
