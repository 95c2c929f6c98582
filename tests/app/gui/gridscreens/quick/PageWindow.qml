import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvantis.Controls

// Stands in for the main window where the screens look for it: the modern flag and the page
// stack, with the modern theme's Material colours.
ApplicationWindow {
    id: window

    property bool modernInterface: false
    property alias stackView: stack

    width: 1400
    height: 920
    visible: true

    ModernPalette { id: modernPalette }
    Material.theme: Material.Dark
    Material.background: modernInterface ? modernPalette.window : undefined
    Material.foreground: modernInterface ? modernPalette.foreground : undefined
    Material.accent: modernInterface ? modernPalette.accent : undefined
    Material.primary: modernInterface ? modernPalette.navigation : undefined

    StackView {
        id: stack
        anchors.fill: parent
        focus: true
    }
}
