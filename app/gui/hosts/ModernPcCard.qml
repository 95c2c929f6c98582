import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// How one host looks on the modern dashboard: the large featured card or a compact one. It
// only shows what it is given and reports the user's clicks.
Rectangle {
    id: card

    property string name: ""
    property bool online: false
    // The host at its address answers with another certificate: the PC reinstalled, to be
    // paired again with a PIN, or another PC there.
    property bool identityChanged: false
    // Why the host keeps its old record though it proved its certificate (another PC's id).
    property string identityNote: ""
    // Said only while the host does not answer under its own id: a note an earlier poll left
    // does not hide an online host.
    readonly property bool identityConflict: !online && identityNote !== ""
    property bool paired: false
    property bool statusUnknown: false
    property bool supported: false
    property bool busy: false
    property bool featured: false
    property bool lastUsed: false
    property string lastAppName: ""
    property string primaryText: ""
    property bool primaryEnabled: true
    property bool showOptionsButton: false
    property color statusColor: "#f9a825"
    property string statusDescription: ""

    signal primaryClicked()
    signal moreClicked(Item anchor)
    signal displayClicked()
    signal filesClicked(Item anchor)

    readonly property alias primaryButton: primary

    ModernPalette { id: modernPalette }

    readonly property string identityChangedStatus: qsTr("No longer answers with its certificate")
    readonly property string statusWord: statusUnknown ? qsTr("CHECKING")
                                       : identityChanged ? qsTr("IDENTITY CHANGED")
                                       : identityConflict ? qsTr("IDENTITY CONFLICT")
                                       : !online ? qsTr("OFFLINE")
                                       : !supported ? qsTr("COMPATIBILITY")
                                       : !paired ? qsTr("PAIRING REQUIRED")
                                       : qsTr("ONLINE")
    readonly property string sentence: statusUnknown ? qsTr("Checking this PC’s availability")
                                     : identityChanged ? identityChangedStatus
                                     : identityConflict ? identityNote
                                     : !online ? qsTr("Offline · Power and connection options are available")
                                     : !supported ? qsTr("The Host version is not supported by this Client")
                                     : !paired ? qsTr("Pair this PC to connect")
                                     : busy ? qsTr("Paired and available · An app is running")
                                     : qsTr("Paired and available")
    readonly property string compactStatus: statusUnknown ? qsTr("Checking status…")
                                          : identityChanged ? identityChangedStatus
                                          : identityConflict ? qsTr("Answers as another PC of your list")
                                          : !online ? qsTr("Offline")
                                          : !supported ? qsTr("Compatibility issue")
                                          : !paired ? qsTr("Pairing required")
                                          : qsTr("Online · Paired")
    readonly property string lastSessionText: lastUsed ? (lastAppName !== "" ? qsTr("LAST SESSION: %1").arg(lastAppName)
                                                                             : qsTr("LAST SESSION: Connected"))
                                                       : qsTr("No streaming session recorded on this device")

    color: activeFocus || primary.activeFocus ? modernPalette.selectedSurface : modernPalette.surface
    radius: modernPalette.radius
    border.width: 1
    border.color: primary.activeFocus ? modernPalette.accent : modernPalette.border
    implicitHeight: featured ? featuredLayout.implicitHeight + 56 : compactLayout.implicitHeight + 40

    component StatusDot: Rectangle {
        width: 12
        height: 12
        radius: 6
        color: card.statusColor
        Accessible.role: Accessible.Indicator
        Accessible.name: card.statusDescription
        HoverHandler { id: dotHover }
        HoverToolTip {
            objectName: "statusToolTip"
            shown: dotHover.hovered
            delay: 500
            timeout: 4000
            text: card.statusDescription
        }
    }

    component MoreButton: Button {
        id: moreButton
        objectName: "moreButton"
        flat: true
        symbol: "more"
        Accessible.name: qsTr("More actions for %1").arg(card.name)
        onClicked: card.moreClicked(moreButton)
    }

    // The featured card.
    RowLayout {
        id: featuredLayout
        visible: card.featured
        anchors.fill: parent
        anchors.margins: 28
        spacing: 28

        ColumnLayout {
            spacing: 10
            Layout.fillWidth: true

            RowLayout {
                Label {
                    text: card.lastUsed ? qsTr("LAST USED PC") : qsTr("YOUR GAMING PC")
                    color: modernPalette.secondary
                    font.pixelSize: modernPalette.captionSize
                    font.bold: true
                    Layout.fillWidth: true
                }
                MoreButton {}
            }
            Label {
                objectName: "featuredName"
                text: card.name
                // Host names arrive from the network: shown as they are, never as markup.
                textFormat: Text.PlainText
                color: modernPalette.foreground
                font.pixelSize: 30
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                StatusDot { objectName: card.featured ? "statusDot" : "" }
                Label {
                    objectName: "featuredStatusWord"
                    text: card.statusWord
                    color: card.statusColor
                    font.pixelSize: modernPalette.captionSize
                    font.bold: true
                }
            }
            Label {
                objectName: "featuredSentence"
                text: card.sentence
                // It can name hosts.
                textFormat: Text.PlainText
                color: modernPalette.secondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 12
                Layout.topMargin: 8
                Button {
                    id: primary
                    objectName: "primaryButton"
                    highlighted: true
                    text: card.primaryText
                    enabled: card.primaryEnabled
                    Accessible.name: qsTr("%1: %2").arg(text).arg(card.name)
                    onClicked: card.primaryClicked()
                }
                Button {
                    id: filesButton
                    objectName: "filesButton"
                    visible: card.online && card.paired
                    text: qsTr("Files")
                    onClicked: card.filesClicked(filesButton)
                }
                Button {
                    objectName: "displaySetupButton"
                    visible: card.paired
                    text: qsTr("Display setup")
                    symbol: "display"
                    onClicked: card.displayClicked()
                }
            }
            Label {
                objectName: "lastSessionLabel"
                text: card.lastSessionText
                textFormat: Text.PlainText
                color: modernPalette.secondary
                font.pixelSize: modernPalette.captionSize
                Layout.topMargin: 6
            }
        }

        Rectangle {
            visible: card.width >= 1000
            Layout.preferredWidth: 260
            Layout.preferredHeight: 180
            radius: 12
            color: modernPalette.navigation
            ModernIcon {
                anchors.centerIn: parent
                width: 96
                height: 96
                symbol: "pc"
                color: card.online ? modernPalette.accent : modernPalette.secondary
            }
        }
    }

    // A compact card.
    ColumnLayout {
        id: compactLayout
        visible: !card.featured
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        RowLayout {
            spacing: 10
            StatusDot { objectName: card.featured ? "" : "statusDot" }
            Label {
                objectName: "compactName"
                text: card.name
                textFormat: Text.PlainText
                color: modernPalette.foreground
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            MoreButton {}
        }
        Label {
            objectName: "compactStatus"
            text: card.compactStatus
            color: modernPalette.secondary
        }
        RowLayout {
            spacing: 10
            Button {
                id: compactPrimary
                objectName: "compactPrimaryButton"
                highlighted: true
                text: card.primaryText
                enabled: card.primaryEnabled
                Accessible.name: qsTr("%1: %2").arg(text).arg(card.name)
                onClicked: card.primaryClicked()
            }
            Button {
                id: optionsButton
                objectName: "optionsButton"
                visible: card.showOptionsButton && card.width >= 440
                text: qsTr("PC options")
                onClicked: card.moreClicked(optionsButton)
            }
        }
    }

    // The compact card's main button takes the focus in the featured one's place.
    function focusPrimary() {
        (featured ? primary : compactPrimary).forceActiveFocus(Qt.TabFocusReason)
    }
}
