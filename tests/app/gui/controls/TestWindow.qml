import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvantis.Controls

// Stands in for the main window where the controls look for it: the modern flag, the page
// stack that dialogs give focus back to, and the opener of external links (which records).
// Like the main window, the modern theme takes its Material colours from the palette.
ApplicationWindow {
    id: window

    property bool modernInterface: false
    // The theme the behaviour cases start in: the run of tst_controls_modern starts them modern.
    readonly property bool startsModern: modernRun
    property alias stackView: stack
    property var openedUrls: []

    function openExternalUrl(url) {
        openedUrls = openedUrls.concat([url])
    }

    width: 1000
    height: 760
    visible: true

    ModernPalette { id: modernPalette }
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
