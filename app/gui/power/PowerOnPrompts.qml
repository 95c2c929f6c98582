import QtQuick

import CredentialStore 1.0
import RemotePowerOn 1.0
import ".."

// The prompts a power-on flow raises wherever it was started: the sign-in dialog when no service
// login is stored (or the service refused it), the local encryption password when a login is to
// be saved before one is held, and the notice when a login could not be saved. A page holds one
// and shows the notices; the flow's progress is the page's own business.
Item {
    id: prompts

    // The power-on manager (PowerOnManager).
    property var manager: PowerOnManager
    readonly property bool signInShown: signInLoader.item !== null && signInLoader.item.visible

    // A notice for the page to show; error: shown as an error.
    signal notificationRequested(string text, bool error)
    // The sign-in dialog closed without a login; a follower of the flow may stop waiting.
    signal signInDismissed()

    // Unloaded and loaded again, so that a repeated request comes to the front.
    function showSignIn() {
        if (signInLoader.active) {
            signInLoader.active = false
            Qt.callLater(function() { signInLoader.active = true })
        } else {
            signInLoader.active = true
        }
    }

    function showEncryptionPassword() {
        encryptionLoader.active = true
        encryptionLoader.item.clearFields()
        encryptionLoader.item.open()
    }

    Connections {
        target: prompts.manager
        ignoreUnknownSignals: true
        function onCredentialsRequired(hostUuid, hostName) { prompts.showSignIn() }
        function onEncryptionPasswordRequired(hostUuid) { prompts.showEncryptionPassword() }
        function onCredentialsNotSaved(hostUuid) {
            prompts.notificationRequested(qsTr("Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client."), true)
        }
        function onFinished() { signInLoader.active = false }
    }

    Loader {
        id: signInLoader
        active: false
        sourceComponent: RemotePowerOnDialog {
            id: signIn
            objectName: "powerOnSignIn"
            property bool submittedLogin: false
            onSubmitted: function(username, password, save) {
                submittedLogin = true
                prompts.manager.submitCredentials(username, password, save)
            }
            onClosed: {
                if (!submittedLogin) {
                    prompts.signInDismissed()
                }
            }
            Component.onCompleted: open()
        }
    }

    Loader {
        id: encryptionLoader
        active: false
        sourceComponent: LocalEncryptionPasswordDialog {
            objectName: "powerOnEncryptionPrompt"
            onSubmitted: function(password, remember) {
                prompts.manager.setLocalEncryptionPassword(password)
                // Remembered only once the store holds it; without a keyring it serves this run.
                if (remember && CredentialStore.hasEncryptionPassword()) {
                    CredentialStore.persistEncryptionPassword(password)
                }
            }
        }
    }
}
