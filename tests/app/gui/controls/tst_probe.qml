import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Corvantis.Controls
TestCase {
    id: testCase
    name: "Probe"
    when: windowShown
    TestWindow { id: window }
    Component { id: errorDialog; ErrorMessageDialog { text: "No hardware decoder was found." } }
    function test_tabs() {
        window.requestActivate()
        tryVerify(function() { return window.active })
        const d = createTemporaryObject(errorDialog, window.contentItem)
        d.open()
        tryVerify(function() { return d.opened })
        for (let i = 0; i < 5; i++) {
            console.log(i, window.activeFocusItem, window.activeFocusItem ? window.activeFocusItem.text : "", window.activeFocusItem.visualFocus)
            keyClick(Qt.Key_Tab)
        }
    }
}
