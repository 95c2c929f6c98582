pragma Singleton
import QtQuick

// The popups whose FocusReturn waits for them to close, in the order they opened: a menu that
// closes after the dialog one of its entries opened hands that dialog its own opener.
QtObject {
    property var waiting: []
}
