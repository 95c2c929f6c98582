import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// The modern theme's card for an application, a virtual machine or a web game: art (or a
// symbol in its place), name, status line and the actions.
FocusScope {
    id: card

    property string appName: ""
    property url artwork: ""
    // 0 keeps the fixed art area; a positive ratio (width / height) sizes the art by width.
    property real artworkAspectRatio: 0
    property bool virtualMachine: false
    property bool running: false
    property bool ready: false
    property bool unavailable: false
    property bool hiddenApp: false
    property bool selected: false
    property bool moreEnabled: true
    property bool actionEnabled: true
    property bool informationalStatus: false
    property string statusText: ""
    property string actionText: ""
    property bool showMore: true
    property string placeholderSymbol: virtualMachine ? "apps" : "pc"
    property string categoryText: virtualMachine ? qsTr("VIRTUAL MACHINE")
                                                 : appName.toLowerCase() === "desktop" ? qsTr("DESKTOP")
                                                                                       : qsTr("APPLICATION")

    readonly property bool hovered: hoverArea.hovered
    readonly property bool artShown: String(artwork) !== "" && String(artwork) !== "qrc:/res/no_app_image.png"
                                     && art.status !== Image.Error
    readonly property string primaryText: unavailable ? qsTr("Unavailable")
                                          : virtualMachine && !ready ? qsTr("Prepare VM")
                                          : actionText !== "" ? actionText
                                          : running ? qsTr("Resume")
                                          : virtualMachine ? qsTr("Connect")
                                          : qsTr("Open app")
    readonly property alias primaryButton: primaryButton

    signal activateRequested()
    signal quitRequested()
    signal menuRequested()

    // Gives the focus, in sight, to the first of the card's buttons that can be pressed.
    function focusAction() {
        for (const button of [primaryButton, quitButton, moreButton]) {
            if (button.visible && button.enabled) {
                // The card made current hands its button the focus first, with no reason.
                if (button.activeFocus && !button.visualFocus) {
                    button.focus = false
                }
                button.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
        card.forceActiveFocus(Qt.TabFocusReason)
    }

    // All but the art, with the column's spacing.
    readonly property real textAndActionsHeight: nameLabel.implicitHeight + statusRow.implicitHeight
                                                 + actions.implicitHeight + 3 * column.spacing

    implicitWidth: 300
    implicitHeight: (artworkAspectRatio > 0 ? (width - 32) / artworkAspectRatio : 148) + textAndActionsHeight + 32

    ModernPalette { id: modernPalette }

    HoverHandler { id: hoverArea }

    Rectangle {
        anchors.fill: parent
        radius: modernPalette.radius
        color: card.selected ? modernPalette.selectedSurface : modernPalette.surface
        border.width: card.selected || card.hovered ? 2 : 1
        border.color: card.selected || card.hovered ? modernPalette.accent : modernPalette.border
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: card.menuRequested()
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onLongPressed: card.menuRequested()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Item {
            id: artArea
            objectName: "cardArtArea"
            Layout.fillWidth: true
            // The fixed art area gives way to taller (wrapped) buttons in a card of fixed height.
            Layout.preferredHeight: card.artworkAspectRatio > 0 ? width / card.artworkAspectRatio
                                    : Math.max(64, Math.min(148, card.height - 32 - card.textAndActionsHeight))
            clip: true

            Rectangle {
                anchors.fill: parent
                radius: modernPalette.controlRadius * 2
                color: modernPalette.navigation
            }

            Image {
                id: art
                objectName: "cardArt"
                anchors.fill: parent
                anchors.margins: card.artworkAspectRatio > 0 ? 4 : 8
                source: card.artwork
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: card.artShown && status === Image.Ready
            }

            ColumnLayout {
                anchors.centerIn: parent
                visible: !art.visible
                spacing: 8

                ModernIcon {
                    symbol: card.placeholderSymbol
                    color: modernPalette.secondary
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    objectName: "cardCategory"
                    text: card.categoryText
                    color: modernPalette.secondary
                    font.pixelSize: modernPalette.captionSize
                    font.letterSpacing: 1.5
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }

        PlainLabel {
            id: nameLabel
            objectName: "cardName"
            text: card.appName
            font.pixelSize: 22
            font.bold: true
            color: modernPalette.foreground
            elide: Text.ElideRight
            Layout.fillWidth: true

            HoverHandler { id: nameHover }
            HoverToolTip {
                objectName: "cardNameToolTip"
                shown: nameHover.hovered && nameLabel.truncated
                text: card.appName
            }
        }

        RowLayout {
            id: statusRow
            spacing: 8
            Layout.fillWidth: true

            Rectangle {
                objectName: "cardStatusDot"
                width: 10
                height: 10
                radius: 5
                color: card.unavailable ? modernPalette.danger
                       : card.virtualMachine && !card.ready ? modernPalette.warning
                       : card.informationalStatus ? modernPalette.secondary
                       : modernPalette.accent
            }
            Label {
                objectName: "cardStatus"
                text: card.statusText + (card.hiddenApp ? qsTr(" · Hidden") : "")
                color: modernPalette.secondary
                font.pixelSize: modernPalette.captionSize
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        // The primary button takes a row of its own when the buttons do not fit side by side,
        // and its text wraps where even that row is too narrow (a narrow card, a long
        // translation), the button growing in height. Placed by hand, and the height handed to the
        // column: a layout does not ask an item's height again once it has set its width.
        Item {
            id: actions
            readonly property real naturalWidth: primaryButton.implicitWidth
                                                 + (quitButton.visible ? quitButton.implicitWidth + spacing : 0)
                                                 + (moreButton.visible ? moreButton.implicitWidth + spacing : 0)
            readonly property bool stacked: naturalWidth > width
            readonly property real spacing: 8
            readonly property real secondRowY: primaryButton.height + spacing
            readonly property bool secondRow: stacked && (quitButton.visible || moreButton.visible)
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            implicitHeight: secondRow ? secondRowY + Math.max(quitButton.visible ? quitButton.height : 0,
                                                              moreButton.visible ? moreButton.height : 0)
                                      : Math.max(primaryButton.height, quitButton.visible ? quitButton.height : 0,
                                                 moreButton.visible ? moreButton.height : 0)

            Button {
                id: primaryButton
                objectName: "cardPrimaryButton"
                modern: true
                highlighted: true
                text: card.primaryText
                enabled: card.actionEnabled && !card.unavailable
                focus: true
                width: actions.stacked ? actions.width : implicitWidth
                modernWrapMode: Text.Wrap
                onClicked: card.activateRequested()
                Keys.onMenuPressed: card.menuRequested()
            }
            Button {
                id: quitButton
                objectName: "cardQuitButton"
                modern: true
                destructive: true
                visible: card.running
                x: actions.stacked ? 0 : primaryButton.width + actions.spacing
                y: actions.stacked ? actions.secondRowY : (primaryButton.height - height) / 2
                text: qsTr("Quit")
                onClicked: card.quitRequested()
            }
            Button {
                id: moreButton
                objectName: "cardMoreButton"
                modern: true
                flat: true
                symbol: "more"
                visible: card.showMore
                x: quitButton.visible ? quitButton.x + quitButton.width + actions.spacing
                                      : actions.stacked ? 0 : primaryButton.width + actions.spacing
                y: actions.stacked ? actions.secondRowY : (primaryButton.height - height) / 2
                enabled: card.moreEnabled
                Accessible.name: qsTr("More actions for %1").arg(card.appName)
                onClicked: card.menuRequested()
            }
        }
    }
}
