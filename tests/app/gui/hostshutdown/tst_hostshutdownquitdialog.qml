import QtQuick
import QtQuick.Controls
import QtTest

// The quit prompt's stages: its buttons stay inside its frame, leaving running asks to quit at
// once, and a shutdown that fails stays open with its sentence instead of closing.
TestCase {
    id: testCase
    name: "HostShutdownQuitDialog"
    when: windowShown

    ApplicationWindow {
        id: window
        width: 1000
        height: 700
        visible: true
        property alias stackView: stack
        StackView { id: stack; anchors.fill: parent; focusPolicy: Qt.StrongFocus }
    }

    SignalSpy { id: quitSpy; signalName: "quitRequested" }

    function makeDialog() {
        const component = Qt.createComponent("qrc:/gui/HostShutdownQuitDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        const dialog = createTemporaryObject(component, window.contentItem)
        verify(dialog)
        quitSpy.clear()
        quitSpy.target = dialog
        dialog.offer()
        tryVerify(function() { return dialog.opened }, 10000)
        return dialog
    }

    function buttonsInsideTheFrame(dialog) {
        const names = ["hostShutdownConfirm", "hostShutdownLeave", "hostShutdownRetry",
                       "hostShutdownQuitAnyway", "hostShutdownCancel"]
        let shown = 0
        for (const name of names) {
            const button = findChild(dialog.footer, name)
            verify(button, name)
            if (!button.visible) {
                continue
            }
            shown++
            const at = button.mapToItem(dialog.contentItem.parent, 0, 0)
            verify(at.x >= 0 && at.x + button.width <= dialog.width, name + " at x " + at.x + " in " + dialog.width)
        }
        return shown
    }

    function test_leaveRunningQuits() {
        const dialog = makeDialog()
        compare(buttonsInsideTheFrame(dialog), 3)
        grabImage(window.contentItem).save(artifactsDir + "/ask.png")
        mouseClick(findChild(dialog.footer, "hostShutdownLeave"))
        tryCompare(quitSpy, "count", 1, 5000)
    }

    function test_failedShutdownStaysOpen() {
        const dialog = makeDialog()
        mouseClick(findChild(dialog.footer, "hostShutdownConfirm"))
        tryCompare(dialog, "stage", "result", 10000)
        verify(dialog.visible)
        compare(findChild(dialog, "hostShutdownResult").text, "No recently active host available for shutdown")
        compare(quitSpy.count, 0)
        compare(buttonsInsideTheFrame(dialog), 2)
        grabImage(window.contentItem).save(artifactsDir + "/failed.png")
        mouseClick(findChild(dialog.footer, "hostShutdownQuitAnyway"))
        tryCompare(quitSpy, "count", 1, 5000)
    }

    function test_placeholdersInTheHostName() {
        const dialog = makeDialog()
        dialog.hostName = "PC %2 of mine"
        dialog.hostDistribution = "ubuntu"
        const label = findChild(dialog.contentItem, "hostShutdownQuestion")
        verify(label)
        verify(label.text.indexOf("PC %2 of mine (Ubuntu)") !== -1, label.text)
        dialog.close()
    }
}
