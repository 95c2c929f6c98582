/*
 * Holds the client's preferences as public fields that the Qt meta-object system exposes to QML by
 * name. For a MEMBER property, the generated setter compares the new value with the field, stores
 * it and emits the NOTIFY signal only on a change; C++ code that writes the field directly emits
 * nothing and has to do so itself. The last host and app, and the theme in use, are private and
 * reach QML through getters without a setter. Fields are filled by the constructor from the store,
 * edited in memory, and written back by save(), so an edit without a later save() ends with the
 * process.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QString>

// Forward declarations are enough here, as the header names both types only through pointers;
// files that include it need not pull in the QML headers.
class QQmlEngine;
class QTranslator;

// Every user preference of the client. Values change in memory through the properties and reach
// the settings store only through save() and recordConnectedHost().
class StreamingPreferences : public QObject
{
    Q_OBJECT

public:
    // What a stream can be set up with: the limits of the settings screen's custom resolution and
    // frame rate and of its bitrate slider. Stored values outside them are not taken.
    static constexpr int k_MinDimension = 256;
    // Applies to width and height separately, so the pair of limits says nothing about the total
    // number of pixels.
    static constexpr int k_MaxDimension = 8192;
    static constexpr int k_MinFps = 10;
    static constexpr int k_MaxFps = 9999;
    // Kilobits per second, like bitrateKbps: the range runs from 0.5 to 500 Mbps.
    static constexpr int k_MinBitrateKbps = 500;
    static constexpr int k_MaxBitrateKbps = 500000;

    // Q_ENUM below makes the enumerators known to QML and lets properties of this type convert
    // from their numbers. It has to follow the enum's definition, and a new enum used in a
    // Q_PROPERTY needs its own.
    enum AudioConfig { AC_STEREO = 0, AC_51_SURROUND = 1, AC_71_SURROUND = 2 };
    Q_ENUM(AudioConfig)

    enum VideoCodecConfig {
        VCC_AUTO = 0,
        VCC_FORCE_H264 = 1,
        VCC_FORCE_HEVC = 2,
        VCC_FORCE_HEVC_HDR_DEPRECATED = 3, // only read from old stores; migrated on load
        // Stays 4, with 3 left to the deprecated entry. Giving 3 to another codec would make an
        // old store that holds 3 select that codec instead of being migrated.
        VCC_FORCE_AV1 = 4,
    };
    Q_ENUM(VideoCodecConfig)

    enum VideoDecoderSelection { VDS_AUTO = 0, VDS_FORCE_HARDWARE = 1, VDS_FORCE_SOFTWARE = 2 };
    Q_ENUM(VideoDecoderSelection)

    enum WindowMode { WM_FULLSCREEN = 0, WM_FULLSCREEN_DESKTOP = 1, WM_WINDOWED = 2 };
    Q_ENUM(WindowMode)

    enum UIDisplayMode { UI_WINDOWED = 0, UI_MAXIMIZED = 1, UI_FULLSCREEN = 2 };
    Q_ENUM(UIDisplayMode)

    enum InterfaceTheme { UI_THEME_CLASSIC = 0, UI_THEME_MODERN = 1 };
    Q_ENUM(InterfaceTheme)

    enum CaptureSysKeysMode { CSK_OFF = 0, CSK_FULLSCREEN = 1, CSK_ALWAYS = 2 };
    Q_ENUM(CaptureSysKeysMode)

    enum Language {
        // Only LANG_AUTO has a written number; the rest count up from it, so LANG_EN is 1, LANG_DE
        // is 4 and LANG_TA is 31. An entry inserted in the middle would shift every later one, and
        // a number kept from before would then mean another language. New languages go at the end.
        LANG_AUTO = 0, LANG_EN, LANG_FR, LANG_ZH_CN, LANG_DE, LANG_NB_NO, LANG_RU, LANG_ES, LANG_JA,
        LANG_VI, LANG_TH, LANG_KO, LANG_HU, LANG_NL, LANG_SV, LANG_TR, LANG_UK, LANG_ZH_TW, LANG_PT,
        LANG_PT_BR, LANG_EL, LANG_IT, LANG_HI, LANG_PL, LANG_CS, LANG_HE, LANG_CKB, LANG_LT, LANG_ET,
        LANG_BG, LANG_EO, LANG_TA,
    };
    Q_ENUM(Language)

    Q_PROPERTY(int width MEMBER width NOTIFY displayModeChanged)
    Q_PROPERTY(int height MEMBER height NOTIFY displayModeChanged)
    Q_PROPERTY(int fps MEMBER fps NOTIFY displayModeChanged)
    Q_PROPERTY(bool enableYUV444 MEMBER enableYUV444 NOTIFY enableYUV444Changed)
    Q_PROPERTY(int bitrateKbps MEMBER bitrateKbps NOTIFY bitrateChanged)
    Q_PROPERTY(bool unlockBitrate MEMBER unlockBitrate NOTIFY unlockBitrateChanged)
    Q_PROPERTY(bool autoAdjustBitrate MEMBER autoAdjustBitrate NOTIFY autoAdjustBitrateChanged)
    Q_PROPERTY(bool enableVsync MEMBER enableVsync NOTIFY enableVsyncChanged)
    Q_PROPERTY(bool gameOptimizations MEMBER gameOptimizations NOTIFY gameOptimizationsChanged)
    Q_PROPERTY(bool playAudioOnHost MEMBER playAudioOnHost NOTIFY playAudioOnHostChanged)
    Q_PROPERTY(bool multiController MEMBER multiController NOTIFY multiControllerChanged)
    Q_PROPERTY(bool enableMdns MEMBER enableMdns NOTIFY enableMdnsChanged)
    Q_PROPERTY(bool quitAppAfter MEMBER quitAppAfter NOTIFY quitAppAfterChanged)
    Q_PROPERTY(bool absoluteMouseMode MEMBER absoluteMouseMode NOTIFY absoluteMouseModeChanged)
    Q_PROPERTY(bool absoluteTouchMode MEMBER absoluteTouchMode NOTIFY absoluteTouchModeChanged)
    Q_PROPERTY(bool framePacing MEMBER framePacing NOTIFY framePacingChanged)
    Q_PROPERTY(bool connectionWarnings MEMBER connectionWarnings NOTIFY connectionWarningsChanged)
    Q_PROPERTY(bool configurationWarnings MEMBER configurationWarnings NOTIFY configurationWarningsChanged)
    Q_PROPERTY(bool richPresence MEMBER richPresence NOTIFY richPresenceChanged)
    Q_PROPERTY(bool gamepadMouse MEMBER gamepadMouse NOTIFY gamepadMouseChanged)
    Q_PROPERTY(bool detectNetworkBlocking MEMBER detectNetworkBlocking NOTIFY detectNetworkBlockingChanged)
    Q_PROPERTY(bool showPerformanceOverlay MEMBER showPerformanceOverlay NOTIFY showPerformanceOverlayChanged)
    Q_PROPERTY(bool showUsageOverlay MEMBER showUsageOverlay NOTIFY showUsageOverlayChanged)
    Q_PROPERTY(bool swapMouseButtons MEMBER swapMouseButtons NOTIFY mouseButtonsChanged)
    Q_PROPERTY(bool muteOnFocusLoss MEMBER muteOnFocusLoss NOTIFY muteOnFocusLossChanged)
    Q_PROPERTY(bool backgroundGamepad MEMBER backgroundGamepad NOTIFY backgroundGamepadChanged)
    Q_PROPERTY(bool genericJoystick MEMBER genericJoystick NOTIFY genericJoystickChanged)
    Q_PROPERTY(bool genericJoystickFeedback MEMBER genericJoystickFeedback NOTIFY genericJoystickFeedbackChanged)
    Q_PROPERTY(bool genericSliderPedals MEMBER genericSliderPedals NOTIFY genericSliderPedalsChanged)
    Q_PROPERTY(QString joystickDiagnosticReport MEMBER joystickDiagnosticReport NOTIFY joystickDiagnosticReportChanged)
    Q_PROPERTY(bool reverseScrollDirection MEMBER reverseScrollDirection NOTIFY reverseScrollDirectionChanged)
    Q_PROPERTY(bool swapFaceButtons MEMBER swapFaceButtons NOTIFY swapFaceButtonsChanged)
    Q_PROPERTY(bool keepAwake MEMBER keepAwake NOTIFY keepAwakeChanged)
    Q_PROPERTY(bool enableHdr MEMBER enableHdr NOTIFY enableHdrChanged)
    Q_PROPERTY(CaptureSysKeysMode captureSysKeysMode MEMBER captureSysKeysMode NOTIFY captureSysKeysModeChanged)
    Q_PROPERTY(AudioConfig audioConfig MEMBER audioConfig NOTIFY audioConfigChanged)
    Q_PROPERTY(VideoCodecConfig videoCodecConfig MEMBER videoCodecConfig NOTIFY videoCodecConfigChanged)
    Q_PROPERTY(VideoDecoderSelection videoDecoderSelection MEMBER videoDecoderSelection NOTIFY videoDecoderSelectionChanged)
    Q_PROPERTY(WindowMode windowMode MEMBER windowMode NOTIFY windowModeChanged)
    Q_PROPERTY(WindowMode recommendedFullScreenMode MEMBER recommendedFullScreenMode CONSTANT)
    Q_PROPERTY(UIDisplayMode uiDisplayMode MEMBER uiDisplayMode NOTIFY uiDisplayModeChanged)
    Q_PROPERTY(InterfaceTheme interfaceTheme MEMBER interfaceTheme NOTIFY interfaceThemeChanged)
    Q_PROPERTY(InterfaceTheme activeInterfaceTheme READ getActiveInterfaceTheme CONSTANT)
    Q_PROPERTY(QString lastConnectedHost READ getLastConnectedHost NOTIFY recentConnectionChanged)
    Q_PROPERTY(QString lastConnectedApp READ getLastConnectedApp NOTIFY recentConnectionChanged)
    Q_PROPERTY(Language language MEMBER language NOTIFY languageChanged)
    Q_PROPERTY(bool pairingOptionsEnabled MEMBER pairingOptionsEnabled NOTIFY pairingOptionsEnabledChanged)
    Q_PROPERTY(bool powerOnEnabled MEMBER powerOnEnabled NOTIFY powerOnEnabledChanged)
    Q_PROPERTY(bool powerOnAutoConnect MEMBER powerOnAutoConnect NOTIFY powerOnAutoConnectChanged)
    Q_PROPERTY(bool powerOnDebugLogging MEMBER powerOnDebugLogging NOTIFY powerOnDebugLoggingChanged)
    Q_PROPERTY(bool sonobusEnabled MEMBER sonobusEnabled NOTIFY sonobusEnabledChanged)
    Q_PROPERTY(bool nativeClipboard MEMBER nativeClipboard NOTIFY nativeClipboardChanged)
    Q_PROPERTY(int clipboardPasteShortcut MEMBER clipboardPasteShortcut NOTIFY clipboardPasteShortcutChanged)
    Q_PROPERTY(QString sonobusInputDevice MEMBER sonobusInputDevice NOTIFY sonobusInputDeviceChanged)
    Q_PROPERTY(QString cameraDevice MEMBER cameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(int cameraMode MEMBER cameraMode NOTIFY cameraModeChanged)

    // The process-wide instance; attaches the engine when the instance has none yet. Any thread.
    static StreamingPreferences* get(QQmlEngine* qmlEngine = nullptr);

    // Loads from the settings store. Tests make private instances; the program uses get().
    explicit StreamingPreferences(QQmlEngine* qmlEngine = nullptr);

    // Has no Q_INVOKABLE, so QML cannot call it, unlike save().
    void reload();
    Q_INVOKABLE void save();
    // Static, with the whole mode passed in, so the screen can ask about a mode that is not yet
    // set in width, height and fps.
    Q_INVOKABLE static int getDefaultBitrate(int width, int height, int fps, bool yuv444);
    // The way for QML to change the last host and app: their properties have a getter but no
    // setter, and moveConnectedHost() is not invokable.
    Q_INVOKABLE void recordConnectedHost(const QString& hostUuid, const QString& appName);
    // The last host streamed from is now known by another unique id; false when it could not be
    // written (the old id stays). Only that exact id follows, as every other kind of a host's
    // data does: another letter case is another id.
    bool moveConnectedHost(const QString& oldUuid, const QString& newUuid);
    Q_INVOKABLE bool retranslate();
    Q_INVOKABLE QString exportJoystickDiagnostics() const;

    // Catalog suffix of a language ("de", "pt_BR"); the system locale's name for LANG_AUTO and
    // unknown values.
    static QString languageSuffix(Language language);

    // Separate from interfaceTheme: writing that property leaves this value alone. The property is
    // CONSTANT, so QML bindings read it once and would not follow a later change.
    InterfaceTheme getActiveInterfaceTheme() const { return m_ActiveInterfaceTheme; }
    QString getLastConnectedHost() const { return m_LastConnectedHost; }
    QString getLastConnectedApp() const { return m_LastConnectedApp; }

    // The plain fields from here on have no initialisers, so each holds an indeterminate value
    // until the loading code sets it; a field added here needs its default there too. Width,
    // height and fps share displayModeChanged: going from 1280x720 to 1920x1080 through the
    // properties emits it twice, and at the first emission the mode reads 1920x720.
    int width;
    int height;
    int fps;
    bool enableYUV444;
    // In kilobits per second, so 20 Mbps is 20000.
    int bitrateKbps;
    bool unlockBitrate;
    bool autoAdjustBitrate;
    bool enableVsync;
    bool gameOptimizations;
    bool playAudioOnHost;
    bool multiController;
    bool enableMdns;
    bool quitAppAfter;
    bool absoluteMouseMode;
    bool absoluteTouchMode;
    bool framePacing;
    bool connectionWarnings;
    bool configurationWarnings;
    bool richPresence;
    bool gamepadMouse;
    bool detectNetworkBlocking;
    bool showPerformanceOverlay;
    bool showUsageOverlay;
    // Has no Q_PROPERTY, so QML can neither read nor change it, and no signal tells of a change.
    int packetSize;
    bool swapMouseButtons;
    bool muteOnFocusLoss;
    bool backgroundGamepad;
    bool genericJoystick;
    bool genericJoystickFeedback;
    bool genericSliderPedals;
    QString joystickDiagnosticReport;
    bool reverseScrollDirection;
    bool swapFaceButtons;
    bool keepAwake;
    bool enableHdr;
    CaptureSysKeysMode captureSysKeysMode;
    AudioConfig audioConfig;
    VideoCodecConfig videoCodecConfig;
    VideoDecoderSelection videoDecoderSelection;
    WindowMode windowMode;
    // Exposed as CONSTANT with no signal: it needs its final value before QML first reads it, or
    // the screen keeps showing the earlier one.
    WindowMode recommendedFullScreenMode;
    UIDisplayMode uiDisplayMode;
    InterfaceTheme interfaceTheme;
    Language language;
    bool pairingOptionsEnabled;
    bool powerOnEnabled;
    bool powerOnAutoConnect;
    bool powerOnDebugLogging;
    bool sonobusEnabled;
    bool nativeClipboard;
    // A plain int instead of an enum, as is cameraMode: the type itself does not keep out numbers
    // that have no meaning, so code that reads it has to cope with them.
    int clipboardPasteShortcut;
    QString sonobusInputDevice;
    QString cameraDevice;
    int cameraMode;

signals:
    void displayModeChanged();
    void enableYUV444Changed();
    void bitrateChanged();
    void unlockBitrateChanged();
    void autoAdjustBitrateChanged();
    void enableVsyncChanged();
    void gameOptimizationsChanged();
    void playAudioOnHostChanged();
    void multiControllerChanged();
    void enableMdnsChanged();
    void quitAppAfterChanged();
    void absoluteMouseModeChanged();
    void absoluteTouchModeChanged();
    void framePacingChanged();
    void connectionWarningsChanged();
    void configurationWarningsChanged();
    void richPresenceChanged();
    void gamepadMouseChanged();
    void detectNetworkBlockingChanged();
    void showPerformanceOverlayChanged();
    void showUsageOverlayChanged();
    // Belongs to swapMouseButtons; the signal's name does not follow the property's, which matters
    // when connecting from C++.
    void mouseButtonsChanged();
    void muteOnFocusLossChanged();
    void backgroundGamepadChanged();
    void genericJoystickChanged();
    void genericJoystickFeedbackChanged();
    void genericSliderPedalsChanged();
    void joystickDiagnosticReportChanged();
    void reverseScrollDirectionChanged();
    void swapFaceButtonsChanged();
    void keepAwakeChanged();
    void enableHdrChanged();
    void captureSysKeysModeChanged();
    void audioConfigChanged();
    void videoCodecConfigChanged();
    void videoDecoderSelectionChanged();
    void windowModeChanged();
    void uiDisplayModeChanged();
    void interfaceThemeChanged();
    // Shared by lastConnectedHost and lastConnectedApp. As neither is a MEMBER property, no
    // generated setter emits it: code that changes the two private fields must emit it, best after
    // both are set, so that a listener reads a matching pair.
    void recentConnectionChanged();
    void languageChanged();
    void pairingOptionsEnabledChanged();
    void powerOnEnabledChanged();
    void powerOnAutoConnectChanged();
    void powerOnDebugLoggingChanged();
    void sonobusEnabledChanged();
    void nativeClipboardChanged();
    void clipboardPasteShortcutChanged();
    void sonobusInputDeviceChanged();
    void cameraDeviceChanged();
    void cameraModeChanged();

private:
    // Weak: a QML engine may end before the preferences do (they live until the process ends).
    QPointer<QQmlEngine> m_QmlEngine;
    // Backs a CONSTANT property, so it must not change once QML has read it.
    InterfaceTheme m_ActiveInterfaceTheme;
    // A host's unique id, compared with its letter case, not a display name.
    QString m_LastConnectedHost;
    QString m_LastConnectedApp;

    static StreamingPreferences* s_GlobalPrefs;
    // Private, so code outside the class cannot take it to read several public fields as one
    // consistent set; those fields have no lock of their own.
    static QReadWriteLock s_GlobalPrefsLock;
    // Static because a translator is installed on the application as a whole, not on one
    // preferences object.
    static QTranslator* s_Translator;
};
