pragma Singleton
import QtQuick

// The popups whose FocusReturn waits for them to close, in the order they opened: a menu that
// closes after the dialog one of its entries opened hands that dialog its own opener.
QtObject {
    property var waiting: []

    // Whether a dialog or menu other than this popup is open or still opening, one that does not
    // hold the item (when one is given).
    function openBesides(popup, item) {
        return waiting.some(function(r) {
            return r && r.popup && r.popup !== popup && r.popup.visible && !(item && r.holds(item))
        })
    }
}
