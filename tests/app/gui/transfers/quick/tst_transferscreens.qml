import QtQuick
import QtQuick.Controls
import QtTest
import StreamingPreferences 1.0
import Corvantis.Controls
import "qrc:/gui"
import "../../controls/MarkupCheck.js" as MarkupCheck
import "../../controls/FocusCheck.js" as FocusCheck

// The transfer screens over a real queue and the simulated host: a file sent by the dialog (with
// review and approval) and by a drop, the fallback browser (also in a home folder filled after the
// page was built), the queue-full notice, the bandwidth field, browsing and downloading a file and
// a folder, host file names with markup and with control characters, pausing and resuming a
// download, clearing the history, and the activity bar's texts.
TestCase {
    id: testCase
    name: "TransferScreens"
    when: windowShown

    TransferTestWindow { id: window }

    Component { id: sendDialogComponent; SendFilesDialog {} }
    Component { id: activityBarComponent; ModernActivityBar { width: 900 } }
    Component {
        id: dropComponent
        Item {
            property alias area: dropArea
            property bool online: true
            property bool modernInterface: false
            function hostInfo(uuid) { return { online: online, paired: true } }
            width: 320
            height: 200
            Rectangle { anchors.fill: parent; color: "#20303a" }
            PcFileDropArea {
                id: dropArea
                anchors.fill: parent
                hostUuid: transferFixture.hostUuid
                controller: parent
            }
        }
    }

    property var manager: null

    function init() {
        if (StreamingPreferences.language !== StreamingPreferences.LANG_AUTO) {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.retranslate()
        }
        window.transfersDialog.close()
        window.remoteFilesDialog.close()
        window.manager = null
        window.modernInterface = false
        verify(transferFixture.reset(), "the simulated host starts")
        manager = transferFixture.manager()
        window.manager = manager
        window.openedTransfers = 0
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline, "the test window takes the keyboard")
    }

    function part(item, name) {
        let found = null
        tryVerify(function() { found = findChild(item, name); return found !== null }, testDeadline, name)
        return found
    }

    function click(item, name) {
        const button = part(item, name)
        tryVerify(function() { return button.visible && button.enabled && button.width > 0 }, testDeadline, name + " can be clicked")
        waitForRendering(button)
        mouseClick(button)
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        verify(transferFixture.screenshot(window, name), "screenshot " + name)
    }

    function waitForState(row, state, timeout) {
        tryVerify(function() { return transferFixture.jobState(row) === state }, timeout || testDeadline,
                  "row " + row + " becomes " + state + " (is " + transferFixture.jobState(row) + ": " +
                  transferFixture.jobMessage(row) + ")")
    }

    // The item lies within the surface, both as the window shows them.
    function covers(surface, item) {
        const s = surface.mapToItem(null, 0, 0)
        const i = item.mapToItem(null, 0, 0)
        return surface.visible && item.width > 0 && item.height > 0 &&
               i.x >= s.x && i.y >= s.y && i.x + item.width <= s.x + surface.width && i.y + item.height <= s.y + surface.height
    }

    function panel() { return window.transfersDialog.contentItem }

    function test_sendByDialog() {
        const dialog = createTemporaryObject(sendDialogComponent, window.contentItem)
        dialog.showFor(transferFixture.hostUuid, "Living Room PC")
        tryCompare(dialog, "opened", true, testDeadline)

        // Nothing chosen: the dialog stays and the page's error notification says so.
        const notices = []
        dialog.notificationRequested.connect(function(text, error) { notices.push([text, error]) })
        click(dialog.footer, "sendFileOk")
        compare(notices, [["Please choose at least one file.", true]])
        verify(dialog.opened)

        // The same path three times: bare, quoted, and quoted with spaces inside the quotes.
        const path = transferFixture.localFile("holiday.bin", 200000)
        const area = part(dialog.contentItem, "transferPaths")
        area.text = path + "\n  \"" + path + "\"  \n\n' " + path + "  '\r\n"
        shoot("send-dialog")
        click(dialog.footer, "sendFileOk")
        tryCompare(dialog, "visible", false, testDeadline)
        compare(manager.count, 1, "the path typed three times is sent once")
        compare(window.openedTransfers, 1)
        tryCompare(window.transfersDialog, "opened", true, testDeadline)

        // Every dialog upload is reviewed by the host first.
        tryCompare(manager, "reviewCount", 1, testDeadline)
        shoot("transfers-review")
        click(panel(), "approveTransferReview")
        waitForState(0, "done")
        compare(transferFixture.sha256(transferFixture.uploaded("holiday.bin")), transferFixture.sha256(path))
        shoot("transfers-sent")
    }

    // The paths field is a field like the others in both looks: Tab and Backtab pass through it,
    // typing nothing, and reached with the keyboard it shows its ring.
    function test_sendDialogPathsTakeTab_data() {
        return [{ tag: "classic", modern: false }, { tag: "modern", modern: true }]
    }

    function test_sendDialogPathsTakeTab(data) {
        window.modernInterface = data.modern
        const dialog = createTemporaryObject(sendDialogComponent, window.contentItem)
        dialog.showFor(transferFixture.hostUuid, "Living Room PC")
        tryCompare(dialog, "opened", true, testDeadline)
        const area = part(dialog.contentItem, "transferPaths")
        const browse = part(dialog.contentItem, "browseTransferFiles")
        tryVerify(function() { return area.activeFocus }, testDeadline)
        area.text = "/home/user/holiday.bin"

        keyClick(Qt.Key_Tab)
        tryVerify(function() { return browse.activeFocus }, testDeadline,
                  "Tab leaves the paths for Browse…, not " + FocusCheck.describe(window.activeFocusItem))
        keyClick(Qt.Key_Backtab)
        tryVerify(function() { return area.activeFocus }, testDeadline, "Backtab comes back to the paths")
        verify(FocusCheck.shown(window.activeFocusItem), "the paths field shows no ring")
        verify(FocusCheck.unclipped(FocusCheck.shownFrame(window.activeFocusItem)), "the ring is cut")
        shoot("send-dialog-paths-focus-" + data.tag)
        keyClick(Qt.Key_Backtab)
        tryVerify(function() { return !area.activeFocus }, testDeadline, "Backtab leaves the paths")
        verify(FocusCheck.shown(window.activeFocusItem), FocusCheck.describe(window.activeFocusItem) + " shows no focus")
        compare(area.text, "/home/user/holiday.bin")
        dialog.close()
        tryCompare(dialog, "visible", false, testDeadline)
    }

    function test_fallbackBrowser() {
        const dialog = createTemporaryObject(sendDialogComponent, window.contentItem)
        dialog.showFor(transferFixture.hostUuid, "Living Room PC")
        tryCompare(dialog, "opened", true, testDeadline)
        const first = transferFixture.localFile("a-first.txt", 10)
        transferFixture.localFile("b-second.txt", 10)
        part(dialog.contentItem, "transferPaths").text = transferFixture.localFolder() + "/typed-but-missing.txt"

        // No session bus: Browse… opens the in-application browser in the typed file's folder.
        click(dialog.contentItem, "browseTransferFiles")
        const fallback = part(dialog, "uploadFallbackBrowser")
        tryCompare(fallback, "opened", true, testDeadline)
        compare(part(fallback.contentItem, "uploadFallbackDirectory").text, transferFixture.localFolder())
        const list = part(fallback.contentItem, "uploadFallbackList")
        tryVerify(function() { return list.count === 3 }, testDeadline)
        // Clear and Add Selected are there from the start, usable once a file is ticked.
        const clear = part(fallback.contentItem, "clearUploadFallback")
        const addSelected = part(fallback.contentItem, "addUploadFallbackSelection")
        verify(clear.visible && addSelected.visible)
        verify(!clear.enabled && !addSelected.enabled)
        // "downloads/" first, then the files; a click on a file ticks it.
        mouseClick(list.itemAtIndex(1))
        compare(part(fallback.contentItem, "uploadFallbackCount").text, "Selected: 1 file")
        verify(clear.enabled && addSelected.enabled)
        shoot("send-fallback")
        click(fallback.contentItem, "clearUploadFallback")
        compare(part(fallback.contentItem, "uploadFallbackCount").text, "Selected: 0 files")
        verify(!addSelected.enabled)
        mouseClick(list.itemAtIndex(1))
        click(fallback.contentItem, "addUploadFallbackSelection")
        tryCompare(fallback, "visible", false, testDeadline)
        compare(dialog.selectedPaths, [first])
        compare(part(dialog.contentItem, "selectedTransferFiles").text, first)
    }

    // Without a typed path the browser opens in the home folder and lists what it holds then,
    // not what it held when the page was built.
    function test_fallbackBrowserStartsAtHome() {
        const home = transferFixture.useTestHome()
        const dialog = createTemporaryObject(sendDialogComponent, window.contentItem)
        transferFixture.fillTestHome()
        dialog.showFor(transferFixture.hostUuid, "Living Room PC")
        tryCompare(dialog, "opened", true, testDeadline)
        click(dialog.contentItem, "browseTransferFolder")
        const fallback = part(dialog, "uploadFallbackBrowser")
        tryCompare(fallback, "opened", true, testDeadline)
        compare(part(fallback.contentItem, "uploadFallbackDirectory").text, home)
        const list = part(fallback.contentItem, "uploadFallbackList")
        tryVerify(function() { return list.count === 3 }, testDeadline, "home lists its folders and file (" + list.count + ")")
        waitForRendering(list)
        const shown = []
        for (let row = 0; row < list.count; row++) {
            const item = list.itemAtIndex(row)
            verify(item !== null && item.visible && item.width > 0 && item.height > 0, "row " + row + " is shown")
            shown.push(item.isDir ? item.name + "/" : item.name)
        }
        compare(shown, ["Documents/", "Pictures/", "notes.txt"])
        shoot("send-fallback-home")
        click(fallback.contentItem, "selectTransferFolder")
        tryCompare(fallback, "visible", false, testDeadline)
        compare(dialog.selectedPaths, [home])
    }

    function test_drops() {
        const holder = createTemporaryObject(dropComponent, window.contentItem, { x: 40, y: 40 })
        const area = holder.area
        const file = transferFixture.localFile("dropped.bin", 5000)
        const local = "file://" + file
        function drop(urls) {
            return {
                keys: ["text/uri-list"], hasUrls: urls.length > 0, urls: urls, accepted: true,
                proposed: false,
                getDataAsString: function(type) { return "portal-key-7" },
                acceptProposedAction: function() { this.accepted = true; this.proposed = true }
            }
        }
        const table = [
            { tag: "web URL among files", urls: [local, "https://example.org/a.bin"], queued: 0 },
            { tag: "other host", urls: ["file://otherhost" + file], queued: 0 },
            { tag: "local files", urls: [local, "file://LOCALHOST" + file], queued: 2 },
        ]
        let before = 0
        for (let i = 0; i < table.length; i++) {
            const event = drop(table[i].urls)
            area.acceptDrop(event)
            compare(manager.count - before, table[i].queued, table[i].tag)
            compare(event.proposed, table[i].queued > 0, table[i].tag)
            before = manager.count
        }
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        for (let row = 0; row < manager.count; row++) {
            tryVerify(function() { return transferFixture.jobState(row) === "review" }, testDeadline,
                      "dropped file " + row + " is reviewed: " + transferFixture.jobMessage(row))
        }
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        // Offline during the drag: nothing queued, the drop stays unaccepted.
        holder.online = false
        const late = drop([local])
        area.acceptDrop(late)
        compare(late.accepted, false)
        compare(manager.count, before)
        holder.online = true

        // A real drag from a sandboxed application's key: the highlight, then the portal path.
        const source = createTemporaryQmlObject(
            "import QtQuick; Rectangle { width: 40; height: 40; color: 'orange';" +
            " Drag.dragType: Drag.Internal; Drag.keys: ['application/vnd.portal.filetransfer'];" +
            " Drag.mimeData: { 'application/vnd.portal.filetransfer': 'sandbox-key' } }", window.contentItem)
        source.x = 600
        source.y = 40
        source.Drag.active = true
        source.x = 120
        source.y = 100
        tryVerify(function() { return area.containsDrag }, testDeadline, "the tile shows the drop target")
        shoot("drop-highlight")
        source.Drag.drop()
        tryVerify(function() { return manager.count === before + 1 }, testDeadline, "the portal drop reached the window")
        // A drag inside the window carries keys but no data: the key arrives empty.
        compare(transferFixture.jobMessage(manager.count - 1), "portal key ")

        // A portal drop as it comes from outside: the key is read from the drop.
        const portal = drop([])
        portal.keys = ["application/vnd.portal.filetransfer"]
        area.acceptDrop(portal)
        compare(portal.proposed, true)
        compare(transferFixture.jobMessage(manager.count - 1), "portal key portal-key-7")
    }

    // A full queue refuses what is added, and the panel says why.
    function test_queueFullNotice() {
        for (let i = 0; i < 4096; i++) {
            manager.selectionFailed(transferFixture.hostUuid, "no")
        }
        compare(manager.count, 4096)
        window.enqueueTransfers(transferFixture.hostUuid, [transferFixture.localFile("late.bin", 10)])
        compare(manager.count, 4096)
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        const notice = part(panel(), "transferQueueMessage")
        tryCompare(notice, "visible", true, testDeadline)
        compare(notice.text, "Transfer queue limit reached. Clear finished entries before adding more.")
        shoot("transfers-queue-full")
        click(panel(), "transferClearFinished")
        tryCompare(manager, "count", 0, testDeadline)
        tryCompare(notice, "visible", false, testDeadline)
    }

    // The bandwidth dialog's payload limit is the one "transferBandwidth"; each edit is written.
    function test_bandwidthField() {
        window.openTransfers()
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        click(panel(), "openTransferBandwidth")
        const bandwidth = part(window.transfersDialog, "transferBandwidthDialog")
        tryCompare(bandwidth, "opened", true, testDeadline)
        const field = part(window.transfersDialog, "transferBandwidth")
        compare(field.from, 0)
        compare(field.to, 1048576)
        verify(field.editable)
        field.forceActiveFocus()
        keySequence("ctrl+a")
        keyClick(Qt.Key_Delete)
        for (const c of "512") {
            keyClick(c)
        }
        keyClick(Qt.Key_Return)
        tryCompare(manager, "bandwidthKiB", 512, testDeadline)
        bandwidth.close()
        tryCompare(bandwidth, "visible", false, testDeadline)
    }

    // The bandwidth fields and the built-in browser's rows and close button show the focus when
    // the keyboard gives it to them, in both looks.
    function test_focusMarks_data() {
        return [ { tag: "classic", modern: false }, { tag: "modern", modern: true } ]
    }

    function openBandwidth() {
        window.openTransfers()
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        click(panel(), "openTransferBandwidth")
        const bandwidth = part(window.transfersDialog, "transferBandwidthDialog")
        tryCompare(bandwidth, "opened", true, testDeadline)
        return bandwidth
    }

    function closeBandwidth(bandwidth) {
        bandwidth.close()
        tryCompare(bandwidth, "visible", false, testDeadline)
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)
    }

    function test_focusMarks(data) {
        // The panel shown in the other look first, then the dialog once in this one: the look's
        // swap of surfaces must not leave the dialog's surface at the size of that first opening.
        window.modernInterface = !data.modern
        window.openTransfers()
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)
        window.modernInterface = data.modern
        closeBandwidth(openBandwidth())
        const bandwidth = openBandwidth()
        // Tab round the dialog from its close button: both fields are reached, and every stop shows.
        const boxes = [part(window.transfersDialog, "transferBandwidth"), part(window.transfersDialog, "transferStreamingBandwidth")]
        const closeButton = bandwidth.standardButton(Dialog.Close)
        // Its surface covers all it holds, also after earlier openings in the other look.
        const surface = bandwidth.background
        const inside = [bandwidth.contentItem, bandwidth.footer, closeButton].concat(boxes)
        for (const item of inside) {
            tryVerify(function() { return covers(surface, item) }, testDeadline,
                      FocusCheck.describe(item) + " " + JSON.stringify(surface.mapToItem(null, 0, 0)) + " " +
                      surface.width + "x" + surface.height + " does not cover " + JSON.stringify(item.mapToItem(null, 0, 0)) +
                      " " + item.width + "x" + item.height)
        }
        closeButton.forceActiveFocus(Qt.TabFocusReason)
        const reached = []
        for (let i = 0; i < 8; i++) {
            keyClick(Qt.Key_Tab)
            const item = window.activeFocusItem
            verify(FocusCheck.shown(item), FocusCheck.describe(item) + " shows no focus")
            for (let b = 0; b < boxes.length; b++) {
                if (boxes[b].activeFocus && reached.indexOf(b) < 0) {
                    reached.push(b)
                    shoot(data.tag + "-focus-" + boxes[b].objectName)
                }
            }
            if (closeButton.activeFocus) {
                break
            }
        }
        compare(reached.sort(), [0, 1], "Tab reaches both fields")
        bandwidth.close()
        tryCompare(bandwidth, "visible", false, testDeadline)
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        const dialog = createTemporaryObject(sendDialogComponent, window.contentItem)
        transferFixture.localFile("a-first.txt", 10)
        transferFixture.localFile("b-second.txt", 10)
        dialog.showFor(transferFixture.hostUuid, "Living Room PC")
        tryCompare(dialog, "opened", true, testDeadline)
        part(dialog.contentItem, "transferPaths").text = transferFixture.localFolder() + "/typed-but-missing.txt"
        click(dialog.contentItem, "browseTransferFiles")
        const fallback = part(dialog, "uploadFallbackBrowser")
        tryCompare(fallback, "opened", true, testDeadline)
        const list = part(fallback.contentItem, "uploadFallbackList")
        tryVerify(function() { return list.count > 1 }, testDeadline, "the browser lists " + list.count + " rows")
        list.currentIndex = 0
        list.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() { return list.activeFocus }, testDeadline, "the list has no focus: " + FocusCheck.describe(window.activeFocusItem))
        keyClick(Qt.Key_Down)
        tryVerify(function() { return list.currentIndex === 1 }, testDeadline, "Down moved to " + list.currentIndex)
        verify(FocusCheck.shown(window.activeFocusItem), "the browser's current row shows no focus")
        shoot(data.tag + "-focus-browser-row")
        const close = part(fallback, "closeUploadFallback")
        close.forceActiveFocus(Qt.TabFocusReason)
        verify(FocusCheck.shown(window.activeFocusItem), "the browser's close button shows no focus")
        // The rows are no longer where the keys act: none is marked.
        verify(!FocusCheck.marks(list.currentItem), "a row is marked while the list has no focus")
        shoot(data.tag + "-focus-browser-close")
        fallback.close()
        tryCompare(fallback, "visible", false, testDeadline)
        dialog.close()
        window.modernInterface = false
    }

    function test_browseAndDownload() {
        const dialog = window.remoteFilesDialog
        dialog.showFor(transferFixture.hostUuid)
        tryCompare(dialog, "opened", true, testDeadline)
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 2 }, testDeadline)
        compare(part(dialog.contentItem, "remoteFilesStatus").text, "2 entries. 0 unsupported entries omitted.")
        part(dialog.contentItem, "downloadDestination").text = transferFixture.downloads()
        verify(!part(dialog.contentItem, "remoteFilesNext").enabled)

        click(dialog.contentItem, "remoteOpen-0")
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 2 &&
                                      manager.remoteEntries[0].name === "Photos" }, testDeadline)
        compare(part(dialog.contentItem, "remoteFilesPath").text, "/Shared")
        shoot("remote-files")

        click(dialog.contentItem, "remoteDownload-1")
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        waitForState(0, "done")
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)
        compare(transferFixture.sha256(transferFixture.downloads() + "/report.pdf"),
                transferFixture.sha256(transferFixture.hostFile("Shared/report.pdf")))

        // The whole Photos folder.
        click(dialog.contentItem, "remoteDownload-0")
        tryVerify(function() { return manager.count === 4 }, testDeadline)
        for (let row = 1; row < 4; row++) {
            waitForState(row, "done")
        }
        for (const name of ["one.jpg", "two.jpg"]) {
            compare(transferFixture.sha256(transferFixture.downloads() + "/Photos/" + name),
                    transferFixture.sha256(transferFixture.hostFile("Shared/Photos/" + name)))
        }
        shoot("transfers-downloaded")
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        // The destination stays between openings.
        dialog.close()
        dialog.showFor(transferFixture.hostUuid)
        compare(part(dialog.contentItem, "downloadDestination").text, transferFixture.downloads())
    }

    // A host's file names show as they came in its listing, and with the host's name in the
    // transfer rows; the images a host's name names are never fetched.
    function test_markupFileNames() {
        const name = "<b>Evil<b> <u>clip.txt"
        const hostName = MarkupCheck.markupName(markupProbe, "/transfer-host.png", "Host")
        transferFixture.nameHost(hostName)
        transferFixture.writeHostFile("Shared/" + name, 4000)
        const dialog = window.remoteFilesDialog
        dialog.showFor(transferFixture.hostUuid)
        tryCompare(dialog, "opened", true, testDeadline)
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 2 }, testDeadline)
        part(dialog.contentItem, "downloadDestination").text = transferFixture.downloads()
        click(dialog.contentItem, "remoteOpen-0")
        tryVerify(function() {
            return !manager.browsing && manager.remoteEntries.some(function(e) { return e.name === name })
        }, testDeadline)
        for (const modern of [false, true]) {
            window.modernInterface = modern
            // The walk waits for the swapped theme's labels to show the text.
            let walked = null
            tryVerify(function() {
                walked = MarkupCheck.walk(dialog, "<b>", Text.PlainText)
                return walked.shown >= 1
            }, testDeadline, "the text shown after the theme change")
            verify(walked.shown >= 1, walked.shown)
            compare(walked.styled, [])
        }
        window.modernInterface = false
        shoot("markup-remote-files")

        // The name is not portable to a local folder: the download shows at once as failed with
        // the reason, never as a job still to come, and offers nothing to retry.
        let index = -1
        manager.remoteEntries.forEach(function(e, i) { if (e.name === name) { index = i } })
        click(dialog.contentItem, "remoteDownload-" + index)
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        tryCompare(manager, "count", 1, testDeadline)
        waitForState(0, "failed")
        compare(transferFixture.jobMessage(0), "Unsafe download filename")
        const id = transferFixture.jobId(0)
        tryCompare(part(panel(), "transferState-" + id), "text", "Failed", testDeadline)
        verify(!part(panel(), "transferAction-" + id).visible, "a refused name has no retry")
        for (const mark of ["<b>", "<img"]) {
            const rows = MarkupCheck.walk(window.transfersDialog, mark, Text.PlainText)
            verify(rows.shown >= 1, mark + " " + rows.shown)
            compare(rows.styled, [])
        }
        shoot("markup-refused-download")
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        dialog.close()
        MarkupCheck.expectNothingFetched(testCase, markupProbe, window.contentItem)
    }

    // Host file and folder names with control and format characters: the listing, the path and
    // the transfer rows show each such character as a visible escape, so "photo<RLO>gpj.exe"
    // never reads "photoexe.jpg" and "notes<ZWSP>.txt" never passes for "notes.txt"; the request,
    // the local file and the record keep the name as the host gave it. A name whose override
    // would turn round on the user's desktop is not written there.
    function test_controlCharacterFileNames() {
        const esc = function(code) { return "\ufffd[U+" + code + "]" }
        const trick = "photo\u202egpj.exe"
        const hidden = "notes\u200b.txt"
        const folder = "Ab\u2067cd"
        const hebrew = "\u05d3\u05d5\u05d7 2024.pdf"
        transferFixture.writeHostFile("Shared/" + trick, 4000)
        transferFixture.writeHostFile("Shared/" + hebrew, 4000)
        transferFixture.writeHostFile("Shared/" + hidden, 4000)
        transferFixture.writeHostFile("Shared/" + folder + "/in\tner.txt", 100)
        const dialog = window.remoteFilesDialog
        dialog.showFor(transferFixture.hostUuid)
        tryCompare(dialog, "opened", true, testDeadline)
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 2 }, testDeadline)
        part(dialog.contentItem, "downloadDestination").text = transferFixture.downloads()
        click(dialog.contentItem, "remoteOpen-0")
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 6 }, testDeadline)
        const index = function(name) {
            let found = -1
            manager.remoteEntries.forEach(function(e, i) { if (e.name === name) { found = i } })
            verify(found >= 0, name)
            return found
        }
        for (const [name, shown] of [[trick, "photo" + esc("202E") + "gpj.exe"],
                                     [hidden, "notes" + esc("200B") + ".txt"],
                                     [folder, "Ab" + esc("2067") + "cd/"],
                                     ["report.pdf", "report.pdf"],
                                     [hebrew, hebrew]]) {
            const label = part(dialog.contentItem, "remoteEntryName-" + index(name))
            compare(label.text, shown)
            compare(label.textFormat, Text.PlainText)
        }
        shoot("control-remote-files")
        // The right-to-left name, last in the list, in the other look.
        window.modernInterface = true
        const list = part(dialog.contentItem, "remoteFileList")
        waitForRendering(list)
        list.positionViewAtEnd()
        shoot("control-remote-files-modern")
        list.positionViewAtBeginning()
        window.modernInterface = false

        // A hidden character: the file downloads under the host's name, and its row and
        // destination show the character.
        click(dialog.contentItem, "remoteDownload-" + index(hidden))
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        waitForState(0, "done")
        compare(transferFixture.sha256(transferFixture.downloads() + "/" + hidden),
                transferFixture.sha256(transferFixture.hostFile("Shared/" + hidden)))
        const done = transferFixture.jobId(0)
        compare(transferFixture.jobDestination(0), transferFixture.downloads() + "/" + hidden)
        tryCompare(part(panel(), "transferTitle-" + done), "text", "TESTHOST → notes" + esc("200B") + ".txt", testDeadline)
        compare(part(panel(), "transferDestination-" + done).text,
                "Destination: " + transferFixture.downloads() + "/notes" + esc("200B") + ".txt")
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        // The override would turn round on the user's desktop as in the list: the local storage
        // refuses the name, and the row says so with the name shown as it is.
        click(dialog.contentItem, "remoteDownload-" + index(trick))
        tryCompare(window.transfersDialog, "opened", true, testDeadline)
        tryCompare(manager, "count", 2, testDeadline)
        waitForState(1, "failed")
        compare(transferFixture.jobMessage(1), "Unsafe download filename")
        const refused = transferFixture.jobId(1)
        tryCompare(part(panel(), "transferTitle-" + refused), "text", "TESTHOST → photo" + esc("202E") + "gpj.exe", testDeadline)
        verify(!transferFixture.localExists("downloads/" + trick), "nothing written under the override")
        for (const id of [done, refused]) {
            compare(part(panel(), "transferTitle-" + id).textFormat, Text.PlainText)
        }
        shoot("control-transfers")
        window.transfersDialog.close()
        tryCompare(window.transfersDialog, "visible", false, testDeadline)

        // A folder's path and its entries.
        click(dialog.contentItem, "remoteOpen-" + index(folder))
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 1 }, testDeadline)
        compare(dialog.remotePath, "Shared/" + folder)
        compare(part(dialog.contentItem, "remoteFilesPath").text, "/Shared/Ab" + esc("2067") + "cd")
        compare(part(dialog.contentItem, "remoteEntryName-0").text, "in" + esc("0009") + "ner.txt")
        shoot("control-remote-folder")
        dialog.close()
    }

    function test_pauseAndResumeThenClearHistory() {
        const dialog = window.remoteFilesDialog
        manager.bandwidthKiB = 256
        dialog.showFor(transferFixture.hostUuid)
        tryVerify(function() { return !manager.browsing && manager.remoteEntries.length === 2 }, testDeadline)
        part(dialog.contentItem, "downloadDestination").text = transferFixture.downloads()
        click(dialog.contentItem, "remoteDownload-1")
        const id = transferFixture.jobId(0)
        waitForState(0, "downloading")
        const pause = part(panel(), "transferPause-" + id)
        tryCompare(pause, "text", "Pause", testDeadline)
        click(panel(), "transferPause-" + id)
        waitForState(0, "paused")
        tryCompare(part(panel(), "transferState-" + id), "text", "Paused", testDeadline)
        tryCompare(pause, "text", "Resume", testDeadline)
        shoot("transfers-paused")

        manager.bandwidthKiB = 0
        click(panel(), "transferPause-" + id)
        waitForState(0, "done")
        compare(transferFixture.sha256(transferFixture.downloads() + "/movie.mkv"),
                transferFixture.sha256(transferFixture.hostFile("movie.mkv")))
        const locate = part(panel(), "transferLocate-" + id)
        verify(locate.visible, "a finished download offers its destination")
        compare(locate.text, "Locate destination…")

        manager.selectionFailed(transferFixture.hostUuid, "The picker failed.")
        const failedId = transferFixture.jobId(1)
        tryVerify(function() { return findChild(panel(), "transferAction-" + failedId) !== null }, testDeadline)
        verify(!part(panel(), "transferAction-" + failedId).visible, "a failed selection has no action")
        verify(!part(panel(), "transferLocate-" + failedId).visible, "nor a locate button")

        click(panel(), "transferClearHistory")
        const confirm = part(window.transfersDialog, "clearTransferHistoryDialog")
        tryCompare(confirm, "opened", true, testDeadline)
        shoot("clear-history")
        confirm.accept()
        tryCompare(manager, "count", 0, testDeadline)
        // The downloaded file stays.
        compare(transferFixture.sha256(transferFixture.downloads() + "/movie.mkv"),
                transferFixture.sha256(transferFixture.hostFile("movie.mkv")))
        shoot("transfers-cleared")
    }

    function test_activityBarAndTexts() {
        window.modernInterface = true
        const bar = createTemporaryObject(activityBarComponent, window.contentItem, { x: 20, y: 900 })
        const summary = part(bar, "modernActivitySummary")
        compare(summary.text, "No active transfers")
        bar.manager = manager
        compare(summary.text, "No active transfers")
        compare(part(bar, "modernActivityOpen").text, "View transfers  ›")
        manager.selectionFailed(transferFixture.hostUuid, "No file.")
        // A failure is said as one, not as mere activity.
        tryCompare(summary, "text", "1 failed", testDeadline)
        let requests = 0
        bar.openRequested.connect(function() { requests++ })
        click(bar, "modernActivityOpen")
        compare(requests, 1)

        const panelDialog = window.transfersDialog
        compare(panelDialog.formatBytes(1536), "1.5 KiB")
        compare(panelDialog.formatBytes(1023), "1023 B")
        compare(panelDialog.formatBytes(1073741824), "1.00 GiB")
        compare(panelDialog.formatBytes(1048576), "1.0 MiB")
        compare(panelDialog.sizeLine(512, 1024, 0, -1), "512 B / 1.0 KiB")
        compare(panelDialog.sizeLine(512, 1024, 256, 1.2), "512 B / 1.0 KiB · 256 B/s · about 2 s remaining")
        compare(panelDialog.stateLabel("interrupted"), "Interrupted — resumable")
        compare(panelDialog.stateLabel("weird"), "weird")
        window.openTransfers()
        tryCompare(panelDialog, "opened", true, testDeadline)
        shoot("modern-transfers")
    }

    // The modern panel in Japanese: the conflict label is whole, its colon beside the box, not
    // under it.
    function test_modernJapaneseConflictLabel() {
        window.modernInterface = true
        StreamingPreferences.language = StreamingPreferences.LANG_JA
        verify(StreamingPreferences.retranslate())
        manager.selectionFailed(transferFixture.hostUuid, "No file.")
        window.openTransfers()
        const panelDialog = window.transfersDialog
        tryCompare(panelDialog, "opened", true, testDeadline)
        const label = part(panel(), "transferConflictLabel")
        const box = part(panel(), "transferConflictPolicy")
        tryCompare(label, "text", "アップロードの競合:", testDeadline)
        waitForRendering(window.contentItem)
        shoot("modern-transfers-japanese")
        const report = "label " + label.x + " w " + label.width + "/" + label.implicitWidth + " box " + box.x + " w " + box.width
        verify(label.x + label.implicitWidth <= box.x, report)
    }
}
