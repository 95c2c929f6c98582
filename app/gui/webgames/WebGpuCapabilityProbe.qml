import QtQuick
import ".."

// Checks whether WebGPU works in a running game view: a script in the web engine's separate
// script world asks for an adapter and a device (in a secure context only) and leaves its
// answer in a page global, which is read back until it carries this check's generation.
QtObject {
    id: probe

    // "unknown", "checking", "available" or "unavailable".
    property string state: "unknown"
    readonly property string badgeText: state === "available" ? "WEBGPU"
                                        : state === "checking" ? qsTr("CHECKING WEBGPU")
                                        : state === "unavailable" ? qsTr("WEBGPU UNAVAILABLE")
                                        : qsTr("WEBGPU NOT CHECKED")
    property int timeoutMs: 15000
    property var adapterOptions: ({})

    property var view: null
    property int generation: 0
    // The web engine's application world: page scripts cannot see or alter the check.
    readonly property int applicationWorld: 1

    property Timer pollTimer: Timer {
        interval: 250
        repeat: true
        onTriggered: probe.poll()
    }
    property Timer deadline: Timer {
        onTriggered: probe.finish(probe.generation, "unavailable")
    }

    function begin(webView) {
        cancel(false)
        if (webView === null || webView === undefined || !webView.visible) {
            return
        }
        view = webView
        const id = generation
        state = "checking"
        const script = "(function(){" +
            "const record = {id: " + id + ", status: 'pending'};" +
            "window.__corvantisWebGpuCapability = record;" +
            "const done = function(s) { if (window.__corvantisWebGpuCapability === record) record.status = s; };" +
            "if (!window.isSecureContext || !navigator.gpu) { done('unavailable'); return; }" +
            "navigator.gpu.requestAdapter(" + JSON.stringify(adapterOptions) + ")" +
            ".then(function(a) { if (!a) { done('unavailable'); return null; } return a.requestDevice(); })" +
            ".then(function(d) { if (d) { d.destroy(); done('available'); } })" +
            ".catch(function() { done('unavailable'); });" +
            "})()"
        view.runJavaScript(script, applicationWorld)
        deadline.interval = timeoutMs
        deadline.start()
        pollTimer.start()
    }

    function poll() {
        if (view === null || !view.visible) {
            cancel(true)
            return
        }
        const id = generation
        view.runJavaScript("JSON.stringify(window.__corvantisWebGpuCapability || null)", applicationWorld, function(text) {
            let record = null
            try {
                record = JSON.parse(text)
            } catch (e) {
                return
            }
            if (record !== null && record.id === id && record.status !== "pending") {
                probe.finish(id, record.status === "available" ? "available" : "unavailable")
            }
        })
    }

    function finish(id, result) {
        if (id !== generation) {
            return
        }
        pollTimer.stop()
        deadline.stop()
        view = null
        state = result
    }

    function cancel(clearResult) {
        generation++
        pollTimer.stop()
        deadline.stop()
        view = null
        if (clearResult || state === "checking") {
            state = "unknown"
        }
    }
}
