import QtQuick

// A menu entry that takes neither space nor focus while hidden and closes its menu when
// triggered, with Return and Enter as well as the mouse.
MenuItem {
    id: item

    property var parentMenu: null

    enabled: visible
    height: visible ? implicitHeight : 0
    focusPolicy: visible ? Qt.TabFocus : Qt.NoFocus

    function findParentMenu() {
        if (item.menu) {
            return item.menu
        }
        for (let p = item.parent; p; p = p.parent) {
            if (typeof p.popup === "function" && typeof p.close === "function") {
                return p
            }
        }
        return null
    }

    Component.onCompleted: {
        if (!parentMenu) {
            parentMenu = findParentMenu()
        }
    }

    onTriggered: {
        if (parentMenu) {
            parentMenu.close()
        }
    }

    Keys.onReturnPressed: triggered()
    Keys.onEnterPressed: triggered()
    Keys.onEscapePressed: {
        if (parentMenu) {
            parentMenu.close()
        }
    }
}
