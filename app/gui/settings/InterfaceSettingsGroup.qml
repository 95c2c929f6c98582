import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

import Corvantis.Controls

import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import SdlGamepadKeyNavigation 1.0
import ".."

// The window's own choices: theme, language, start-up and the Web Games and update options. One
// group of the settings page (SettingsView).
SettingsGroup {
    objectName: "uiGroup"
    heading: qsTr("UI Settings")

    SettingsGroupTitle { text: qsTr("Interface theme") }
    AutoResizingComboBox {
        id: themeComboBox
        objectName: "themeComboBox"
        model: [qsTr("Classic"), qsTr("Modern")]
        currentIndex: StreamingPreferences.interfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 1 : 0
        Component.onCompleted: recalculateWidth()
        // New entries (another language) start at the first; the stored theme stays shown.
        onModelChanged: {
            currentIndex = StreamingPreferences.interfaceTheme === StreamingPreferences.UI_THEME_MODERN ? 1 : 0
            recalculateWidth()
        }
        onActivated: function(index) {
            StreamingPreferences.interfaceTheme = index === 1 ? StreamingPreferences.UI_THEME_MODERN
                                                              : StreamingPreferences.UI_THEME_CLASSIC
            StreamingPreferences.save()
        }
    }
    SettingsDescription {
        objectName: "themeNote"
        text: StreamingPreferences.interfaceTheme !== StreamingPreferences.activeInterfaceTheme
              ? qsTr("Restart Corvantis Client to apply the selected theme.")
              : qsTr("Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.")
    }

    SettingsGroupTitle { text: qsTr("Language") }
    AutoResizingComboBox {
        id: languageComboBox
        objectName: "languageComboBox"
        textRole: "text"
        model: [
            { text: qsTr("Automatic"), value: StreamingPreferences.LANG_AUTO },
            { text: "Deutsch", value: StreamingPreferences.LANG_DE },
            { text: "English", value: StreamingPreferences.LANG_EN },
            { text: "Français", value: StreamingPreferences.LANG_FR },
            { text: "简体中文", value: StreamingPreferences.LANG_ZH_CN },
            { text: "Norwegian Bokmål", value: StreamingPreferences.LANG_NB_NO },
            { text: "русский", value: StreamingPreferences.LANG_RU },
            { text: "Español", value: StreamingPreferences.LANG_ES },
            { text: "日本語", value: StreamingPreferences.LANG_JA },
            { text: "Tiếng Việt", value: StreamingPreferences.LANG_VI },
            { text: "ภาษาไทย", value: StreamingPreferences.LANG_TH },
            { text: "한국어", value: StreamingPreferences.LANG_KO },
            { text: "Magyar", value: StreamingPreferences.LANG_HU },
            { text: "Nederlands", value: StreamingPreferences.LANG_NL },
            { text: "Svenska", value: StreamingPreferences.LANG_SV },
            { text: "Türkçe", value: StreamingPreferences.LANG_TR },
            { text: "繁體中文", value: StreamingPreferences.LANG_ZH_TW },
            { text: "Português", value: StreamingPreferences.LANG_PT },
            { text: "Ελληνικά", value: StreamingPreferences.LANG_EL },
            { text: "Italiano", value: StreamingPreferences.LANG_IT },
            { text: "Język polski", value: StreamingPreferences.LANG_PL },
            { text: "Čeština", value: StreamingPreferences.LANG_CS },
            { text: "Български", value: StreamingPreferences.LANG_BG },
            { text: "தமிழ்", value: StreamingPreferences.LANG_TA }
        ]
        Component.onCompleted: settingsPage.selectFixed(languageComboBox, StreamingPreferences.language)
        onModelChanged: settingsPage.showStored(languageComboBox, StreamingPreferences.language)
        onActivated: function(index) {
            const language = model[index].value
            if (language === StreamingPreferences.language) {
                return
            }
            StreamingPreferences.language = language
            if (StreamingPreferences.retranslate()) {
                window.clearOnBack = true
                settingsPage.languageChanged()
            }
        }
    }

    SettingsGroupTitle {
        visible: settingsPage.desktop
        text: qsTr("GUI display mode")
    }
    AutoResizingComboBox {
        id: uiDisplayModeComboBox
        objectName: "uiDisplayModeComboBox"
        visible: settingsPage.desktop
        textRole: "text"
        model: [
            { text: qsTr("Windowed"), value: StreamingPreferences.UI_WINDOWED },
            { text: qsTr("Maximized"), value: StreamingPreferences.UI_MAXIMIZED },
            { text: qsTr("Fullscreen"), value: StreamingPreferences.UI_FULLSCREEN }
        ]
        Component.onCompleted: {
            if (settingsPage.desktop) {
                settingsPage.selectFixed(uiDisplayModeComboBox, StreamingPreferences.uiDisplayMode)
            } else {
                currentIndex = settingsPage.indexOfValue(model, StreamingPreferences.uiDisplayMode)
            }
        }
        onModelChanged: settingsPage.showStored(uiDisplayModeComboBox, StreamingPreferences.uiDisplayMode)
        onActivated: function(index) { StreamingPreferences.uiDisplayMode = model[index].value }
    }

    CheckBox {
        objectName: "connectionWarningsCheck"
        text: qsTr("Show connection quality warnings")
        checked: StreamingPreferences.connectionWarnings
        onCheckedChanged: StreamingPreferences.connectionWarnings = checked
    }
    CheckBox {
        id: pairingOptionsCheck
        objectName: "pairingOptionsCheck"
        text: qsTr("Show credential pairing option on PC click")
        checked: StreamingPreferences.pairingOptionsEnabled
        onCheckedChanged: StreamingPreferences.pairingOptionsEnabled = checked
        SettingsHint {
            visible: pairingOptionsCheck.hovered
            text: qsTr("When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.")
        }
    }
    CheckBox {
        objectName: "configurationWarningsCheck"
        text: qsTr("Show configuration warnings")
        checked: StreamingPreferences.configurationWarnings
        onCheckedChanged: StreamingPreferences.configurationWarnings = checked
    }
    CheckBox {
        id: richPresenceCheck
        objectName: "richPresenceCheck"
        visible: SystemProperties.hasDiscordIntegration
        text: qsTr("Discord Rich Presence integration")
        checked: StreamingPreferences.richPresence
        onCheckedChanged: StreamingPreferences.richPresence = checked
        SettingsHint {
            visible: richPresenceCheck.hovered
            text: qsTr("Updates your Discord status to display the name of the game you're streaming.")
        }
    }
    CheckBox {
        id: keepAwakeCheck
        objectName: "keepAwakeCheck"
        text: qsTr("Keep the display awake while streaming")
        checked: StreamingPreferences.keepAwake
        onCheckedChanged: StreamingPreferences.keepAwake = checked
        SettingsHint {
            visible: keepAwakeCheck.hovered
            text: qsTr("Prevents the screensaver from starting or the display from going to sleep while streaming.")
        }
    }
}
