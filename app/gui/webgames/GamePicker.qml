import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import SdlGamepadKeyNavigation 1.0
import SystemProperties 1.0
import WebGames 1.0
import ScreenIndex 1.0
import ".."

// The web games: the service's catalogue as a grid of cards and the chosen game in an embedded
// web view. Without the web engine it shows how to install it instead. The web engine is never
// imported here: views are made at run time, so a missing module only makes the picker
// unavailable.
FocusScope {
    id: picker

    // 0 unknown, 1 available, -1 unavailable.
    property int webEngineAvailable: 0
    readonly property bool gameSupportBuiltIn: SystemProperties.isGameSupportBuiltIn()
    property var selectedGame: null
    property bool gameActive: false
    property bool webGpuAvailable: false
    readonly property url manifestUrl: webGamesCatalog.manifestUrl
    readonly property string manifestError: webGamesCatalog.error
    property string gameError: ""
    property string gameLoadError: ""
    property string subtitleText: qsTr("Play a game while you wait")
    property bool showBackdrop: false
    property bool gameLoading: false
    property Item activeWebItem: null
    readonly property var model: webGamesCatalog.games
    readonly property string badgeText: webGpuAvailable ? "WEBGPU" : "WEBGL2"
    readonly property alias catalog: webGamesCatalog
    readonly property alias launchDialog: launchDialog
    readonly property alias grid: gameGrid

    readonly property bool modern: ApplicationWindow.window !== null && ApplicationWindow.window.modernInterface === true
    property bool gamepadSuspended: false
    property var webGpuProbeView: null
    property bool webGpuProbeDone: false

    WebGamesCatalog { id: webGamesCatalog }
    ModernPalette { id: modernPalette }

    Component.onCompleted: start()
    Component.onDestruction: {
        destroyWebGpuProbe()
        resumeGamepadNavigation()
    }
    onVisibleChanged: {
        if (!visible) {
            launchDialog.close()
        }
    }

    function start() {
        if (!gameSupportBuiltIn) {
            webEngineAvailable = -1
            return
        }
        try {
            const probe = Qt.createQmlObject("import QtWebEngine\nWebEngineView { width: 1; height: 1; visible: false }",
                                             picker, "webEngineCheck")
            probe.destroy()
        } catch (e) {
            console.warn("Web Games: the web engine is not available:", e)
            webEngineAvailable = -1
            return
        }
        webEngineAvailable = 1
        startWebGpuProbe()
        loadManifest()
    }

    function loadManifest() {
        webGamesCatalog.load()
    }

    // Once per picker: WebGPU is only offered to secure contexts, so the check runs on the
    // catalogue's own origin rather than a blank page.
    function startWebGpuProbe() {
        try {
            webGpuProbeView = Qt.createQmlObject("import QtWebEngine\nWebEngineView { x: 0; y: 0; width: 8; height: 8; opacity: 0; enabled: false }",
                                                 picker, "webGpuProbe")
        } catch (e) {
            finishWebGpuProbe(false)
            return
        }
        webGpuProbeView.loadingChanged.connect(function(info) {
            if (info.status === 2 /* LoadSucceededStatus */) {
                webGpuProbeView.runJavaScript("window.__wg = 'pending';" +
                    "(navigator.gpu ? navigator.gpu.requestAdapter().then(function(a) { window.__wg = !!a; }," +
                    " function() { window.__wg = false; }) : (window.__wg = false));")
                webGpuPollTimer.start()
            } else if (info.status === 3 /* LoadFailedStatus */ || info.status === 1 /* LoadStoppedStatus */) {
                finishWebGpuProbe(false)
            }
        })
        webGpuDeadline.start()
        webGpuProbeView.url = webGamesCatalog.originUrl
    }

    function finishWebGpuProbe(available) {
        if (webGpuProbeDone) {
            return
        }
        webGpuProbeDone = true
        webGpuPollTimer.stop()
        webGpuDeadline.stop()
        webGpuAvailable = available
        console.info("Web Games: WebGPU " + (available ? "available" : "unavailable — WebGL2 fallback"))
        destroyWebGpuProbe()
    }

    function destroyWebGpuProbe() {
        webGpuPollTimer.stop()
        webGpuDeadline.stop()
        if (webGpuProbeView !== null) {
            webGpuProbeView.destroy()
            webGpuProbeView = null
        }
    }

    Timer {
        id: webGpuPollTimer
        interval: 300
        repeat: true
        onTriggered: {
            if (picker.webGpuProbeView === null) {
                stop()
                return
            }
            picker.webGpuProbeView.runJavaScript("window.__wg", function(result) {
                if (result !== "pending" && result !== undefined && picker.webGpuProbeView !== null) {
                    picker.finishWebGpuProbe(result === true)
                }
            })
        }
    }

    Timer {
        id: webGpuDeadline
        interval: 15000
        onTriggered: picker.finishWebGpuProbe(false)
    }

    function gameArtUrl(entry) {
        return webGamesCatalog.gameArtUrl(entry)
    }

    function sanitizedGameUrl(entry) {
        return webGamesCatalog.sanitizedGameUrl(entry)
    }

    function launchGame(entry) {
        gameError = ""
        if (sanitizedGameUrl(entry) === "") {
            gameError = qsTr("This game has an invalid or missing address.")
            return
        }
        launchDialog.requestLaunch(entry)
    }

    function openGame(entry) {
        selectedGame = entry
        gameLoadError = ""
        gameLoading = true
        gameActive = true
        suspendGamepadNavigation()
        gameViewLoader.active = true
    }

    function closeGame() {
        gameViewLoader.active = false
        activeWebItem = null
        gameActive = false
        gameLoading = false
        gameLoadError = ""
        resumeGamepadNavigation()
        gameGrid.forceActiveFocus()
    }

    // The page gets the controller's input while a game runs.
    function suspendGamepadNavigation() {
        if (!gamepadSuspended) {
            gamepadSuspended = true
            SdlGamepadKeyNavigation.disable()
        }
    }

    function resumeGamepadNavigation() {
        if (gamepadSuspended) {
            gamepadSuspended = false
            SdlGamepadKeyNavigation.enable()
        }
    }

    GpuGameLaunchDialog {
        id: launchDialog
        objectName: "gpuGameLaunchDialog"
        catalog: webGamesCatalog
        returnFocusItem: picker.gameActive ? picker.activeWebItem : gameGrid
        onLaunchConfirmed: function(game) { picker.openGame(game) }
    }

    // The selected game's art as a faint backdrop (classic theme).
    Image {
        id: backdrop
        objectName: "gameBackdrop"
        anchors.fill: parent
        visible: picker.showBackdrop && !picker.modern && !picker.gameActive
        source: picker.selectedGame ? picker.gameArtUrl(picker.selectedGame) : ""
        fillMode: Image.PreserveAspectCrop
        opacity: status === Image.Ready ? 0.10 : 0
        scale: 1.08
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    // Install pane: no web engine.
    ColumnLayout {
        objectName: "installPane"
        visible: picker.webEngineAvailable === -1
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 560)
        spacing: 14

        property string resultText: ""
        property bool installing: false
        property bool downloading: false

        Label {
            text: qsTr("Web Games")
            font.pointSize: 22
            font.bold: true
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: qsTr("Play simple games here while your PC starts or completes GPU recovery.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "installReason"
            text: picker.gameSupportBuiltIn ? qsTr("Web engine not installed. Choose install method:")
                                            : qsTr("This build of Corvantis Client does not include game support.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        RowLayout {
            visible: picker.gameSupportBuiltIn
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "installPackageButton"
                text: parent.parent.installing ? qsTr("Installing...") : qsTr("Install via Package Manager")
                enabled: !parent.parent.installing && !parent.parent.downloading
                onClicked: {
                    const pane = parent.parent
                    pane.installing = true
                    pane.resultText = qsTr("Installing... (you may see a password prompt)")
                    Qt.callLater(function() {
                        pane.resultText = SystemProperties.installGameSupport()
                        pane.installing = false
                    })
                }
            }
            Button {
                objectName: "downloadRuntimeButton"
                text: parent.parent.downloading ? qsTr("Downloading...") : qsTr("Download Runtime (auto)")
                enabled: !parent.parent.installing && !parent.parent.downloading
                onClicked: {
                    const pane = parent.parent
                    pane.downloading = true
                    pane.resultText = qsTr("Downloading game support runtime...")
                    Qt.callLater(function() {
                        pane.resultText = SystemProperties.downloadGameSupport()
                        pane.downloading = false
                    })
                }
            }
        }
        PlainLabel {
            objectName: "installResult"
            visible: text !== ""
            text: parent.resultText
            color: text.indexOf("Installed") >= 0 ? "#43a047" : "#e53935"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }

    // Catalogue and grid.
    ColumnLayout {
        id: gridPane
        objectName: "gridPane"
        visible: picker.webEngineAvailable === 1 && !picker.gameActive
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "pickerSubtitle"
                visible: text !== ""
                text: picker.subtitleText
                wrapMode: Text.Wrap
                color: picker.modern ? modernPalette.secondary : "white"
                Layout.fillWidth: true
            }
            Label {
                objectName: "capabilityBadge"
                text: picker.badgeText
                padding: 6
                font.bold: true
                font.letterSpacing: 1.2
                color: picker.modern ? modernPalette.accentText : "white"
                background: Rectangle {
                    radius: 4
                    color: picker.modern ? modernPalette.accent : "#37474f"
                }
                Layout.alignment: Qt.AlignRight
            }
        }

        // Modern states while there is nothing to show.
        ColumnLayout {
            objectName: "modernEmptyState"
            visible: picker.modern && picker.model.length === 0
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 40
            PlainLabel {
                text: picker.manifestError !== "" ? qsTr("Web Games are unavailable") : qsTr("Finding your next game")
                font.pixelSize: 22
                font.bold: true
                color: modernPalette.foreground
                Layout.alignment: Qt.AlignHCenter
            }
            PlainLabel {
                text: picker.manifestError !== "" ? picker.manifestError : qsTr("Loading the game library…")
                color: modernPalette.secondary
                Layout.alignment: Qt.AlignHCenter
            }
            Button {
                objectName: "tryAgainButton"
                visible: picker.manifestError !== ""
                text: qsTr("Try again")
                onClicked: picker.loadManifest()
                Layout.alignment: Qt.AlignHCenter
            }
        }

        CenteredGridView {
            id: gameGrid
            objectName: "gameGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            clip: true
            model: picker.model
            readonly property int modernColumns: Math.max(1, Math.ceil(width / 248))
            cellWidth: picker.modern ? Math.min(248, Math.floor(width / modernColumns)) : 230
            cellHeight: picker.modern ? Math.round((cellWidth - 52) / 0.75) + 190 : 297
            delegate: picker.modern ? modernGameCard : classicGameCard
            onModelChanged: {
                if (count > 0) {
                    currentIndex = 0
                    if (picker.selectedGame === null) {
                        picker.selectedGame = picker.model[0]
                    }
                }
            }
        }

        RowLayout {
            visible: picker.manifestError !== "" && !picker.modern
            spacing: 10
            PlainLabel {
                objectName: "manifestError"
                text: picker.manifestError
                color: "#ff8a80"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Button {
                objectName: "retryButton"
                text: qsTr("Retry")
                onClicked: picker.loadManifest()
            }
        }
        Label {
            objectName: "gameCount"
            visible: picker.model.length > 0
            text: qsTr("%1 game(s) available").arg(picker.model.length)
            color: picker.modern ? modernPalette.secondary : "white"
        }
        PlainLabel {
            objectName: "gameError"
            visible: text !== ""
            text: picker.gameError
            color: "#ff8a80"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Component {
        id: classicGameCard

        NavigableItemDelegate {
            id: card
            grid: gameGrid
            width: 220
            height: 287
            opacity: 0

            readonly property var entry: modelData
            readonly property string artUrl: picker.gameArtUrl(modelData)

            Component.onCompleted: fadeIn.start()
            SequentialAnimation {
                id: fadeIn
                PauseAnimation { duration: Math.max(0, Math.min(index, 8)) * 25 }
                NumberAnimation { target: card; property: "opacity"; to: 1; duration: 180 }
            }

            onHoveredChanged: {
                if (hovered) {
                    gameGrid.currentIndex = index
                    picker.selectedGame = card.entry
                }
            }
            onClicked: {
                gameGrid.currentIndex = index
                picker.launchGame(card.entry)
            }

            contentItem: Item {
                Rectangle {
                    anchors.fill: parent
                    visible: art.status !== Image.Ready
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#263238" }
                        GradientStop { position: 1; color: "#102027" }
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        width: parent.width - 20
                        spacing: 10
                        ModernIcon {
                            symbol: "games"
                            Layout.preferredWidth: 48
                            Layout.preferredHeight: 48
                            Layout.alignment: Qt.AlignHCenter
                        }
                        PlainLabel {
                            text: String(card.entry.name || "")
                            maximumLineCount: 3
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            color: "white"
                            Layout.fillWidth: true
                        }
                    }
                }
                Image {
                    id: art
                    objectName: "gameArt"
                    anchors.fill: parent
                    source: card.artUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 60
                    visible: art.status === Image.Ready
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: "#e0000000" }
                    }
                    PlainLabel {
                        anchors.fill: parent
                        anchors.margins: 8
                        verticalAlignment: Text.AlignBottom
                        text: String(card.entry.name || "")
                        elide: Text.ElideRight
                        color: "white"
                        font.bold: true
                    }
                }
            }
        }
    }

    Component {
        id: modernGameCard

        Item {
            id: cell
            width: gameGrid.cellWidth
            height: gameGrid.cellHeight
            readonly property var entry: modelData

            ModernAppCard {
                objectName: "gameCard"
                anchors.fill: parent
                anchors.margins: 6
                focus: cell.GridView.isCurrentItem
                appName: String(cell.entry.name || "")
                artwork: picker.gameArtUrl(cell.entry)
                artworkAspectRatio: 0.75
                categoryText: qsTr("WEB GAME")
                placeholderSymbol: "games"
                actionText: qsTr("Play game")
                statusText: qsTr("Runs on this device")
                informationalStatus: true
                showMore: false
                selected: gameGrid.activeFocus && cell.GridView.isCurrentItem
                onActivateRequested: {
                    gameGrid.currentIndex = index
                    picker.selectedGame = cell.entry
                    picker.launchGame(cell.entry)
                }
                Keys.onLeftPressed: gameGrid.moveCurrentIndexLeft()
                Keys.onRightPressed: gameGrid.moveCurrentIndexRight()
                Keys.onUpPressed: gameGrid.moveCurrentIndexUp()
                Keys.onDownPressed: gameGrid.moveCurrentIndexDown()
            }
        }
    }

    // The game view.
    ColumnLayout {
        id: gamePane
        objectName: "gamePane"
        visible: picker.gameActive
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "closeGameButton"
                text: qsTr("✕ Close Game")
                onClicked: picker.closeGame()
            }
            PlainLabel {
                objectName: "activeGameName"
                text: picker.selectedGame ? String(picker.selectedGame.name || "") : ""
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: gameViewLoader
                objectName: "gameViewLoader"
                anchors.fill: parent
                active: false
                source: ScreenIndex.url("WebGameView")
                onLoaded: {
                    picker.activeWebItem = item
                    item.loadStarted.connect(function() {
                        picker.gameLoading = true
                        picker.gameLoadError = ""
                    })
                    item.loadSucceeded.connect(function() {
                        picker.gameLoading = false
                        picker.gameLoadError = ""
                        item.forceActiveFocus()
                    })
                    item.loadFailed.connect(function(reason) {
                        picker.gameLoading = false
                        picker.gameLoadError = reason !== "" ? reason : qsTr("Could not load this game.")
                    })
                    item.rendererStopped.connect(function() {
                        picker.gameLoading = false
                        picker.gameLoadError = qsTr("The web renderer stopped. Reopen the game to try again.")
                    })
                    item.url = picker.sanitizedGameUrl(picker.selectedGame)
                }
            }

            ColumnLayout {
                objectName: "gameLoadingIndicator"
                anchors.centerIn: parent
                visible: picker.gameLoading && picker.gameLoadError === ""
                BusyIndicator {
                    running: parent.visible
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    text: qsTr("Loading game…")
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            Rectangle {
                objectName: "gameLoadErrorPane"
                anchors.fill: parent
                visible: picker.gameLoadError !== ""
                color: picker.modern ? modernPalette.window : "#202020"

                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 40, 520)
                    spacing: 12
                    Label {
                        text: qsTr("Couldn't load this game")
                        font.bold: true
                        font.pointSize: 16
                        Layout.alignment: Qt.AlignHCenter
                    }
                    PlainLabel {
                        objectName: "gameLoadErrorText"
                        text: picker.gameLoadError
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: 12
                        Layout.alignment: Qt.AlignHCenter
                        Button {
                            objectName: "reloadGameButton"
                            text: qsTr("Retry")
                            onClicked: {
                                picker.gameLoadError = ""
                                picker.gameLoading = true
                                if (picker.activeWebItem) {
                                    picker.activeWebItem.reload()
                                }
                            }
                        }
                        Button {
                            objectName: "backToGamesButton"
                            text: qsTr("Back to Games")
                            onClicked: picker.closeGame()
                        }
                    }
                }
            }
        }
    }
}
