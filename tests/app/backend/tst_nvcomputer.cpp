// Host record: built from serverinfo replies and from settings, merged with update, written
// back with serialize. No network: the request object only lends its address and ports.

#include "backend/nvcomputer.h"
#include "backend/nvhttp.h"
#include "backend/identitymanager.h"
#include "hosttestsupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Tags = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Tags)

static QString serverInfoXml(const Tags& tags)
{
    QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">";
    for (const auto& tag : tags) {
        if (tag.first.startsWith('<')) {
            xml += tag.first; // raw markup, e.g. display modes
        }
        else {
            xml += "<" + tag.first + ">" + tag.second.toHtmlEscaped() + "</" + tag.first + ">";
        }
    }
    return xml + "</root>";
}

static QString modesText(const QList<NvDisplayMode>& modes)
{
    QStringList parts;
    for (const NvDisplayMode& m : modes) {
        parts << QString("%1x%2x%3").arg(m.width).arg(m.height).arg(m.refreshRate);
    }
    return parts.join(',');
}

static QString appsText(const QList<NvApp>& apps)
{
    QStringList parts;
    for (const NvApp& a : apps) {
        parts << QString("%1:%2%3%4").arg(a.id).arg(a.name, a.hidden ? "+h" : "", a.directLaunch ? "+d" : "");
    }
    return parts.join(',');
}

// One field of a record, as text, so tables can name the field they check.
static QString field(const NvComputer& c, const QString& name)
{
    if (name == "name") return c.name;
    if (name == "uuid") return c.uuid;
    if (name == "state") return QString::number(c.state);
    if (name == "pairState") return QString::number(c.pairState);
    if (name == "activeAddress") return c.activeAddress.toString();
    if (name == "localAddress") return c.localAddress.toString();
    if (name == "remoteAddress") return c.remoteAddress.toString();
    if (name == "ipv6Address") return c.ipv6Address.toString();
    if (name == "manualAddress") return c.manualAddress.toString();
    if (name == "activeHttpsPort") return QString::number(c.activeHttpsPort);
    if (name == "externalPort") return QString::number(c.externalPort);
    if (name == "currentGameId") return QString::number(c.currentGameId);
    if (name == "mac") return QString::fromLatin1(c.macAddress.toHex());
    if (name == "codecs") return QString::number(c.serverCodecModeSupport);
    if (name == "maxLuma") return QString::number(c.maxLumaPixelsHEVC);
    if (name == "modes") return modesText(c.displayModes);
    if (name == "nvidia") return c.isNvidiaServerSoftware ? "true" : "false";
    if (name == "shutdown") return c.shutdownSupported ? "true" : "false";
    if (name == "distribution") return c.shutdownDistribution;
    if (name == "versions") return c.appVersion + "|" + c.gfeVersion + "|" + c.gpuModel;
    if (name == "supported") return c.isSupportedServerVersion ? "true" : "false";
    if (name == "customName") return c.hasCustomName ? "true" : "false";
    if (name == "cert") return c.serverCert.isNull() ? "null" : "set";
    if (name == "apps") return appsText(c.appList);
    return "<unknown field " + name + ">";
}

class TestNvComputer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fromServerInfo_data();
    void fromServerInfo();
    void fromServerInfoKeepsThePinnedCertificate();

    void fromSettings_data();
    void fromSettings();

    void roundTrip();
    void serializeLeavesStoredAppsAlone_data();
    void serializeLeavesStoredAppsAlone();
    void savedAppListIsBounded();

    void update_data();
    void update();

    void updateAppListCarriesUserFlags();
    void sortIsStableAndCaseBlind();
    void uniqueAddresses();
    void setRemoteAddressUsesTheExternalPort();

private:
    QTemporaryDir m_Settings;
};

void TestNvComputer::initTestCase()
{
    useTemporarySettings(m_Settings);
}

void TestNvComputer::fromServerInfo_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("expected");

    const QString modes = "<SupportedDisplayMode><DisplayMode><Width>1920</Width><Height>1080</Height>"
                          "<RefreshRate>60</RefreshRate></DisplayMode><DisplayMode><Width>1280</Width>"
                          "<Height>720</Height><RefreshRate>120</RefreshRate></DisplayMode>"
                          "<DisplayMode><Width>640</Width><Height>480</Height><RefreshRate>225</RefreshRate>"
                          "</DisplayMode></SupportedDisplayMode>";

    QTest::newRow("empty hostname") << Tags { { "hostname", "" } } << 47989 << "name" << "UNKNOWN";
    QTest::newRow("hostname") << Tags { { "hostname", "Den PC" } } << 47989 << "name" << "Den PC";
    QTest::newRow("uuid") << Tags { { "uniqueid", "ABC-1" } } << 47989 << "uuid" << "ABC-1";
    // Longer names and ids than any real host has are cut (a name visibly), so that neither
    // fills the host list nor the transfer records that copy them.
    const QString cut = QString(QChar(0x2026));
    QTest::newRow("hostname at the limit") << Tags { { "hostname", QString(256, 'n') } } << 47989 << "name" << QString(256, 'n');
    QTest::newRow("hostname over the limit")
        << Tags { { "hostname", QString(200000, 'n') } } << 47989 << "name" << QString(255, 'n') + cut;
    QTest::newRow("hostname cut before a pair")
        << Tags { { "hostname", QString(254, 'n') + QString::fromUcs4(U"\U0001F600") + "nn" } } << 47989 << "name"
        << QString(254, 'n') + cut;
    // Character references bring what a raw reply could not: CR, and the 8-bit CSI and OSC.
    QTest::newRow("hostname with line breaks and terminal codes")
        << Tags { { "<hostname>Den&#xD;&#xA;[WARN] PC&#x9b;2J&#x9d;0;t&#x85;x</hostname>", "" } } << 47989 << "name"
        << "Den [WARN] PC2J0;t x";
    QTest::newRow("hostname with bidi and zero-width controls")
        << Tags { { "<hostname>&#xFEFF;EVIL&#x202E;CP&#x200B;&#x2066;&#x61C;</hostname>", "" } } << 47989 << "name" << "EVILCP";
    QTest::newRow("uuid over the limit") << Tags { { "uniqueid", QString(70000, 'u') } } << 47989 << "uuid" << QString(256, 'u');
    QTest::newRow("always online") << Tags {} << 47989 << "state" << "1";
    QTest::newRow("active address is the request's") << Tags {} << 48089 << "activeAddress" << "10.1.2.3:48089";
    QTest::newRow("LocalIP loopback is dropped") << Tags { { "LocalIP", "127.0.0.1" } } << 47989 << "localAddress" << "<NULL>";
    QTest::newRow("LocalIP with HTTP port") << Tags { { "LocalIP", "192.168.1.2" } } << 47989 << "localAddress" << "192.168.1.2:47989";
    QTest::newRow("HttpsPort absent") << Tags {} << 47989 << "activeHttpsPort" << "47984";
    QTest::newRow("HttpsPort 0") << Tags { { "HttpsPort", "0" } } << 47989 << "activeHttpsPort" << "47984";
    QTest::newRow("HttpsPort abc") << Tags { { "HttpsPort", "abc" } } << 47989 << "activeHttpsPort" << "47984";
    QTest::newRow("HttpsPort 70000") << Tags { { "HttpsPort", "70000" } } << 47989 << "activeHttpsPort" << "47984";
    QTest::newRow("HttpsPort 47990") << Tags { { "HttpsPort", "47990" } } << 47989 << "activeHttpsPort" << "47990";
    QTest::newRow("ExternalPort absent") << Tags {} << 47989 << "externalPort" << "47989";
    QTest::newRow("ExternalPort absent, other HTTP port") << Tags {} << 48089 << "externalPort" << "48089";
    QTest::newRow("ExternalIP absent") << Tags { { "ExternalPort", "40000" } } << 47989 << "remoteAddress" << "<NULL>";
    QTest::newRow("ExternalIP with ExternalPort")
        << Tags { { "ExternalIP", "203.0.113.5" }, { "ExternalPort", "40000" } } << 47989 << "remoteAddress" << "203.0.113.5:40000";
    QTest::newRow("PairStatus 1") << Tags { { "PairStatus", "1" } } << 47989 << "pairState" << "1";
    QTest::newRow("PairStatus 0") << Tags { { "PairStatus", "0" } } << 47989 << "pairState" << "2";
    QTest::newRow("PairStatus absent") << Tags {} << 47989 << "pairState" << "2";
    QTest::newRow("busy: current game")
        << Tags { { "state", "SUNSHINE_SERVER_BUSY" }, { "currentgame", "42" } } << 47989 << "currentGameId" << "42";
    QTest::newRow("free: no current game")
        << Tags { { "state", "SUNSHINE_SERVER_FREE" }, { "currentgame", "42" } } << 47989 << "currentGameId" << "0";
    QTest::newRow("MJOLNIR is NVIDIA") << Tags { { "state", "MJOLNIR_STATE_SERVER_AVAILABLE" } } << 47989 << "nvidia" << "true";
    QTest::newRow("Sunshine is not NVIDIA") << Tags { { "state", "SUNSHINE_SERVER_FREE" } } << 47989 << "nvidia" << "false";
    QTest::newRow("mac zeros") << Tags { { "mac", "00:00:00:00:00:00" } } << 47989 << "mac" << "";
    QTest::newRow("mac zeros, single digits") << Tags { { "mac", "0:0:0:0:0:0" } } << 47989 << "mac" << "";
    QTest::newRow("mac six bytes") << Tags { { "mac", "AA:BB:CC:DD:EE:FF" } } << 47989 << "mac" << "aabbccddeeff";
    QTest::newRow("mac lower case") << Tags { { "mac", "0a:1b:2c:3d:4e:5f" } } << 47989 << "mac" << "0a1b2c3d4e5f";
    QTest::newRow("mac five bytes") << Tags { { "mac", "AA:BB:CC:DD:EE" } } << 47989 << "mac" << "";
    QTest::newRow("mac seven bytes") << Tags { { "mac", "AA:BB:CC:DD:EE:FF:01" } } << 47989 << "mac" << "";
    QTest::newRow("mac with a bad part") << Tags { { "mac", "AA:BB:CC:DD:EE:ZZ" } } << 47989 << "mac" << "";
    QTest::newRow("mac with an empty part") << Tags { { "mac", "AA:BB::DD:EE:FF" } } << 47989 << "mac" << "";
    QTest::newRow("mac with an oversized part") << Tags { { "mac", "AA:BB:CC:DD:EE:1FF" } } << 47989 << "mac" << "";
    QTest::newRow("mac absent") << Tags {} << 47989 << "mac" << "";
    QTest::newRow("codec mask absent") << Tags {} << 47989 << "codecs" << "1";
    QTest::newRow("codec mask not a number") << Tags { { "ServerCodecModeSupport", "x" } } << 47989 << "codecs" << "0";
    QTest::newRow("codec mask") << Tags { { "ServerCodecModeSupport", "259" } } << 47989 << "codecs" << "259";
    QTest::newRow("max luma") << Tags { { "MaxLumaPixelsHEVC", "8912896" } } << 47989 << "maxLuma" << "8912896";
    QTest::newRow("modes sorted by pixel rate, ties in host order")
        << Tags { { modes, "" } } << 47989 << "modes" << "640x480x225,1280x720x120,1920x1080x60";
    QTest::newRow("shutdown supported") << Tags { { "HostShutdownSupported", "1" }, { "HostDistribution", "Debian" } }
                                        << 47989 << "shutdown" << "true";
    QTest::newRow("shutdown text other than 1") << Tags { { "HostShutdownSupported", "true" } } << 47989 << "shutdown" << "false";
    QTest::newRow("distribution") << Tags { { "HostDistribution", "Debian 12" } } << 47989 << "distribution" << "Debian 12";
    QTest::newRow("versions and GPU")
        << Tags { { "appversion", "7.1.431.-1" }, { "GfeVersion", "3.23.0.74" }, { "gputype", "RTX" } }
        << 47989 << "versions" << "7.1.431.-1|3.23.0.74|RTX";
    // Every text of the reply is kept with the record or shown in its details.
    const QString longText(200000, 'x');
    const QString cutText = QString(255, 'x') + cut;
    QTest::newRow("versions and GPU over the limit")
        << Tags { { "appversion", longText }, { "GfeVersion", longText }, { "gputype", longText } } << 47989 << "versions"
        << cutText + "|" + cutText + "|" + cutText;
    QTest::newRow("distribution over the limit") << Tags { { "HostDistribution", longText } } << 47989 << "distribution"
                                                 << cutText;
    QTest::newRow("LocalIP over the limit") << Tags { { "LocalIP", longText } } << 47989 << "localAddress"
                                            << cutText + ":47989";
    QTest::newRow("no custom name") << Tags {} << 47989 << "customName" << "false";
    QTest::newRow("no apps from serverinfo") << Tags {} << 47989 << "apps" << "";
}

void TestNvComputer::fromServerInfo()
{
    QFETCH(Tags, tags);
    QFETCH(int, httpPort);
    QFETCH(QString, fieldName);
    QFETCH(QString, expected);

    NvHTTP http(NvAddress("10.1.2.3", static_cast<quint16>(httpPort)), 0, QSslCertificate());
    NvComputer computer(http, serverInfoXml(tags));
    QCOMPARE(field(computer, fieldName), expected);
}

void TestNvComputer::fromServerInfoKeepsThePinnedCertificate()
{
    QSslCertificate cert = IdentityManager::get()->getSslCertificate();
    NvHTTP http(NvAddress("10.1.2.3", 47989), 47984, cert);
    NvComputer computer(http, serverInfoXml({}));
    QCOMPARE(computer.serverCert, cert);
    QVERIFY(computer.ipv6Address.isNull());
    QVERIFY(computer.manualAddress.isNull());
    QVERIFY(!computer.pendingQuit);
}

using Values = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(Values)

void TestNvComputer::fromSettings_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("state unknown") << Values {} << "state" << "0";
    QTest::newRow("pair state unknown") << Values {} << "pairState" << "0";
    QTest::newRow("supported until polled") << Values {} << "supported" << "true";
    QTest::newRow("localport absent") << Values { { "localaddress", "192.168.1.2" } } << "localAddress" << "192.168.1.2:47989";
    QTest::newRow("remoteport truncated to 16 bits")
        << Values { { "remoteaddress", "203.0.113.5" }, { "remoteport", 70000 } } << "remoteAddress" << "203.0.113.5:4464";
    QTest::newRow("external port is the remote port")
        << Values { { "remoteaddress", "203.0.113.5" }, { "remoteport", 40000 } } << "externalPort" << "40000";
    QTest::newRow("address absent") << Values { { "manualport", 1234 } } << "manualAddress" << "<NULL>";
    QTest::newRow("ipv6") << Values { { "ipv6address", "fe80::1" }, { "ipv6port", 47989 } } << "ipv6Address" << "[fe80::1]:47989";
    QTest::newRow("empty srvcert") << Values { { "srvcert", QByteArray() } } << "cert" << "null";
    QTest::newRow("garbage srvcert") << Values { { "srvcert", QByteArray("not pem") } } << "cert" << "null";
    QTest::newRow("custom name") << Values { { "hostname", "Mine" }, { "customname", true } } << "customName" << "true";
    QTest::newRow("hostname saved over the limit")
        << Values { { "hostname", QString(70000, 'n') } } << "name" << QString(255, 'n') + QChar(0x2026);
    QTest::newRow("hostname saved with control characters")
        << Values { { "hostname", QString("Den\r\nPC") + QChar(0x9b) + "2J" } } << "name" << "Den PC2J";
    QTest::newRow("hostname saved with bidi and zero-width controls")
        << Values { { "hostname", QString("EVIL") + QChar(0x202e) + "CP" + QChar(0x200b) } } << "name" << "EVILCP";
    QTest::newRow("uuid saved over the limit") << Values { { "uuid", QString(70000, 'u') } } << "uuid" << QString(256, 'u');
    QTest::newRow("mac bytes") << Values { { "mac", QByteArray::fromHex("020000000001") } } << "mac" << "020000000001";
    QTest::newRow("nvidiasw") << Values { { "nvidiasw", true } } << "nvidia" << "true";
}

void TestNvComputer::fromSettings()
{
    QFETCH(Values, values);
    QFETCH(QString, fieldName);
    QFETCH(QString, expected);

    QSettings settings(m_Settings.filePath("fromSettings.ini"), QSettings::IniFormat);
    settings.clear();
    settings.beginWriteArray("hosts");
    settings.setArrayIndex(0);
    for (const auto& value : values) {
        settings.setValue(value.first, value.second);
    }
    settings.endArray();

    settings.beginReadArray("hosts");
    settings.setArrayIndex(0);
    NvComputer computer(settings);
    settings.endArray();
    QCOMPARE(field(computer, fieldName), expected);
}

static NvApp app(int id, const QString& name)
{
    NvApp a;
    a.id = id;
    a.name = name;
    return a;
}

static NvComputer fullRecord()
{
    NvComputer c;
    c.name = "Den PC";
    c.hasCustomName = true;
    c.uuid = "4d3f5a9e";
    c.macAddress = QByteArray::fromHex("aabbccddeeff");
    c.localAddress = NvAddress("192.168.1.2", 47989);
    c.remoteAddress = NvAddress("203.0.113.5", 40000);
    c.ipv6Address = NvAddress("fe80::1%eth0", 47989);
    c.manualAddress = NvAddress("den.local", 48089);
    c.serverCert = IdentityManager::get()->getSslCertificate();
    c.isNvidiaServerSoftware = true;
    NvApp hidden = app(7, "Steam");
    hidden.hidden = true;
    hidden.vmId = 3;
    hidden.appType = "vm";
    c.appList = { app(1, "Desktop"), hidden };
    // Not persisted:
    c.state = NvComputer::CS_ONLINE;
    c.pairState = NvComputer::PS_PAIRED;
    c.activeHttpsPort = 47984;
    c.displayModes = { NvDisplayMode { 1920, 1080, 60 } };
    return c;
}

void TestNvComputer::roundTrip()
{
    NvComputer original = fullRecord();

    QSettings settings(m_Settings.filePath("roundTrip.ini"), QSettings::IniFormat);
    settings.clear();
    settings.beginWriteArray("hosts");
    settings.setArrayIndex(0);
    original.serialize(settings, true);
    settings.endArray();
    settings.sync();

    QSettings reread(m_Settings.filePath("roundTrip.ini"), QSettings::IniFormat);
    reread.beginReadArray("hosts");
    reread.setArrayIndex(0);
    NvComputer copy(reread);
    reread.endArray();

    QVERIFY(copy.isEqualSerialized(original));
    QCOMPARE(copy.serverCert, original.serverCert);
    QCOMPARE(field(copy, "ipv6Address"), QString("[fe80::1%eth0]:47989"));
    QCOMPARE(field(copy, "apps"), QString("1:Desktop,7:Steam+h"));
    // Poll-only state does not travel through settings.
    QCOMPARE(copy.state, NvComputer::CS_UNKNOWN);
    QCOMPARE(copy.activeHttpsPort, quint16(0));
    QVERIFY(copy.displayModes.isEmpty());

    // Each persisted field on its own makes the records differ.
    const QList<std::function<void(NvComputer&)>> edits = {
        [](NvComputer& c) { c.name += "x"; },
        [](NvComputer& c) { c.hasCustomName = false; },
        [](NvComputer& c) { c.uuid += "x"; },
        [](NvComputer& c) { c.macAddress.clear(); },
        [](NvComputer& c) { c.localAddress.setPort(1); },
        [](NvComputer& c) { c.remoteAddress.setAddress(QString("203.0.113.6")); },
        [](NvComputer& c) { c.ipv6Address = NvAddress(); },
        [](NvComputer& c) { c.manualAddress.setPort(47989); },
        [](NvComputer& c) { c.serverCert = QSslCertificate(); },
        [](NvComputer& c) { c.isNvidiaServerSoftware = false; },
        [](NvComputer& c) { c.appList[1].directLaunch = true; },
        [](NvComputer& c) { c.appList[1].vmStartError = "boom"; },
    };
    for (int i = 0; i < edits.size(); i++) {
        NvComputer changed = original;
        edits[i](changed);
        QVERIFY2(!changed.isEqualSerialized(original), qPrintable(QString("edit %1").arg(i)));
    }
    // And the rest does not enter at all.
    NvComputer polled = original;
    polled.state = NvComputer::CS_OFFLINE;
    polled.gfeVersion = "1";
    polled.activeAddress = NvAddress("10.0.0.1", 1);
    polled.displayModes.clear();
    QVERIFY(polled.isEqualSerialized(original));
}

void TestNvComputer::serializeLeavesStoredAppsAlone_data()
{
    QTest::addColumn<bool>("serializeApps");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<QString>("expectedApps");

    QTest::newRow("with apps") << true << false << "1:Desktop,7:Steam+h";
    QTest::newRow("empty list keeps stored apps") << true << true << "5:Old";
    QTest::newRow("serializeApps false keeps stored apps") << false << false << "5:Old";
}

void TestNvComputer::serializeLeavesStoredAppsAlone()
{
    QFETCH(bool, serializeApps);
    QFETCH(bool, emptyList);
    QFETCH(QString, expectedApps);

    QSettings settings(m_Settings.filePath("apps.ini"), QSettings::IniFormat);
    settings.clear();
    NvComputer old;
    old.appList = { app(5, "Old") };
    old.serialize(settings, true);

    NvComputer record = fullRecord();
    if (emptyList) {
        record.appList.clear();
    }
    record.serialize(settings, serializeApps);
    QCOMPARE(field(NvComputer(settings), "apps"), expectedApps);
    QCOMPARE(field(NvComputer(settings), "name"), QString("Den PC"));
}

// A list saved before lists and their texts were bounded is read back bounded, as a host's
// name is: at most the applications a reply gives, each text without control characters and cut.
void TestNvComputer::savedAppListIsBounded()
{
    QSettings settings(m_Settings.filePath("manyapps.ini"), QSettings::IniFormat);
    settings.clear();
    const int saved = NvHTTP::kMaxAppCount + 100;
    settings.beginWriteArray("apps", saved);
    for (int i = 0; i < saved; i++) {
        settings.setArrayIndex(i);
        settings.setValue("id", i + 1);
        settings.setValue("name", i == 0 ? QString("Game\r\n") + QChar(0x9b) + "2J" + QString(300, 'g')
                                         : QString("App %1").arg(i + 1, 5, 10, QChar('0')));
        settings.setValue("apptype", QString(300, 't'));
    }
    settings.endArray();

    const NvComputer loaded(settings);
    QCOMPARE(loaded.appList.size(), NvHTTP::kMaxAppCount);
    // Sorted by name: the first one saved comes last, the one before it is the last one read.
    QCOMPARE(loaded.appList.last().name, "Game 2J" + QString(248, 'g') + QChar(0x2026));
    QCOMPARE(loaded.appList.last().appType, QString(255, 't') + QChar(0x2026));
    QCOMPARE(loaded.appList.first().name, QString("App 00002"));
    QCOMPARE(loaded.appList.at(NvHTTP::kMaxAppCount - 2).name,
             QString("App %1").arg(NvHTTP::kMaxAppCount, 5, 10, QChar('0')));
}

struct MergeCase
{
    const char* name;
    std::function<void(NvComputer& stored, NvComputer& fresh)> setup;
    bool changed;
    const char* fieldName;
    const char* expected;
};

static const QList<MergeCase>& mergeCases()
{
    static const QList<MergeCase> cases = {
        { "identical", [](NvComputer&, NvComputer&) {}, false, "name", "HOST" },
        { "new name", [](NvComputer&, NvComputer& f) { f.name = "NEW"; }, true, "name", "NEW" },
        { "custom name kept", [](NvComputer& s, NvComputer& f) { s.hasCustomName = true; s.name = "Mine"; f.name = "NEW"; },
          false, "name", "Mine" },
        { "empty MAC keeps stored", [](NvComputer&, NvComputer& f) { f.macAddress.clear(); }, false, "mac", "020000000001" },
        { "new MAC", [](NvComputer&, NvComputer& f) { f.macAddress = QByteArray::fromHex("020000000002"); }, true, "mac", "020000000002" },
        { "null local address keeps stored", [](NvComputer&, NvComputer& f) { f.localAddress = NvAddress(); },
          false, "localAddress", "192.168.1.2:47989" },
        { "local port change", [](NvComputer&, NvComputer& f) { f.localAddress.setPort(48089); },
          true, "localAddress", "192.168.1.2:48089" },
        { "manual address learned", [](NvComputer&, NvComputer& f) { f.manualAddress = NvAddress("den.local", 47989); },
          true, "manualAddress", "den.local:47989" },
        { "null active address clears", [](NvComputer&, NvComputer& f) { f.activeAddress = NvAddress(); },
          true, "activeAddress", "<NULL>" },
        { "pair state", [](NvComputer&, NvComputer& f) { f.pairState = NvComputer::PS_NOT_PAIRED; }, true, "pairState", "2" },
        { "https port", [](NvComputer&, NvComputer& f) { f.activeHttpsPort = 47990; }, true, "activeHttpsPort", "47990" },
        { "current game", [](NvComputer&, NvComputer& f) { f.currentGameId = 9; }, true, "currentGameId", "9" },
        { "offline", [](NvComputer&, NvComputer& f) { f.state = NvComputer::CS_OFFLINE; }, true, "state", "2" },
        { "null certificate keeps stored", [](NvComputer&, NvComputer& f) { f.serverCert = QSslCertificate(); }, false, "cert", "set" },
        { "empty display modes keep stored", [](NvComputer&, NvComputer& f) { f.displayModes.clear(); },
          false, "modes", "1920x1080x60" },
        { "other display modes", [](NvComputer&, NvComputer& f) { f.displayModes = { NvDisplayMode { 1920, 1080, 120 } }; },
          true, "modes", "1920x1080x120" },
        { "shutdown support", [](NvComputer&, NvComputer& f) { f.shutdownSupported = true; }, true, "shutdown", "true" },
        { "only a new app list", [](NvComputer&, NvComputer& f) { f.appList = { app(3, "Game") }; }, false, "apps", "3:Game" },
        { "empty app list keeps stored", [](NvComputer& s, NvComputer&) { s.appList = { app(3, "Game") }; },
          false, "apps", "3:Game" },
        { "uuid never merged", [](NvComputer&, NvComputer& f) { f.uuid = "other"; }, false, "uuid", "4d3f" },
    };
    return cases;
}

void TestNvComputer::update_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < mergeCases().size(); i++) {
        QTest::newRow(mergeCases()[i].name) << i;
    }
}

void TestNvComputer::update()
{
    QFETCH(int, index);
    const MergeCase& c = mergeCases()[index];

    NvHTTP http(NvAddress("10.1.2.3", 47989), 47984, IdentityManager::get()->getSslCertificate());
    const QString xml = serverInfoXml({ { "hostname", "HOST" }, { "uniqueid", "4d3f" }, { "mac", "02:00:00:00:00:01" },
                                        { "LocalIP", "192.168.1.2" }, { "PairStatus", "1" },
                                        { "<DisplayMode><Width>1920</Width><Height>1080</Height><RefreshRate>60</RefreshRate></DisplayMode>", "" } });
    NvComputer stored(http, xml);
    NvComputer fresh(http, xml);
    c.setup(stored, fresh);

    QCOMPARE(stored.update(fresh), c.changed);
    QCOMPARE(field(stored, c.fieldName), QString(c.expected));
    // A second merge of the same record finds nothing new.
    QVERIFY(!stored.update(fresh));
}

void TestNvComputer::updateAppListCarriesUserFlags()
{
    NvComputer c;
    NvApp steam = app(7, "Steam");
    steam.hidden = true;
    steam.directLaunch = true;
    c.appList = { app(1, "Desktop"), steam };

    // Differs only in the user's flags: still a change, and the flags come back.
    QVERIFY(c.updateAppList({ app(7, "Steam"), app(1, "Desktop") }));
    QCOMPARE(appsText(c.appList), QString("1:Desktop,7:Steam+h+d"));
    QVERIFY(!c.updateAppList(c.appList));

    QVERIFY(c.updateAppList({ app(7, "Steam 2"), app(8, "New") }));
    QCOMPARE(appsText(c.appList), QString("8:New,7:Steam 2+h+d"));
}

void TestNvComputer::sortIsStableAndCaseBlind()
{
    NvComputer c;
    c.appList = { app(3, "beta"), app(1, "alpha"), app(2, "Alpha"), app(4, "_x"), app(5, "Zulu") };
    c.sortAppList();
    QCOMPARE(appsText(c.appList), QString("4:_x,1:alpha,2:Alpha,3:beta,5:Zulu"));
}

void TestNvComputer::uniqueAddresses()
{
    NvComputer c;
    c.activeAddress = NvAddress("192.168.1.2", 47989);
    c.localAddress = NvAddress("192.168.1.2", 47989);
    c.remoteAddress = NvAddress("203.0.113.5", 47989);
    c.ipv6Address = NvAddress();
    c.manualAddress = NvAddress("192.168.1.2", 48089);
    QList<NvAddress> expected { NvAddress("192.168.1.2", 47989), NvAddress("203.0.113.5", 47989),
                                NvAddress("192.168.1.2", 48089) };
    QCOMPARE(c.uniqueAddresses(), expected);
    QVERIFY(NvComputer().uniqueAddresses().isEmpty());
}

void TestNvComputer::setRemoteAddressUsesTheExternalPort()
{
    NvComputer c;
    c.externalPort = 40000;
    c.setRemoteAddress(QHostAddress("198.51.100.7"));
    QCOMPARE(c.remoteAddress.toString(), QString("198.51.100.7:40000"));
}

QTEST_GUILESS_MAIN(TestNvComputer)
#include "tst_nvcomputer.moc"
