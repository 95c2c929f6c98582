import QtQuick
import QtQuick.Controls as QQC2

// The stock slider with the keyboard focus ring round it.
QQC2.Slider {
    id: control

    FocusFrame { owner: control; target: control; outset: 0 }
}
