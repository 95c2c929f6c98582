import QtQuick
import QtQuick.Controls as QQC2

import SystemProperties 1.0

// A failure message with OK, and Help where a browser can be opened.
NavigableMessageDialog {
    standardButtons: SystemProperties.hasBrowser ? QQC2.Dialog.Ok | QQC2.Dialog.Help : QQC2.Dialog.Ok
}
