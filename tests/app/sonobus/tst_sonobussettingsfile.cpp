// SonoBus's settings file on fixtures: each edit, the recent connections (the session's entry
// first, one per group, server and port; earlier session groups dropped, other groups kept in
// order), the owner-only mode, and every refusal leaving the file byte for byte as it was.

#include "fakesonobus.h"

#include "sonobus/sonobussettingsfile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test writes XML into a temporary config directory, runs updateSonobusSettingsFile on it,
// then parses the file again and compares the result through params() and recent(). init() sets
// the environment and removes the file before every run, so no test depends on another. In the
// fixture, each entry exercises one rule: a PARAM id in other case, a repeated id, a channel group
// without sendmainmix, and group names one step away from the session pattern, such as
// "kvt-feedfacecaf" with 11 digits. Changing an entry here shifts the lists expected in edits()
// and twoStartsLeaveOneEntry().
const QByteArray k_Fixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="lastVersion" val="1.7.2"/>
  <VALUE name="filterStateXML">
    <SonobusState version="2">
      <PARAM id="mastinmute" value="1.0"/>
      <PARAM id="MastRecvMute" value="1.0"/>
      <PARAM id="mastsendmute" value="1.0"/>
      <PARAM id="mastsendmute" value="1.0"/>
      <PARAM id="mastergain" value="0.5"/>
      <InputChannelGroups>
        <ChannelGroup name="mic" muted="1" sendmainmix="0"/>
        <ChannelGroup name="guitar" muted="1"/>
      </InputChannelGroups>
      <RecentConnections>
        <ServerConnectionInfo groupName="band" serverHost="10.0.0.2" serverPort="10999" groupPassword="bandpw"/>
        <ServerConnectionInfo groupName="kvt-0123456789ab" serverHost="10.0.0.9" serverPort="10999" groupPassword="old"/>
        <ServerConnectionInfo groupName="kvt-feedfacecafe" serverHost="10.0.0.2" serverPort="10998" groupPassword="stale"/>
        <ServerConnectionInfo groupName="kvt-FEEDFACECAFE" serverHost="10.0.0.2" serverPort="10999" groupPassword="users"/>
        <ServerConnectionInfo groupName="kvt-feedfacecaf" serverHost="10.0.0.2" serverPort="10999" groupPassword="users2"/>
        <ServerConnectionInfo groupName="choir" serverHost="10.0.0.2" serverPort="10998" groupPassword="choirpw"/>
      </RecentConnections>
      <ExtraState lastUsername="someone"/>
    </SonobusState>
  </VALUE>
</PROPERTIES>
)";

// The default group name also occurs in the fixture, but with port 10998 instead of 10999. That
// old entry must therefore go because of its group name, not because group, server and port all
// match.
SonobusConnectionInfo session(const QString& group = QStringLiteral("kvt-feedfacecafe"), int port = 10999)
{
    SonobusConnectionInfo info;
    info.userName = QStringLiteral("desk");
    info.groupName = group;
    // No fixture entry has this password, so finding it in the file proves that it came from the
    // session.
    info.groupPassword = QString(64, 'a');
    info.serverHost = QStringLiteral("10.0.0.2");
    info.serverPort = port;
    return info;
}

// Returns the first child element of the filterStateXML value whatever its tag is, which lets the
// sparse rows use a plain S element. The result is a null element when there is no such value or
// it holds only text.
QDomElement stateOf(const QDomDocument& document)
{
    for (QDomElement v = document.documentElement().firstChildElement("VALUE"); !v.isNull(); v = v.nextSiblingElement("VALUE")) {
        if (v.attribute("name") == "filterStateXML") {
            return v.firstChildElement();
        }
    }
    return {};
}

// id=value of each PARAM, in document order.
QStringList params(const QDomElement& state)
{
    // A list rather than a map, so that repeated ids and their order stay visible to the
    // comparison.
    QStringList out;
    for (QDomElement p = state.firstChildElement("PARAM"); !p.isNull(); p = p.nextSiblingElement("PARAM")) {
        out << p.attribute("id") + "=" + p.attribute("value");
    }
    return out;
}

// groupName@serverHost:serverPort of each recent connection, in order.
QStringList recent(const QDomElement& state)
{
    QStringList out;
    // Without a RecentConnections element this is a null element, whose first child is null too,
    // so the loop is skipped and the list stays empty.
    const QDomElement list = state.firstChildElement("RecentConnections");
    for (QDomElement e = list.firstChildElement("ServerConnectionInfo"); !e.isNull(); e = e.nextSiblingElement("ServerConnectionInfo")) {
        out << e.attribute("groupName") + "@" + e.attribute("serverHost") + ":" + e.attribute("serverPort");
    }
    return out;
}

} // namespace

class TestSonobusSettingsFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    // Must agree with the XDG_CONFIG_HOME that init() sets, because updateSonobusSettingsFile gets
    // no path and finds the file by itself.
    QString settingsPath() const { return m_Dir.filePath("config/sonobus/SonoBus.settings"); }

    bool writeSettings(const QByteArray& text)
    {
        // QFile does not create directories, so the first write would fail to open without this.
        QDir().mkpath(QFileInfo(settingsPath()).path());
        QFile file(settingsPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }

    // A missing or unreadable file gives the same empty array as an empty one, so a test for
    // absence has to ask QFile::exists.
    QByteArray readSettings() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The caller owns the document, which keeps the tree alive while the returned element is
    // walked. A file that does not parse gives a null element.
    QDomElement editedState(QDomDocument& document)
    {
        if (!document.setContent(readSettings())) {
            return {};
        }
        return stateOf(document);
    }

private slots:
    // Qt Test runs this before each test function and each data row. That also repairs
    // XDG_CONFIG_HOME after location(), which changes or unsets it and does not put it back.
    void init()
    {
        qputenv("XDG_CONFIG_HOME", m_Dir.filePath("config").toLocal8Bit());
        QFile::remove(settingsPath());
    }

    void location_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("path");
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf") << "/x/conf/sonobus/SonoBus.settings";
        QTest::newRow("XDG_CONFIG_HOME trimmed") << QByteArray(" /x/conf ") << "/x/conf/sonobus/SonoBus.settings";
        QTest::newRow("spaces only count as unset") << QByteArray("   ") << "@/.config/sonobus/SonoBus.settings";
        // A null array, unlike the one with spaces, tells location() to remove the variable
        // altogether. The "@" in the expected path stands for the test's HOME.
        QTest::newRow("unset") << QByteArray() << "@/.config/sonobus/SonoBus.settings";
    }
    void location()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, path);
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/home/tester");
        if (configHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        }
        else {
            qputenv("XDG_CONFIG_HOME", configHome);
        }
        const QString result = sonobusSettingsPath();
        // HOME is restored before the comparison, because a failing QCOMPARE returns from the
        // function at once.
        qputenv("HOME", home);
        QCOMPARE(result, path.replace("@", "/home/tester"));
    }

    void edits()
    {
        QVERIFY(writeSettings(k_Fixture));
        // Taken before the update as a lower bound for the entry's timestamp, in milliseconds. The
        // check below uses >= since both can fall in the same millisecond.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(updateSonobusSettingsFile(session(), true));
        QDomDocument document;
        const QDomElement state = editedState(document);
        QVERIFY(!state.isNull());

        // The differently cased PARAM stays, the first of two equal ids is the one set, the
        // missing ones are appended in order.
        QCOMPARE(params(state), QStringList({ "mastinmute=0.0", "MastRecvMute=1.0", "mastsendmute=0.0", "mastsendmute=1.0",
                                              "mastergain=0.5", "reconnectlast=1.0", "mastrecvmute=0.0" }));
        const QDomElement groups = state.firstChildElement("InputChannelGroups");
        // The "guitar" group has no sendmainmix in the fixture, so this also covers adding the
        // attribute, not just changing it.
        for (QDomElement g = groups.firstChildElement("ChannelGroup"); !g.isNull(); g = g.nextSiblingElement("ChannelGroup")) {
            QCOMPARE(g.attribute("muted"), QString("0"));
            QCOMPARE(g.attribute("sendmainmix"), QString("1"));
        }
        // Ours first; earlier session groups ("kvt-" and 12 lower-case hex digits) gone; other
        // groups, and names that only look similar, stay in their order.
        QCOMPARE(recent(state), QStringList({ "kvt-feedfacecafe@10.0.0.2:10999", "band@10.0.0.2:10999",
                                              "kvt-FEEDFACECAFE@10.0.0.2:10999", "kvt-feedfacecaf@10.0.0.2:10999",
                                              "choir@10.0.0.2:10998" }));
        const QDomElement ours = state.firstChildElement("RecentConnections").firstChildElement();
        QCOMPARE(ours.attribute("userName"), QString("desk"));
        // attribute() returns an empty string for a missing attribute as well, so only
        // hasAttribute shows that an empty userPassword was really written.
        QVERIFY(ours.hasAttribute("userPassword"));
        QCOMPARE(ours.attribute("userPassword"), QString());
        QCOMPARE(ours.attribute("groupPassword"), QString(64, 'a'));
        QCOMPARE(ours.attribute("groupIsPublic"), QString("0"));
        QVERIFY(ours.attribute("timestamp").toLongLong() >= before);
        QCOMPARE(state.firstChildElement("ExtraState").attribute("lastUsername"), QString("desk"));
        // Everything else as it was.
        QCOMPARE(document.documentElement().firstChildElement("VALUE").attribute("val"), QString("1.7.2"));
        QCOMPARE(state.attribute("version"), QString("2"));
        // Indented by 2 spaces.
        QVERIFY(readSettings().contains("\n  <VALUE"));
    }

    // The second update works on the output of the first, so the entry must be replaced and moved
    // to the front with a new timestamp, not added again.
    void twoStartsLeaveOneEntry()
    {
        QVERIFY(writeSettings(k_Fixture));
        QVERIFY(updateSonobusSettingsFile(session("kvt-aaaaaaaaaaaa"), true));
        QDomDocument first;
        const qint64 firstStamp = editedState(first).firstChildElement("RecentConnections").firstChildElement().attribute("timestamp").toLongLong();
        // Keeps the two updates in different milliseconds; the strict > on the timestamps could
        // fail otherwise.
        QTest::qWait(5);
        QVERIFY(updateSonobusSettingsFile(session("kvt-aaaaaaaaaaaa"), true));
        QDomDocument document;
        const QDomElement state = editedState(document);
        const QStringList entries = recent(state);
        QCOMPARE(entries.count("kvt-aaaaaaaaaaaa@10.0.0.2:10999"), 1);
        QCOMPARE(entries.first(), QString("kvt-aaaaaaaaaaaa@10.0.0.2:10999"));
        QVERIFY(state.firstChildElement("RecentConnections").firstChildElement().attribute("timestamp").toLongLong() > firstStamp);
        QCOMPARE(entries.mid(1), QStringList({ "band@10.0.0.2:10999", "kvt-FEEDFACECAFE@10.0.0.2:10999",
                                               "kvt-feedfacecaf@10.0.0.2:10999", "choir@10.0.0.2:10998" }));
        // The filter is case-sensitive and matches the id set by the first update; a second match
        // would mean that the parameter had been appended again.
        QCOMPARE(params(state).filter("mastinmute").size(), 1);
    }

    void sparseStates_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<bool>("extraState");
        // "MastInMute" does not count as "mastinmute", so it keeps its value and all four
        // parameters are appended. In edits() two of them already exist, which leaves only
        // reconnectlast and mastrecvmute to append.
        QTest::newRow("no RecentConnections, InputChannelGroups or ExtraState")
            << QByteArray("<S><PARAM id=\"MastInMute\" value=\"1.0\"/></S>")
            << QStringList { "MastInMute=1.0", "reconnectlast=1.0", "mastinmute=0.0", "mastrecvmute=0.0", "mastsendmute=0.0" } << false;
        QTest::newRow("empty RecentConnections") << QByteArray("<S><RecentConnections/><ExtraState/></S>")
            << QStringList { "reconnectlast=1.0", "mastinmute=0.0", "mastrecvmute=0.0", "mastsendmute=0.0" } << true;
    }
    void sparseStates()
    {
        QFETCH(QByteArray, state);
        QFETCH(QStringList, params);
        QFETCH(bool, extraState);
        QVERIFY(writeSettings("<PROPERTIES><VALUE name=\"filterStateXML\">" + state + "</VALUE></PROPERTIES>"));
        QVERIFY(updateSonobusSettingsFile(session(), true));
        QDomDocument document;
        const QDomElement edited = editedState(document);
        // The fetched variable hides the helper of the same name, hence the leading "::".
        QCOMPARE(::params(edited), params);
        QCOMPARE(recent(edited), QStringList { "kvt-feedfacecafe@10.0.0.2:10999" });
        // A missing RecentConnections list is created, but a missing ExtraState is not.
        QCOMPARE(edited.firstChildElement("ExtraState").isNull(), !extraState);
        if (extraState) {
            QCOMPARE(edited.firstChildElement("ExtraState").attribute("lastUsername"), QString("desk"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("root is not PROPERTIES") << QByteArray("<OTHER><VALUE name=\"filterStateXML\"><S/></VALUE></OTHER>");
        QTest::newRow("no filterStateXML") << QByteArray("<PROPERTIES><VALUE name=\"other\"><S/></VALUE></PROPERTIES>");
        // The value does have a child node, but it is text, and only an element can serve as the
        // state.
        QTest::newRow("filterStateXML without a child element")
            << QByteArray("<PROPERTIES><VALUE name=\"filterStateXML\">text only</VALUE></PROPERTIES>");
        QTest::newRow("not well-formed") << QByteArray("<PROPERTIES><VALUE name=\"filterStateXML\"><S>");
        QTest::newRow("empty file") << QByteArray("");
        // Read by Qt, but written back with characters that XML forbids: no longer readable.
        QTest::newRow("a file the writer cannot give back")
            << QByteArray::fromBase64("PD94bQwAAAAAAAAAPz4KCjxQUk9QRVJUSUVTPgogUFJPUEVSOSA8VkFMVUUgbmFtZT0iZmlsdGVyU3Rh"
                                      "dGVYTUwiPgogICAgPFNPTk9CVVNBUFA+CiAwIEFSQU0gPC9TT05PQlVTQVBQPgogIDwvVkFMVUU+"
                                      "CiAgd2luZDwvUFJPUEVSVElFUz4K");
    }
    void refusals()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeSettings(content));
        // A successful edit leaves mode 0600, so starting from 0644 makes a rewrite show up in the
        // mode even if the bytes were the same.
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(!updateSonobusSettingsFile(session(), true));
        QCOMPARE(readSettings(), content);
        QCOMPARE(fileMode(settingsPath()), mode_t(0644));
    }

    void missingFileIsNeverCreated()
    {
        // init() has already removed the file, so there is nothing to edit and the update has to
        // report failure.
        QVERIFY(!updateSonobusSettingsFile(session(), true));
        QVERIFY(!QFile::exists(settingsPath()));
    }

    // The file holds group passwords: owner only after every edit, whatever it had and
    // whatever the umask.
    void editedFileIsOwnerOnly()
    {
        QVERIFY(writeSettings(k_Fixture));
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        // With a zero umask nothing is masked out of a new file's mode, so 0600 can only come from
        // the update itself.
        const mode_t previous = umask(0);
        const bool updated = updateSonobusSettingsFile(session(), true);
        // The umask belongs to the whole process, so it is put back before any check can leave the
        // function early.
        umask(previous);
        QVERIFY(updated);
        QCOMPARE(fileMode(settingsPath()), mode_t(0600));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSonobusSettingsFile)
#include "tst_sonobussettingsfile.moc"
