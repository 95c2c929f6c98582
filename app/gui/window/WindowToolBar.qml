import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window

import Corvantis.Controls

import ComputerManager 1.0
import AutoUpdateChecker 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import SdlGamepadKeyNavigation 1.0
import FileTransfers 1.0
import HostShutdown 1.0
import PortalFileChooser 1.0
import RemotePowerOn 1.0
import ".."

// The window's header: the classic tool bar (back, title and the page buttons) or the modern
// header (back, page title, Add PC and the more menu).
ToolBar {
    id: toolBar
    objectName: "toolBar"
    height: window.headerHeight
    leftPadding: window.modernInterface ? window.modernContentLeft : 5
    rightPadding: window.modernInterface ? window.modernContentRight : 5
    topPadding: !window.modernInterface ? 0 : window.height >= 800 ? 40 : 24
    bottomPadding: !window.modernInterface ? 0 : window.height >= 800 ? 56 : 16

    background: Rectangle {
        color: window.modernInterface ? modernPalette.window : "#001b29"
    }

    // A tool-bar button with its tip, a second after the pointer comes to rest on it.
    component TipButton: NavigableToolButton {
        id: tipButton
        property string tip: ""
        PlainToolTip {
            delay: 1000
            timeout: 3000
            visible: tipButton.hovered
            text: tipButton.tip
        }
    }

    // Down from a tool-bar button goes into the page, to the control the page leads with: a page
    // that is no focus scope would hold the focus itself, where nothing shows it.
    function focusPage() {
        const page = stackView.currentItem
        if (page && typeof page.focusContent === "function") {
            page.focusContent()
        } else if (page) {
            page.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Label {
        id: centredTitle
        objectName: "centredTitle"
        visible: !window.modernInterface && toolBar.width > 700
        anchors.centerIn: parent
        text: window.pageTitle
        // A host's page is titled with the name the host sent: never markup.
        textFormat: Text.PlainText
        font.pointSize: 20
        color: "white"
        elide: Label.ElideRight
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
    }

    RowLayout {
        id: classicRow
        visible: !window.modernInterface
        anchors.fill: parent
        spacing: 10

        Image {
            visible: SystemProperties.isRunningWayland
            source: "qrc:/res/kvtlogo_hd_24.png"
            sourceSize: Qt.size(24, 24)
            Layout.leftMargin: 5
        }
        Label {
            visible: SystemProperties.isRunningWayland
            text: window.title
            color: "white"
            font.pointSize: 12
        }

        NavigableToolButton {
            objectName: "backButton"
            visible: stackView.depth > 1
            iconSource: "qrc:/res/back.svg"
            Accessible.name: qsTr("Back")
            onClicked: window.goBack()
            Keys.onDownPressed: toolBar.focusPage()
        }

        Label {
            visible: !centredTitle.visible
            text: window.pageTitle
            textFormat: Text.PlainText
            color: "white"
            font.pointSize: 15
            elide: Label.ElideRight
        }

        Item { Layout.fillWidth: true }

        Label {
            visible: window.onSettingsView
            text: qsTr("Version %1").arg(SystemProperties.versionString)
            color: "white"
            font.pointSize: 12
            Layout.rightMargin: 5
        }

        TipButton {
            objectName: "communityButton"
            visible: window.onSettingsView && SystemProperties.hasBrowser
            iconSource: "qrc:/res/chat.svg"
            tip: qsTr("Join our community on Discord")
            Accessible.name: tip
            onClicked: window.openExternalUrl(window.communityUrl)
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "addPcButton"
            visible: window.onPcView
            iconSource: "qrc:/res/add.svg"
            tip: qsTr("Add Gaming PC") + window.shortcutSuffix(newPcShortcut)
            Accessible.name: qsTr("Add Gaming PC")
            onClicked: window.addGamingPc()
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "openTransfers"
            text: "⇅"
            font.pointSize: 16
            tip: qsTr("File transfers (%1 pending)").arg(FileTransfers.activeCount)
            Accessible.name: qsTr("File transfers")
            onClicked: window.openTransfers()
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "portalButton"
            visible: SystemProperties.hasBrowser
            iconSource: "qrc:/res/portal.svg"
            tip: qsTr("Customer Portal")
            Accessible.name: tip
            onClicked: window.openExternalUrl(window.portalUrl)
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "speedTestButton"
            visible: SystemProperties.hasBrowser
            iconSource: "qrc:/res/speedtest.svg"
            tip: qsTr("Connection Test")
            Accessible.name: tip
            onClicked: window.openExternalUrl(window.speedTestUrl)
            Keys.onDownPressed: toolBar.focusPage()
        }

        UpdateNotificationButton {
            checker: AutoUpdateChecker
            canOpenBrowser: SystemProperties.hasBrowser
            onOpenRequested: function(url) { window.openExternalUrl(url) }
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "helpButton"
            visible: SystemProperties.hasBrowser
            iconSource: "qrc:/res/baseline-help_outline-24px.svg"
            tip: qsTr("Help") + window.shortcutSuffix(helpShortcut)
            Accessible.name: qsTr("Help")
            onClicked: window.openExternalUrl(window.helpUrl)
            Keys.onDownPressed: toolBar.focusPage()
        }

        TipButton {
            objectName: "settingsButton"
            iconSource: "qrc:/res/settings.svg"
            tip: qsTr("Settings") + window.shortcutSuffix(settingsShortcut)
            Accessible.name: qsTr("Settings")
            onClicked: window.openSettings()
            Keys.onDownPressed: toolBar.focusPage()
            Layout.rightMargin: 5
        }
    }

    RowLayout {
        id: modernRow
        visible: window.modernInterface
        anchors.fill: parent
        spacing: 12

        Button {
            objectName: "modernBackButton"
            visible: stackView.depth > 1
            flat: true
            symbol: "back"
            Accessible.name: qsTr("Back")
            onClicked: window.goBack()
            Keys.onDownPressed: toolBar.focusPage()
        }

        Label {
            objectName: "modernPageTitle"
            text: window.pageTitle
            textFormat: Text.PlainText
            font.pixelSize: window.width >= 1000 ? 34 : 28
            font.bold: true
            color: modernPalette.foreground
            elide: Label.ElideRight
            Layout.fillWidth: true
        }

        Button {
            objectName: "modernAddPcButton"
            visible: window.onPcView
            highlighted: true
            symbol: "plus"
            text: qsTr("Add PC")
            onClicked: window.addGamingPc()
            Keys.onDownPressed: toolBar.focusPage()
        }

        UpdateNotificationButton {
            checker: AutoUpdateChecker
            canOpenBrowser: SystemProperties.hasBrowser
            onOpenRequested: function(url) { window.openExternalUrl(url) }
            Keys.onDownPressed: toolBar.focusPage()
        }

        Button {
            id: moreButton
            objectName: "modernMoreButton"
            visible: SystemProperties.hasBrowser
            flat: true
            symbol: "more"
            Accessible.name: qsTr("Help, account and tools")
            onClicked: moreMenu.open()
            Keys.onDownPressed: toolBar.focusPage()

            NavigableMenu {
                id: moreMenu
                y: moreButton.height

                NavigableMenuItem {
                    parentMenu: moreMenu
                    text: qsTr("Help and support")
                    onTriggered: window.openExternalUrl(window.helpUrl)
                }
                NavigableMenuItem {
                    parentMenu: moreMenu
                    text: qsTr("Customer portal")
                    onTriggered: window.openExternalUrl(window.portalUrl)
                }
                NavigableMenuItem {
                    parentMenu: moreMenu
                    text: qsTr("Internet speed test")
                    onTriggered: window.openExternalUrl(window.speedTestUrl)
                }
                NavigableMenuItem {
                    parentMenu: moreMenu
                    text: qsTr("Community on Discord")
                    onTriggered: window.openExternalUrl(window.communityUrl)
                }
            }
        }
    }
}
