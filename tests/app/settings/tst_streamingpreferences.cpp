// Preferences against real INI stores in portable mode: defaults, every migration, clamp and
// fallback, the save/reload round trip of every key, the default bitrate table, the last
// connection and the diagnostics export. The binary runs twice: once with no Wayland
// compositor and once (CORVANTIS_TEST_WAYLAND=1) with a listening Wayland socket, because the
// window-mode defaults depend on it and the probe is cached per process.
#include "portablesettingsfixture.h"
#include "settings/streamingpreferences.h"
#include "wmutils.h"

#include <QLocalServer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using SP = StreamingPreferences;

// initTestCase settles once whether this process runs with or without the Wayland socket; init
// then empties the store before each test. Since preferences are read from the store on
// construction, a test writes its INI text first and creates the object afterwards.
class TestStreamingPreferences : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PortableSettingsFixture> m_Store;
    // Declared before the socket server so that it is destroyed after it; the socket's file lies
    // inside this directory.
    QTemporaryDir m_RuntimeDir;
    QLocalServer m_FakeCompositor;
    bool m_Wayland = false;

    // Expected both for an empty store and wherever a stored mode gives way to the recommended
    // one, so those expectations differ between the two runs.
    int fullScreenDefault() const { return m_Wayland ? SP::WM_FULLSCREEN_DESKTOP : SP::WM_FULLSCREEN; }

    // Reads by name through the property system, as QML does. A name that is no property gives an
    // invalid variant, which matches none of the expected values, so a misspelt row fails.
    static QVariant prop(const QObject& o, const char* name)
    {
        const QVariant v = o.property(name);
        // Enumerations compare as their stored integers.
        return v.metaType().flags() & QMetaType::IsEnumeration ? QVariant(v.toInt()) : v;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_RuntimeDir.isValid());
        m_Wayland = qEnvironmentVariableIntValue("CORVANTIS_TEST_WAYLAND") == 1;
        // A Wayland client looks for its socket in this directory. Pointing it at a fresh one
        // keeps a compositor of the user's own session out of the result, and it has to happen
        // before the first probe.
        qputenv("XDG_RUNTIME_DIR", m_RuntimeDir.path().toUtf8());
        if (m_Wayland) {
            // A Wayland connect only needs a listening socket; nothing here speaks the protocol.
            QVERIFY(m_FakeCompositor.listen(m_RuntimeDir.filePath("wayland-corvantis-test")));
            qputenv("WAYLAND_DISPLAY", "wayland-corvantis-test");
        }
        else {
            // A name without a socket makes the connection fail. Were the variable unset, a client
            // would try the default name instead.
            qputenv("WAYLAND_DISPLAY", "wayland-corvantis-absent");
        }
        // Fixes the probe's answer for the rest of the process and checks it at once, since a
        // wrong answer would surface later as puzzling window-mode failures.
        QCOMPARE(WMUtils::isRunningWayland(), m_Wayland);

        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        // Makes sure that the tests write below the fixture's directory and not into the user's
        // own settings.
        QVERIFY(m_Store->iniPath().startsWith(m_Store->path()));
    }

    // Runs before each data row too, so values saved by one row cannot reach the next.
    void init() { QVERIFY(m_Store->writeIni(QByteArray())); }

    void emptyStoreGivesDefaults()
    {
        SP prefs;
        // Some defaults hang together: 10000 kbps is what getDefaultBitrate gives for 1280x720 at
        // 60 fps, and the active theme equals the chosen one after loading. Changing one of them
        // means changing its partner here.
        const QList<QPair<const char*, QVariant>> expected = {
            { "width", 1280 }, { "height", 720 }, { "fps", 60 }, { "enableYUV444", false },
            { "bitrateKbps", 10000 }, { "unlockBitrate", false }, { "autoAdjustBitrate", true },
            { "enableVsync", true }, { "gameOptimizations", true }, { "playAudioOnHost", false },
            { "multiController", true }, { "enableMdns", false }, { "quitAppAfter", false },
            { "absoluteMouseMode", false }, { "absoluteTouchMode", true }, { "framePacing", false },
            { "connectionWarnings", true }, { "configurationWarnings", true }, { "richPresence", true },
            { "gamepadMouse", true }, { "detectNetworkBlocking", true }, { "showPerformanceOverlay", false },
            { "showUsageOverlay", false }, { "swapMouseButtons", false }, { "muteOnFocusLoss", false },
            { "backgroundGamepad", false }, { "genericJoystick", false }, { "genericJoystickFeedback", true },
            { "genericSliderPedals", false },
            { "joystickDiagnosticReport", QString("Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.") },
            { "reverseScrollDirection", false }, { "swapFaceButtons", false }, { "keepAwake", true },
            { "enableHdr", false }, { "captureSysKeysMode", SP::CSK_OFF }, { "audioConfig", SP::AC_STEREO },
            { "videoCodecConfig", SP::VCC_AUTO }, { "videoDecoderSelection", SP::VDS_AUTO },
            { "windowMode", fullScreenDefault() }, { "recommendedFullScreenMode", fullScreenDefault() },
            { "uiDisplayMode", SP::UI_WINDOWED }, { "interfaceTheme", SP::UI_THEME_CLASSIC },
            { "activeInterfaceTheme", SP::UI_THEME_CLASSIC }, { "lastConnectedHost", QString() },
            { "lastConnectedApp", QString() }, { "language", SP::LANG_AUTO },
            { "pairingOptionsEnabled", false }, { "powerOnEnabled", true }, { "powerOnAutoConnect", true },
            { "powerOnDebugLogging", false }, { "sonobusEnabled", true }, { "nativeClipboard", true },
            { "clipboardPasteShortcut", 0 }, { "sonobusInputDevice", QString() }, { "cameraDevice", QString() },
            { "cameraMode", 0 },
        };
        for (const auto& e : expected) {
            // The property's name is the failure message, as the comparison alone would not tell
            // which entry differs.
            QVERIFY2(prop(prefs, e.first) == e.second, e.first);
        }
        QCOMPARE(prefs.packetSize, 0);
        // Loading alone writes nothing.
        QCOMPARE(m_Store->iniText(), QByteArray());
    }

    // A row lists only the properties it is about; the others are not checked. Three treatments
    // appear: old values are migrated, the paste shortcut is clamped to its nearest limit, and
    // other impossible values fall back to the default.
    void storedValuesMigrateClampAndFallBack_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QVariantMap>("expected");

        const int fs = fullScreenDefault();
        // Without a defaultver the store counts as old, just as with 1 in the next row. Its
        // windowmode 0 then becomes the recommended full-screen mode, which is the desktop one
        // under Wayland.
        QTest::newRow("old store, exclusive full screen") << QByteArray("[General]\nwindowmode=0\n")
            << QVariantMap{ { "windowMode", fs } };
        QTest::newRow("old store, explicit defaultver 1") << QByteArray("[General]\ndefaultver=1\nwindowmode=0\n")
            << QVariantMap{ { "windowMode", fs } };
        // From version 2 on, 0 is a deliberate choice and is kept, even under Wayland.
        QTest::newRow("current store keeps exclusive full screen") << QByteArray("[General]\ndefaultver=2\nwindowmode=0\n")
            << QVariantMap{ { "windowMode", int(SP::WM_FULLSCREEN) } };
        // The migration touches mode 0 alone; windowed, stored as 2, passes through unchanged.
        QTest::newRow("old store, windowed stays windowed") << QByteArray("[General]\nwindowmode=2\n")
            << QVariantMap{ { "windowMode", int(SP::WM_WINDOWED) } };
        // The old codec number 3 stood for two settings at once. It turns HDR on even though the
        // store says hdr=false.
        QTest::newRow("HEVC HDR codec becomes auto with HDR") << QByteArray("[General]\nvideocfg=3\nhdr=false\n")
            << QVariantMap{ { "videoCodecConfig", int(SP::VCC_AUTO) }, { "enableHdr", true } };
        QTest::newRow("AV1 stays") << QByteArray("[General]\nvideocfg=4\n")
            << QVariantMap{ { "videoCodecConfig", int(SP::VCC_FORCE_AV1) }, { "enableHdr", false } };
        QTest::newRow("legacy fullscreen false") << QByteArray("[General]\nfullscreen=false\n")
            << QVariantMap{ { "windowMode", int(SP::WM_WINDOWED) } };
        // The legacy flag knows no kind of full screen, so true gives the recommended mode, here
        // also with defaultver 2.
        QTest::newRow("legacy fullscreen true") << QByteArray("[General]\nfullscreen=true\ndefaultver=2\n")
            << QVariantMap{ { "windowMode", fs } };
        // Once windowmode is stored the legacy flag is ignored: 1 gives desktop full screen
        // although fullscreen=false would mean windowed.
        QTest::newRow("stored window mode beats legacy flag") << QByteArray("[General]\nfullscreen=false\nwindowmode=1\n")
            << QVariantMap{ { "windowMode", int(SP::WM_FULLSCREEN_DESKTOP) } };
        QTest::newRow("legacy startwindowed false") << QByteArray("[General]\nstartwindowed=false\n")
            << QVariantMap{ { "uiDisplayMode", int(SP::UI_MAXIMIZED) } };
        QTest::newRow("stored ui mode beats legacy flag") << QByteArray("[General]\nstartwindowed=false\nuidisplaymode=2\n")
            << QVariantMap{ { "uiDisplayMode", int(SP::UI_FULLSCREEN) } };
        QTest::newRow("theme 1 is modern") << QByteArray("[General]\ninterfacetheme=1\n")
            << QVariantMap{ { "interfaceTheme", int(SP::UI_THEME_MODERN) }, { "activeInterfaceTheme", int(SP::UI_THEME_MODERN) } };
        // A number that names no theme is read as classic; classicThemeIsSavedAsZero follows the
        // same value through a save.
        QTest::newRow("theme 5 is classic") << QByteArray("[General]\ninterfacetheme=5\n")
            << QVariantMap{ { "interfaceTheme", int(SP::UI_THEME_CLASSIC) } };
        QTest::newRow("paste shortcut 9 clamps to 3") << QByteArray("[General]\nclipboard.paste_shortcut=9\n")
            << QVariantMap{ { "clipboardPasteShortcut", 3 } };
        QTest::newRow("paste shortcut -2 clamps to 0") << QByteArray("[General]\nclipboard.paste_shortcut=-2\n")
            << QVariantMap{ { "clipboardPasteShortcut", 0 } };
        QTest::newRow("paste shortcut 2 kept") << QByteArray("[General]\nclipboard.paste_shortcut=2\n")
            << QVariantMap{ { "clipboardPasteShortcut", 2 } };
        // With no bitrate stored, the default is worked out from the loaded mode. Doubling the
        // frame rate does not double it: 1920x1080 needs 20000 at 60 fps and 28000 at 120.
        QTest::newRow("bitrate default follows stored mode") << QByteArray("[General]\nwidth=1920\nheight=1080\nfps=120\n")
            << QVariantMap{ { "bitrateKbps", 28000 } };
        // The frame rate is absent and taken as 60, so 20000 for 1920x1080 is doubled to 40000.
        QTest::newRow("bitrate default doubles for 4:4:4") << QByteArray("[General]\nwidth=1920\nheight=1080\nyuv444=true\n")
            << QVariantMap{ { "bitrateKbps", 40000 }, { "enableYUV444", true } };
        // The default for this mode would be 80000; a valid stored number is not replaced by it.
        QTest::newRow("stored bitrate wins") << QByteArray("[General]\nwidth=3840\nheight=2160\nbitrate=12345\n")
            << QVariantMap{ { "bitrateKbps", 12345 } };
        // A corrupt store: what no stream can have gives way to the defaults.
        QTest::newRow("huge stored size") << QByteArray("[General]\nwidth=100000\nheight=100000\n")
            << QVariantMap{ { "width", 1280 }, { "height", 720 }, { "bitrateKbps", 10000 } };
        QTest::newRow("frame rate far below zero") << QByteArray("[General]\nfps=-20000000\n")
            << QVariantMap{ { "fps", 60 }, { "bitrateKbps", 10000 } };
        // Only the frame rate falls back, to 60. The bitrate is derived after that repair, from
        // 1920x1080 at 60 fps, hence 20000 and not the 10000 of a store with all defaults.
        QTest::newRow("frame rate zero, bitrate from the rest") << QByteArray("[General]\nwidth=1920\nheight=1080\nfps=0\n")
            << QVariantMap{ { "width", 1920 }, { "height", 1080 }, { "fps", 60 }, { "bitrateKbps", 20000 } };
        QTest::newRow("frame rate not a number") << QByteArray("[General]\nfps=fast\n") << QVariantMap{ { "fps", 60 } };
        // Width and height are valid only as a pair. Replacing just the bad side would give
        // 1920x720, a size nobody chose.
        QTest::newRow("one bad side drops both") << QByteArray("[General]\nwidth=1920\nheight=0\n")
            << QVariantMap{ { "width", 1280 }, { "height", 720 } };
        // 99999999999 exceeds the largest 32-bit integer, 2147483647. It must count as invalid and
        // not be cut down to some number that looks plausible.
        QTest::newRow("width beyond 32 bits") << QByteArray("[General]\nwidth=99999999999\nheight=1080\n")
            << QVariantMap{ { "width", 1280 }, { "height", 720 } };
        QTest::newRow("negative bitrate") << QByteArray("[General]\nbitrate=-1\n") << QVariantMap{ { "bitrateKbps", 10000 } };
        // One above the limit falls back to the default of 10000 and is not clamped to 500000,
        // unlike the paste shortcut.
        QTest::newRow("bitrate above the slider") << QByteArray("[General]\nbitrate=500001\n")
            << QVariantMap{ { "bitrateKbps", 10000 } };
        // The limits themselves are valid: 256 for a side, 8192 for a side, 9999 for the frame
        // rate and 500 for the bitrate. A comparison that excluded them would fail here.
        QTest::newRow("edges are kept")
            << QByteArray("[General]\nwidth=256\nheight=8192\nfps=9999\nbitrate=500\n")
            << QVariantMap{ { "width", 256 }, { "height", 8192 }, { "fps", 9999 }, { "bitrateKbps", 500 } };
        QTest::newRow("highest bitrate kept") << QByteArray("[General]\nbitrate=500000\n")
            << QVariantMap{ { "bitrateKbps", 500000 } };
        // One store with many bad numbers, to show that each setting falls back independently.
        // cameraMode is the exception: 9 is loaded as it stands. defaultver=2 keeps the
        // window-mode migration out of the picture.
        QTest::newRow("numbers that name no choice give way to the defaults")
            << QByteArray("[General]\naudiocfg=7\nlanguage=40\nvideocfg=-1\nvideodec=3\ncapturesyskeys=99\n"
                          "windowmode=5\ndefaultver=2\nuidisplaymode=2147483647\ncameraMode=9\n")
            << QVariantMap{ { "audioConfig", int(SP::AC_STEREO) }, { "language", int(SP::LANG_AUTO) },
                            { "videoCodecConfig", int(SP::VCC_AUTO) }, { "videoDecoderSelection", int(SP::VDS_AUTO) },
                            { "captureSysKeysMode", int(SP::CSK_OFF) }, { "windowMode", fs },
                            { "uiDisplayMode", int(SP::UI_WINDOWED) }, { "cameraMode", 9 } };
        QTest::newRow("last connection") << QByteArray("[ui]\nlastConnectedHost=abc-uuid\nlastConnectedApp=Desktop\n")
            << QVariantMap{ { "lastConnectedHost", "abc-uuid" }, { "lastConnectedApp", "Desktop" } };
    }

    void storedValuesMigrateClampAndFallBack()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QVariantMap, expected);
        QVERIFY(m_Store->writeIni(ini));
        SP prefs;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // The temporary byte array lives until the end of this statement, so the pointer stays
            // valid during the call.
            const QVariant actual = prop(prefs, it.key().toLatin1().constData());
            QVERIFY2(actual == it.value(), qPrintable(it.key() + " = " + actual.toString()));
        }
    }

    // The number 5 is not carried along: loaded as classic, it is written back as 0. Saving also
    // stamps version 2, after which a stored windowmode of 0 is no longer migrated.
    void classicThemeIsSavedAsZero()
    {
        QVERIFY(m_Store->writeIni("[General]\ninterfacetheme=5\n"));
        SP prefs;
        prefs.save();
        QSettings settings;
        QCOMPARE(settings.value("interfacetheme").toInt(), 0);
        QCOMPARE(settings.value("defaultver").toInt(), 2);
    }

    // Takes each value from property to store to a second object, using the exact settings key.
    // The keys often differ from the property names, as absoluteMouseMode and "mouseacceleration"
    // do, and existing stores rely on them. A new stored preference needs a line here and one in
    // emptyStoreGivesDefaults.
    void everyKeySurvivesSaveAndReload()
    {
        // Property, settings key, a value that differs from the default.
        const QList<std::tuple<const char*, const char*, QVariant>> keys = {
            { "width", "width", 2560 }, { "height", "height", 1440 }, { "fps", "fps", 144 },
            { "enableYUV444", "yuv444", true }, { "bitrateKbps", "bitrate", 77000 },
            { "unlockBitrate", "unlockbitrate", true }, { "autoAdjustBitrate", "autoadjustbitrate", false },
            { "enableVsync", "vsync", false }, { "gameOptimizations", "gameopts", false },
            { "playAudioOnHost", "hostaudio", true }, { "multiController", "multicontroller", false },
            { "enableMdns", "mdns", true }, { "quitAppAfter", "quitAppAfter", true },
            { "absoluteMouseMode", "mouseacceleration", true }, { "absoluteTouchMode", "abstouchmode", false },
            { "framePacing", "framepacing", true }, { "connectionWarnings", "connwarnings", false },
            { "configurationWarnings", "confwarnings", false }, { "richPresence", "richpresence", false },
            { "gamepadMouse", "gamepadmouse", false }, { "detectNetworkBlocking", "detectnetblocking", false },
            { "showPerformanceOverlay", "showperfoverlay", true }, { "showUsageOverlay", "showusageoverlay", true },
            { "swapMouseButtons", "swapmousebuttons", true }, { "muteOnFocusLoss", "muteonfocusloss", true },
            { "backgroundGamepad", "backgroundgamepad", true }, { "genericJoystick", "genericJoystick", true },
            { "genericJoystickFeedback", "genericJoystickFeedback", false },
            { "genericSliderPedals", "genericSliderPedals", true }, { "reverseScrollDirection", "reversescroll", true },
            { "swapFaceButtons", "swapfacebuttons", true }, { "keepAwake", "keepawake", false },
            { "enableHdr", "hdr", true }, { "captureSysKeysMode", "capturesyskeys", int(SP::CSK_ALWAYS) },
            { "audioConfig", "audiocfg", int(SP::AC_71_SURROUND) }, { "videoCodecConfig", "videocfg", int(SP::VCC_FORCE_AV1) },
            { "videoDecoderSelection", "videodec", int(SP::VDS_FORCE_SOFTWARE) },
            { "windowMode", "windowmode", int(SP::WM_WINDOWED) }, { "uiDisplayMode", "uidisplaymode", int(SP::UI_FULLSCREEN) },
            { "interfaceTheme", "interfacetheme", int(SP::UI_THEME_MODERN) }, { "language", "language", int(SP::LANG_PT_BR) },
            { "pairingOptionsEnabled", "pairingoptions", true }, { "powerOnEnabled", "poweron.enabled", false },
            { "powerOnAutoConnect", "poweron.auto_connect", false }, { "powerOnDebugLogging", "poweron.debug_logging", true },
            { "sonobusEnabled", "sonobus.enabled", false }, { "nativeClipboard", "clipboard.native", false },
            { "clipboardPasteShortcut", "clipboard.paste_shortcut", 3 }, { "sonobusInputDevice", "sonobus.input_device", "USB Mic" },
            { "cameraDevice", "cameraDevice", "/dev/video2" }, { "cameraMode", "cameraMode", 5 },
        };

        {
            // This object is gone before the store is read, so the values below can come from
            // nowhere but the saved settings.
            SP prefs;
            for (const auto& [property, key, value] : keys) {
                const QVariant before = prop(prefs, property);
                // A value equal to the default would survive even if its key were never saved, so
                // such a row would prove nothing.
                QVERIFY2(before != value, property);
                // setProperty returns false for an unknown name or a value that cannot be
                // converted.
                QVERIFY2(prefs.setProperty(property, value), property);
            }
            // Set as a plain member, apart from the table, which reaches its entries through
            // setProperty.
            prefs.packetSize = 1392;
            prefs.joystickDiagnosticReport = QStringLiteral("not stored");
            prefs.save();
        }

        QSettings settings;
        for (const auto& [property, key, value] : keys) {
            QVERIFY2(settings.contains(key), key);
            // An INI file holds text, so both sides are compared as strings; true, for example,
            // has to read "true".
            QVERIFY2(settings.value(key).toString() == value.toString(), key);
        }
        QCOMPARE(settings.value("packetsize").toInt(), 1392);
        QCOMPARE(settings.value("defaultver").toInt(), 2);
        // Legacy keys are read only, the last connection has its own writer, the report is transient.
        for (const char* absent : { "fullscreen", "startwindowed", "ui/lastConnectedHost", "ui/lastConnectedApp" }) {
            QVERIFY2(!settings.contains(absent), absent);
        }
        QVERIFY(!m_Store->iniText().contains("not stored"));

        SP reloaded;
        for (const auto& [property, key, value] : keys) {
            QVERIFY2(prop(reloaded, property) == value, property);
        }
        QCOMPARE(reloaded.packetSize, 1392);
        QCOMPARE(reloaded.getActiveInterfaceTheme(), SP::UI_THEME_MODERN);
    }

    // The size and the frame rate share one signal. Setting the width to its present 1280 emits
    // nothing, while fps and height emit once each, which makes 2.
    void propertyWritesNotifyOnlyOnChange()
    {
        SP prefs;
        QSignalSpy mode(&prefs, &SP::displayModeChanged);
        QSignalSpy buttons(&prefs, &SP::mouseButtonsChanged);
        prefs.setProperty("width", 1280); // unchanged
        prefs.setProperty("fps", 120);
        prefs.setProperty("height", 1080);
        prefs.setProperty("swapMouseButtons", true);
        QCOMPARE(mode.count(), 2);
        QCOMPARE(buttons.count(), 1);
        // Memory only until save().
        QVERIFY(!QSettings().contains("fps"));
    }

    // Rows named after the table check its entries and both ends; the rest cover values between
    // entries and input that would overflow.
    void defaultBitrate_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<bool>("yuv444");
        QTest::addColumn<int>("kbps");
        QTest::newRow("720p60") << 1280 << 720 << 60 << false << 10000;
        QTest::newRow("1080p60") << 1920 << 1080 << 60 << false << 20000;
        QTest::newRow("2160p60") << 3840 << 2160 << 60 << false << 80000;
        QTest::newRow("1080p120") << 1920 << 1080 << 120 << false << 28000;
        QTest::newRow("1080p60 4:4:4") << 1920 << 1080 << 60 << true << 40000;
        // Below 60 fps the bitrate follows the frame rate directly: half of 60 gives half of
        // 80000.
        QTest::newRow("2160p30") << 3840 << 2160 << 30 << false << 40000;
        QTest::newRow("360p30 first entry") << 640 << 360 << 30 << false << 1000;
        // Sizes beyond the last entry use that entry, so this equals 2160p60.
        QTest::newRow("4320p60 above table") << 7680 << 4320 << 60 << false << 80000;
        // Sizes under the first entry use the first one, so this equals 360p30.
        QTest::newRow("below table") << 320 << 240 << 30 << false << 1000;
        QTest::newRow("1440p60 exact entry") << 2560 << 1440 << 60 << false << 40000;
        // The neighbours are 1920x1080 with 2073600 pixels and 10 Mbps, and 2560x1440 with 3686400
        // pixels and 20 Mbps, both at 30 fps. The size lies 1166400 of 1612800 pixels above the
        // lower one, which is 0.7232 of the way; 17.232 is then brought to whole megabits, 17000
        // kbps.
        QTest::newRow("interpolated 2400x1350") << 2400 << 1350 << 30 << false << 17000; // 3240000 px: 10 + 0.7232 * 10
        // The product, 10000000000 pixels, does not fit in 32 bits and has to be formed in a wider
        // type to reach the last entry.
        QTest::newRow("huge size no overflow") << 100000 << 100000 << 60 << false << 80000;
        // 65536 x 65536 is exactly 2 to the power of 32 and would wrap to 0, giving the smallest
        // entry. The expected 40000 is the last entry at 30 fps.
        QTest::newRow("int32-wrapping size") << 65536 << 65536 << 30 << false << 40000;
        // A negative pixel count lies under the table and takes the first entry: 1000 at 30 fps,
        // so 2000 at 60.
        QTest::newRow("negative size") << -1920 << 1080 << 60 << false << 2000;
        // A rate no stream has gives no bitrate rather than an overflowed one.
        QTest::newRow("frame rate far below zero") << 1280 << 720 << -20000000 << false << 0;
    }

    // The function is static and takes the whole mode as arguments, so neither a store nor an
    // object is involved.
    void defaultBitrate()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(bool, yuv444);
        QFETCH(int, kbps);
        QCOMPARE(SP::getDefaultBitrate(width, height, fps, yuv444), kbps);
    }

    // The two texts are treated differently when too long. A host identifier over 256 characters
    // is refused, since a shortened one would name no host; an app name is cut to 1024 characters
    // and still recorded.
    void recordConnectedHost_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("storedApp");
        QTest::newRow("normal") << "6f1c-host" << "Steam" << true << "Steam";
        QTest::newRow("empty uuid") << "" << "Steam" << false << "";
        QTest::newRow("uuid of 256") << QString(256, 'u') << "A" << true << "A";
        QTest::newRow("uuid of 257") << QString(257, 'u') << "A" << false << "";
        QTest::newRow("long app name is cut") << "h" << QString(1500, 'a') << true << QString(1024, 'a');
    }

    // Checks signal, memory and store together, as a recorded connection reaches all three without
    // save(). A refused one must leave all three untouched, and the empty strings read back then
    // come from absent keys.
    void recordConnectedHost()
    {
        QFETCH(QString, uuid);
        QFETCH(QString, app);
        QFETCH(bool, recorded);
        QFETCH(QString, storedApp);
        SP prefs;
        QSignalSpy spy(&prefs, &SP::recentConnectionChanged);
        prefs.recordConnectedHost(uuid, app);
        QCOMPARE(spy.count(), recorded ? 1 : 0);
        QCOMPARE(prefs.getLastConnectedHost(), recorded ? uuid : QString());
        QCOMPARE(prefs.getLastConnectedApp(), storedApp);
        QSettings settings;
        QCOMPARE(settings.value("ui/lastConnectedHost").toString(), recorded ? uuid : QString());
        QCOMPARE(settings.value("ui/lastConnectedApp").toString(), storedApp);
        // Written on its own, without the rest of the preferences.
        QVERIFY(!settings.contains("width"));
    }

    void exportJoystickDiagnostics()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        // The user's directory configuration is looked up here and could send Documents elsewhere,
        // so moving HOME alone would not be enough.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        // Runs on leaving the function, also when a failed check returns early, so later tests do
        // not inherit a home directory that has been deleted.
        auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });

        SP prefs;
        // The check mark is not ASCII, so the comparison further down also shows that the file is
        // written as UTF-8.
        prefs.joystickDiagnosticReport = QStringLiteral("Lenkrad ✓ axes=6\n");
        // The home directory exists but has no Documents folder yet. The export reports that and
        // does not create the folder.
        QCOMPARE(prefs.exportJoystickDiagnostics(), QStringLiteral("Documents folder is unavailable."));

        QVERIFY(QDir(home.path()).mkpath("Documents"));
        const QString first = prefs.exportJoystickDiagnostics();
        const QString second = prefs.exportJoystickDiagnostics();
        QVERIFY2(first.startsWith("Saved diagnostics: "), qPrintable(first));
        // Two exports of the same report must not overwrite each other; the returned messages
        // differ because each names its own file.
        QVERIFY(first != second);
        const QStringList files = QDir(home.filePath("Documents")).entryList({ "Corvantis-device-*.txt" }, QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString& name : files) {
            // Eight hex digits, a hyphen and 27 further digits or hyphens make the 36 characters
            // of a UUID without braces.
            QVERIFY(QRegularExpression("^Corvantis-device-[0-9a-f]{8}-[0-9a-f-]{27}\\.txt$").match(name).hasMatch());
            QFile f(home.filePath("Documents/" + name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(f.readAll()), prefs.joystickDiagnosticReport);
            // The message has to end with the real file name, as it is what tells the user where
            // to look.
            QVERIFY(first.endsWith(name) || second.endsWith(name));
        }
    }

    // The first call comes without an engine and creates the instance. Passing one later must
    // attach it to that object and not create another, or C++ and QML would hold separate
    // settings.
    void getIsOneInstanceAndAttachesTheEngine()
    {
        SP* first = SP::get();
        QVERIFY(first != nullptr);
        QCOMPARE(SP::get(), first);
        QQmlEngine engine;
        QCOMPARE(SP::get(&engine), first);
        QCOMPARE(SP::get(), first);
    }
};

// Provides the application object that the QQmlEngine in the last test needs.
QTEST_MAIN(TestStreamingPreferences)
#include "tst_streamingpreferences.moc"
