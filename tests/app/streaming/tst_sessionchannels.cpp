// Whole sessions with the clipboard and camera channels: the test host's launch reply offers
// them, the fake Corvantis host (passthrough_host.py) serves both endpoints in front of the test
// host's HTTPS port with the same certificate, as one host would, and learns the channels' keys
// from the launch it forwards. The key combinations come through the stream loop as SDL events;
// the local clipboard is the Xvfb's (Qt owns the selection), the host's record shows what was
// typed or pressed.

#include "deadline.h"
#include "fakecameras.h"
#include "passthroughhost.h"
#include "sessiontestsupport.h"
#include "streamingtestsupport.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

namespace {

const QSize k_ScreenSize(1280, 800);
const QString k_ClipboardId = QStringLiteral("00112233445566778899aabbccddeeff");
const QString k_CameraId = QStringLiteral("ffeeddccbbaa99887766554433221100");
// F12 without modifiers, sent once `done` holds: keys travel in order, so once the host recorded
// it, its record holds every key the stream sent before.
const QString k_MarkerRelease = QStringLiteral("7b release 0");
// Text travels on a channel of its own, in order there, one event a character: the text marker,
// one character no row types, sent with the key one, vouches in the same way for the text typed
// before it.
const QString k_TextMarker = QStringLiteral("\u00a7");

// Gives the stream window the keyboard focus, as a click of the user would (no window manager).
bool focusStreamWindow()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { "search", "--sync", "--name", " - Corvantis Client$", "windowfocus", "--sync" });
    return xdotool.waitForFinished(TestDeadline::ms()) && xdotool.exitCode() == 0;
}

} // namespace

class TestSessionChannels : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionBench> m_Bench;
    std::unique_ptr<FakeCameraSystem> m_Cameras;
    SdlLogCapture m_SdlLog;

    // What one stream showed and sent.
    struct Run
    {
        QStringList notices;    // the notices of the status overlay, in order
        QJsonArray input;       // the host's record of the stream's input
        bool marked = false;    // the record holds the marker key and the text marker
        QJsonArray clipboard;   // the clipboard requests the fake host opened
        QStringList events;     // the session's signals
    };

    // One stream in which `act` runs once the window has the focus; once `done` (given the time
    // since and the host's input record so far) holds, or after 60 s, the markers follow, and the
    // quit combination once the host recorded both (or after 60 s more).
    Run stream(const QJsonObject& launchReply, const std::function<void()>& act,
               const std::function<bool(qint64, const QJsonArray&)>& done, StreamingPreferences& prefs)
    {
        Run run;
        PassthroughHost channels;
        if (!channels.start(IdentityManager::get()->getSslConfig(), true)) {
            qWarning("no fake passthrough host");
            return run;
        }
        SessionHost host;
        if (!host.start(QStringLiteral("sunshine"),
                        { { "launch", launchReply }, { "reportedHttpsPort", int(channels.port()) } }, {},
                        { "--cert", channels.certificateFile(), "--key", channels.keyFile() })) {
            qWarning("%s", qPrintable(host.host.lastError()));
            return run;
        }
        if (!channels.forwardTo(host.host.httpsPort()) || !channels.setClipboardRule({ { "gesture", 2 } })) {
            return run;
        }
        std::unique_ptr<NvComputer> computer = host.computer();
        if (computer->activeHttpsPort != channels.port()) {
            qWarning("the host record does not lead to the fake host");
            return run;
        }

        NvApp app;
        app.id = 1;
        app.name = QStringLiteral("Desktop");
        QPointer<Session> session = new Session(computer.get(), app, &prefs);
        SessionTimeline timeline;
        timeline.watch(session);
        m_SdlLog.clear();
        QElapsedTimer sinceAct;
        QElapsedTimer sinceMarker;
        auto hostInput = [&host] { return host.streamRecord().value("input").toObject().value("events").toArray(); };
        execWithSteps(session, m_Bench->window(), {
            { [&] { return timeline.contains("connectionStarted") && Session::get() != nullptr; },
              [&] {
                  if (!focusStreamWindow()) {
                      qWarning("stream window not focused");
                  }
                  act();
                  sinceAct.start();
              } },
            { [&] { return done(sinceAct.elapsed(), hostInput()) || sinceAct.elapsed() > 60000; },
              [&] {
                  pushKeyCombo(SDL_SCANCODE_F12, KMOD_NONE);
                  const QByteArray text = k_TextMarker.toUtf8();
                  if (SkSendUtf8TextEvent(text.constData(), unsigned(text.size())) != 0) {
                      qWarning("the text marker was not sent");
                  }
                  sinceMarker.start();
              } },
            { [&] { return markedBoth(hostInput()) || sinceMarker.elapsed() > 60000; },
              [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        });
        if (!timeline.waitFor("readyForDeletion") || !QTest::qWaitFor([&] { return session.isNull(); }, TestDeadline::ms())) {
            qWarning("%s", qPrintable(timeline.events().join('\n')));
        }
        run.events = timeline.events();
        for (const QString& line : m_SdlLog.lines()) {
            if (line.startsWith(QLatin1String("Clipboard: "))) {
                run.notices << line.mid(11);
            }
        }
        // Read once more: the markers, once recorded, vouch for every key and text before them.
        run.input = hostInput();
        run.marked = markedBoth(run.input);
        run.clipboard = channels.records(0, true);
        qInfo("notices: %s; keys: %s", qPrintable(run.notices.join(" | ")), qPrintable(keyboard(run.input).join(", ")));
        return run;
    }

    bool noticeShown(const QString& notice) { return m_SdlLog.count(QStringLiteral("Clipboard: ") + notice) > 0; }

    static QStringList keyboard(const QJsonArray& input)
    {
        QStringList keys;
        for (const QJsonValue& value : input) {
            const QJsonObject e = value.toObject();
            if (e.value("kind").toString() == QLatin1String("keyboard")) {
                keys << QStringLiteral("%1 %2 %3").arg(e.value("keyCode").toInt() & 0x7FFF, 0, 16)
                                                  .arg(e.value("action").toString()).arg(e.value("modifiers").toInt());
            }
        }
        return keys;
    }

    // The text typed before the text marker.
    static QString typed(const QJsonArray& input)
    {
        QString text;
        for (const QJsonValue& value : input) {
            if (value.toObject().value("kind").toString() == QLatin1String("text")) {
                const QString part = value.toObject().value("text").toString();
                if (part == k_TextMarker) {
                    break;
                }
                text += part;
            }
        }
        return text;
    }

    static bool markedBoth(const QJsonArray& input)
    {
        bool text = false;
        for (const QJsonValue& value : input) {
            const QJsonObject e = value.toObject();
            text = text || (e.value("kind").toString() == QLatin1String("text") && e.value("text").toString() == k_TextMarker);
        }
        return text && keyboard(input).contains(k_MarkerRelease);
    }

    static StreamingPreferences& lightPrefs(StreamingPreferences& prefs)
    {
        lightStreamPrefs(prefs);
        prefs.nativeClipboard = true;
        prefs.clipboardPasteShortcut = 0;
        prefs.cameraDevice.clear();
        prefs.cameraMode = 0;
        return prefs;
    }

private slots:
    void initTestCase()
    {
        m_Bench = std::make_unique<SessionBench>();
        QVERIFY(m_Bench->start());
        // No camera: the same answer on every machine.
        m_Cameras = std::make_unique<FakeCameraSystem>();
        Session::setDecoderFactory([](bool) -> IVideoDecoder* { return new StubVideoDecoder; });
    }

    void cleanupTestCase()
    {
        Session::setDecoderFactory(nullptr);
        m_Bench.reset();
    }

    // The paste combination: through the clipboard channel, whose host asks for Ctrl+Shift+V and
    // then sees those keys in the stream; typed as text where no channel was negotiated; and a
    // notice when the local clipboard holds no text.
    void pasteCombination_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("typed");
        const QStringList ctrlShiftV = { "a2 press 2", "a0 press 3", "56 press 3", "56 release 3", "a0 release 2", "a2 release 0" };
        QTest::newRow("clipboard channel, host's gesture 2")
            << true << "through the channel" << "Host clipboard ready." << ctrlShiftV << "";
        QTest::newRow("no channel: typed, CR LF as LF")
            << false << "line one\r\nline two" << "" << QStringList() << "line one\nline two";
        QTest::newRow("no channel: over 1 MiB refused with a notice")
            << false << QString(1048577, QLatin1Char('x'))
            << "Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content." << QStringList() << "";
        QTest::newRow("no text")
            << true << "" << "The local clipboard has no text. Use Send File to transfer files." << QStringList() << "";
    }
    void pasteCombination()
    {
        QFETCH(bool, channel);
        QFETCH(QString, clipboard);
        QFETCH(QString, notice);
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        StreamingPreferences prefs;
        QJsonObject reply;
        if (channel) {
            reply = { { "ClipboardProtocol", "1" }, { "ClipboardSession", k_ClipboardId } };
        }
        QClipboard* local = QGuiApplication::clipboard();
        const QString expectedTyped = typed;
        const Run run = stream(reply,
            [&] {
                if (clipboard.isEmpty()) {
                    local->clear();
                }
                else {
                    local->setText(clipboard);
                }
                QTest::qWait(200);
                pushKeyCombo(SDL_SCANCODE_V);
            },
            [&](qint64, const QJsonArray& input) {
                // Typed text has no notice: its end is the text in the host's record.
                if (notice.isEmpty()) {
                    return m_SdlLog.countStartingWith("Detected clipboard paste combo") > 0
                        && ::TestSessionChannels::typed(input) == expectedTyped;
                }
                return noticeShown(notice) && keyboard(input).join(',').contains(keys.join(','));
            },
            lightPrefs(prefs));
        QVERIFY2(run.events.contains("connectionStarted"), qPrintable(run.events.join('\n')));
        QVERIFY(run.marked);
        if (!notice.isEmpty()) {
            QVERIFY2(run.notices.contains(notice), qPrintable(run.notices.join('\n')));
        }
        const QStringList sent = keyboard(run.input);
        QVERIFY2(sent.join(',').contains(keys.join(',')), qPrintable(sent.join('\n')));
        if (keys.isEmpty()) {
            QVERIFY2(!sent.contains("56 press 3"), qPrintable(sent.join('\n')));
        }
        QCOMPARE(::TestSessionChannels::typed(run.input), expectedTyped);
        // The fake host opened the envelope with the keys of the launch: the text arrived.
        QCOMPARE(run.clipboard.size(), channel && !clipboard.isEmpty() ? 1 : 0);
        if (!run.clipboard.isEmpty()) {
            QCOMPARE(QByteArray::fromBase64(run.clipboard.first().toObject().value("text").toString().toLatin1()),
                     clipboard.toUtf8());
        }
    }

    // The camera combination reaches the session's camera client: without a camera channel it
    // says so; with one it goes on to look for a camera (none here).
    void cameraCombination_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no camera channel") << QJsonObject()
                                           << "Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.";
        QTest::newRow("camera channel")
            << QJsonObject{ { "CameraProtocol", "1" }, { "CameraSession", k_CameraId }, { "CameraModes", "63" }, { "CameraCodecs", "1" } }
            << "No local camera was found.";
    }
    void cameraCombination()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, notice);
        StreamingPreferences prefs;
        const Run run = stream(reply, [] { pushKeyCombo(SDL_SCANCODE_B); }, [&](qint64, const QJsonArray&) { return noticeShown(notice); },
                               lightPrefs(prefs));
        QVERIFY2(run.events.contains("connectionStarted"), qPrintable(run.events.join('\n')));
        QVERIFY2(run.notices.contains(notice), qPrintable(run.notices.join('\n')));
    }
};

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, k_ScreenSize)) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSessionChannels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionchannels.moc"
