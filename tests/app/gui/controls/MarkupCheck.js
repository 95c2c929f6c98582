.pragma library

// Walks every item and popup under root (children, resources, popups' content, a combo box's
// list, and the stock item a modern one has swapped out, which lives on hidden) and returns the texts that hold mark: { shown, styled }. "styled" lists those a label
// would read as markup: a text element whose format is not plain (a text field's placeholder
// included), or a stock button's or menu entry's label (it reads markup too).
function walk(root, mark, plainFormat) {
    const result = { shown: 0, styled: [] }
    const seen = []
    function visit(object) {
        if (object === null || object === undefined || seen.indexOf(object) >= 0) {
            return
        }
        seen.push(object)
        const text = object.text
        if (typeof text === "string" && text.indexOf(mark) >= 0) {
            const format = object.textFormat
            if (format !== undefined) {
                result.shown++
                if (format !== plainFormat) {
                    result.styled.push(String(object) + " " + (object.objectName || "") + ": " + text)
                }
            } else if (String(object).indexOf("IconLabel") >= 0) {
                result.shown++
                result.styled.push(String(object) + ": " + text)
            }
        }
        for (const key of ["data", "contentItem", "background", "header", "footer", "popup", "stock"]) {
            let value
            try {
                value = object[key]
            } catch (e) {
                continue
            }
            if (value === null || value === undefined) {
                continue
            }
            if (key === "data") {
                for (let i = 0; i < value.length; i++) {
                    visit(value[i])
                }
            } else if (typeof value === "object") {
                visit(value)
            }
        }
    }
    visit(root)
    return result
}

// A name as a host, the service, a file or another program might send it: an image at the
// probe (the fixture's RecordingWebServer, "markupProbe" in every screen test) and a bold word.
// A label that reads it as markup fetches the image and draws the word bold.
function markupName(probe, path, word) {
    return "<img src=\"" + probe.urlText(path) + "\">Evil <b>" + word + "</b>"
}

let probeCount = 0

// Fails testCase unless the probe has received nothing but its own checks: first a label that
// does read markup fetches an image from it, which shows that the listener is up and that
// fetches started before have had their turn.
function expectNothingFetched(testCase, probe, parent) {
    const path = "/probe-" + (++probeCount) + ".png"
    const label = Qt.createQmlObject("import QtQuick; Text {}", parent)
    label.text = "<img src=\"" + probe.urlText(path) + "\">"
    testCase.tryVerify(function() { return probe.paths().indexOf(path) >= 0 }, 20000,
                       "the probe image was not fetched: " + probe.paths())
    label.destroy()
    testCase.compare(probe.paths().filter(function(p) { return p.indexOf("/probe-") !== 0 }), [],
                     "outside text was read as markup")
}
