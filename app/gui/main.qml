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
import ScreenIndex 1.0

import "stream/StreamLaunch.js" as StreamLaunch

// The application window: the page stack under the classic tool bar or the modern sidebar and
// header, the dialogs any page may raise, and the rules for when the host list is polled.
ApplicationWindow {
    id: window

    property alias stackView: stackView
    property alias toolBar: toolBar
    property alias quitConfirmationDialog: quitConfirmationDialog
    property alias addPcDialog: addPcDialog
    property alias streamSegueErrorDialog: streamSegueErrorDialog
    property alias bootProgress: bootProgressController
    property alias hardShutdownDialog: hardShutdownDialog

    // Fixed for the run: a theme chosen in the settings applies after a restart.
    readonly property bool modernInterface: StreamingPreferences.activeInterfaceTheme === StreamingPreferences.UI_THEME_MODERN

    readonly property int modernGutter: width >= 1400 ? 36 : width >= 1000 ? 32 : 20
    readonly property int modernSidebarWidth: !modernInterface || !toolBar.visible ? 0
                                              : width >= 1400 ? 280 : width >= 1000 ? 240 : 72
    readonly property int modernContentLeft: modernSidebarWidth + 12 + modernGutter
    readonly property int modernContentRight: modernGutter + 12
    readonly property int headerHeight: !modernInterface ? 60 : height >= 800 ? 160 : 112

    property bool pollingActive: false
    property bool quitting: false
    property bool clearOnBack: false

    // Where the window's links lead.
    readonly property string helpUrl: WebLinks.help
    readonly property string portalUrl: WebLinks.portal
    readonly property string speedTestUrl: WebLinks.speedTest
    readonly property string communityUrl: WebLinks.community
    readonly property string releasesUrl: WebLinks.releases
    readonly property string hardwareDecodingHelpUrl: WebLinks.hardwareDecoding
    readonly property string gamepadMappingHelpUrl: WebLinks.gamepadMapping

    readonly property string pcViewUrl: ScreenIndex.url("PcView")
    readonly property string settingsViewUrl: ScreenIndex.url("SettingsView")
    readonly property string gamesViewUrl: ScreenIndex.url("GamesView")

    readonly property Item currentPage: stackView.currentItem
    readonly property bool onPcView: qmltypeof(currentPage, "PcView")
    readonly property bool onSettingsView: qmltypeof(currentPage, "SettingsView")
    readonly property bool onGamesView: qmltypeof(currentPage, "GamesView")
    readonly property string pageTitle: currentPage ? currentPage.objectName : ""

    width: 1280
    height: 600
    title: "Corvantis Client " + SystemProperties.versionString

    font.pixelSize: modernInterface ? 16 : undefined

    ModernPalette { id: modernPalette }

    Material.background: modernInterface ? modernPalette.window
                                         : SystemProperties.usesMaterial3Theme ? "#303030" : undefined
    Material.foreground: modernInterface ? modernPalette.foreground : undefined
    Material.accent: modernInterface ? modernPalette.accent : undefined
    Material.primary: modernInterface ? modernPalette.navigation : undefined

    function navigateTo(url, objectType) {
        const existing = stackView.find(function(item) { return qmltypeof(item, objectType) })
        if (existing !== null) {
            stackView.pop(existing)
        } else {
            stackView.push(url)
        }
    }

    function goBack() {
        if (clearOnBack) {
            stackView.pop(null)
            clearOnBack = false
        } else {
            stackView.pop()
        }
    }

    // QML types print as "Name(0x...)" or, for file types, "Name_QMLTYPE_n(0x...)".
    function qmltypeof(obj, className) {
        if (obj === null || obj === undefined) {
            return false
        }
        const text = obj.toString()
        return text.startsWith(className + "(") || text.startsWith(className + "_QML")
    }

    function isWebUrl(url) {
        return /^https?:\/\//i.test(String(url))
    }

    function openExternalUrl(url) {
        if (url === undefined || url === null || String(url) === "") {
            return
        }
        if (SystemProperties.openUrlExternally(url)) {
            return
        }
        // Qt's opener hands any scheme to the desktop: keep it to the web, as ours does.
        if (isWebUrl(url) && Qt.openUrlExternally(url)) {
            return
        }
        console.warn("Failed to open external URL:", url)
        if (isWebUrl(url)) {
            urlFallbackDialog.showFor(url)
        }
    }

    // A link that no browser could open: its address, to open by hand.
    Connections {
        target: SystemProperties
        function onUrlOpenFailed(url) { urlFallbackDialog.showFor(url) }
    }

    // Where a window that is not maximised stood when a stream hid it: shown again, it would be
    // placed anew by the window manager, as a window that never chose a place is.
    property point placeBeforeStream: Qt.point(NaN, NaN)

    function hideForStream() {
        placeBeforeStream = visibility === Window.Windowed ? Qt.point(x, y) : Qt.point(NaN, NaN)
        visible = false
    }

    function showAfterStream() {
        if (!visible && !isNaN(placeBeforeStream.x)) {
            // Set while hidden, the place goes with the window's mapping as one the program chose.
            x = placeBeforeStream.x
            y = placeBeforeStream.y
        }
        visible = true
    }

    function requestQuit() {
        if (quitting) {
            return
        }
        // Right after a stream the host may still count session time: offer to shut it down.
        if (HostShutdownHelper.shouldPrompt()) {
            hostShutdownQuitDialog.offer()
            return
        }
        quitConfirmationDialog.open()
    }

    // status: the program's exit status, 0 unless given.
    function completeQuit(status) {
        if (quitting) {
            return
        }
        quitting = true
        if (status) {
            Qt.exit(status)
        } else {
            Qt.quit()
        }
    }

    function addGamingPc() {
        addPcDialog.open()
    }

    // The host page opens a host's applications through this hook: the application page gets
    // the host's row in its own host list, its UUID, its name as the page title and whether
    // hidden applications show. False when the page could not be opened.
    // Writable for tests that make the page fail to load.
    property string appViewUrl: ScreenIndex.url("AppView")
    // False when the page cannot be made: a page that failed to load would still be pushed, empty.
    function openAppView(computerIndex, computerUuid, computerName, showHiddenGames) {
        const component = Qt.createComponent(appViewUrl)
        if (component.status !== Component.Ready) {
            console.warn("Unable to load the application page:", component.errorString())
            return false
        }
        return stackView.push(component, { computerIndex: computerIndex, computerUuid: computerUuid,
                                           objectName: computerName, showHiddenGames: showHiddenGames }) !== null
    }

    // For a page that leaves the stack before the stream page it makes (the quit page that goes
    // on to a stream): a page made in the maker's context loses its context with the maker.
    function createStreamSegue(properties) {
        return StreamLaunch.createStreamSegue(stackView, properties)
    }

    function openSettings() {
        navigateTo(settingsViewUrl, "SettingsView")
    }

    function openWebGames() {
        navigateTo(gamesViewUrl, "GamesView")
    }

    // The host menu's forced shutdown; "Keep Starting" while a power-on or the boot progress
    // starts that host.
    function requestHardShutdown(model, uuid) {
        const starting = (powerFlowActive && powerFlowHostUuid === uuid) ||
                         (bootProgressController.active && bootProgressController.hostUuid === uuid)
        hardShutdownDialog.showFor(model, uuid, starting)
    }

    function modernNavigationFocus() {
        if (sidebarLoader.item) {
            sidebarLoader.item.focusFirstDestination()
        }
    }

    function startPollingIfStopped() {
        if (!pollingActive) {
            ComputerManager.startPolling()
            pollingActive = true
        }
    }

    function stopPolling() {
        if (pollingActive) {
            ComputerManager.stopPollingAsync()
            pollingActive = false
        }
    }

    // Polling follows whether anyone can see the host list; the gamepad navigation follows
    // whether the window has the user's attention.
    function followActivity() {
        if ((visible && active) || powerFlowKeepsPolling) {
            inactivityTimer.stop()
            startPollingIfStopped()
        } else if (!visible) {
            inactivityTimer.stop()
            stopPolling()
        } else {
            inactivityTimer.restart()
        }
        SdlGamepadKeyNavigation.notifyWindowFocus(visible && active)
    }

    onActiveChanged: followActivity()
    onVisibleChanged: followActivity()

    onClosing: function(close) {
        if (!quitting) {
            close.accepted = false
            requestQuit()
        }
    }

    Timer {
        id: inactivityTimer
        interval: 300000
        onTriggered: {
            if (!window.active && window.pollingActive && !window.powerFlowKeepsPolling) {
                window.stopPolling()
            }
        }
    }

    // Transfer hooks of the host screens and the drop area: every upload they start is reviewed
    // by the host before data is sent.
    function enqueueTransfers(uuid, paths) {
        FileTransfers.enqueue(uuid, paths, FileTransfers.conflictPolicy, true)
        openTransfers()
    }

    function transferCertificate(uuid) {
        return FileTransfers.captureCertificate(uuid)
    }

    // Files a sandboxed application dropped: the portal resolves the key, and the uploads go to
    // the host identity captured at the drop.
    function enqueuePortalTransfers(uuid, certificate, key) {
        const chooser = portalTransferComponent.createObject(window, { hostUuid: uuid, certificate: certificate })
        chooser.retrieveFiles(key)
    }

    function openTransfers() {
        transfersDialog.open()
    }

    function browseHostFiles(uuid) {
        remoteFilesDialog.showFor(uuid)
    }

    Component {
        id: portalTransferComponent
        PortalFileChooser {
            property string hostUuid: ""
            property string certificate: ""
            onFilesSelected: function(paths) {
                FileTransfers.enqueuePinned(hostUuid, certificate, paths)
                window.openTransfers()
                destroy()
            }
            onErrorOccurred: function(message) {
                FileTransfers.selectionFailed(hostUuid, message)
                window.openTransfers()
                destroy()
            }
        }
    }

    Component.onCompleted: {
        SdlGamepadKeyNavigation.enable()
        if (initialView !== "") {
            stackView.push(initialView)
        }

        if (SystemProperties.hasDesktopEnvironment) {
            if (StreamingPreferences.uiDisplayMode === StreamingPreferences.UI_MAXIMIZED) {
                window.showMaximized()
            } else if (StreamingPreferences.uiDisplayMode === StreamingPreferences.UI_FULLSCREEN) {
                window.showFullScreen()
            } else {
                if (modernInterface) {
                    const size = SystemProperties.getInitialModernWindowSize(window)
                    if (size.width > 0 && size.height > 0) {
                        window.width = size.width
                        window.height = size.height
                    }
                }
                window.show()
            }
        } else {
            window.showFullScreen()
        }

        showConfigurationWarnings()
    }

    function showConfigurationWarnings() {
        if (SystemProperties.isWow64) {
            wow64Dialog.open()
        } else if (!SystemProperties.hasHardwareAcceleration &&
                   StreamingPreferences.videoDecoderSelection !== StreamingPreferences.VDS_FORCE_SOFTWARE) {
            if (SystemProperties.isRunningXWayland) {
                xWaylandDialog.open()
            } else {
                noHwDecoderDialog.open()
            }
        }
        if (SystemProperties.unmappedGamepads !== "" && !StreamingPreferences.genericJoystick) {
            unmappedGamepadDialog.unmappedGamepads = SystemProperties.unmappedGamepads
            unmappedGamepadDialog.open()
        }
    }

    // The page stack; in the modern theme inset beside the sidebar.
    StackView {
        id: stackView
        objectName: "stackView"
        anchors.fill: parent
        anchors.leftMargin: window.modernInterface ? window.modernContentLeft : 0
        anchors.rightMargin: window.modernInterface ? window.modernContentRight : 0
        focus: true

        // The page takes the focus with its mark: the control it held, when it comes back, shows
        // that it has it, so a key that presses never acts on a button nobody sees.
        onCurrentItemChanged: {
            if (currentItem) {
                // The stack may have handed it the focus already, with no reason.
                if (currentItem.activeFocus) {
                    currentItem.focus = false
                }
                currentItem.forceActiveFocus(Qt.TabFocusReason)
            }
        }

        function closeOrGoBack() {
            if (transfersDialog.visible) {
                transfersDialog.close()
            } else if (remoteFilesDialog.visible) {
                remoteFilesDialog.close()
            } else if (depth > 1) {
                window.goBack()
            } else {
                window.requestQuit()
            }
        }

        Keys.onEscapePressed: closeOrGoBack()
        Keys.onBackPressed: closeOrGoBack()
        Keys.onMenuPressed: window.openSettings()
        // The gamepad navigation sends Hangup when a control has taken Menu.
        Keys.onHangupPressed: window.openSettings()
    }

    Shortcut {
        id: newPcShortcut
        sequences: [StandardKey.New]
        enabled: window.onPcView
        onActivated: window.addGamingPc()
    }
    Shortcut {
        id: helpShortcut
        sequences: [StandardKey.HelpContents]
        enabled: SystemProperties.hasBrowser
        onActivated: window.openExternalUrl(window.helpUrl)
    }
    Shortcut {
        id: settingsShortcut
        sequences: [StandardKey.Preferences]
        onActivated: window.openSettings()
    }

    function shortcutSuffix(shortcut) {
        return shortcut.nativeText !== "" ? " (" + shortcut.nativeText + ")" : ""
    }

    // The modern sidebar sits over everything else, 12 pixels from three edges.
    Loader {
        id: sidebarLoader
        active: window.modernInterface
        x: 12
        y: 12
        z: 2
        width: window.modernSidebarWidth
        height: window.height - 24
        visible: width > 0
        sourceComponent: ModernSidebar {
            // The open transfers dialog is where the user is, whatever page lies under it.
            currentPage: transfersDialog.visible ? "transfers" : window.onSettingsView ? "settings"
                         : window.onGamesView ? "games" : "pcs"
            transferCount: FileTransfers.activeCount
            compact: width < 150
            hasBrowser: SystemProperties.hasBrowser
            versionText: SystemProperties.versionString
            enabled: toolBar.visible && !window.quitting

            onNavigateRequested: function(destination) { window.handleDestination(destination) }
            onContentFocusRequested: {
                const page = stackView.currentItem
                if (page && typeof page.focusContent === "function") {
                    page.focusContent()
                } else if (page) {
                    page.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
        // The window parents it to the overlay-free content item, above the header too.
        parent: window.contentItem.parent
    }

    function handleDestination(destination) {
        switch (destination) {
        case "pcs":
            navigateTo(pcViewUrl, "PcView")
            break
        case "games":
            openWebGames()
            break
        case "transfers":
            openTransfers()
            break
        case "settings":
            openSettings()
            break
        case "help":
            openExternalUrl(helpUrl)
            break
        case "portal":
            openExternalUrl(portalUrl)
            break
        }
    }

    header: WindowToolBar {
        id: toolBar
        objectName: "toolBar"
    }

    NavigableMessageDialog {
        id: quitConfirmationDialog
        objectName: "quitConfirmationDialog"
        text: qsTr("Are you sure you want to quit?")
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: window.completeQuit()
    }

    HostShutdownQuitDialog {
        id: hostShutdownQuitDialog
        onQuitRequested: window.completeQuit()
    }

    HardShutdownDialog {
        id: hardShutdownDialog
        objectName: "hardShutdownDialog"
        manager: PowerOnManager.hardShutdown
    }

    ErrorMessageDialog {
        id: noHwDecoderDialog
        objectName: "noHwDecoderDialog"
        text: qsTr("No functioning hardware accelerated video decoder was detected by Corvantis Client. " +
                   "Your streaming performance may be severely degraded in this configuration.")
        helpText: qsTr("Click the Help button for more information on solving this problem.")
        helpUrl: window.hardwareDecodingHelpUrl
    }

    ErrorMessageDialog {
        id: xWaylandDialog
        objectName: "xWaylandDialog"
        text: qsTr("Hardware acceleration doesn't work on XWayland. Continuing on XWayland may result in poor streaming performance. " +
                   "Try running with QT_QPA_PLATFORM=wayland or switch to X11.")
        helpText: qsTr("Click the Help button for more information.")
        helpUrl: window.hardwareDecodingHelpUrl
    }

    NavigableMessageDialog {
        id: wow64Dialog
        objectName: "wow64Dialog"
        standardButtons: Dialog.Ok | Dialog.Cancel
        text: qsTr("This version of Corvantis Client isn't optimized for your PC. Please download the '%1' version of Corvantis Client for the best streaming performance.")
              .arg(SystemProperties.friendlyNativeArchName)
        onAccepted: window.openExternalUrl(window.releasesUrl)
    }

    ErrorMessageDialog {
        id: unmappedGamepadDialog
        objectName: "unmappedGamepadDialog"
        property string unmappedGamepads: ""
        text: qsTr("Corvantis Client detected gamepads without a mapping:") + "\n" + unmappedGamepads
        helpTextSeparator: "\n\n"
        helpText: qsTr("Click the Help button for information on how to map your gamepads.")
        helpUrl: window.gamepadMappingHelpUrl
    }

    // Kept by the window for the stream screen, which ends while the error shows.
    ErrorMessageDialog {
        id: streamSegueErrorDialog
        objectName: "streamSegueErrorDialog"
        // Set only for a stream from the command line, whose error then ends it with status 1.
        property bool quitAfter: false
        onClosed: {
            if (quitAfter) {
                window.completeQuit(1)
            }
            text = ""
        }
    }

    AddGamingPcDialog {
        id: addPcDialog
        objectName: "addPcDialog"
    }

    UrlFallbackDialog {
        id: urlFallbackDialog
        objectName: "urlFallbackDialog"
    }

    TransfersDialog {
        id: transfersDialog
        objectName: "transfersDialog"
        manager: FileTransfers
    }

    RemoteFilesDialog {
        id: remoteFilesDialog
        manager: FileTransfers
        onTransfersRequested: window.openTransfers()
    }

    // Under every page: the boot progress banner, then the transfer summary (a button in the
    // classic theme, the activity bar in the modern one; the host page shows its own).
    footer: Item {
        objectName: "windowFooter"
        implicitWidth: window.width
        implicitHeight: bannerArea.height + transferSummary.height

        Item {
            id: bannerArea
            width: parent.width
            height: bootProgressBanner.height > 0 ? bootProgressBanner.height + 12 : 0
            visible: height > 0

            BootProgressBanner {
                id: bootProgressBanner
                controller: bootProgressController
                x: window.modernInterface ? window.modernContentLeft : 8
                y: 6
                width: window.width - x - (window.modernInterface ? window.modernContentRight : 8)
                onPlayRequested: window.openWebGames()
            }
        }

        Loader {
            id: transferSummary
            y: bannerArea.height
            width: parent.width
            height: active && item ? item.implicitHeight : 0
            active: FileTransfers.count > 0 && (!window.modernInterface || !window.onPcView)
            visible: active
            sourceComponent: window.modernInterface ? activityBarComponent : transferFooterComponent
        }
    }

    // ---- Power-on progress: the boot progress of a background start, and the forced shutdown ----

    // Whether the remote power-on flow runs, and for which host.
    property bool powerFlowActive: false
    property string powerFlowHostUuid: ""
    // While a PC starts, the host list keeps being polled even when nobody looks at it.
    readonly property bool powerFlowKeepsPolling: powerFlowActive || bootProgressController.active

    onPowerFlowKeepsPollingChanged: followActivity()

    Connections {
        target: PowerOnManager

        function onWakeStarted(uuid) {
            window.powerFlowHostUuid = uuid
            window.powerFlowActive = true
        }
        function onFinished() {
            window.powerFlowActive = false
        }
    }

    // The host page calls bootProgress.begin when it starts a background wake.
    BootProgressController {
        id: bootProgressController
        objectName: "bootProgressController"
        powerManager: PowerOnManager
        hardShutdownManager: PowerOnManager.hardShutdown

        onReadyNotification: {
            if (!window.active) {
                window.alert(0)
            }
        }
        onConnectRequested: function(uuid) { window.connectToBootTarget(uuid) }
        onHardShutdownRequested: function(uuid) { hardShutdownDialog.showFor(bootProgressController.computerModel, uuid, true) }
    }

    // The host page opens the started PC; the power-on request itself is left alone.
    function connectToBootTarget(uuid) {
        const hostPage = stackView.find(function(item) { return qmltypeof(item, "PcView") })
        if (hostPage !== null && typeof hostPage.connectToHostUuid === "function" && hostPage.connectToHostUuid(uuid)) {
            bootProgressController.clear()
        } else {
            bootProgressController.fail(qsTr("This PC is no longer ready. Check Gaming PCs and try again."), false)
        }
    }

    Component {
        id: transferFooterComponent
        Button {
            objectName: "transferFooterButton"
            width: window.width
            text: FileTransfers.activeCount > 0 ? qsTr("File transfers: %1 pending — view progress").arg(FileTransfers.activeCount)
                  : FileTransfers.reviewCount > 0 ? qsTr("File transfers awaiting review — open")
                  : FileTransfers.pausedCount > 0 ? qsTr("File transfers: %1 paused or interrupted — resume").arg(FileTransfers.pausedCount)
                  : FileTransfers.failedCount > 0 ? qsTr("File transfers: %1 failed — view why").arg(FileTransfers.failedCount)
                  : qsTr("File transfers finished — view results")
            onClicked: window.openTransfers()
        }
    }

    Component {
        id: activityBarComponent
        Item {
            implicitHeight: activityBar.implicitHeight + 12
            ModernActivityBar {
                id: activityBar
                manager: FileTransfers
                x: window.modernContentLeft
                width: window.width - window.modernContentLeft - window.modernContentRight
                onOpenRequested: window.openTransfers()
            }
        }
    }
}
