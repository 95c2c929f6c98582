import QtQuick
import QtQuick.Controls.Material as M

import SdlGamepadKeyNavigation 1.0
import SystemProperties 1.0

// A combo box as wide as its widest entry (within its parent). Screens call recalculateWidth
// after filling or changing the entries. While the list is open the gamepad moves through it
// with the arrows instead of the settings page's Tab order.
ComboBox {
    id: box

    property real textWidth: 0

    readonly property real desiredWidth: leftPadding + textWidth + (indicator ? indicator.width : 0) + rightPadding
    readonly property real maximumWidth: parent ? parent.width : desiredWidth

    implicitWidth: modern ? Math.min(Math.max(desiredWidth, 280), maximumWidth) : Math.min(desiredWidth, maximumWidth)

    TextMetrics { id: boxMetrics }
    TextMetrics { id: popupMetrics }

    function recalculateWidth() {
        // Set here rather than bound: a font change may reach this before any binding on it.
        boxMetrics.font = box.font
        popupMetrics.font = box.popup ? box.popup.font : box.font
        let widest = 0
        for (let i = 0; i < count; i++) {
            const entry = textAt(i)
            boxMetrics.text = entry
            popupMetrics.text = entry
            widest = Math.max(widest, boxMetrics.width, popupMetrics.width)
        }
        textWidth = widest
    }

    onActivated: recalculateWidth()
    // The theme changes the font, and with it every entry's width.
    onFontChanged: recalculateWidth()

    readonly property bool darkTheme: M.Material.theme === M.Material.Dark

    Binding { target: box.popup ? box.popup.background : null; property: "radius"; value: 6; when: box.popup !== null && box.popup.background !== null }
    Binding { target: box.popup ? box.popup.background : null; property: "border.width"; value: 1; when: box.popup !== null && box.popup.background !== null }
    Binding {
        target: box.popup ? box.popup.background : null
        property: "color"
        value: box.modern ? modernPalette.surface
             : SystemProperties.usesMaterial3Theme ? "#424242"
             : box.darkTheme ? "#303030" : "#FAFAFA"
        when: box.popup !== null && box.popup.background !== null
    }
    Binding {
        target: box.popup ? box.popup.background : null
        property: "border.color"
        value: box.modern ? modernPalette.border
             : SystemProperties.usesMaterial3Theme || box.darkTheme ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.14)
        when: box.popup !== null && box.popup.background !== null
    }

    ModernPalette { id: modernPalette }

    Connections {
        target: box.popup
        function onOpened() { SdlGamepadKeyNavigation.setUiNavMode(false) }
        function onClosed() { SdlGamepadKeyNavigation.setUiNavMode(true) }
    }
}
