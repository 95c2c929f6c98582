import QtQuick
import QtQuick.Controls as QQC2

// A label for text that comes from outside: a host (application, host and file names, its
// messages), the service or a file. Shown exactly as it came, never read as markup: a styled
// label would render tags and fetch the images they name.
QQC2.Label {
    textFormat: Text.PlainText
}
