.pragma library

// Walks every item and popup under root (children, resources, popups' content) and returns the
// texts that hold mark: { shown, styled }. "styled" lists those a label would read as markup:
// a text element whose format is not plain, or a button's label (it reads markup too).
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
        for (const key of ["data", "contentItem", "background", "header", "footer"]) {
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
