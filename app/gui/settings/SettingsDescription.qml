import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// The small text under a setting that says what it does; it may carry a path or a name from
// outside (a saved diagnostics file), so it is never read as markup.
PlainLabel {
    font.pointSize: 9
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
