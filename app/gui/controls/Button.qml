import QtQuick

// A ThemeButton that leaves Return and Enter to its parent, as a stock button does.
ThemeButton {
    handleReturnKey: false
}
