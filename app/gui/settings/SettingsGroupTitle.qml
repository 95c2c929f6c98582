import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// A title inside a settings group: 12 points, sky blue or the modern accent.
Label {
    font.pointSize: 12
    color: settingsPage.titleColor
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
