/*
 * Holds the process-wide streaming preferences: loads them from QSettings with defaults and
 * checks, writes them back, derives a default bitrate and switches the interface language. get()
 * creates the single object on first use, and its constructor runs reload(), so callers receive
 * loaded values. Changed fields stay in memory until save() is called, whereas the last connected
 * host and app are written at once by their own methods. The installed translators are shared
 * static state that retranslate() replaces as a set.
 */
#include "settings/streamingpreferences.h"

#include "wmutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUuid>
#include <QtDebug>

#include <cmath>
#include <memory>

// These strings are the format of the store, shared by reload() and save(); changing one makes
// existing values fall back to their defaults. The wording of a key need not match its field:
// absolute mouse mode is kept under "mouseacceleration".
#define SER_WIDTH "width"
#define SER_HEIGHT "height"
#define SER_FPS "fps"
#define SER_YUV444 "yuv444"
#define SER_BITRATE "bitrate"
#define SER_UNLOCK_BITRATE "unlockbitrate"
#define SER_AUTOADJUSTBITRATE "autoadjustbitrate"
#define SER_VSYNC "vsync"
#define SER_GAMEOPTS "gameopts"
#define SER_HOSTAUDIO "hostaudio"
#define SER_MULTICONT "multicontroller"
#define SER_MDNS "mdns"
#define SER_QUITAPPAFTER "quitAppAfter"
#define SER_ABSMOUSEMODE "mouseacceleration"
#define SER_ABSTOUCHMODE "abstouchmode"
#define SER_FRAMEPACING "framepacing"
#define SER_CONNWARNINGS "connwarnings"
#define SER_CONFWARNINGS "confwarnings"
#define SER_RICHPRESENCE "richpresence"
#define SER_GAMEPADMOUSE "gamepadmouse"
#define SER_DETECTNETBLOCKING "detectnetblocking"
#define SER_SHOWPERFOVERLAY "showperfoverlay"
#define SER_SHOWUSAGEOVERLAY "showusageoverlay"
#define SER_PACKETSIZE "packetsize"
#define SER_SWAPMOUSEBUTTONS "swapmousebuttons"
#define SER_MUTEONFOCUSLOSS "muteonfocusloss"
#define SER_BACKGROUNDGAMEPAD "backgroundgamepad"
#define SER_GENERICJOYSTICK "genericJoystick"
#define SER_GENERICJOYSTICKFEEDBACK "genericJoystickFeedback"
#define SER_GENERICSLIDERPEDALS "genericSliderPedals"
#define SER_REVERSESCROLL "reversescroll"
#define SER_SWAPFACEBUTTONS "swapfacebuttons"
#define SER_KEEPAWAKE "keepawake"
#define SER_HDR "hdr"
#define SER_CAPTURESYSKEYS "capturesyskeys"
#define SER_AUDIOCFG "audiocfg"
#define SER_VIDEOCFG "videocfg"
#define SER_VIDEODEC "videodec"
#define SER_WINDOWMODE "windowmode"
#define SER_UIDISPLAYMODE "uidisplaymode"
#define SER_THEME "interfacetheme"
#define SER_LASTCONNECTEDHOST "ui/lastConnectedHost"
#define SER_LASTCONNECTEDAPP "ui/lastConnectedApp"
#define SER_LANGUAGE "language"
#define SER_PAIRINGOPTIONS "pairingoptions"
#define SER_POWERON_ENABLED "poweron.enabled"
#define SER_POWERON_AUTOCONNECT "poweron.auto_connect"
#define SER_POWERON_DEBUGLOGGING "poweron.debug_logging"
#define SER_SONOBUS_ENABLED "sonobus.enabled"
#define SER_CLIPBOARD_NATIVE "clipboard.native"
#define SER_CLIPBOARD_PASTESHORTCUT "clipboard.paste_shortcut"
#define SER_SONOBUS_INPUTDEVICE "sonobus.input_device"
#define SER_CAMERADEVICE "cameraDevice"
#define SER_CAMERAMODE "cameraMode"
#define SER_DEFAULTVER "defaultver"
// This key and the next are read by reload() only as fallbacks for the newer window and display
// modes; save() does not write them.
#define SER_FULLSCREEN "fullscreen"
#define SER_STARTWINDOWED "startwindowed"

// Version of the defaults written by save(); older stores get the migrations of reload().
#define CURRENT_DEFAULT_VER 2

// Both limits count UTF-16 units. A host identifier over its limit is refused, while an app name
// over its limit is cut.
static const int k_MaxHostUuidLength = 256;
static const int k_MaxAppNameLength = 1024;

StreamingPreferences* StreamingPreferences::s_GlobalPrefs = nullptr;
// Held by get() while it creates the object or attaches an engine; reload() and save() do not take
// it themselves.
QReadWriteLock StreamingPreferences::s_GlobalPrefsLock;
QTranslator* StreamingPreferences::s_Translator = nullptr;

namespace {

// A stored number that names none of the choices (a corrupt or a newer store) gives way to the
// default: cast into the enumeration as it is, it would be undefined.
template <typename Choice>
Choice storedChoice(const QSettings& settings, const char* key, Choice fallback)
{
    bool ok = false;
    // An absent key yields the fallback's own number, which passes the same test as a stored one.
    // Text that is no number clears ok. The enumeration must be registered with Qt's meta-object
    // system for the lookup by value to work.
    const int value = settings.value(key, int(fallback)).toInt(&ok);
    return ok && QMetaEnum::fromType<Choice>().valueToKey(value) != nullptr ? static_cast<Choice>(value) : fallback;
}

// Qt's own dialogs look their button texts up in this context, so every catalogue carries them.
[[maybe_unused]] const char* const k_PlatformThemeTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

// Qt's own catalogues where the system has them (texts of the stock controls and the web view);
// they switch with ours, which is installed after them and so wins where both have a text.
const char* const k_QtCatalogues[] = { "qt_", "qtdeclarative_", "qtwebengine_" };

// Qt's catalogues in use, installed before ours (s_Translator), which is asked first.
QList<QTranslator*> s_QtTranslators;

// The catalogue name + suffix from the folder, installed; null when there is none.
QTranslator* installCatalogue(const QString& name, const QString& suffix, const QString& folder)
{
    // QTranslator::load appends ".qm" and falls back from "pt_BR" to "pt" by itself.
    auto translator = std::make_unique<QTranslator>();
    // On failure the unique_ptr destroys the translator. On success ownership goes to the caller,
    // because installTranslator() does not take it; the caller must remove and delete it.
    if (!translator->load(name + suffix, folder)) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

// A QQmlApplicationEngine installs Qt's catalogue of the system's language when it is made:
// installed after ours, it was asked before them and outlived every switch (standard buttons in
// the start-up language). Which catalogues speak is ours to choose.
void dropEngineCatalogues(QQmlEngine* engine)
{
    if (engine == nullptr) {
        return;
    }
    // The search returns a list of its own, so deleting children inside the loop does not disturb
    // the iteration.
    const QList<QTranslator*> translators = engine->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Three outcomes instead of a success flag, because reload() must tell a refused width or height
// from one that was never stored.
enum StoredValue {
    SV_ABSENT,
    SV_TAKEN,
    SV_REFUSED,
};

// The integer stored under key when it lies within minimum..maximum; value is left alone when
// the key is absent or its value is refused.
StoredValue readStoredInt(const QSettings& settings, const char* key, int minimum, int maximum, int& value)
{
    if (!settings.contains(QLatin1String(key))) {
        return SV_ABSENT;
    }
    const QVariant stored = settings.value(QLatin1String(key));
    bool ok = false;
    // Read as 64 bits so that the range test sees the real number: 5000000000 is refused here
    // instead of wrapping into some int that might pass. The narrowing below is then lossless.
    const qlonglong number = stored.toLongLong(&ok);
    if (!ok || number < minimum || number > maximum) {
        qWarning() << "Ignoring stored" << key << stored.toString() << "outside" << minimum << "to" << maximum;
        return SV_REFUSED;
    }
    value = int(number);
    return SV_TAKEN;
}

}

StreamingPreferences* StreamingPreferences::get(QQmlEngine* qmlEngine)
{
    {
        // The usual path needs only the shared lock: the object exists, and either it already has
        // an engine or the caller brings none.
        QReadLocker readGuard(&s_GlobalPrefsLock);
        if (s_GlobalPrefs != nullptr && (s_GlobalPrefs->m_QmlEngine != nullptr || qmlEngine == nullptr)) {
            return s_GlobalPrefs;
        }
    }

    QWriteLocker writeGuard(&s_GlobalPrefsLock);
    // Tested again because the read lock was released before the write lock was taken, and another
    // thread may have created the object in between. If an engine is already attached by now, the
    // one passed in is ignored.
    if (s_GlobalPrefs == nullptr) {
        s_GlobalPrefs = new StreamingPreferences(qmlEngine);
    }
    else if (s_GlobalPrefs->m_QmlEngine == nullptr) {
        // None yet, or the one it had is gone.
        s_GlobalPrefs->m_QmlEngine = qmlEngine;
        dropEngineCatalogues(qmlEngine);
    }
    return s_GlobalPrefs;
}

StreamingPreferences::StreamingPreferences(QQmlEngine* qmlEngine)
    : m_QmlEngine(qmlEngine),
      m_ActiveInterfaceTheme(UI_THEME_CLASSIC)
{
    dropEngineCatalogues(qmlEngine);
    reload();
    // Taken after reload() has read the stored theme. A later reload() may change interfaceTheme
    // but leaves this copy as it was at start.
    m_ActiveInterfaceTheme = interfaceTheme;
}

void StreamingPreferences::reload()
{
    QSettings settings;

    // A store without a version counts as 0, so it goes through the migration at the end.
    const int defaultVer = settings.value(SER_DEFAULTVER, 0).toInt();
    // Must be set before the window mode is read below, where it serves as the default.
    recommendedFullScreenMode = WMUtils::isRunningWayland() ? WM_FULLSCREEN_DESKTOP : WM_FULLSCREEN;

    // A corrupt or hand-edited store must not set up a stream nobody could ask for (a frame rate
    // of -20000000 made the default bitrate overflow): such values give way to the defaults, and
    // half a resolution is no resolution.
    int storedWidth = 1280;
    int storedHeight = 720;
    const StoredValue widthFound = readStoredInt(settings, SER_WIDTH, k_MinDimension, k_MaxDimension, storedWidth);
    const StoredValue heightFound = readStoredInt(settings, SER_HEIGHT, k_MinDimension, k_MaxDimension, storedHeight);
    // One refused dimension resets both. With a width of 1920 taken and the height refused, the
    // pair would otherwise become 1920x720, a mix of stored and default values.
    if (widthFound == SV_REFUSED || heightFound == SV_REFUSED) {
        storedWidth = 1280;
        storedHeight = 720;
    }
    width = storedWidth;
    height = storedHeight;
    fps = 60;
    readStoredInt(settings, SER_FPS, k_MinFps, k_MaxFps, fps);
    enableYUV444 = settings.value(SER_YUV444, false).toBool();
    // Needs the size, frame rate and YUV444 flag read above, so it cannot move up. An empty store
    // gives 1280x720 at 60 fps, hence 2 * 5 = 10 megabits, or 10000 kbps. This value stays unless
    // an acceptable stored bitrate replaces it.
    bitrateKbps = getDefaultBitrate(width, height, fps, enableYUV444);
    readStoredInt(settings, SER_BITRATE, k_MinBitrateKbps, k_MaxBitrateKbps, bitrateKbps);
    unlockBitrate = settings.value(SER_UNLOCK_BITRATE, false).toBool();
    autoAdjustBitrate = settings.value(SER_AUTOADJUSTBITRATE, true).toBool();
    enableVsync = settings.value(SER_VSYNC, true).toBool();
    gameOptimizations = settings.value(SER_GAMEOPTS, true).toBool();
    playAudioOnHost = settings.value(SER_HOSTAUDIO, false).toBool();
    multiController = settings.value(SER_MULTICONT, true).toBool();
    enableMdns = settings.value(SER_MDNS, false).toBool();
    quitAppAfter = settings.value(SER_QUITAPPAFTER, false).toBool();
    absoluteMouseMode = settings.value(SER_ABSMOUSEMODE, false).toBool();
    absoluteTouchMode = settings.value(SER_ABSTOUCHMODE, true).toBool();
    framePacing = settings.value(SER_FRAMEPACING, false).toBool();
    connectionWarnings = settings.value(SER_CONNWARNINGS, true).toBool();
    configurationWarnings = settings.value(SER_CONFWARNINGS, true).toBool();
    richPresence = settings.value(SER_RICHPRESENCE, true).toBool();
    gamepadMouse = settings.value(SER_GAMEPADMOUSE, true).toBool();
    detectNetworkBlocking = settings.value(SER_DETECTNETBLOCKING, true).toBool();
    showPerformanceOverlay = settings.value(SER_SHOWPERFOVERLAY, false).toBool();
    showUsageOverlay = settings.value(SER_SHOWUSAGEOVERLAY, false).toBool();
    packetSize = settings.value(SER_PACKETSIZE, 0).toInt();
    swapMouseButtons = settings.value(SER_SWAPMOUSEBUTTONS, false).toBool();
    muteOnFocusLoss = settings.value(SER_MUTEONFOCUSLOSS, false).toBool();
    backgroundGamepad = settings.value(SER_BACKGROUNDGAMEPAD, false).toBool();
    genericJoystick = settings.value(SER_GENERICJOYSTICK, false).toBool();
    genericJoystickFeedback = settings.value(SER_GENERICJOYSTICKFEEDBACK, true).toBool();
    genericSliderPedals = settings.value(SER_GENERICSLIDERPEDALS, false).toBool();
    // The report is not kept in the settings. Filling it only when empty lets a reload during the
    // run keep diagnostics already collected.
    if (joystickDiagnosticReport.isEmpty()) {
        joystickDiagnosticReport = tr("Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.");
    }
    reverseScrollDirection = settings.value(SER_REVERSESCROLL, false).toBool();
    swapFaceButtons = settings.value(SER_SWAPFACEBUTTONS, false).toBool();
    keepAwake = settings.value(SER_KEEPAWAKE, true).toBool();
    enableHdr = settings.value(SER_HDR, false).toBool();
    captureSysKeysMode = storedChoice(settings, SER_CAPTURESYSKEYS, CSK_OFF);
    audioConfig = storedChoice(settings, SER_AUDIOCFG, AC_STEREO);
    videoCodecConfig = storedChoice(settings, SER_VIDEOCFG, VCC_AUTO);
    videoDecoderSelection = storedChoice(settings, SER_VIDEODEC, VDS_AUTO);

    // Stores from before "windowmode" only knew a full-screen flag.
    const bool legacyFullScreen = settings.value(SER_FULLSCREEN, true).toBool();
    // The old flag only supplies the default, so a valid "windowmode" wins over it. A store
    // holding just fullscreen=false opens windowed; with neither key present, the recommended
    // full-screen mode is used.
    windowMode = storedChoice(settings, SER_WINDOWMODE, legacyFullScreen ? recommendedFullScreenMode : WM_WINDOWED);
    const bool legacyStartWindowed = settings.value(SER_STARTWINDOWED, true).toBool();
    uiDisplayMode = storedChoice(settings, SER_UIDISPLAYMODE, legacyStartWindowed ? UI_WINDOWED : UI_MAXIMIZED);
    // Only 1 selects the modern theme; other numbers and unreadable text give the classic one.
    interfaceTheme = settings.value(SER_THEME, 0).toInt() == 1 ? UI_THEME_MODERN : UI_THEME_CLASSIC;

    m_LastConnectedHost = settings.value(SER_LASTCONNECTEDHOST).toString();
    m_LastConnectedApp = settings.value(SER_LASTCONNECTEDAPP).toString();
    language = storedChoice(settings, SER_LANGUAGE, LANG_AUTO);
    pairingOptionsEnabled = settings.value(SER_PAIRINGOPTIONS, false).toBool();
    powerOnEnabled = settings.value(SER_POWERON_ENABLED, true).toBool();
    powerOnAutoConnect = settings.value(SER_POWERON_AUTOCONNECT, true).toBool();
    powerOnDebugLogging = settings.value(SER_POWERON_DEBUGLOGGING, false).toBool();
    sonobusEnabled = settings.value(SER_SONOBUS_ENABLED, true).toBool();
    nativeClipboard = settings.value(SER_CLIPBOARD_NATIVE, true).toBool();
    // Forced into 0..3: a stored 7 becomes 3 and -2 becomes 0. Text that is no number converts to
    // 0.
    clipboardPasteShortcut = qBound(0, settings.value(SER_CLIPBOARD_PASTESHORTCUT, 0).toInt(), 3);
    sonobusInputDevice = settings.value(SER_SONOBUS_INPUTDEVICE, QString()).toString();
    cameraDevice = settings.value(SER_CAMERADEVICE, QString()).toString();
    cameraMode = settings.value(SER_CAMERAMODE, 0).toInt();

    // Exclusive full screen misbehaves on Wayland; older defaults chose it there.
    if (defaultVer < 2 && windowMode == WM_FULLSCREEN && WMUtils::isRunningWayland()) {
        // Runs only for stores older than version 2. Once save() has written the current version,
        // an exclusive full-screen choice made by the user is left alone.
        windowMode = WM_FULLSCREEN_DESKTOP;
    }
    // HDR used to be a codec choice; it is a switch of its own now.
    if (videoCodecConfig == VCC_FORCE_HEVC_HDR_DEPRECATED) {
        // The deprecated value must remain in the enumeration: storedChoice() would otherwise
        // replace it with the default before this test, and the HDR wish would be lost. No version
        // test is needed, since the next save() stores the converted pair.
        videoCodecConfig = VCC_AUTO;
        enableHdr = true;
    }
}

void StreamingPreferences::save()
{
    // Writes the fields as they stand; range checks happen when reload() reads them. The last
    // connected host and app are left out because recordConnectedHost() and moveConnectedHost()
    // store them.
    QSettings settings;

    settings.setValue(SER_WIDTH, width);
    settings.setValue(SER_HEIGHT, height);
    settings.setValue(SER_FPS, fps);
    settings.setValue(SER_YUV444, enableYUV444);
    settings.setValue(SER_BITRATE, bitrateKbps);
    settings.setValue(SER_UNLOCK_BITRATE, unlockBitrate);
    settings.setValue(SER_AUTOADJUSTBITRATE, autoAdjustBitrate);
    settings.setValue(SER_VSYNC, enableVsync);
    settings.setValue(SER_GAMEOPTS, gameOptimizations);
    settings.setValue(SER_HOSTAUDIO, playAudioOnHost);
    settings.setValue(SER_MULTICONT, multiController);
    settings.setValue(SER_MDNS, enableMdns);
    settings.setValue(SER_QUITAPPAFTER, quitAppAfter);
    settings.setValue(SER_ABSMOUSEMODE, absoluteMouseMode);
    settings.setValue(SER_ABSTOUCHMODE, absoluteTouchMode);
    settings.setValue(SER_FRAMEPACING, framePacing);
    settings.setValue(SER_CONNWARNINGS, connectionWarnings);
    settings.setValue(SER_CONFWARNINGS, configurationWarnings);
    settings.setValue(SER_RICHPRESENCE, richPresence);
    settings.setValue(SER_GAMEPADMOUSE, gamepadMouse);
    settings.setValue(SER_DETECTNETBLOCKING, detectNetworkBlocking);
    settings.setValue(SER_SHOWPERFOVERLAY, showPerformanceOverlay);
    settings.setValue(SER_SHOWUSAGEOVERLAY, showUsageOverlay);
    settings.setValue(SER_PACKETSIZE, packetSize);
    settings.setValue(SER_SWAPMOUSEBUTTONS, swapMouseButtons);
    settings.setValue(SER_MUTEONFOCUSLOSS, muteOnFocusLoss);
    settings.setValue(SER_BACKGROUNDGAMEPAD, backgroundGamepad);
    settings.setValue(SER_GENERICJOYSTICK, genericJoystick);
    settings.setValue(SER_GENERICJOYSTICKFEEDBACK, genericJoystickFeedback);
    settings.setValue(SER_GENERICSLIDERPEDALS, genericSliderPedals);
    settings.setValue(SER_REVERSESCROLL, reverseScrollDirection);
    settings.setValue(SER_SWAPFACEBUTTONS, swapFaceButtons);
    settings.setValue(SER_KEEPAWAKE, keepAwake);
    settings.setValue(SER_HDR, enableHdr);
    // Enumerations are stored by number, so renumbering the enumerators would change the meaning
    // of existing stores.
    settings.setValue(SER_CAPTURESYSKEYS, static_cast<int>(captureSysKeysMode));
    settings.setValue(SER_AUDIOCFG, static_cast<int>(audioConfig));
    settings.setValue(SER_VIDEOCFG, static_cast<int>(videoCodecConfig));
    settings.setValue(SER_VIDEODEC, static_cast<int>(videoDecoderSelection));
    settings.setValue(SER_WINDOWMODE, static_cast<int>(windowMode));
    settings.setValue(SER_UIDISPLAYMODE, static_cast<int>(uiDisplayMode));
    settings.setValue(SER_THEME, interfaceTheme == UI_THEME_MODERN ? 1 : 0);
    settings.setValue(SER_LANGUAGE, static_cast<int>(language));
    settings.setValue(SER_PAIRINGOPTIONS, pairingOptionsEnabled);
    settings.setValue(SER_POWERON_ENABLED, powerOnEnabled);
    settings.setValue(SER_POWERON_AUTOCONNECT, powerOnAutoConnect);
    settings.setValue(SER_POWERON_DEBUGLOGGING, powerOnDebugLogging);
    settings.setValue(SER_SONOBUS_ENABLED, sonobusEnabled);
    settings.setValue(SER_CLIPBOARD_NATIVE, nativeClipboard);
    settings.setValue(SER_CLIPBOARD_PASTESHORTCUT, clipboardPasteShortcut);
    settings.setValue(SER_SONOBUS_INPUTDEVICE, sonobusInputDevice);
    settings.setValue(SER_CAMERADEVICE, cameraDevice);
    settings.setValue(SER_CAMERAMODE, cameraMode);
    // Marks the store as current, so the version-dependent migration in reload() is skipped from
    // now on.
    settings.setValue(SER_DEFAULTVER, CURRENT_DEFAULT_VER);
}

int StreamingPreferences::getDefaultBitrate(int width, int height, int fps, bool yuv444)
{
    // Above 60 fps each extra frame costs less: the encoder reuses more of the previous one.
    float frameRateFactor = static_cast<float>(fps);
    // Growth above 60 fps follows the square root: 120 fps counts as about 84.9 frames, not 120.
    // At 1920x1080 that gives 84.9 / 30 * 10, rounded to 28 megabits.
    if (fps > 60) {
        frameRateFactor = 60.0f * std::sqrt(static_cast<float>(fps) / 60.0f);
    }
    // The table's factors are megabits at 30 fps, so 30 fps scales them by 1 and 60 fps by 2.
    frameRateFactor /= 30.0f;

    // Rows must stay in ascending order of pixels, because the search below stops at the first row
    // that is not smaller than the requested size.
    static const struct {
        qint64 pixels;
        float factor;
    } s_ResTable[] = {
        { 230400, 1.0f },   // 640x360
        { 409920, 2.0f },   // 854x480
        { 921600, 5.0f },   // 1280x720
        { 2073600, 10.0f }, // 1920x1080
        { 3686400, 20.0f }, // 2560x1440
        { 8294400, 40.0f }, // 3840x2160
    };
    const int entries = static_cast<int>(sizeof(s_ResTable) / sizeof(s_ResTable[0]));

    // 64-bit so that an absurd stored size cannot wrap into a small or negative count.
    const qint64 pixels = static_cast<qint64>(width) * static_cast<qint64>(height);
    // Starts with the largest factor, which remains when no row matches: sizes above 3840x2160 get
    // 40 and are not extrapolated.
    float resolutionFactor = s_ResTable[entries - 1].factor;
    if (pixels <= s_ResTable[0].pixels) {
        resolutionFactor = s_ResTable[0].factor;
    }
    else {
        for (int i = 1; i < entries; i++) {
            if (pixels == s_ResTable[i].pixels) {
                resolutionFactor = s_ResTable[i].factor;
                break;
            }
            if (pixels < s_ResTable[i].pixels) {
                // Linear interpolation between the two neighbouring rows. 1600x900 has 1440000
                // pixels, 518400 above 1280x720 in a span of 1152000, or 0.45; the factor is 0.45
                // * (10 - 5) + 5 = 7.25, which at 30 fps rounds to 7 megabits.
                const float span = static_cast<float>(s_ResTable[i].pixels - s_ResTable[i - 1].pixels);
                resolutionFactor = static_cast<float>(pixels - s_ResTable[i - 1].pixels) / span *
                                       (s_ResTable[i].factor - s_ResTable[i - 1].factor) +
                                   s_ResTable[i - 1].factor;
                break;
            }
        }
    }

    if (yuv444) {
        // 4:4:4 video carries three samples per pixel where 4:2:0 carries one and a half. Doubling
        // comes before the rounding, so 1920x1080 at 60 fps goes from 20 to 40 megabits.
        resolutionFactor *= 2;
    }

    // A negative frame rate (a corrupt value) has no bitrate; multiplied out it would overflow.
    const float megabits = std::round(frameRateFactor * resolutionFactor);
    // Written as a negation so that a NaN also ends here; the test megabits <= 0 would let it
    // through to the integer cast.
    if (!(megabits > 0.0f)) {
        return 0;
    }
    // The result is in kbps but always a multiple of 1000, as rounding was to whole megabits.
    return static_cast<int>(megabits) * 1000;
}

void StreamingPreferences::recordConnectedHost(const QString& hostUuid, const QString& appName)
{
    // An empty or over-long identifier leaves the earlier record untouched and sends no signal.
    if (hostUuid.isEmpty() || hostUuid.length() > k_MaxHostUuidLength) {
        return;
    }

    m_LastConnectedHost = hostUuid;
    m_LastConnectedApp = appName.left(k_MaxAppNameLength);

    QSettings settings;
    settings.setValue(SER_LASTCONNECTEDHOST, m_LastConnectedHost);
    settings.setValue(SER_LASTCONNECTEDAPP, m_LastConnectedApp);
    // Emitted after both members and the settings are updated, so listeners read the new pair.
    emit recentConnectionChanged();
}

bool StreamingPreferences::moveConnectedHost(const QString& oldUuid, const QString& newUuid)
{
    // True here means that nothing had to be moved: an identifier is unusable, or the remembered
    // host is a different one. The method returns false only when storing the new identifier
    // failed.
    if (oldUuid.isEmpty() || newUuid.isEmpty() || newUuid.length() > k_MaxHostUuidLength ||
        m_LastConnectedHost != oldUuid) {
        return true;
    }
    QSettings settings;
    settings.setValue(SER_LASTCONNECTEDHOST, newUuid);
    // setValue() alone only changes the in-memory settings; sync() forces the write so that
    // status() can report a failure before the member is changed.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // Puts the old identifier back into the pending settings, so that a later successful write
        // does not store the new one after failure was reported.
        settings.setValue(SER_LASTCONNECTEDHOST, m_LastConnectedHost);
        return false;
    }
    // Only the host identifier changes; the remembered app name still belongs to the same record.
    m_LastConnectedHost = newUuid;
    emit recentConnectionChanged();
    return true;
}

QString StreamingPreferences::languageSuffix(Language language)
{
    // The results complete the catalogue names built in retranslate(): "de" selects
    // ":/languages/qml_de". A new language needs its case here, or it is treated like LANG_AUTO.
    switch (language) {
    case LANG_EN: return QStringLiteral("en");
    case LANG_FR: return QStringLiteral("fr");
    case LANG_ZH_CN: return QStringLiteral("zh_CN");
    case LANG_DE: return QStringLiteral("de");
    case LANG_NB_NO: return QStringLiteral("nb_NO");
    case LANG_RU: return QStringLiteral("ru");
    case LANG_ES: return QStringLiteral("es");
    case LANG_JA: return QStringLiteral("ja");
    case LANG_VI: return QStringLiteral("vi");
    case LANG_TH: return QStringLiteral("th");
    case LANG_KO: return QStringLiteral("ko");
    case LANG_HU: return QStringLiteral("hu");
    case LANG_NL: return QStringLiteral("nl");
    case LANG_SV: return QStringLiteral("sv");
    case LANG_TR: return QStringLiteral("tr");
    case LANG_UK: return QStringLiteral("uk");
    case LANG_ZH_TW: return QStringLiteral("zh_TW");
    case LANG_PT: return QStringLiteral("pt");
    case LANG_PT_BR: return QStringLiteral("pt_BR");
    case LANG_EL: return QStringLiteral("el");
    case LANG_IT: return QStringLiteral("it");
    case LANG_HI: return QStringLiteral("hi");
    case LANG_PL: return QStringLiteral("pl");
    case LANG_CS: return QStringLiteral("cs");
    case LANG_HE: return QStringLiteral("he");
    case LANG_CKB: return QStringLiteral("ckb");
    case LANG_LT: return QStringLiteral("lt");
    case LANG_ET: return QStringLiteral("et");
    case LANG_BG: return QStringLiteral("bg");
    case LANG_EO: return QStringLiteral("eo");
    case LANG_TA: return QStringLiteral("ta");
    case LANG_AUTO:
    default:
        // Yields language and territory, such as "de_DE"; the translator's own fallback then finds
        // a "de" catalogue.
        return QLocale::system().name();
    }
}

bool StreamingPreferences::retranslate()
{
    const QString suffix = languageSuffix(language);

    // The old catalogues go first, so that a language lacking one of them does not keep showing
    // texts of the previous language. Each is taken out of the application before it is deleted.
    for (QTranslator* translator : std::as_const(s_QtTranslators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    s_QtTranslators.clear();
    if (s_Translator != nullptr) {
        QCoreApplication::removeTranslator(s_Translator);
        delete s_Translator;
        // Cleared at once, so no dangling pointer remains while the Qt catalogues are being
        // loaded.
        s_Translator = nullptr;
    }

    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : k_QtCatalogues) {
        // A missing Qt catalogue is skipped without a message; the list holds only translators
        // that were really installed.
        if (QTranslator* translator = installCatalogue(QLatin1String(catalogue), suffix, qtFolder)) {
            s_QtTranslators.append(translator);
        }
    }
    // The name is already a full resource path, hence the empty folder. The result may be null,
    // and texts then appear as written in the source.
    s_Translator = installCatalogue(QStringLiteral(":/languages/qml_"), suffix, QString());
    if (s_Translator != nullptr) {
        qInfo() << "Successfully loaded translation for" << suffix;
    }
    else {
        qInfo() << "No translation available for" << suffix;
    }

    if (m_QmlEngine != nullptr) {
        // Makes the engine evaluate its translated bindings again, so it has to follow the
        // installation of all catalogues.
        m_QmlEngine->retranslate();
    }
    // A missing catalogue is not treated as failure; it is only logged above.
    return true;
}

QString StreamingPreferences::exportJoystickDiagnostics() const
{
    // Success and failure are both reported as a translated message in the return value, so
    // callers get text to show rather than a status code.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) {
        return tr("Documents folder is unavailable.");
    }

    const QString path = QDir(documents).filePath(
        QStringLiteral("Corvantis-device-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt"));
    QFile file(path);
    // NewOnly makes opening fail if the name is already taken, so an existing file is not
    // overwritten; the random UUID in the name makes that unlikely.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return tr("Unable to create diagnostics report.");
    }

    const QByteArray text = joystickDiagnosticReport.toUtf8();
    // The size is compared in UTF-8 bytes, not characters. flush() pushes out Qt's buffer, so that
    // a write error such as a full disk shows up here and not after success was reported.
    if (file.write(text) != text.size() || !file.flush()) {
        file.close();
        // Removes the incomplete report, so that it cannot be mistaken for a whole one.
        file.remove();
        return tr("Unable to finish diagnostics report.");
    }
    file.close();
    return tr("Saved diagnostics: %1").arg(QDir::toNativeSeparators(file.fileName()));
}
