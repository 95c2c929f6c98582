import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

import DisplayMatching 1.0
import ".."

// The display-setup dialog: drives one DisplayMatchController for a host and the window the
// stream starts from, shows its stage, offers the buttons the stage allows, and makes sure the
// host endpoint did not change under it before a mode is applied or reported.
NavigableDialog {
    id: dialog
    objectName: "displayMatchDialog"

    // Returns the host's current display-match target each time it is called.
    property var targetProvider: null
    // The target the provider returned when the dialog was opened.
    property var snapshot: ({})
    // True once the dialog reported its outcome.
    property bool finished: false

    signal configured(int width, int height, int fps, string deviceId, var screenSnapshot)
    signal aborted()

    readonly property string stage: controller.stage

    function showFor(provider, ownerWindow, chooseAgain) {
        if (visible) {
            return
        }
        targetProvider = provider
        snapshot = provider ? provider() : ({})
        finished = false
        // Every setup starts from the offered choice, not from the last one's.
        rememberBox.checked = true
        open()
        controller.begin(snapshot, ownerWindow, chooseAgain === true)
    }

    function targetStillMatches() {
        if (!targetProvider || !snapshot || Object.keys(snapshot).length === 0) {
            return false
        }
        var current = targetProvider()
        if (!current || Object.keys(current).length === 0) {
            return false
        }
        var keys = ["uuid", "scope", "address", "port", "certificate"]
        for (var i = 0; i < keys.length; i++) {
            if (current[keys[i]] !== snapshot[keys[i]]) {
                return false
            }
        }
        return true
    }

    title: qsTr("Display Setup")
    modal: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(600, parent.width - 32)
    height: Math.min(implicitHeight, parent.height - 32)

    // Its buttons start or cancel the stream: none has the keyboard until the user moves to it.
    onOpened: takeKeyboard()
    onRejected: controller.cancel()
    Component.onDestruction: controller.cancel()

    DisplayMatchController {
        id: controller
        objectName: "displayMatchController"

        onApplyRequested: {
            if (dialog.targetStillMatches()) {
                controller.applyConfirmedTarget()
            } else {
                controller.cancel()
            }
        }

        onReady: function(width, height, fps, deviceId) {
            if (dialog.finished) {
                return
            }
            if (!dialog.targetStillMatches()) {
                controller.cancel()
                return
            }
            dialog.finished = true
            dialog.close()
            dialog.configured(width, height, fps, deviceId, controller.screenSnapshot)
        }

        onCancelled: {
            if (dialog.finished) {
                return
            }
            dialog.finished = true
            dialog.close()
            dialog.aborted()
        }
    }

    // A stage that hides the focused button would leave the focus, and the keys, on it unseen:
    // Cancel, there in every stage, takes it with its mark. Only once a control of the dialog
    // has had the focus: the first stages of the opening leave it where the opening put it.
    property bool controlHadFocus: false
    function inColumn(item) {
        for (let p = item; p; p = p.parent) {
            if (p === column) {
                return true
            }
        }
        return false
    }
    function keepFocusShown() {
        const win = ApplicationWindow.window
        const focusItem = win ? win.activeFocusItem : null
        // A hidden button keeps the focus, and the keys, unless it is moved.
        if (visible && controlHadFocus && win && !(inColumn(focusItem) && focusItem.visible)) {
            cancelButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    onStageChanged: Qt.callLater(keepFocusShown)
    onVisibleChanged: controlHadFocus = false
    Connections {
        target: dialog.visible ? dialog.ApplicationWindow.window : null
        function onActiveFocusItemChanged() {
            if (dialog.inColumn(dialog.ApplicationWindow.window.activeFocusItem)) {
                dialog.controlHadFocus = true
            }
        }
    }

    contentItem: ScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: column.implicitHeight

        // Inset so that the ring of a focused full-width button is not cut at the sides.
        ColumnLayout {
            id: column
            x: 4
            width: scroller.availableWidth - 8
            spacing: 12

            PlainLabel {
                Layout.fillWidth: true
                text: controller.hostName
                font.bold: true
                wrapMode: Text.Wrap
            }

            PlainLabel {
                Layout.fillWidth: true
                visible: controller.screenName !== ""
                wrapMode: Text.Wrap
                text: controller.requestedWidth > 0
                      ? qsTr("Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.")
                            .arg(controller.screenName).arg(controller.requestedWidth).arg(controller.requestedHeight)
                      : qsTr("Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.")
                            .arg(controller.screenName)
            }

            PlainLabel {
                objectName: "displayMatchMessage"
                Layout.fillWidth: true
                text: controller.message
                wrapMode: Text.Wrap
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: dialog.stage === "checking" || dialog.stage === "applying" || dialog.stage === "confirming"
                visible: running
            }

            AutoResizingComboBox {
                id: modeList
                objectName: "displayMatchModes"
                Layout.fillWidth: true
                visible: dialog.stage === "fallback"
                model: controller.modes
                textRole: "label"
            }

            CheckBox {
                id: rememberBox
                objectName: "displayMatchRemember"
                visible: dialog.stage === "fallback"
                checked: true
                text: qsTr("Remember for this screen and PC")
            }

            Label {
                Layout.fillWidth: true
                visible: dialog.stage === "applying"
                wrapMode: Text.Wrap
                text: qsTr("The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.")
            }

            Button {
                objectName: "displayMatchAuto"
                Layout.fillWidth: true
                visible: dialog.stage === "choice"
                text: qsTr("Automatic matching (recommended)")
                onClicked: controller.automatic()
            }

            Button {
                objectName: "displayMatchManual"
                Layout.fillWidth: true
                visible: dialog.stage === "choice" || dialog.stage === "fallback"
                text: qsTr("Manual setup")
                onClicked: controller.manual()
            }

            Button {
                objectName: "displayMatchUseMode"
                Layout.fillWidth: true
                visible: dialog.stage === "fallback"
                text: qsTr("Use selected supported resolution")
                onClicked: controller.selectMode(modeList.currentIndex, rememberBox.checked)
            }

            Button {
                objectName: "displayMatchUseManual"
                Layout.fillWidth: true
                visible: dialog.stage === "manual"
                text: qsTr("Use manual settings for this PC")
                onClicked: {
                    controller.manual()
                    controller.useCurrentSettings()
                }
            }

            Button {
                objectName: "displayMatchRetry"
                Layout.fillWidth: true
                visible: dialog.stage === "manual"
                text: qsTr("Try automatic matching again")
                onClicked: controller.automatic()
            }

            Button {
                id: cancelButton
                objectName: "displayMatchCancel"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: controller.cancel()
            }
        }
    }
}
