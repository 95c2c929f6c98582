import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls
import ".."

// Asks for one or more whole numbers in ranges (a custom resolution or frame rate). An empty
// field takes its placeholder; OK waits until every field is acceptable.
NavigableDialog {
    id: dialog

    property string message: ""
    property string prompt: ""
    // One entry per field: { placeholder, maximumLength, bottom, top }.
    property var fields: []
    property string separator: ""

    signal valuesAccepted(var values)

    standardButtons: Dialog.Ok | Dialog.Cancel

    function fieldAt(index) {
        return fieldRepeater.itemAt(index) ? fieldRepeater.itemAt(index).field : null
    }

    // Digits alone, within the field's range: no sign, no group separator, no other script's
    // digits, which the number reading below would cut short.
    function acceptableText(text, limits) {
        if (!/^[0-9]+$/.test(text) || text.length > limits.maximumLength) {
            return false
        }
        const value = parseInt(text, 10)
        return value >= limits.bottom && value <= limits.top
    }

    // The ranges of the fields, each once: "from 256 to 8192", said before a value is refused.
    readonly property string rangeText: {
        const ranges = []
        for (const limits of fields) {
            const range = qsTr("Enter a whole number from %1 to %2.").arg(limits.bottom).arg(limits.top)
            if (ranges.indexOf(range) < 0) {
                ranges.push(range)
            }
        }
        return ranges.join(" ")
    }

    // A field holds text that is out of its range.
    readonly property bool outOfRange: {
        for (let i = 0; i < fieldRepeater.count; i++) {
            const field = fieldAt(i)
            if (field && field.text !== "" && !acceptableText(field.text, fields[i])) {
                return true
            }
        }
        return false
    }

    readonly property bool acceptable: {
        if (outOfRange || fieldRepeater.count === 0) {
            return false
        }
        for (let i = 0; i < fieldRepeater.count; i++) {
            const field = fieldAt(i)
            if (!field || (field.text === "" && field.placeholderText === "")) {
                return false
            }
        }
        return true
    }

    function values() {
        const result = []
        for (let i = 0; i < fieldRepeater.count; i++) {
            const field = fieldAt(i)
            result.push(parseInt(field.text !== "" ? field.text : field.placeholderText, 10))
        }
        return result
    }

    function tryAccept() {
        if (acceptable) {
            accept()
        }
    }

    onOpened: {
        // OK follows the fields; the button exists only once the dialog has its footer.
        const ok = standardButton(Dialog.Ok)
        if (ok) {
            ok.enabled = Qt.binding(function() { return dialog.acceptable })
        }
        if (fieldAt(0)) {
            fieldAt(0).forceActiveFocus()
        }
    }
    onAccepted: valuesAccepted(values())
    onClosed: {
        for (let i = 0; i < fieldRepeater.count; i++) {
            fieldAt(i).clear()
        }
    }


    ColumnLayout {
        spacing: 10

        Label {
            visible: dialog.message !== ""
            text: dialog.message
            wrapMode: Text.Wrap
            Layout.maximumWidth: 400
        }

        Label {
            text: dialog.prompt
            font.bold: true
        }

        RowLayout {
            Repeater {
                id: fieldRepeater
                model: dialog.fields

                delegate: RowLayout {
                    required property var modelData
                    required property int index
                    property alias field: valueField

                    Label {
                        visible: index > 0 && dialog.separator !== ""
                        text: dialog.separator
                        font.bold: true
                    }
                    TextField {
                        id: valueField
                        objectName: "customValueField" + index
                        maximumLength: modelData.maximumLength
                        inputMethodHints: Qt.ImhDigitsOnly
                        placeholderText: modelData.placeholder > 0 ? String(modelData.placeholder) : ""
                        // Typing takes digits only; the range is checked on the whole text.
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        Layout.preferredWidth: 100
                        Keys.onReturnPressed: dialog.tryAccept()
                        Keys.onEnterPressed: dialog.tryAccept()
                    }
                }
            }
        }

        Label {
            objectName: "customValueRange"
            text: dialog.rangeText
            // Refused text shows why OK is greyed out.
            color: dialog.outOfRange ? modernPalette.danger : modernPalette.secondary
            font.bold: dialog.outOfRange
            wrapMode: Text.Wrap
            Layout.maximumWidth: 400
        }
    }

    ModernPalette { id: modernPalette }
}
