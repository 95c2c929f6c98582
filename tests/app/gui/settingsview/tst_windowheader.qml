import QtQuick
import QtQuick.Controls
import QtTest

import ScreenIndex 1.0

// The window's header while a page that has no title of its own comes and goes: the stream and
// quit pages hide the tool bar, and no frame drawn meanwhile shows the header with the page's
// object name ("streamSegue") as its title.
TestCase {
    id: testCase
    name: "WindowHeader"
    when: windowShown

    Component { id: closedSpy; SignalSpy { signalName: "closed" } }

    property var win: null
    // Called at each frame while a case watches the header.
    property var recorder: null
    readonly property Component mainComponent: Qt.createComponent("qrc:/gui/main.qml")

    function init() {
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        win = createTemporaryObject(mainComponent, null)
        verify(win)
        tryVerify(function() { return win.visible && win.stackView.currentItem !== null && !win.stackView.busy }, fixture.deadline())
        for (const name of ["noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog"]) {
            const dialog = findChild(win, name)
            if (dialog && dialog.visible) {
                const closed = closedSpy.createObject(testCase, { target: dialog })
                dialog.close()
                tryCompare(closed, "count", 1, fixture.deadline(), name + " closes")
                closed.destroy()
            }
        }
    }

    function cleanup() {
        if (recorder !== null) {
            win.afterAnimating.disconnect(recorder)
            recorder = null
        }
        win = null
    }

    function test_noPageNameAsTitle_data() {
        return [
            { tag: "stream page", push: function() {
                const page = win.createStreamSegue({ appName: "Racing" })
                return page ? win.stackView.push(page) : null
            } },
            { tag: "quit page", push: function() {
                return win.stackView.push(ScreenIndex.url("QuitSegue"), { appName: "Desktop" })
            } }
        ]
    }

    function test_noPageNameAsTitle(data) {
        const firstTitle = win.pageTitle
        // What the header shows in each frame: its title, or nothing while it is hidden.
        const shown = []
        recorder = function() { shown.push(win.toolBar.visible ? win.pageTitle : "") }
        win.afterAnimating.connect(recorder)
        const page = data.push()
        verify(page)
        const name = page.objectName
        const untitled = function(title) { return title === name }
        tryVerify(function() { return win.stackView.currentItem === page && !win.stackView.busy }, fixture.deadline())
        verify(shown.length > 0, "no frame was drawn while the page came in")
        compare(shown.filter(untitled), [], "frames titled " + name + " while the page came in")
        verify(!win.toolBar.visible, "the page hides the tool bar")
        waitForRendering(win.contentItem)
        verify(fixture.screenshot(win, artifactsDir + "/" + themeName + "-header-" + name + ".png"))

        shown.length = 0
        win.goBack()
        tryVerify(function() { return win.stackView.depth === 1 && !win.stackView.busy }, fixture.deadline())
        // A frame of the first page as it stays.
        const popped = shown.length
        win.update()
        tryVerify(function() { return shown.length > popped }, fixture.deadline())
        compare(shown.filter(untitled), [], "frames titled " + name + " while the page left")
        verify(win.toolBar.visible)
        compare(shown[shown.length - 1], firstTitle)
    }
}
