.import QtQml 2.15 as Qml
.import ScreenIndex 1.0 as Screens

// Stream screens are pushed as objects, never by URL: the page stack then does not destroy one
// when the quit screen replaces it, so the handlers it connected to its session still see the
// stream end. The screen destroys itself once it is off the stack and its session is gone.
// Its QML context hangs under the caller's and ends with it: a caller that leaves the stack
// before the stream ends asks the window (window.createStreamSegue).
function createStreamSegue(stackView, properties) {
    const component = Qt.createComponent(Screens.ScreenIndex.url("StreamSegue"))
    if (component.status !== Qml.Component.Ready) {
        console.error("StreamSegue.qml:", component.errorString())
        return null
    }
    return component.createObject(stackView, properties)
}
