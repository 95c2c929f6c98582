import QtQuick
import QtQuick.Controls
import QtTest

import "../../controls/MarkupCheck.js" as MarkupCheck

import SdlGamepadKeyNavigation 1.0
import WebGames 1.0
import ScreenIndex 1.0

// The web games page against a loopback HTTPS catalogue (its test authority trusted through the
// client's download trust): an empty list, 404, a stalled answer, a broken body, then games:
// addresses with other schemes refused, the GPU warning and its kept copy of the game, a
// loopback game page in the web engine with the interface's gamepad navigation off while it
// runs, the WebGPU badge of this machine (llvmpipe), the capability check of a running game, and
// names with markup or of any length.
TestCase {
    id: testCase
    name: "GamePicker"
    when: windowShown

    PageWindow { id: win }

    property var page: null
    property var picker: null
    property int windowFrames: 0

    Connections {
        target: win
        function onFrameSwapped() { testCase.windowFrames++ }
    }

    function catalogue() {
        return JSON.stringify({ games: [
            { id: "loop", name: "Loopback Game", url: fixture.gamePageUrl("/game.html"), tech: "Canvas 2D",
              boxart: "file:///etc/hostname" },
            { id: "show", name: "Shader Showcase", url: fixture.gamePageUrl("/showcase.html"), tech: "WebGPU 1.0" },
            { id: "gl", name: "Orbit", url: fixture.gamePageUrl("/orbit.html"), tech: "Three.js, WebGL, Canvas" },
            { id: "js", name: "Script Trap", url: "javascript:alert(1)", tech: "HTML5" },
            { id: "file", name: "File Trap", url: "file:///etc/passwd", tech: "HTML5" },
            "not an entry"
        ] })
    }

    function initTestCase() {
        // Keys go to the active window's focus item.
        win.requestActivate()
        tryVerify(function() { return win.active }, testDeadline, "the page window is active")
        SdlGamepadKeyNavigation.enable()
        verify(SdlGamepadKeyNavigation.isEnabled())
    }

    function cleanup() {
        win.stackView.clear()
        page = null
        picker = null
        win.modernInterface = false
    }

    function openPage() {
        page = win.stackView.push(ScreenIndex.url("GamesView"))
        verify(page)
        picker = page.picker
        tryCompare(picker, "webEngineAvailable", 1, testDeadline)
    }

    // Waits until the game page's state (asked one question at a time) has what is true; the
    // log shows each change of it beside the view's visibility and the window's activity, and
    // the frames drawn every few seconds. A page that never gets there leaves a screenshot.
    function waitForPage(view, what, message) {
        let state = null
        let asking = false
        let logged = ""
        const deadline = Date.now() + testDeadline
        for (let polls = 0; state === null || state[what] !== true; polls++) {
            if (Date.now() > deadline) {
                fixture.screenshot(page, "game-page-not-" + what)
                fail(message + ", last seen: " + logged)
            }
            if (!asking) {
                asking = true
                view.runJavaScript("({ ready: window.inputReady === true, focused: document.hasFocus(), "
                                   + "visibility: document.visibilityState, frames: window.framesDrawn, "
                                   + "size: window.innerWidth + 'x' + window.innerHeight })", function(r) {
                    state = r
                    asking = false
                })
            }
            const seen = JSON.stringify({ viewVisible: view.visible, viewSize: view.width + "x" + view.height,
                                          windowActive: win.active, windowVisibility: win.visibility,
                                          page: state === null ? null : { ready: state.ready, focused: state.focused,
                                                                          visibility: state.visibility, size: state.size } })
            if (seen !== logged || polls % 60 === 0) {
                console.info("game page, waiting until " + what + ":", seen, "page frames",
                             state === null ? "?" : state.frames, "window frames", testCase.windowFrames)
                logged = seen
            }
            wait(50)
        }
    }

    function test_1_catalogueFailures_data() {
        return [
            { tag: "games not an array", kind: "ok", body: '{"games": {}}', status: 200,
              error: "No games are currently available." },
            { tag: "404", kind: "status", body: "gone", status: 404,
              error: "Could not load the game list (server returned 404)." },
            { tag: "bad JSON", kind: "ok", body: '{"games": [', status: 200,
              error: "Could not parse the game list from the server." },
            { tag: "no object", kind: "ok", body: '[1, 2]', status: 200,
              error: "Could not parse the game list from the server." },
            { tag: "stall", kind: "stall", body: "", status: 200,
              error: "Loading the game list timed out. Check your internet connection." }
        ]
    }

    function test_1_catalogueFailures(data) {
        fixture.setCatalogue(data.kind, data.body, data.status)
        openPage()
        // Only the stalled answer waits for the time-out; a short one would cut the others off
        // on a busy machine.
        if (data.kind === "stall") {
            picker.catalog.timeoutMs = 1500
        }
        picker.loadManifest()
        tryCompare(picker, "manifestError", data.error, testDeadline)
        compare(picker.model.length, 0)
        verify(findChild(page, "manifestError").visible)
        if (data.tag === "404") {
            verify(fixture.screenshot(page, "classic-catalogue-404"))
            win.modernInterface = true
            tryVerify(function() { return findChild(page, "modernEmptyState").visible })
            verify(findChild(page, "tryAgainButton").visible)
            wait(200)
            verify(fixture.screenshot(page, "modern-catalogue-404"))
            // "Try again" loads again, and a good answer replaces the error.
            fixture.setCatalogue("ok", catalogue())
            const before = fixture.catalogueRequests()
            findChild(page, "tryAgainButton").clicked()
            tryVerify(function() { return picker.model.length === 5 }, testDeadline)
            compare(picker.manifestError, "")
            verify(fixture.catalogueRequests() > before)
        }
    }

    function test_2_launchRules() {
        fixture.setCatalogue("ok", catalogue())
        openPage()
        tryVerify(function() { return picker.model.length === 5 }, testDeadline)
        compare(findChild(page, "gameCount").text, "5 game(s) available")
        compare(picker.selectedGame.id, "loop")
        // Art only from the web: a local file named by the catalogue is not shown.
        compare(picker.gameArtUrl(picker.model[0]), "")

        for (const index of [3, 4]) {
            picker.launchGame(picker.model[index])
            compare(picker.gameError, "This game has an invalid or missing address.")
            compare(picker.gameActive, false)
        }
        verify(findChild(page, "gameError").visible)
        verify(fixture.screenshot(page, "classic-games"))

        // The warning keeps its own copy: a selection made meanwhile does not change the game.
        picker.launchGame(picker.model[1])
        const dialog = picker.launchDialog
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "gpuDialogGameName").text, "Shader Showcase")
        picker.launchGame(picker.model[2])
        picker.selectedGame = picker.model[2]
        compare(dialog.pendingGame.id, "show")
        verify(fixture.screenshot(page, "classic-gpu-warning"))
        findChild(dialog.contentItem, "gpuDialogContinue").clicked()
        tryCompare(dialog, "visible", false)
        tryCompare(picker, "gameActive", true)
        compare(picker.selectedGame.id, "show")
        picker.closeGame()

        // Cancel and Escape drop the request.
        picker.launchGame(picker.model[2])
        tryCompare(dialog, "opened", true)
        fixture.keyClick(page, Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(picker.gameActive, false)
        compare(dialog.pendingGame, null)

        win.modernInterface = true
        wait(500)
        verify(fixture.screenshot(page, "modern-games"))
    }

    function test_3_gamePageInTheWebEngine() {
        fixture.setCatalogue("ok", catalogue())
        openPage()
        tryVerify(function() { return picker.model.length === 5 }, testDeadline)
        verify(SdlGamepadKeyNavigation.isEnabled())
        const requests = fixture.gamePageRequests()

        picker.launchGame(picker.model[0])
        tryCompare(picker, "gameActive", true)
        // The controller belongs to the game while it is open.
        compare(SdlGamepadKeyNavigation.isEnabled(), false)
        verify(picker.activeWebItem !== null)
        tryCompare(picker, "gameLoading", false, testDeadline)
        compare(picker.gameLoadError, "")
        tryCompare(picker.activeWebItem, "title", "Loopback Game ready", testDeadline)
        verify(fixture.gamePageRequests() > requests)
        // A loaded game has the keyboard focus.
        verify(picker.activeWebItem.focus)
        compare(picker.activeWebItem.profile.storageName, "CorvantisWebGames")
        compare(picker.activeWebItem.profile.offTheRecord, false)

        // A key is sent once the page can take it: the window active, the view holding the
        // focus, and the page listening, drawing frames and focused itself.
        const view = picker.activeWebItem
        tryVerify(function() { return win.active }, testDeadline, "the window is active")
        tryVerify(function() { return view.activeFocus }, testDeadline, "the game view has the focus: " + win.activeFocusItem)
        waitForPage(view, "ready", "the page listens and draws frames")
        waitForPage(view, "focused", "the page has the focus")
        fixture.keyClick(page, Qt.Key_A)
        let keys = ""
        tryVerify(function() {
            view.runJavaScript("document.getElementById('keys').textContent", function(t) { keys = t })
            return keys.indexOf("a") >= 0
        }, testDeadline, "the key reached the page")
        wait(500)
        verify(fixture.screenshot(page, "classic-game-view"))

        // The capability check of the running view answers (llvmpipe here) and ignores stale runs.
        const probeType = Qt.createComponent(ScreenIndex.url("WebGpuCapabilityProbe"))
        compare(probeType.status, Component.Ready, probeType.errorString())
        const probe = createTemporaryObject(probeType, testCase)
        probe.begin(picker.activeWebItem)
        compare(probe.state, "checking")
        compare(probe.badgeText, "CHECKING WEBGPU")
        tryVerify(function() { return probe.state !== "checking" }, testDeadline)
        console.info("WebGpuCapabilityProbe on this machine:", probe.state, probe.badgeText)
        verify(probe.state === "available" || probe.state === "unavailable")
        probe.cancel(true)
        compare(probe.badgeText, "WEBGPU NOT CHECKED")

        picker.closeGame()
        compare(picker.gameActive, false)
        compare(picker.activeWebItem, null)
        verify(SdlGamepadKeyNavigation.isEnabled())

        // Leaving the page while a game runs gives the controller back too.
        picker.launchGame(picker.model[0])
        tryCompare(picker, "gameActive", true)
        compare(SdlGamepadKeyNavigation.isEnabled(), false)
        win.stackView.clear()
        tryVerify(function() { return SdlGamepadKeyNavigation.isEnabled() }, testDeadline)
    }

    function test_4_webGpuBadge() {
        fixture.setCatalogue("ok", catalogue())
        openPage()
        tryVerify(function() { return picker.webGpuProbeDone }, testDeadline, "the WebGPU check ends")
        console.info("Web Games badge on this machine:", picker.badgeText)
        compare(picker.badgeText, picker.webGpuAvailable ? "WEBGPU" : "WEBGL2")
        compare(findChild(page, "capabilityBadge").text, picker.badgeText)
        compare(picker.webGpuProbeView, null)
    }

    function test_5_gpuWarningRules_data() {
        return [
            { tag: "WebGPU with version", tech: "WebGPU 1.0", warn: true },
            { tag: "WebGL2", tech: "WebGL2", warn: true },
            { tag: "among other words", tech: "Three.js, webgl, Canvas", warn: true },
            { tag: "prefix only", tech: "WebGLish engine", warn: false },
            { tag: "neither", tech: "Canvas 2D", warn: false },
            { tag: "none", tech: undefined, warn: false }
        ]
    }

    function test_5_gpuWarningRules(data) {
        const catalog = createTemporaryObject(catalogComponent, testCase)
        compare(catalog.needsGpuWarning({ tech: data.tech }), data.warn)
        compare(catalog.sanitizedGameUrl({ url: "http://127.0.0.1:1/x" }), "http://127.0.0.1:1/x")
        compare(catalog.sanitizedGameUrl({ url: "javascript:alert(1)" }), "")
    }

    // Names the catalogue gives in markup show as they came, on the classic and modern cards, in
    // the GPU warning and over the running game; the images they name are never fetched.
    function test_6_markupNames() {
        const name = MarkupCheck.markupName(markupProbe, "/game.png", "Game")
        const gpuName = "<img src=\"" + markupProbe.urlText("/gpu.png") + "\">GPU <u>Game</u>"
        fixture.setCatalogue("ok", JSON.stringify({ games: [
            { id: "evil", name: name, url: fixture.gamePageUrl("/game.html"), tech: "Canvas 2D" },
            { id: "gpu", name: gpuName, url: fixture.gamePageUrl("/gpu.html"), tech: "WebGPU 1.0" }
        ] }))
        openPage()
        tryVerify(function() { return picker.model.length === 2 }, testDeadline)
        let walked = MarkupCheck.walk(page, "<img", Text.PlainText)
        verify(walked.shown >= 2, walked.shown)
        compare(walked.styled, [])
        verify(fixture.screenshot(page, "classic-markup-games"))

        picker.launchGame(picker.model[1])
        const dialog = picker.launchDialog
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "gpuDialogGameName").text, gpuName)
        walked = MarkupCheck.walk(dialog, "<img", Text.PlainText)
        verify(walked.shown >= 1, walked.shown)
        compare(walked.styled, [])
        verify(fixture.screenshot(page, "classic-markup-gpu-warning"))
        dialog.reject()
        tryCompare(dialog, "visible", false)

        picker.launchGame(picker.model[0])
        tryCompare(picker, "gameActive", true)
        compare(findChild(page, "activeGameName").text, name)
        walked = MarkupCheck.walk(page, "<img", Text.PlainText)
        compare(walked.styled, [])
        picker.closeGame()
        compare(picker.gameActive, false)

        win.modernInterface = true
        tryVerify(function() { return findChild(page, "gameCard") !== null }, testDeadline)
        walked = MarkupCheck.walk(page, "<img", Text.PlainText)
        verify(walked.shown >= 2, walked.shown)
        compare(walked.styled, [])
        wait(300)
        verify(fixture.screenshot(page, "modern-markup-games"))

        MarkupCheck.expectNothingFetched(testCase, markupProbe, page)
    }

    // A name of any length is kept and shown cut; a short one as written.
    function test_7_longNames() {
        fixture.setCatalogue("ok", JSON.stringify({ games: [
            { id: "long", name: "y".repeat(200000), url: fixture.gamePageUrl("/game.html"), tech: "Canvas 2D" },
            { id: "short", name: "Orbit", url: fixture.gamePageUrl("/orbit.html"), tech: "Canvas 2D" }
        ] }))
        openPage()
        tryVerify(function() { return picker.model.length === 2 }, testDeadline)
        compare(picker.model[0].name, "y".repeat(255) + "\u2026")
        compare(picker.model[1].name, "Orbit")
        const grid = findChild(page, "gameGrid")
        // The cards fade in.
        tryVerify(function() {
            return grid.itemAtIndex(0) !== null && grid.itemAtIndex(1) !== null && grid.itemAtIndex(1).opacity === 1
        }, testDeadline, "the cards are shown")
        verify(fixture.screenshot(page, "classic-long-name"))
    }

    Component {
        id: catalogComponent
        WebGamesCatalog {}
    }
}
