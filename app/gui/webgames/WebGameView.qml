import QtQuick
import QtWebEngine
import ".."

// The web view a game runs in. Its profile is persistent, so games keep their local storage
// between runs. Loaded only once the web engine is known to be there.
WebEngineView {
    id: view

    signal loadStarted()
    signal loadSucceeded()
    signal loadFailed(string reason)
    signal rendererStopped()

    profile: WebEngineProfile {
        storageName: "CorvantisWebGames"
        offTheRecord: false
    }

    onLoadingChanged: function(info) {
        switch (info.status) {
        case WebEngineView.LoadStartedStatus:
            view.loadStarted()
            break
        case WebEngineView.LoadSucceededStatus:
            view.loadSucceeded()
            break
        case WebEngineView.LoadFailedStatus:
        case WebEngineView.LoadStoppedStatus:
            view.loadFailed(info.errorString)
            break
        }
    }

    onRenderProcessTerminated: function(status, exitCode) {
        if (status !== WebEngineView.NormalTerminationStatus) {
            view.rendererStopped()
        }
    }
}
