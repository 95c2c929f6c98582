pragma Singleton
import QtQuick

// The project's web pages that the window, the dialogs' Help buttons and the host page open.
QtObject {
    readonly property string site: "https://corvantis-client.org"
    readonly property string help: site + "/docs"
    readonly property string troubleshooting: help + "/troubleshooting"
    readonly property string setupGuide: help + "/setup-guide"
    readonly property string hardwareDecoding: help + "/hardware-decoding"
    readonly property string gamepadMapping: help + "/gamepad-mapping"
    readonly property string portal: site + "/portal"
    readonly property string speedTest: site + "/speedtest"
    readonly property string community: site + "/community"
    readonly property string releases: site + "/releases"
}
