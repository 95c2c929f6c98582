import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvantis.Controls
import CredentialStore 1.0
import ".."

// The three stored accounts of one host: see them, save them and clear them. Filled again
// every time it is shown; its closed signal tells the opener that it was hidden.
NavigableDialog {
    id: dialog

    property string hostUuid: ""
    property string hostName: ""

    readonly property var sections: [apiSection, pairingSection, shutdownSection]

    modal: true
    focus: true
    title: hostName.length > 0 ? qsTr("Manage Credentials – %1").arg(hostName) : qsTr("Manage Credentials")
    standardButtons: Dialog.Close

    onVisibleChanged: {
        if (visible) {
            unlockAndRefresh()
        }
    }

    function refreshSection(section) {
        const loaded = CredentialStore.loadCredentials(hostUuid, section.domain)
        section.username = loaded.username
        section.password = loaded.password
        if (loaded.isSet) {
            section.setStatus("")
        } else {
            section.setStatus(qsTr("Not Set"), section.mutedColor)
        }
    }

    function refreshAll() {
        for (const section of sections) {
            refreshSection(section)
        }
    }

    function lockAll() {
        for (const section of sections) {
            section.username = ""
            section.password = ""
            section.setStatus(qsTr("Locked"), section.mutedColor)
            section.errorVisible = false
        }
    }

    // Calls done(true) once a local encryption password is held, asking the user for one
    // when needed; done(false) when the user gave none.
    function ensureEncryptionPassword(done) {
        if (!CredentialStore.needEncryptionPassword() || CredentialStore.hasEncryptionPassword()) {
            done(true)
            return
        }
        const owner = hostWindow !== null ? hostWindow.contentItem : dialog.parent
        const prompt = passwordDialogComponent.createObject(owner, { objectName: "localPasswordPrompt" })
        if (prompt === null) {
            done(false)
            return
        }
        let answered = false
        prompt.submitted.connect(function(password, remember) {
            answered = true
            const taken = CredentialStore.setEncryptionPassword(password)
            if (taken && remember) {
                // Not remembered (no keyring): the password still serves this run.
                CredentialStore.persistEncryptionPassword(password)
            }
            prompt.close()
            prompt.destroy()
            done(taken)
        })
        // Every way of leaving without a password (Cancel, Escape, a close from elsewhere)
        // ends in closed: the prompt goes and its continuation is told.
        prompt.closed.connect(function() {
            if (answered) {
                return
            }
            answered = true
            prompt.destroy()
            done(false)
        })
        Qt.callLater(function() { prompt.open() })
    }

    function unlockAndRefresh() {
        if (hostUuid.length === 0 || !CredentialStore.needEncryptionPassword() || CredentialStore.hasEncryptionPassword()) {
            refreshAll()
            return
        }
        ensureEncryptionPassword(function(unlocked) {
            if (unlocked) {
                refreshAll()
            } else {
                lockAll()
            }
        })
    }

    function handleSave(section) {
        section.setStatus("")
        section.errorVisible = false
        const username = section.username.trim()
        const password = section.password
        if (username.length === 0 || password.length === 0) {
            section.showError(qsTr("Username and password are required."))
            return
        }
        if (hostUuid.length === 0) {
            section.showError(qsTr("Host identifier missing."))
            return
        }
        ensureEncryptionPassword(function(unlocked) {
            if (!unlocked) {
                section.showError(qsTr("Encryption password required to save credentials."))
                section.setStatus("")
                return
            }
            if (!CredentialStore.saveCredentials(hostUuid, section.domain, username, password, true)) {
                section.showError(qsTr("Failed to save credentials."))
                section.setStatus("")
                return
            }
            section.errorVisible = false
            refreshSection(section)
            section.setStatus(qsTr("Saved"), section.savedColor)
        })
    }

    function handleClear(section) {
        section.errorVisible = false
        if (hostUuid.length === 0) {
            section.showError(qsTr("Host identifier missing."))
            return
        }
        if (!CredentialStore.clearCredentials(hostUuid, section.domain)) {
            section.showError(qsTr("Unable to clear credentials."))
            return
        }
        refreshSection(section)
        section.setStatus(qsTr("Cleared"), section.mutedColor)
    }

    Component {
        id: passwordDialogComponent
        LocalEncryptionPasswordDialog {}
    }

    ScrollView {
        implicitWidth: 620
        implicitHeight: 520
        clip: true

        GridLayout {
            width: 620
            columns: 2
            rowSpacing: 16
            columnSpacing: 16

            CredentialsSection {
                id: apiSection
                objectName: "apiSection"
                Layout.preferredWidth: (620 - 16) / 2
                Layout.alignment: Qt.AlignTop
                title: qsTr("API Authentication (Online Control Panel)")
                domain: CredentialStore.APIAuth
                onSaveRequested: dialog.handleSave(apiSection)
                onClearRequested: dialog.handleClear(apiSection)
            }

            CredentialsSection {
                id: pairingSection
                objectName: "pairingSection"
                Layout.preferredWidth: (620 - 16) / 2
                Layout.alignment: Qt.AlignTop
                title: qsTr("Corvantis Pairing Credentials")
                domain: CredentialStore.SunshineAuth
                onSaveRequested: dialog.handleSave(pairingSection)
                onClearRequested: dialog.handleClear(pairingSection)
            }

            CredentialsSection {
                id: shutdownSection
                objectName: "shutdownSection"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                title: qsTr("Shutdown Authentication")
                domain: CredentialStore.ShutdownAuth
                onSaveRequested: dialog.handleSave(shutdownSection)
                onClearRequested: dialog.handleClear(shutdownSection)
            }
        }
    }
}
