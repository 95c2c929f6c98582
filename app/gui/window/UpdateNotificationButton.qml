import QtQuick
import QtQuick.Controls

import Corvantis.Controls
import ".."

// Tool-bar button that appears once the update checker reports a newer release and asks the
// window to open its download page.
NavigableToolButton {
    id: button

    property var checker: null
    property bool canOpenBrowser: true
    property string browserUrl: ""
    property string availableVersion: ""

    signal openRequested(string url)

    iconSource: "qrc:/res/update.svg"
    visible: availableVersion !== ""

    readonly property alias toolTip: tip
    PlainToolTip {
        id: tip
        objectName: "updateToolTip"
        delay: 1000
        timeout: 3000
        // Also while merely visible, so the hint shows by itself when the button appears.
        visible: button.hovered || button.visible
        text: qsTr("Update available for Corvantis Client: Version %1").arg(button.availableVersion)
    }

    Accessible.name: tip.text

    Connections {
        target: button.checker
        ignoreUnknownSignals: true

        function onOnUpdateAvailable(newVersion, url) {
            button.browserUrl = url
            button.availableVersion = newVersion
        }
    }

    onClicked: {
        if (canOpenBrowser && browserUrl !== "") {
            openRequested(browserUrl)
        }
    }

    Component.onCompleted: {
        if (checker) {
            checker.start()
        }
    }
}
