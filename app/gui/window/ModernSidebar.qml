import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modern theme's navigation: the brand, the destinations and the help and portal links.
// Up and Down go round all of them, Return or Enter opens one, Right gives the page the focus.
Rectangle {
    id: sidebar
    objectName: "modernSidebar"

    property string currentPage: "pcs"
    property int transferCount: 0
    property bool compact: false
    property bool hasBrowser: false
    property string versionText: ""

    signal navigateRequested(string destination)
    signal contentFocusRequested()

    // "v" and the leading two to four numbers, or the text as it is.
    readonly property string displayedVersion: {
        const match = /^v?(\d+(?:\.\d+){1,3})/.exec(versionText)
        return match ? "v" + match[1] : versionText
    }

    // The version's tooltip and accessible name, in both widths.
    readonly property string versionTitle: qsTr("Version %1").arg(versionText)

    readonly property var destinations: [
        { key: "pcs", label: qsTr("Gaming PCs"), symbol: "pc" },
        { key: "games", label: qsTr("Web Games"), symbol: "games" },
        { key: "transfers", label: qsTr("Transfers"), symbol: "transfers" },
        { key: "settings", label: qsTr("Settings"), symbol: "settings" }
    ]
    readonly property var footerLinks: hasBrowser ? [
        { key: "help", label: qsTr("Help and support"), symbol: "help" },
        { key: "portal", label: qsTr("Customer portal"), symbol: "portal" }
    ] : []

    function entries() {
        const all = []
        for (let i = 0; i < destinationRepeater.count; i++) {
            all.push(destinationRepeater.itemAt(i))
        }
        for (let j = 0; j < footerRepeater.count; j++) {
            all.push(footerRepeater.itemAt(j))
        }
        return all
    }

    function focusFirstDestination() {
        if (destinationRepeater.count > 0) {
            destinationRepeater.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function moveFocus(from, step) {
        const all = entries()
        const index = all.indexOf(from)
        if (index < 0 || all.length === 0) {
            return
        }
        all[(index + step + all.length) % all.length].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    ModernPalette { id: modernPalette }

    color: modernPalette.navigation
    radius: modernPalette.radius
    border.width: 1
    border.color: modernPalette.border

    component Entry: ItemDelegate {
        id: entry

        required property var modelData
        property bool current: false

        // Transfers counts the active ones after its label while there are any.
        readonly property bool transfers: modelData.key === "transfers"

        objectName: "sidebar_" + modelData.key
        // A label too long for one line (German "Hilfe und Support") takes a second one.
        implicitHeight: Math.max(48, sidebar.compact ? 0 : entryLabel.implicitHeight + 16)
        focusPolicy: Qt.StrongFocus
        text: transfers && sidebar.transferCount > 0 ? modelData.label + "   " + sidebar.transferCount : modelData.label
        Accessible.name: modelData.label
        Accessible.description: transfers ? qsTr("%1 pending").arg(sidebar.transferCount) : ""

        // Its background marks the focus.
        markFocus: false
        PlainToolTip {
            delay: 1000
            visible: sidebar.compact && entry.hovered
            text: entry.text
        }

        background: Rectangle {
            radius: 10
            color: entry.current ? "#20453e" : entry.hovered ? "#1b303e" : "transparent"
            border.width: entry.visualFocus || entry.activeFocus ? 2 : 0
            border.color: modernPalette.accent
        }

        contentItem: Item {
            ModernIcon {
                id: entryIcon
                symbol: entry.modelData.symbol
                color: entry.current ? modernPalette.accent : modernPalette.secondary
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                x: sidebar.compact ? (parent.width - width) / 2 : 8
            }
            Text {
                id: entryLabel
                objectName: "sidebarLabel"
                visible: !sidebar.compact
                anchors.left: entryIcon.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: entry.current
                color: entry.current ? modernPalette.accent : modernPalette.foreground
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        onClicked: sidebar.navigateRequested(modelData.key)
        Keys.onReturnPressed: sidebar.navigateRequested(modelData.key)
        Keys.onEnterPressed: sidebar.navigateRequested(modelData.key)
        Keys.onRightPressed: sidebar.contentFocusRequested()
        Keys.onDownPressed: sidebar.moveFocus(entry, 1)
        Keys.onUpPressed: sidebar.moveFocus(entry, -1)
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: sidebar.compact ? 8 : 16
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: flickable.width
            height: Math.max(flickable.height, implicitHeight)
            spacing: 4

            // Brand and version: side by side, or letter over version when compact.
            Item {
                objectName: "sidebarBrand"
                Layout.fillWidth: true
                Layout.preferredHeight: sidebar.compact ? 56 : 64
                Accessible.name: sidebar.versionTitle

                Text {
                    id: brand
                    visible: !sidebar.compact
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    width: Math.max(0, parent.width - versionLabel.implicitWidth - 24)
                    text: "CORVANTIS"
                    font.pixelSize: sidebar.width >= 260 ? 26 : 20
                    font.bold: true
                    font.letterSpacing: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: modernPalette.accent
                }
                Text {
                    id: versionLabel
                    objectName: "sidebarVersion"
                    visible: !sidebar.compact
                    anchors.baseline: brand.baseline
                    anchors.left: brand.left
                    anchors.leftMargin: brand.contentWidth + 8
                    text: sidebar.displayedVersion
                    font.pixelSize: 12
                    color: modernPalette.secondary

                    HoverHandler { id: versionHover }
                    PlainToolTip {
                        visible: versionHover.hovered
                        text: sidebar.versionTitle
                    }
                }

                Column {
                    id: compactBrand
                    visible: sidebar.compact
                    anchors.centerIn: parent

                    HoverHandler { id: compactVersionHover }
                    // Beside the sidebar: it lies above the window's pop-ups and would hide a tip
                    // placed over it.
                    PlainToolTip {
                        objectName: "compactVersionTip"
                        visible: compactVersionHover.hovered
                        text: sidebar.versionTitle
                        x: compactBrand.mapFromItem(sidebar, sidebar.width + 8, 0).x
                        y: (compactBrand.height - height) / 2
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "C"
                        font.pixelSize: 28
                        font.bold: true
                        color: modernPalette.accent
                    }
                    Text {
                        objectName: "sidebarCompactVersion"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: sidebar.displayedVersion
                        font.pixelSize: 9
                        color: modernPalette.secondary
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }

            Repeater {
                id: destinationRepeater
                model: sidebar.destinations
                delegate: Entry {
                    current: sidebar.currentPage === modelData.key
                    Layout.fillWidth: true
                }
            }

            Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

            Repeater {
                id: footerRepeater
                model: sidebar.footerLinks
                delegate: Entry {
                    Layout.fillWidth: true
                }
            }
        }
    }

    FlickableFocusHandler {
        flickable: flickable
    }
}
