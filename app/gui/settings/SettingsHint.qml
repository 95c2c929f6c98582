import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Corvantis.Controls

// The tool tip of a setting, shown while the pointer rests on it.
PlainToolTip {
    delay: 1000
    timeout: 5000
}
