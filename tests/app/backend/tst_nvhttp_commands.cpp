// Host control commands against the simulated host (and openssl s_server for the probe).

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "deadline.h"
#include "hosttestsupport.h"
#include "testhostprocess.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>
#include <stdexcept>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a typo in a key gives a shorter
// array instead of an error. The size checks in launchQuery catch that before the bytes are
// copied.
QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The query the client sent after its fixed uniqueid/uuid prefix.
QString argumentsAfterPrefix(const QJsonValue& entry)
{
    // Cuts by position, because the uuid is not known in advance. "&uuid=" takes 6 characters and
    // the uuid is taken to be 32 characters with no dashes, so the arguments start 38 characters
    // after the place where "&uuid=" was found.
    QString query = entry.toObject().value("query").toString();
    qsizetype uuidAt = query.indexOf("&uuid=");
    if (!query.startsWith("uniqueid=") || uuidAt < 0) {
        // The whole query is returned inside a marker, so the caller's QCOMPARE fails and prints
        // what was really sent.
        return "<no prefix: " + query + ">";
    }
    qsizetype argsAt = uuidAt + 6 + 32;
    // A command without arguments ends right after the uuid. Otherwise the character at argsAt is
    // the '&' before the first argument, which the + 1 below drops.
    if (query.size() == argsAt) {
        return QString();
    }
    return query.mid(argsAt + 1);
}

// Binding to port 0 lets the system pick an unused port. The listener closes when the function
// returns, so nothing listens on the port afterwards: s_server can bind it, and probeFailures can
// count on a connection that fails.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Drives NvHTTP against three simulated hosts that stay up for the whole run. A typical test
// configures a host, builds a client with pinnedHttp, calls one command, then checks three things
// as needed: the returned values, the requests the host recorded and the captured log. QtTest
// finds the private slots by name, and a slot ending in _data supplies the rows for the slot of
// the same name.
class TestNvHttpCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void launchQuery_data();
    void launchQuery();
    void launchReply_data();
    void launchReply();
    void launchReplyLogRedactsSessions();
    void launchRejectedByHost();
    void quitApp_data();
    void quitApp();
    void appListWithVmFields();
    void appListTextsAreBounded();
    void appListCountIsBounded();
    void appListErrors_data();
    void appListErrors();
    void serverInfoHttpsPortRule_data();
    void serverInfoHttpsPortRule();
    void serverInfoReaders();
    void boxArt();
    void probePinsSServerCertificate();
    void probeOfTestHostThenPinnedRequest();
    void probeFailures();

private:
    // Returns a client that already knows the HTTPS port and certificate of the given host, so a
    // test can send HTTPS commands without a probe or a server info request first. The host must
    // have been started.
    std::unique_ptr<NvHTTP> pinnedHttp(TestHostProcess& host);

    // Holds the settings for the run. As a member it lives as long as the test object, so the
    // directory is still there when the last test finishes.
    QTemporaryDir m_SettingsDir;
    // Receives the key and certificate that probePinsSServerCertificate generates.
    QTemporaryDir m_WorkDir;
    // The hosts are shared by all tests, so configuration, faults and recorded requests would
    // carry over from one test to the next without the reset in init.
    TestHostProcess m_Gfe;
    TestHostProcess m_Gfe6;
    TestHostProcess m_Sunshine;
};

void TestNvHttpCommands::initTestCase()
{
    // The settings move to the temporary directory before the identity manager is first asked for
    // and before any host starts, so nothing after this line works on the user's own settings.
    // Keep it first.
    useTemporarySettings(m_SettingsDir);
    QVERIFY(IdentityManager::get() != nullptr);
    // A failed check in initTestCase makes QtTest skip the test functions, so a host that does not
    // start is reported once, with its own error text, and not as a failure in each test.
    QVERIFY2(m_Gfe.start("gfe7"), qPrintable(m_Gfe.lastError()));
    QVERIFY2(m_Gfe6.start("gfe6"), qPrintable(m_Gfe6.lastError()));
    QVERIFY2(m_Sunshine.start("sunshine"), qPrintable(m_Sunshine.lastError()));
}

void TestNvHttpCommands::init()
{
    // QtTest calls init before each test function and again before each data row. Tests that
    // compare exact request counts, such as 1 in launchQuery and 0 in
    // probeOfTestHostThenPinnedRequest, need the hosts to start with an empty record. If a reset
    // fails, the test or row is not run.
    QVERIFY(m_Gfe.reset());
    QVERIFY(m_Gfe6.reset());
    QVERIFY(m_Sunshine.reset());
}

void TestNvHttpCommands::cleanupTestCase()
{
    // QtTest also calls this after a failed initTestCase, so stop can reach a host that was never
    // started.
    m_Gfe.stop();
    m_Gfe6.stop();
    m_Sunshine.stop();
}

std::unique_ptr<NvHTTP> TestNvHttpCommands::pinnedHttp(TestHostProcess& host)
{
    return std::make_unique<NvHTTP>(NvAddress(host.address(), host.httpPort()), host.httpsPort(),
                                    host.certificate());
}

void TestNvHttpCommands::launchQuery_data()
{
    // The values of a row are streamed in the order of these columns and fetched by column name in
    // launchQuery. A new column needs a value at the same place in each row and a QFETCH with the
    // same name and type.
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("appId");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("formats");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<bool>("sops");
    QTest::addColumn<bool>("localAudio");
    QTest::addColumn<int>("gamepads");
    QTest::addColumn<bool>("persist");
    QTest::addColumn<QString>("displayMatch");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("expected");

    // Expected in the two rows whose formats include a 10-bit one, 0x2000 and 0x0300. The rows
    // with 0x0001, 0x0101 and 0x0404 expect no HDR arguments at all.
    const QString hdr = "&hdrMode=1&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
                        "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1"
                        "&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0";

    // The key id is the first four bytes of the IV read as a signed big-endian number: 80000001
    // gives -2147483647. The audio value 0x302CA carries channel mask 0x3 and channel count 2,
    // which are sent as 3 * 65536 + 2 = 196610. On this host a rate of 120 is sent as 0.
    QTest::newRow("GFE 7, 4K at 120 asks for rate 0, stereo, negative key id")
        << "gfe7" << "launch" << 5 << 3840 << 2160 << 120 << 0x302CA << 0x0001
        << hexBytes("000102030405060708090a0b0c0d0e0f") << hexBytes("80000001000000000000000000000000")
        << true << false << 1 << false << QString() << false << false
        << "appid=5&mode=3840x2160x0&additionalStates=1&sops=1&rikey=000102030405060708090a0b0c0d0e0f"
           "&rikeyid=-2147483647&localAudioPlayMode=0&surroundAudioInfo=196610"
           "&remoteControllersBitmap=1&gcmap=1&gcpersist=0&corever=1";

    // Bytes after the first four of the IV do not count: 00000100 gives 256 despite the ff bytes
    // behind it. Mask 0x63F with 8 channels gives 1599 * 65536 + 8 = 104792072. Gamepads is a bit
    // mask, so 5 means the first and third controller. In the expected text + binds tighter than
    // <<, so the parts are joined before they are streamed.
    QTest::newRow("Sunshine, 4K at 120 keeps the rate, 7.1, AV1 10-bit, every channel")
        << "sunshine" << "launch" << 7 << 3840 << 2160 << 120 << 0x63F08CA << 0x2000
        << hexBytes("ffeeddccbbaa99887766554433221100") << hexBytes("00000100ffffffffffffffffffffffff")
        << false << true << 5 << true << QString("DP-1 mode:3840x2160") << true << true
        << "appid=7&mode=3840x2160x120&additionalStates=1&sops=0&rikey=ffeeddccbbaa99887766554433221100"
           "&rikeyid=256" + hdr + "&localAudioPlayMode=1&surroundAudioInfo=104792072"
           "&remoteControllersBitmap=5&gcmap=5&gcpersist=1&corever=1"
           "&displaymatch=DP-1%20mode%3A3840x2160&clipboard=1&camera=1";

    // The edge between the two rate rules: 60 on a GFE host is sent unchanged, while 90 and 120
    // become 0. 7fffffff is the largest positive key id, and mask 0x3F with 6 channels gives 63 *
    // 65536 + 6 = 4128774. No gamepads is still sent, as 0.
    QTest::newRow("GFE 6, 1080p60 keeps 60, 5.1, HEVC 8-bit")
        << "gfe6" << "launch" << 1 << 1920 << 1080 << 60 << 0x3F06CA << 0x0101
        << hexBytes("0f0e0d0c0b0a09080706050403020100") << hexBytes("7fffffff000000000000000000000000")
        << true << false << 0 << false << QString() << false << false
        << "appid=1&mode=1920x1080x60&additionalStates=1&sops=1&rikey=0f0e0d0c0b0a09080706050403020100"
           "&rikeyid=2147483647&localAudioPlayMode=0&surroundAudioInfo=4128774"
           "&remoteControllersBitmap=0&gcmap=0&gcpersist=0&corever=1";

    // Resume takes the same arguments as launch. The null display match and the clipboard that is
    // off leave their arguments out entirely, and camera follows corever directly.
    QTest::newRow("Sunshine resume, 720p60, HEVC 10-bit, camera only")
        << "sunshine" << "resume" << 3 << 1280 << 720 << 60 << 0x302CA << 0x0300
        << hexBytes("11111111111111111111111111111111") << hexBytes("00000000000000000000000000000000")
        << false << false << 15 << false << QString() << false << true
        << "appid=3&mode=1280x720x60&additionalStates=1&sops=0&rikey=11111111111111111111111111111111"
           "&rikeyid=0" + hdr + "&localAudioPlayMode=0&surroundAudioInfo=196610"
           "&remoteControllersBitmap=15&gcmap=15&gcpersist=0&corever=1&camera=1";

    // The display match is percent-encoded as UTF-8: the accented letter becomes %C3%A9 and the
    // slash %2F, while ~, _ and . stay as they are. The IV start fffffffe gives key id -2.
    QTest::newRow("GFE 7, 1440p at 90, 4:4:4 8-bit only, non-ASCII display match")
        << "gfe7" << "launch" << 2 << 2560 << 1440 << 90 << 0x302CA << 0x0404
        << hexBytes("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf") << hexBytes("fffffffe000000000000000000000000")
        << true << true << 3 << true << QString::fromUtf8("\u00e9cran/2~x_y.z") << true << false
        << "appid=2&mode=2560x1440x0&additionalStates=1&sops=1&rikey=a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"
           "&rikeyid=-2&localAudioPlayMode=1&surroundAudioInfo=196610"
           "&remoteControllersBitmap=3&gcmap=3&gcpersist=1&corever=1"
           "&displaymatch=%C3%A9cran%2F2~x_y.z&clipboard=1";
}

void TestNvHttpCommands::launchQuery()
{
    QFETCH(QString, host);
    QFETCH(QString, verb);
    QFETCH(int, appId);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fps);
    QFETCH(int, audio);
    QFETCH(int, formats);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(bool, sops);
    QFETCH(bool, localAudio);
    QFETCH(int, gamepads);
    QFETCH(bool, persist);
    QFETCH(QString, displayMatch);
    QFETCH(bool, clipboard);
    QFETCH(bool, camera);
    QFETCH(QString, expected);

    // Any name other than sunshine and gfe6 selects the gfe7 host, so a misspelt host in a row
    // would run there without a message.
    TestHostProcess& target = host == "sunshine" ? m_Sunshine : host == "gfe6" ? m_Gfe6 : m_Gfe;
    bool isGfe = host != "sunshine";
    // A resume refers to a session that exists, so the host is first told that this app is
    // running.
    if (verb == "resume") {
        QVERIFY(target.configure({ { "currentGame", appId } }));
    }
    // A fixed session URL in the reply lets the test check that startApp hands back exactly what
    // the host sent.
    QVERIFY(target.configure({ { "launch", QJsonObject { { "sessionUrl0", "rtsp://127.0.0.1:48010" } } } }));

    STREAM_CONFIGURATION config;
    // STREAM_CONFIGURATION is a plain C structure without initial values. Clearing it gives the
    // fields that are not set below a known value.
    memset(&config, 0, sizeof(config));
    config.width = width;
    config.height = height;
    config.fps = fps;
    config.audioConfiguration = audio;
    config.supportedVideoFormats = formats;
    // Must stay ahead of the copies: memcpy reads 16 bytes whatever the array holds.
    QCOMPARE(key.size(), 16);
    QCOMPARE(iv.size(), 16);
    memcpy(config.remoteInputAesKey, key.constData(), 16);
    memcpy(config.remoteInputAesIv, iv.constData(), 16);

    auto http = pinnedHttp(target);
    QString rtspUrl;
    QString clipboardSession = "unset";
    QString cameraSession = "unset";
    // The session pointers also switch the channels on. A null pointer means that clipboard=1 or
    // camera=1 is missing from the query, which the expected text of the rows confirms.
    http->startApp(verb, isGfe, appId, &config, sops, localAudio, gamepads, persist, rtspUrl,
                   displayMatch, clipboard ? &clipboardSession : nullptr,
                   camera ? &cameraSession : nullptr, nullptr, nullptr);
    QCOMPARE(rtspUrl, QString("rtsp://127.0.0.1:48010"));
    if (!clipboard) {
        QCOMPARE(clipboardSession, QString("unset"));
    }
    if (!camera) {
        QCOMPARE(cameraSession, QString("unset"));
    }

    // One launch must cause exactly one request with that verb, sent over HTTPS since it carries
    // the input key. The arguments are compared as one string, so their order counts as well as
    // their values.
    QJsonArray recorded = target.requestsFor(verb);
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("https"));
    QCOMPARE(argumentsAfterPrefix(recorded[0]), expected);
}

void TestNvHttpCommands::launchReply_data()
{
    QTest::addColumn<QJsonObject>("extras");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("modes");
    QTest::addColumn<int>("codecs");

    // A null string stands for "channel not offered". It is kept apart from an empty one, which
    // launchReply checks with isNull.
    const QString null;
    QTest::newRow("plain host") << QJsonObject() << null << null << -1 << 1;
    // A host that announces the clipboard but gives no session id yields the literal text
    // "invalid", so the caller can tell this from a host without a clipboard. With no camera
    // elements the modes are -1 and the codecs 1.
    QTest::newRow("clipboard without session id")
        << QJsonObject { { "ClipboardProtocol", "1" } } << "invalid" << null << -1 << 1;
    QTest::newRow("clipboard off despite session id")
        << QJsonObject { { "ClipboardProtocol", "0" }, { "ClipboardSession", "c0ffee" } } << null << null << -1 << 1;
    // Modes are cut to the six lowest bits: 255 & 63 = 63. Codecs 3 passes unchanged.
    QTest::newRow("both channels")
        << QJsonObject { { "ClipboardProtocol", "1" }, { "ClipboardSession", "c0ffee" },
                         { "CameraProtocol", "1" }, { "CameraSession", "cam42" },
                         { "CameraModes", "255" }, { "CameraCodecs", "3" } }
        << "c0ffee" << "cam42" << 63 << 3;
    // Bad numbers do not remove the camera session. Modes "abc" and codecs "9" both come back as
    // 0, which differs from the -1 and 1 reported when the elements are absent.
    QTest::newRow("camera values that do not parse")
        << QJsonObject { { "CameraProtocol", "1" }, { "CameraSession", "cam" },
                         { "CameraModes", "abc" }, { "CameraCodecs", "9" } }
        << null << "cam" << 0 << 0;
    // Here the session is null and the modes are -1 although a session id was sent, but the codecs
    // are still 0 and not the default 1. The codec element is thus judged even when no camera
    // channel results.
    QTest::newRow("camera codecs without the base bit")
        << QJsonObject { { "CameraProtocol", "2" }, { "CameraSession", "cam" }, { "CameraCodecs", "2" } }
        << null << null << -1 << 0;
}

void TestNvHttpCommands::launchReply()
{
    QFETCH(QJsonObject, extras);
    QFETCH(QString, clipboard);
    QFETCH(QString, camera);
    QFETCH(int, modes);
    QFETCH(int, codecs);

    QVERIFY(m_Sunshine.configure({ { "launch", extras } }));
    STREAM_CONFIGURATION config;
    memset(&config, 0, sizeof(config));
    config.width = 1920;
    config.height = 1080;
    config.fps = 60;
    config.audioConfiguration = 0x302CA;
    config.supportedVideoFormats = 1;

    auto http = pinnedHttp(m_Sunshine);
    QString rtspUrl;
    // Start values that no row expects, here and for the two numbers below. An output that
    // startApp forgets to write therefore fails the comparison.
    QString clipboardSession = "unset";
    QString cameraSession = "unset";
    int cameraModes = 1000;
    int cameraCodecs = 1000;
    http->startApp("launch", false, 1, &config, true, false, 1, false, rtspUrl, QString(),
                   &clipboardSession, &cameraSession, &cameraModes, &cameraCodecs);

    QCOMPARE(clipboardSession, clipboard);
    // QString treats null and empty as equal, so the comparison above would pass for an empty
    // string where null is required.
    QCOMPARE(clipboardSession.isNull(), clipboard.isNull());
    QCOMPARE(cameraSession, camera);
    QCOMPARE(cameraSession.isNull(), camera.isNull());
    QCOMPARE(cameraModes, modes);
    QCOMPARE(cameraCodecs, codecs);
    // The rows set no session URL, so the host's own choice is checked by its scheme alone.
    QVERIFY(rtspUrl.startsWith("rtsp://"));
}

void TestNvHttpCommands::launchReplyLogRedactsSessions()
{
    QVERIFY(m_Sunshine.configure({ { "launch", QJsonObject {
        { "sessionUrl0", "rtsp://127.0.0.1:48010" },
        { "ClipboardProtocol", "1" }, { "ClipboardSession", "secretclip0123" },
        { "CameraProtocol", "1" }, { "CameraSession", "secretcam4567" } } } }));
    STREAM_CONFIGURATION config;
    memset(&config, 0, sizeof(config));
    config.width = 1280;
    config.height = 720;
    config.fps = 60;
    // Sixteen bytes of 0xab show up in a query as 32 characters "abab...", a pattern easy to
    // search for in the log.
    memset(config.remoteInputAesKey, 0xab, sizeof(config.remoteInputAesKey));

    // Capture starts before the client exists, so lines logged during its construction are
    // searched too.
    LogCapture log;
    auto http = pinnedHttp(m_Sunshine);
    QString rtspUrl, clipboardSession, cameraSession;
    http->startApp("launch", false, 1, &config, true, false, 1, false, rtspUrl, QString(),
                   &clipboardSession, &cameraSession, nullptr, nullptr);
    // Redaction must touch the log text alone: the caller still gets the real session ids.
    QCOMPARE(clipboardSession, QString("secretclip0123"));
    QCOMPARE(cameraSession, QString("secretcam4567"));

    const QString all = log.lines().join("\n");
    // Searches every captured line, not just the two known ones below, so a secret printed by some
    // other message also fails the test.
    QVERIFY2(!all.contains("secretclip0123") && !all.contains("secretcam4567"), qPrintable(all));
    QVERIFY2(!all.contains("abababababababababababababababab"), qPrintable(all));

    QStringList reply = log.linesContaining("Launch response:");
    QCOMPARE(reply.size(), 1);
    // The elements stay in the logged reply with their content replaced, and the session URL stays
    // readable, so the log remains useful for diagnosis.
    QVERIFY(reply[0].contains("<ClipboardSession>redacted</ClipboardSession>"));
    QVERIFY(reply[0].contains("<CameraSession>redacted</CameraSession>"));
    QVERIFY(reply[0].contains("<sessionUrl0>rtsp://127.0.0.1:48010</sessionUrl0>"));
    QStringList request = log.linesContaining("Executing request:");
    QCOMPARE(request.size(), 1);
    QVERIFY(request[0].contains("&rikey=redacted"));
}

void TestNvHttpCommands::launchRejectedByHost()
{
    // 4294967295 is 2^32 - 1, or -1 as a signed 32-bit number. Together with the message "Invalid"
    // the client must translate it to status 418 and a text about the missing audio device,
    // instead of passing on the host's own pair.
    QVERIFY(m_Gfe.setFault("launch", { { "statusCode", "4294967295" }, { "statusMessage", "Invalid" } }));
    STREAM_CONFIGURATION config;
    memset(&config, 0, sizeof(config));
    auto http = pinnedHttp(m_Gfe);
    QString rtspUrl;
    try {
        http->startApp("launch", true, 1, &config, true, false, 1, false, rtspUrl, QString(),
                       nullptr, nullptr, nullptr, nullptr);
        // Reached when startApp returns normally, which would mean that the host's refusal went
        // unnoticed.
        QFAIL("expected a rejected launch");
    }
    catch (const GfeHttpResponseException& e) {
        QCOMPARE(e.getStatusCode(), 418);
        QVERIFY(e.statusMessage().startsWith("Missing audio capture device."));
    }
}

void TestNvHttpCommands::quitApp_data()
{
    QTest::addColumn<bool>("gameKeepsRunning");
    QTest::newRow("host quits the game") << false;
    QTest::newRow("game keeps running") << true;
}

void TestNvHttpCommands::quitApp()
{
    QFETCH(bool, gameKeepsRunning);
    // The host accepts the quit request in both rows. With keepGameOnQuit it goes on reporting app
    // 5 as running.
    QVERIFY(m_Gfe.configure({ { "currentGame", 5 }, { "keepGameOnQuit", gameKeepsRunning } }));
    auto http = pinnedHttp(m_Gfe);
    LogCapture log;

    try {
        http->quitApp();
        // Both paths check the flag, so a missing exception fails the second row and an unexpected
        // one fails the first.
        QVERIFY(!gameKeepsRunning);
    }
    catch (const GfeHttpResponseException& e) {
        QVERIFY(gameKeepsRunning);
        // 599 is raised by the client when the game still runs after a quit that the host
        // accepted, so there is no host message to pass on.
        QCOMPARE(e.getStatusCode(), 599);
        QCOMPARE(e.statusMessage(), QString());
    }
    QCOMPARE(log.linesContaining("Quit response:").size(), 1);

    // The order matters: the client sends the cancel first and then asks for the server info,
    // which is how it learns whether the game has ended. Both requests are made in either row.
    QJsonArray recorded = m_Gfe.requests();
    QCOMPARE(recorded.size(), 2);
    QCOMPARE(recorded[0].toObject().value("path").toString(), QString("/cancel"));
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("https"));
    QCOMPARE(recorded[1].toObject().value("path").toString(), QString("/serverinfo"));
}

void TestNvHttpCommands::appListWithVmFields()
{
    // Numbers are given both as JSON numbers and as strings, as with the two proxy ports, and must
    // read the same. The first app has no VM elements at all.
    QVERIFY(m_Sunshine.configure({ { "apps", QJsonArray {
        QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" }, { "IsAppCollectorGame", "1" } },
        QJsonObject { { "ID", 10 }, { "AppTitle", "Gaming VM" }, { "IsHdrSupported", "1" },
                      { "AppType", "vm" }, { "VmId", 3 }, { "VmStatus", "running" },
                      { "VmUuid", "6a1f-vm" }, { "VmStartError", "none yet" },
                      { "VmGpuStateKnown", "1" }, { "VmGpuAttached", "1" },
                      { "HostGpuAvailable", "0" }, { "HostGpuInUse", "true" },
                      { "GuestDetected", "1" }, { "ProxyReady", "1" }, { "GpuMode", "passthrough" },
                      { "ProxyHttpsPort", 48984 }, { "ProxyHttpPort", "48989" } } } } }));

    auto http = pinnedHttp(m_Sunshine);
    QList<NvApp> apps = http->getAppList();
    QCOMPARE(apps.size(), 2);

    // A default NvApp with three fields set is the expected result for a plain entry, so the
    // elements missing from the list must leave the remaining fields at their defaults.
    NvApp desktop;
    desktop.id = 1;
    desktop.name = "Desktop";
    desktop.isAppCollectorGame = true;
    QCOMPARE(apps[0], desktop);

    const NvApp& vm = apps[1];
    QCOMPARE(vm.id, 10);
    QCOMPARE(vm.name, QString("Gaming VM"));
    QVERIFY(vm.hdrSupported);
    QCOMPARE(vm.appType, QString("vm"));
    QCOMPARE(vm.vmId, 3);
    QCOMPARE(vm.vmStatus, QString("running"));
    QCOMPARE(vm.vmUuid, QString("6a1f-vm"));
    QCOMPARE(vm.vmStartError, QString("none yet"));
    QVERIFY(vm.vmGpuStateKnown);
    QVERIFY(vm.vmGpuAttached);
    QVERIFY(!vm.hostGpuAvailable);
    QVERIFY(!vm.hostGpuInUse); // only "1" is true
    QVERIFY(vm.guestDetected);
    QVERIFY(vm.proxyReady);
    QCOMPARE(vm.gpuMode, QString("passthrough"));
    QCOMPARE(vm.proxyHttpsPort, 48984);
    QCOMPARE(vm.proxyHttpPort, 48989);

    QJsonArray recorded = m_Sunshine.requestsFor("applist");
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("https"));
}

// The texts of the list are kept with the host record and shown: each is cut, the start error
// as a message on one line.
void TestNvHttpCommands::appListTextsAreBounded()
{
    const QString longText(200000, 'x');
    QVERIFY(m_Sunshine.configure({ { "apps", QJsonArray { QJsonObject {
        { "ID", 10 }, { "AppTitle", longText }, { "AppType", longText }, { "VmId", 3 }, { "VmStatus", longText },
        { "VmUuid", longText }, { "GpuMode", longText }, { "VmStartError", "<b>GPU</b>\n" + longText } } } } }));

    auto http = pinnedHttp(m_Sunshine);
    const QList<NvApp> apps = http->getAppList();
    QCOMPARE(apps.size(), 1);
    // The ellipsis counts towards the limit: 255 characters plus U+2026 make 256.
    const QString cut = QString(255, 'x') + QChar(0x2026);
    for (const QString& text : { apps[0].name, apps[0].appType, apps[0].vmStatus, apps[0].vmUuid, apps[0].gpuMode }) {
        QCOMPARE(text, cut);
    }
    // Tags are removed and the line break becomes a space, so "<b>GPU</b>\n" turns into "GPU ".
    // The limit here is 300 characters: 4 + 295 + the ellipsis.
    QCOMPARE(apps[0].vmStartError, "GPU " + QString(295, 'x') + QChar(0x2026));
}

// A list longer than any host has keeps its first entries, in the host's order: every save
// writes the whole list to the settings.
void TestNvHttpCommands::appListCountIsBounded()
{
    QJsonArray apps;
    // Ids start at 1 because an entry with id 0 makes the list invalid, as a row of appListErrors
    // shows. The 50 extra entries must be dropped.
    for (int id = 1; id <= NvHTTP::kMaxAppCount + 50; id++) {
        apps.append(QJsonObject { { "ID", id }, { "AppTitle", QString("App %1").arg(id) } });
    }
    QVERIFY(m_Sunshine.configure({ { "apps", apps } }));
    auto http = pinnedHttp(m_Sunshine);
    LogCapture log;
    const QList<NvApp> listed = http->getAppList();
    QCOMPARE(listed.size(), NvHTTP::kMaxAppCount);
    QCOMPARE(listed.first().id, 1);
    QCOMPARE(listed.last().id, NvHTTP::kMaxAppCount);
    QCOMPARE(listed.last().name, QString("App %1").arg(NvHTTP::kMaxAppCount));
    // One message for the whole list, not one for each dropped entry.
    QCOMPARE(log.linesContaining("applications; the rest are left out").size(), 1);
}

void TestNvHttpCommands::appListErrors_data()
{
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<QString>("failure"); // "runtime", "status" or "" with the resulting names
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("warnings");

    // An entry without a title or with id 0 makes the whole list fail once another entry follows
    // it, so the good entry "B" is not returned either. This failure is logged as well as thrown.
    QTest::newRow("app without title followed by another")
        << QJsonObject { { "apps", QJsonArray { QJsonObject { { "ID", 1 } },
                                                QJsonObject { { "ID", 2 }, { "AppTitle", "B" } } } } }
        << "runtime" << QStringList() << 1;
    QTest::newRow("app with id 0 followed by another")
        << QJsonObject { { "apps", QJsonArray { QJsonObject { { "ID", 0 }, { "AppTitle", "A" } },
                                                QJsonObject { { "ID", 2 }, { "AppTitle", "B" } } } } }
        << "runtime" << QStringList() << 1;
    // The same gap in the last entry is accepted, since no further entry follows it. The app is
    // kept with an empty name and nothing is logged.
    QTest::newRow("app without title as the last one is kept")
        << QJsonObject { { "apps", QJsonArray { QJsonObject { { "ID", 1 }, { "AppTitle", "A" } },
                                                QJsonObject { { "ID", 2 } } } } }
        << "" << QStringList { "A", "" } << 0;
    // Broken XML throws the same text as an incomplete entry, but without a log line, hence 0
    // warnings here and in the truncated case.
    QTest::newRow("malformed XML")
        << QJsonObject { { "faults", QJsonObject { { "applist", QJsonObject { { "malformed", true } } } } } }
        << "runtime" << QStringList() << 0;
    QTest::newRow("truncated XML")
        << QJsonObject { { "faults", QJsonObject { { "applist", QJsonObject { { "truncate", 100 } } } } } }
        << "runtime" << QStringList() << 0;
    QTest::newRow("title before the first app is ignored")
        << QJsonObject { { "faults", QJsonObject { { "applist", QJsonObject { { "rawBody",
               "<root status_code=\"200\"><AppTitle>stray</AppTitle><App><ID>4</ID>"
               "<AppTitle>Real</AppTitle></App></root>" } } } } } }
        << "" << QStringList { "Real" } << 0;
    // An error status in the reply has its own exception, which carries the host's code and
    // message, and is logged once as a failed request.
    QTest::newRow("host status error")
        << QJsonObject { { "faults", QJsonObject { { "applist", QJsonObject {
               { "statusCode", 503 }, { "statusMessage", "Service busy" } } } } } }
        << "status" << QStringList() << 1;
}

void TestNvHttpCommands::appListErrors()
{
    QFETCH(QJsonObject, config);
    QFETCH(QString, failure);
    QFETCH(QStringList, names);
    QFETCH(int, warnings);

    QVERIFY(m_Gfe.configure(config));
    auto http = pinnedHttp(m_Gfe);
    LogCapture log;

    try {
        QList<NvApp> apps = http->getAppList();
        // Fails when a row expects an exception but a list came back. The "" of the good rows
        // equals a null QString here.
        QCOMPARE(failure, QString());
        QStringList got;
        for (const NvApp& app : apps) {
            got << app.name;
        }
        QCOMPARE(got, names);
    }
    catch (const GfeHttpResponseException& e) {
        QCOMPARE(failure, QString("status"));
        QCOMPARE(e.getStatusCode(), 503);
        QCOMPARE(e.statusMessage(), QString("Service busy"));
    }
    catch (const std::runtime_error& e) {
        QCOMPARE(failure, QString("runtime"));
        QCOMPARE(QString(e.what()), QString("Invalid applist XML"));
    }
    // Two different messages are counted together: the one for an incomplete entry and the one for
    // a failed request. A row has a single expected total, so an extra warning of either kind is
    // noticed.
    int warned = log.linesContaining("Invalid applist XML").size() + log.linesContaining("Request failed:").size();
    QCOMPARE(warned, warnings);
}

void TestNvHttpCommands::serverInfoHttpsPortRule_data()
{
    QTest::addColumn<QJsonValue>("reported");
    QTest::addColumn<int>("expected");

    // A port that cannot be used falls back to 47984. 70000 does not fit in 16 bits and would turn
    // into 4464 if it were simply cut, so the range has to be checked before the value is
    // narrowed.
    QTest::newRow("zero") << QJsonValue("0") << 47984;
    QTest::newRow("not a number") << QJsonValue("abc") << 47984;
    QTest::newRow("too large") << QJsonValue("70000") << 47984;
    QTest::newRow("empty") << QJsonValue("") << 47984;
    QTest::newRow("given") << QJsonValue("47990") << 47990;
}

void TestNvHttpCommands::serverInfoHttpsPortRule()
{
    QFETCH(QJsonValue, reported);
    QFETCH(int, expected);

    QVERIFY(m_Gfe.configure({ { "reportedHttpsPort", reported } }));
    // Starts with HTTPS port 0 and no certificate, so the port checked below can only have come
    // from the server info reply.
    NvHTTP http(NvAddress(m_Gfe.address(), m_Gfe.httpPort()), 0, QSslCertificate());
    http.getServerInfo(NvHTTP::NVLL_ERROR);
    QCOMPARE(int(http.httpsPort()), expected);
    QCOMPARE(int(http.httpPort()), int(m_Gfe.httpPort()));
}

void TestNvHttpCommands::serverInfoReaders()
{
    QVERIFY(m_Gfe.configure({ { "currentGame", 42 }, { "displayModes", QJsonArray {
        QJsonObject { { "width", 3840 }, { "height", 2160 }, { "refreshRate", 60 } },
        QJsonObject { { "width", 1280 }, { "height", "x" }, { "refreshRate", 120 } } } } }));
    auto http = pinnedHttp(m_Gfe);
    QString serverInfo = http->getServerInfo(NvHTTP::NVLL_NONE);

    QCOMPARE(NvHTTP::getCurrentGame(serverInfo), 42);
    QList<NvDisplayMode> modes = NvHTTP::getDisplayModeList(serverInfo);
    QCOMPARE(modes.size(), 2);
    QCOMPARE(modes[0].width, 3840);
    QCOMPARE(modes[0].height, 2160);
    QCOMPARE(modes[0].refreshRate, 60);
    // A height that does not parse becomes 0. The mode stays in the list and its other values are
    // still read.
    QCOMPARE(modes[1].height, 0);
    QCOMPARE(modes[1].refreshRate, 120);

    // Busy only counts with the _SERVER_BUSY ending.
    QCOMPARE(NvHTTP::getCurrentGame("<root><state>SUNSHINE_SERVER_FREE</state><currentgame>5</currentgame></root>"), 0);
    QCOMPARE(NvHTTP::getCurrentGame("<root><state>X_SERVER_BUSY</state><currentgame>5</currentgame></root>"), 5);
    QCOMPARE(NvHTTP::getCurrentGame("<root><state>X_SERVER_BUSY</state></root>"), 0);
    // A width outside any DisplayMode must neither create a mode nor leak into the next one, so
    // the result is a single mode 640 wide.
    QList<NvDisplayMode> stray = NvHTTP::getDisplayModeList(
        "<root><Width>99</Width><DisplayMode><Width>640</Width></DisplayMode></root>");
    QCOMPARE(stray.size(), 1);
    QCOMPARE(stray[0].width, 640);
}

void TestNvHttpCommands::boxArt()
{
    // PNG is lossless, so the colour can be compared exactly after the round trip. The image
    // travels to the simulated host as Base64 because its configuration is JSON.
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "PNG"));
    QVERIFY(m_Gfe.configure({ { "boxArt", QJsonObject { { "7", QString::fromLatin1(png.toBase64()) } } } }));

    auto http = pinnedHttp(m_Gfe);
    QImage image = http->getBoxArt(7);
    QCOMPARE(image.size(), QSize(40, 30));
    QCOMPARE(image.pixelColor(5, 5), QColor(10, 200, 30));

    QJsonArray recorded = m_Gfe.requestsFor("appasset");
    // Box art goes over plain HTTP, unlike launch, quit and the app list, which the other tests
    // expect on the HTTPS listener.
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("http"));
    QCOMPARE(argumentsAfterPrefix(recorded[0]), QString("appid=7&AssetType=2&AssetIdx=0"));

    try {
        // No image was configured for app 8. The client must throw the not-found error and not
        // return an empty image.
        http->getBoxArt(8);
        QFAIL("expected not found");
    }
    catch (const QtNetworkReplyException& e) {
        QCOMPARE(e.getError(), QNetworkReply::ContentNotFoundError);
    }
}

void TestNvHttpCommands::probePinsSServerCertificate()
{
    const QString dir = m_WorkDir.path();
    QProcess gen;
    gen.setWorkingDirectory(dir);
    gen.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "s.key",
                           "-out", "s.pem", "-subj", "/CN=s_server host", "-days", "2" });
    QVERIFY(gen.waitForFinished(TestDeadline::ms()) && gen.exitCode() == 0);

    quint16 port = freeLoopbackPort();
    QProcess server;
    server.setWorkingDirectory(dir);
    // Error output is merged in so that the readAll below can show why the server did not come up.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start("openssl", { "s_server", "-accept", QString("127.0.0.1:%1").arg(port),
                              "-cert", "s.pem", "-key", "s.key", "-www", "-quiet" });
    QVERIFY(server.waitForStarted(TestDeadline::ms()));
    // A failed QVERIFY returns from the function at once. The guard stops the server on those
    // paths too, and being declared after the process it runs before the process object is
    // destroyed.
    auto stopServer = qScopeGuard([&server]() {
        server.kill();
        server.waitForFinished(5000);
    });

    // waitForStarted tells that the process runs, not that it accepts connections, so the port is
    // polled. With up to 100 ms for each connection and a pause of 50 ms, 100 attempts last at
    // most about 15 seconds.
    bool listening = false;
    for (int i = 0; i < 100 && !listening; i++) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        listening = probe.waitForConnected(100);
        if (!listening) {
            QTest::qWait(50);
        }
    }
    QVERIFY2(listening, server.readAll().constData());

    // The probe needs just the HTTPS port. Port 1 fills the HTTP address, and the null certificate
    // means that nothing is pinned yet.
    NvHTTP http(NvAddress("127.0.0.1", 1), port, QSslCertificate());
    http.probeHttpsServerCert(5000);

    // fromPath returns a list and value(0) gives a null certificate when it is empty. The check
    // below keeps an unreadable file from being compared with an unset certificate.
    QSslCertificate expected = QSslCertificate::fromPath(dir + "/s.pem").value(0);
    QVERIFY(!expected.isNull());
    QCOMPARE(http.serverCert(), expected);
    QCOMPARE(http.serverCert().toDer(), expected.toDer());
}

void TestNvHttpCommands::probeOfTestHostThenPinnedRequest()
{
    NvHTTP http(NvAddress(m_Gfe.address(), m_Gfe.httpPort()), m_Gfe.httpsPort(), QSslCertificate());
    http.probeHttpsServerCert(5000);
    QCOMPARE(http.serverCert(), m_Gfe.certificate());

    // The probe presents no client certificate and sends no request.
    QCOMPARE(m_Gfe.requests().size(), 0);

    // Once pinned, HTTPS requests go through.
    QCOMPARE(http.getAppList().size(), 2);
}

void TestNvHttpCommands::probeFailures()
{
    // Nothing listens on this port. The failed connection is reported as UnknownNetworkError with
    // a text, and the certificate must stay null so that a failed probe pins nothing.
    NvHTTP http(NvAddress("127.0.0.1", 1), freeLoopbackPort(), QSslCertificate());
    try {
        http.probeHttpsServerCert(3000);
        QFAIL("expected a failed probe");
    }
    catch (const QtNetworkReplyException& e) {
        QCOMPARE(e.getError(), QNetworkReply::UnknownNetworkError);
        QVERIFY(!QString(e.getErrorText()).isEmpty());
    }
    QVERIFY(http.serverCert().isNull());

    // A plain HTTP listener never completes a handshake.
    NvHTTP plain(NvAddress("127.0.0.1", 1), m_Gfe.httpPort(), QSslCertificate());
    QVERIFY_THROWS_EXCEPTION(QtNetworkReplyException, plain.probeHttpsServerCert(3000));
}

// QTEST_MAIN supplies main and the application object. The class is declared in a source file, so
// the moc output has to be included here for its slots to be found.
QTEST_MAIN(TestNvHttpCommands)
#include "tst_nvhttp_commands.moc"
