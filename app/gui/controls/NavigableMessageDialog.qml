import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A message with an icon (or a spinner while something runs) whose text takes the keyboard
// focus: Return and Enter press OK or Yes (see returnPressesDefault), Escape rejects. Help opens helpUrl in the browser.
NavigableDialog {
    id: dialog

    property alias text: messageLabel.dialogText
    property bool showSpinner: false
    property string imageSrc: (standardButtons & QQC2.Dialog.Yes) ? "qrc:/res/baseline-help_outline-24px.svg"
                                                                   : "qrc:/res/baseline-error_outline-24px.svg"
    property string helpText: ""
    property string helpUrl: WebLinks.troubleshooting
    property string helpTextSeparator: " "

    RowLayout {
        spacing: 10

        QQC2.BusyIndicator {
            objectName: "messageSpinner"
            visible: dialog.showSpinner
            running: visible
        }

        Image {
            objectName: "messageIcon"
            visible: !dialog.showSpinner
            source: dialog.imageSrc
            sourceSize: Qt.size(50, 50)
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            fillMode: Image.PreserveAspectFit
        }

        QQC2.Label {
            id: messageLabel
            objectName: "messageLabel"

            property string dialogText: ""
            readonly property bool showHelpText: dialog.helpText !== "" && (dialog.standardButtons & QQC2.Dialog.Help)

            text: showHelpText ? dialogText + dialog.helpTextSeparator + dialog.helpText : dialogText
            // Messages carry host and application names as the host sent them: never markup.
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            Layout.maximumWidth: 400
            Layout.maximumHeight: 400

            // The default button, as Return on the dialog: a dialog with nothing to accept (a
            // PIN to enter on the host, with Cancel only) is not closed as if accepted.
            Keys.onReturnPressed: dialog.pressDefaultButton()
            Keys.onEnterPressed: dialog.pressDefaultButton()
            Keys.onEscapePressed: dialog.reject()
        }
    }

    // Not over a button the user tabbed to while the dialog was still opening: the key keeps
    // its effect.
    onOpened: {
        const focus = hostWindow !== null ? hostWindow.activeFocusItem : null
        const popupItem = contentItem ? contentItem.parent : null
        let inside = false
        for (let p = focus; p && !inside; p = p.parent) {
            inside = p === popupItem
        }
        if (!inside || focus === popupItem || focus.visualFocus !== true) {
            messageLabel.forceActiveFocus()
        }
    }

    onHelpRequested: {
        if (hostWindow !== null && typeof hostWindow.openExternalUrl === "function") {
            hostWindow.openExternalUrl(helpUrl)
        } else {
            Qt.openUrlExternally(helpUrl)
        }
        close()
    }
}
