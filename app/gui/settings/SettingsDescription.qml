import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// The small text under a setting that says what it does.
Label {
    font.pointSize: 9
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
