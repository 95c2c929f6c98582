import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import AppModel 1.0
import ComputerManager 1.0
import RemotePowerOn 1.0
import SdlGamepadKeyNavigation 1.0
import VmTransitionManager 1.0

import ".."

// The actions of one application or VM on the grid: launch or resume, quit, direct launch, hide,
// and stop or force-stop a running VM. The page fills it in and pops it up (openAppMenu).
NavigableMenu {
    id: appContextMenu
    objectName: "appContextMenu"

    property int appIndex: -1
    property string appName: ""
    property string appType: ""
    property string gpuMode: ""
    property bool running: false
    property bool ready: false
    property bool hiddenApp: false
    property bool directLaunch: false
    property string vmStatus: ""
    readonly property bool unavailable: appView.isUnavailable(appType, gpuMode)
    readonly property bool vm: appView.isVm(appType)

    defaultFocusItem: launchItem

    NavigableMenuItem {
        id: launchItem
        objectName: "launchMenuItem"
        parentMenu: appContextMenu
        text: appContextMenu.unavailable ? qsTr("Unavailable")
              : appContextMenu.vm && !appContextMenu.ready ? qsTr("Prepare VM for GPU connection")
              : appContextMenu.running ? qsTr("Resume Game")
              : appContextMenu.vm ? qsTr("Connect to VM")
              : qsTr("Launch Game")
        enabled: appView.launchAvailable(appContextMenu.appType, appContextMenu.gpuMode)
        onTriggered: appView.launchOrResumeSelectedApp(appContextMenu.appIndex, true)
    }
    NavigableMenuItem {
        objectName: "quitMenuItem"
        parentMenu: appContextMenu
        visible: appContextMenu.running
        text: qsTr("Quit Game")
        onTriggered: appView.doQuitGame(appContextMenu.appIndex)
    }
    NavigableMenuItem {
        id: directLaunchItem
        objectName: "directLaunchMenuItem"
        parentMenu: appContextMenu
        checkable: true
        checked: appContextMenu.directLaunch
        enabled: !appContextMenu.hiddenApp && !appContextMenu.unavailable
        text: qsTr("Direct Launch")
        PlainToolTip {
            visible: directLaunchItem.hovered
            delay: 1000
            text: qsTr("Launch this app immediately when the host is selected, bypassing the app selection grid.")
        }
        onTriggered: appModel.setAppDirectLaunch(appContextMenu.appIndex, !appContextMenu.directLaunch)
    }
    NavigableMenuItem {
        id: hideItem
        objectName: "hideMenuItem"
        parentMenu: appContextMenu
        checkable: true
        checked: appContextMenu.hiddenApp
        enabled: appContextMenu.hiddenApp || (!appContextMenu.running && !appContextMenu.directLaunch)
        text: qsTr("Hide Game")
        PlainToolTip {
            visible: hideItem.hovered
            delay: 1000
            text: qsTr("Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.").arg(qsTr("View All Apps"))
        }
        onTriggered: appModel.setAppHidden(appContextMenu.appIndex, !appContextMenu.hiddenApp)
    }
    NavigableMenuItem {
        objectName: "stopVmMenuItem"
        parentMenu: appContextMenu
        visible: appContextMenu.vm && appContextMenu.vmStatus === "running"
        text: qsTr("Stop VM")
        onTriggered: appView.requestVmStop(appContextMenu.appIndex, false)
    }
    NavigableMenuItem {
        objectName: "forceStopVmMenuItem"
        parentMenu: appContextMenu
        visible: appContextMenu.vm && appContextMenu.vmStatus === "running"
        text: qsTr("Force Stop VM")
        destructive: true
        onTriggered: appView.requestVmStop(appContextMenu.appIndex, true)
    }
}
