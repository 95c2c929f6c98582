import QtQuick
import QtQuick.Controls as QQC2

// The stock number field with the keyboard focus ring round it; its number shows plain (the
// stock field is a TextInput).
QQC2.SpinBox {
    id: control

    FocusFrame { owner: control; target: control; outset: 0 }
}
