import QtQuick

// A PlainToolTip of the item it is declared in, made only while `shown` holds: for what many
// delegates carry, so that a grid keeps no popup per cell.
Loader {
    id: loader

    property bool shown: false
    property string text: ""
    property int delay: 0
    property int timeout: -1

    active: shown
    sourceComponent: PlainToolTip {
        parent: loader.parent
        visible: true
        delay: loader.delay
        timeout: loader.timeout
        text: loader.text
    }
}
