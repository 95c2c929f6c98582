import QtQuick
import QtTest
import Corvantis.Controls

// ThemeButton and Button: which of them Return and Enter click, and the modern look.
TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown

    TestWindow { id: window }

    Component {
        id: keyHarness
        // The parent counts the keys a button lets through.
        FocusScope {
            property alias button: loader.item
            property int passedReturn: 0
            property int passedEnter: 0
            property Component buttonComponent
            width: 300
            height: 100
            Keys.onReturnPressed: passedReturn++
            Keys.onEnterPressed: passedEnter++
            Loader {
                id: loader
                focus: true
                sourceComponent: parent.buttonComponent
            }
        }
    }
    Component { id: themeButton; ThemeButton { text: "Theme"; focus: true } }
    Component { id: plainButton; Button { text: "Plain"; focus: true } }
    Component { id: button; ThemeButton { text: "Button" } }

    function init() {
        window.modernInterface = window.startsModern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function test_returnAndEnter_data() {
        const rows = []
        for (const key of [Qt.Key_Return, Qt.Key_Enter]) {
            const k = key === Qt.Key_Return ? "Return" : "Enter"
            rows.push({ tag: "ThemeButton, modern, " + k, component: themeButton, modern: true, enabled: true, handle: true, shown: true, key: key, clicks: 1 })
            rows.push({ tag: "ThemeButton, classic, " + k, component: themeButton, modern: false, enabled: true, handle: true, shown: true, key: key, clicks: 1 })
            rows.push({ tag: "ThemeButton, modern, unmarked, " + k, component: themeButton, modern: true, enabled: true, handle: true, shown: false, key: key, clicks: 0 })
            rows.push({ tag: "ThemeButton, classic, unmarked, " + k, component: themeButton, modern: false, enabled: true, handle: true, shown: false, key: key, clicks: 0 })
            rows.push({ tag: "ThemeButton, modern, disabled, " + k, component: themeButton, modern: true, enabled: false, handle: true, shown: true, key: key, clicks: 0 })
            rows.push({ tag: "ThemeButton, modern, handleReturnKey off, unmarked, " + k, component: themeButton, modern: true, enabled: true, handle: false, shown: false, key: key, clicks: 0 })
            rows.push({ tag: "Button, modern, " + k, component: plainButton, modern: true, enabled: true, handle: null, shown: true, key: key, clicks: 1 })
            rows.push({ tag: "Button, modern, unmarked, " + k, component: plainButton, modern: true, enabled: true, handle: null, shown: false, key: key, clicks: 0 })
            rows.push({ tag: "Button, classic, unmarked, " + k, component: plainButton, modern: false, enabled: true, handle: null, shown: false, key: key, clicks: 0 })
        }
        return rows
    }

    function test_returnAndEnter(data) {
        window.modernInterface = data.modern
        const harness = createTemporaryObject(keyHarness, window.contentItem, { buttonComponent: data.component })
        verify(harness)
        const b = harness.button
        if (data.handle !== null) {
            b.handleReturnKey = data.handle
        }
        harness.forceActiveFocus()
        // Focused already, the button would keep the reason it had.
        b.focus = false
        b.forceActiveFocus(data.shown ? Qt.TabFocusReason : Qt.OtherFocusReason)
        verify(b.activeFocus)
        compare(b.visualFocus, data.shown)
        b.enabled = data.enabled
        if (!data.enabled) {
            // A disabled button gives up focus; its parent still gets the key first-hand.
            harness.forceActiveFocus()
        }
        const clicked = signalSpy.createObject(testCase, { target: b, signalName: "clicked" })
        keyClick(data.key)
        compare(clicked.count, data.clicks)
        const passed = data.key === Qt.Key_Return ? harness.passedReturn : harness.passedEnter
        compare(passed, data.clicks === 1 ? 0 : 1, "the key reaches the parent exactly when the button leaves it")
    }

    Component { id: signalSpy; SignalSpy {} }

    function test_modernFill_data() {
        return [
            { tag: "normal", props: {}, fill: "#223444", border: 1, label: "#eaf1f8" },
            { tag: "primary", props: { primary: true }, fill: "#a9f5d5", border: 0, label: "#10241d" },
            { tag: "highlighted is primary", props: { highlighted: true }, fill: "#a9f5d5", border: 0, label: "#10241d" },
            { tag: "primary destructive", props: { primary: true, destructive: true }, fill: "#ffaaa5", border: 0, label: "#10241d" },
            { tag: "destructive", props: { destructive: true }, fill: "#223444", border: 1, label: "#ffaaa5" },
            { tag: "flat", props: { flat: true }, fill: "#00000000", border: 0, label: "#a9f5d5" },
            { tag: "disabled", props: { enabled: false }, fill: "#1b2a36", border: 1, label: "#a3b5c7" },
        ]
    }

    function test_modernFill(data) {
        window.modernInterface = true
        const b = createTemporaryObject(button, window.contentItem, data.props)
        verify(b)
        compare(String(b.background.color), data.fill)
        compare(b.background.border.width, data.border)
        compare(b.background.radius, 4)
        compare(b.background.implicitHeight, 48)
        compare(b.font.pixelSize, 16)
        compare(b.font.bold, b.primary)
        compare(String(b.modernLabelColor), data.label)
        compare(b.topInset, 0)
        compare(b.bottomInset, 0)
        compare(b.leftPadding, b.flat ? 0 : 18)
        compare(b.rightPadding, b.flat ? 0 : 18)
    }

    function test_visualFocusBorder() {
        window.modernInterface = true
        const first = createTemporaryObject(button, window.contentItem, { text: "First" })
        const second = createTemporaryObject(button, window.contentItem, { text: "Second", x: 200, primary: true })
        first.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(second.visualFocus)
        // On the mint primary button the ring is the accent one outside it: a light edge on mint
        // hardly shows.
        compare(second.background.border.width, 0)
        let ring = null
        for (let i = 0; i < second.children.length; i++) {
            if (second.children[i].objectName === "focusFrame") {
                ring = second.children[i]
            }
        }
        verify(ring && ring.visible)
        compare(String(ring.border.color), "#a9f5d5")
        verify(ring.width > second.background.width)
        keyClick(Qt.Key_Backtab)
        verify(first.visualFocus)
        compare(first.background.border.width, 2)
        compare(String(first.background.border.color), "#a9f5d5")
    }

    function test_symbol() {
        window.modernInterface = true
        const withText = createTemporaryObject(button, window.contentItem, { symbol: "settings", text: "Settings" })
        const icon = findChild(withText.contentItem, "modernButtonIcon")
        verify(icon)
        verify(icon.visible)
        compare(icon.symbol, "settings")
        compare(String(icon.color), String(withText.modernLabelColor))
        compare(icon.x, 0)
        const text = withText.contentItem.children[1]
        compare(text.x, 32)

        const alone = createTemporaryObject(button, window.contentItem, { symbol: "more", text: "", flat: true })
        const aloneIcon = findChild(alone.contentItem, "modernButtonIcon")
        compare(alone.background.implicitWidth, 44)
        compare(aloneIcon.x, (alone.contentItem.width - aloneIcon.width) / 2)

        const flatNoSymbol = createTemporaryObject(button, window.contentItem, { text: "", flat: true })
        compare(flatNoSymbol.background.implicitWidth, 0)
        verify(!findChild(flatNoSymbol.contentItem, "modernButtonIcon").visible)
    }
}
