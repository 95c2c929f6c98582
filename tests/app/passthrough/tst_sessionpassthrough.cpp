// The session's clipboard and camera duties: what a paste is refused for, when the host's paste
// keys are pressed and when they are not (held keys, input, focus, the 2 s window), the gesture
// preference, the notices and the camera indicator; then end to end in a stream, where the
// stream test host records the paste keys and the fake host's failures give their texts.

#include "inputfixture.h"
#include "passthroughhost.h"
#include "streamharness.h"

#include "backend/nvhttp.h"
#include "passthrough/sessionpassthrough.h"
#include "settings/streamingpreferences.h"
#include "streaming/video/overlaymanager.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

using namespace Overlay;

namespace {

// The length is passed explicitly because the key is raw bytes: without it QByteArray would stop
// at the first zero byte.
const QByteArray k_StreamKey(reinterpret_cast<const char*>(streamtest::kStreamKey), sizeof(streamtest::kStreamKey));
// Sixteen raw bytes from 32 hex digits. The fake host is given these bytes, while the duties are
// given the text form below, and both must name the same session.
const QByteArray k_Id = QByteArray::fromHex("fedcba98765432100123456789abcdef");
// toHex writes lower-case digits, and this id contains letters, so the upper-case row of
// refusedPastes really differs from it.
const QString k_IdText = QString::fromLatin1(k_Id.toHex());

// These are the English notices, compared by content with what currentNotice returns. A test that
// changes the language must restore English, or the comparisons in later tests fail.
const char* const k_Sending = "Sending clipboard to the Host\u2026";
const char* const k_Ready = "Host clipboard ready.";
const char* const k_Cancelled = "Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application's Paste action.";
const char* const k_Incomplete = "Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.";
const char* const k_TooLarge = "Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.";

constexpr int k_Down = KEYBOARD_ACTION_PRESS;
constexpr int k_Up = KEYBOARD_ACTION_RELEASE;

// One key event, as the sender is called with it or as the stream test host reports it. The fields
// are int so that both sources, short and char on one side and JSON numbers on the other, compare
// without casts.
struct Key
{
    int code, action, modifiers;
    bool operator==(const Key& o) const { return code == o.code && action == o.action && modifiers == o.modifiers; }
};

// Makes a failed comparison readable: codes in hex, modifiers in decimal, so the first two events
// of k_ControlV read "a2 down m2, 56 down m2".
QString describe(const QList<Key>& keys)
{
    QStringList parts;
    for (const Key& k : keys) {
        parts << QStringLiteral("%1 %2 m%3").arg(k.code, 0, 16).arg(k.action == k_Down ? "down" : "up").arg(k.modifiers);
    }
    return parts.join(", ");
}

// A macro because QVERIFY2 returns from the function it stands in, which has to be the test
// itself. Both arguments are expanded twice, so pass plain values and no calls with side effects.
#define COMPARE_KEYS(actual, expected) \
    QVERIFY2((actual) == (expected), qPrintable(describe(actual) + " / wanted " + describe(expected)))

// The modifiers of each event are those in force once it has happened: pressing Ctrl already
// carries 2, releasing it carries 0. In the Ctrl+Shift+V list they therefore run 2, 3, 3, 3, 2, 0,
// and the keys come up in the reverse of the order they went down.
const QList<Key> k_ControlV = { { 0xA2, k_Down, 2 }, { 0x56, k_Down, 2 }, { 0x56, k_Up, 2 }, { 0xA2, k_Up, 0 } };
const QList<Key> k_ControlShiftV = { { 0xA2, k_Down, 2 }, { 0xA0, k_Down, 3 }, { 0x56, k_Down, 3 },
                                     { 0x56, k_Up, 3 },   { 0xA0, k_Up, 2 },   { 0xA2, k_Up, 0 } };
const QList<Key> k_ShiftInsert = { { 0xA0, k_Down, 1 }, { 0x2D, k_Down, 1 }, { 0x2D, k_Up, 1 }, { 0xA0, k_Up, 0 } };

// With the defaults this is the state in which a waiting result may be pasted: the stream has the
// focus and nothing is held. Tests pass modifiers or vDown to hold the paste back.
SessionPassthrough::LocalKeys focusedKeys(Uint16 modifiers = 0, bool vDown = false)
{
    SessionPassthrough::LocalKeys keys;
    keys.focused = true;
    keys.modifiers = modifiers;
    keys.vDown = vDown;
    return keys;
}

} // namespace

// The gestureChoice table carries QList<Key> in a column, so the element type must be known to
// Qt's meta-type system. The macro specialises a Qt template and so has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Key)

class TestSessionPassthrough : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    // One host serves the whole run, so its rule, certificate and records outlast a test; init
    // puts them back before each test and each data row.
    PassthroughHost m_Host;
    QSslConfiguration m_Identity;
    // The duties are constructed with a reference to this object and see later changes to it, as
    // gestureChoice relies on. It therefore has to outlive m_Duties, which is declared after it
    // and so destroyed before it.
    std::unique_ptr<StreamingPreferences> m_Prefs;
    std::unique_ptr<OverlayManager> m_Overlays;
    std::shared_ptr<RequestCancellation> m_Cancel;
    std::unique_ptr<SessionPassthrough> m_Duties;
    QList<Key> m_Sent;
    // A zero-based index into m_Sent; -1 matches no press, since the index is taken after the
    // press has been appended.
    int m_FailAt = -1; // the press the sender refuses

    // The duties of a fresh session, negotiated with the fake host unless told otherwise; keys
    // are recorded instead of being sent unless `stream` is set.
    void makeDuties(const QString& sessionText = k_IdText, bool stream = false)
    {
        m_Sent.clear();
        m_Cancel = std::make_shared<RequestCancellation>();
        // Left empty for a stream test, in which case the duties send their keys into the running
        // stream instead of to the recorder.
        SessionPassthrough::SendKey sender;
        if (!stream) {
            sender = [this](short code, char action, char modifiers) {
                m_Sent.append({ code, action, modifiers });
                // The press is recorded before it is refused. With m_FailAt at 1, the second call
                // finds size() - 1 == 1 and returns -1, yet m_Sent still lists it.
                return m_Sent.size() - 1 == m_FailAt ? -1 : 0;
            };
        }
        m_Duties = std::make_unique<SessionPassthrough>(*m_Prefs, m_Overlays.get(), m_Cancel, sender);
        // The session text decides what is negotiated: an empty one leaves the clipboard not
        // negotiated, a malformed one makes a later paste report the failure.
        m_Duties->negotiateClipboard(sessionText, m_Host.baseUrl(), m_Host.certificate(), m_Identity, k_StreamKey);
    }

    // Polls with these keys until the notice is one of the texts, or the time is up.
    bool pollUntilNotice(const QStringList& notices, const SessionPassthrough::LocalKeys& keys = focusedKeys(),
                         int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            // Polling is what moves a finished transfer on to its paste keys and its next notice,
            // so waiting alone would not be enough. The keys passed here decide whether that poll
            // may press them.
            m_Duties->pollClipboard(keys);
            if (notices.contains(QString::fromUtf8(m_Duties->currentNotice()))) {
                return true;
            }
            // qWait runs the event loop between polls instead of blocking this thread.
            QTest::qWait(5);
        }
        // Leaves the last notice in the test log, since the caller's QVERIFY would only say that
        // the wait failed.
        qWarning("notice: %s", m_Duties->currentNotice().constData());
        return false;
    }

    // Polls with these keys until the transfer's result waits for the paste keys.
    bool pollUntilResultWaits(const SessionPassthrough::LocalKeys& keys)
    {
        // The keys must be ones that hold the paste back, such as a pressed modifier. With free
        // keys the poll that finds the result would press the gesture at once, and this would
        // return false on the ready notice.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            m_Duties->pollClipboard(keys);
            if (m_Duties->clipboardResultWaiting()) {
                return true;
            }
            // While the transfer runs the notice stays at the sending text, so another text means
            // it has already ended some other way and waiting out the 30 s would gain nothing.
            if (m_Duties->currentNotice() != k_Sending) {
                qWarning("notice: %s", m_Duties->currentNotice().constData());
                return false;
            }
            QTest::qWait(5);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Environment.start(0));
        // The same identity goes to the host at its start and to the duties in makeDuties, so the
        // host knows the client that connects.
        m_Identity = PassthroughHost::makeIdentity();
        QVERIFY(m_Host.start(m_Identity));
        // Registers the raw id together with the stream key; makeDuties negotiates with the hex
        // text of the same id and the same key.
        QVERIFY(m_Host.setSession(k_StreamKey, k_Id, QByteArray()));
        m_Overlays = std::make_unique<OverlayManager>(QByteArray());
    }

    void init()
    {
        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Prefs->nativeClipboard = true;
        // 0 follows the gesture the host asks for; gestureChoice covers the values that override
        // it.
        m_Prefs->clipboardPasteShortcut = 0;
        m_FailAt = -1;
        // The overlay manager is shared by all tests, so both overlays are switched off here, or
        // one left on by the previous test would satisfy a check in the next.
        m_Overlays->setOverlayState(OverlayStatusUpdate, false);
        m_Overlays->setOverlayState(OverlayCamera, false);
        // Takes back the impostor certificate that a failuresInAStream row leaves in place.
        QVERIFY(m_Host.useCertificate("pinned"));
        QVERIFY(m_Host.setClipboardRule({ { "gesture", 1 } }));
        // Tests count the host's records from zero, so those of the previous test have to go.
        QVERIFY(m_Host.clear());
        // Comes last because it reads the preferences and the host's certificate set up above.
        makeDuties();
    }

    void cleanup()
    {
        // The duties have to go before the next init replaces m_Prefs, which they still refer to.
        m_Duties.reset();
    }

    void refusedPastes_data()
    {
        QTest::addColumn<bool>("nativeClipboard");
        QTest::addColumn<QString>("sessionText");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QByteArray>("text");
        // What pasteClipboardText returns. It is false only where the native clipboard is off or
        // was not negotiated, and then no notice appears; the other refusals still count as taken,
        // so true does not mean that text was sent.
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("notice");
        const QByteArray text = "hello";
        QTest::newRow("preference off") << false << k_IdText << false << text << false << "";
        QTest::newRow("not negotiated") << true << "" << false << text << false << "";
        QTest::newRow("unusable session id") << true << "XYZ" << false << text << true
                                             << "Native clipboard negotiation failed. Reconnect before trying again.";
        // The digits are the same as in the accepted id, so this row pins that only the lower-case
        // form is usable.
        QTest::newRow("upper-case session id") << true << k_IdText.toUpper() << false << text << true
                                               << "Native clipboard negotiation failed. Reconnect before trying again.";
        // Taken but without a notice: once the clipboard has been ended, a paste is swallowed
        // silently.
        QTest::newRow("stream ending") << true << k_IdText << true << text << true << "";
        // One byte over 1 MiB (1024 * 1024 = 1048576); largestTextGoesThrough checks the other
        // side of the limit.
        QTest::newRow("1048577 bytes") << true << k_IdText << false << QByteArray(1048577, 'a') << true << k_TooLarge;
        // The length 3 is needed: built from the literal alone, the array would end at the zero
        // byte and hold only a valid "a".
        QTest::newRow("zero byte") << true << k_IdText << false << QByteArray("a\0b", 3) << true << k_TooLarge;
        // The two bytes would decode to 0x2F, a slash, which UTF-8 allows only as a single byte.
        QTest::newRow("overlong slash") << true << k_IdText << false << QByteArray("\xC0\xAF") << true << k_TooLarge;
        // The three bytes would decode to U+D800, the first surrogate, which is not a character of
        // its own.
        QTest::newRow("surrogate") << true << k_IdText << false << QByteArray("\xED\xA0\x80") << true << k_TooLarge;
        // The four bytes would decode to 0x110000, one above the last code point.
        QTest::newRow("above U+10FFFF") << true << k_IdText << false << QByteArray("\xF4\x90\x80\x80") << true << k_TooLarge;
        // 0xE2 opens a three-byte sequence, but the text ends after its second byte.
        QTest::newRow("cut sequence") << true << k_IdText << false << QByteArray("ab\xE2\x82") << true << k_TooLarge;
    }
    void refusedPastes()
    {
        QFETCH(bool, nativeClipboard);
        QFETCH(QString, sessionText);
        QFETCH(bool, cancelled);
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        QFETCH(QString, notice);
        m_Prefs->nativeClipboard = nativeClipboard;
        makeDuties(sessionText);
        if (cancelled) {
            // Ends the clipboard before the paste, unlike endedStreamDropsTheResult, where a
            // transfer is already running.
            m_Duties->endClipboard();
        }
        QCOMPARE(m_Duties->pasteClipboardText(text), taken);
        QCOMPARE(QString::fromUtf8(m_Duties->currentNotice()), notice);
        QVERIFY(!m_Duties->clipboardBusy());
        // Gives a request sent by mistake time to reach the host, so that the zero records below
        // mean something.
        QTest::qWait(200);
        m_Duties->pollClipboard(focusedKeys());
        QCOMPARE(m_Host.records().size(), 0);
        QVERIFY(m_Sent.isEmpty());
    }

    void largestTextGoesThrough()
    {
        QVERIFY(m_Duties->pasteClipboardText(QByteArray(1048576, 'a')));
        QCOMPARE(m_Duties->currentNotice(), QByteArray(k_Sending));
        QVERIFY(pollUntilNotice({ k_Ready }));
        COMPARE_KEYS(m_Sent, k_ControlV);
    }

    void secondPasteWhileOneRuns()
    {
        // The one-second delay keeps the first transfer running while the second paste is made.
        QVERIFY(m_Host.setClipboardRule({ { "gesture", 1 }, { "delayMs", 1000 } }));
        QVERIFY(m_Duties->pasteClipboardText("first"));
        QVERIFY(m_Duties->clipboardBusy());
        // Returns true although it is refused: the paste is taken, only the notice changes, and
        // the first transfer goes on to its keys.
        QVERIFY(m_Duties->pasteClipboardText("second"));
        QCOMPARE(m_Duties->currentNotice(), QByteArray("A clipboard transfer is already in progress."));
        QVERIFY(pollUntilNotice({ k_Ready }));
        COMPARE_KEYS(m_Sent, k_ControlV);
        QCOMPARE(m_Host.records().size(), 1);
        // The next paste is a new transfer.
        QVERIFY(m_Duties->pasteClipboardText("third"));
        QCOMPARE(m_Duties->currentNotice(), QByteArray(k_Sending));
        QVERIFY(pollUntilNotice({ k_Ready }));
        QCOMPARE(m_Host.records().size(), 2);
    }

    void heldKeysDelayThePaste_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("vDown");
        // The held keys are ones that would mix with the injected gesture. V has a flag of its own
        // because it is no modifier but part of two of the gestures.
        QTest::newRow("left Ctrl") << int(KMOD_LCTRL) << false;
        QTest::newRow("right Shift") << int(KMOD_RSHIFT) << false;
        QTest::newRow("Alt") << int(KMOD_LALT) << false;
        QTest::newRow("GUI") << int(KMOD_RGUI) << false;
        QTest::newRow("V alone") << 0 << true;
    }
    void heldKeysDelayThePaste()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, vDown);
        QVERIFY(m_Duties->pasteClipboardText("text"));
        const SessionPassthrough::LocalKeys held = focusedKeys(Uint16(modifiers), vDown);
        QVERIFY(pollUntilResultWaits(held));
        // A second poll with the keys still down shows that the result goes on waiting rather than
        // being pasted on the next round.
        m_Duties->pollClipboard(held);
        QVERIFY(m_Sent.isEmpty());
        // Num Lock and Caps Lock are no reason to wait.
        m_Duties->pollClipboard(focusedKeys(KMOD_NUM | KMOD_CAPS));
        // A single poll after the release presses the whole gesture and sets the notice, so no
        // further waiting is needed here.
        QCOMPARE(m_Duties->currentNotice(), QByteArray(k_Ready));
        COMPARE_KEYS(m_Sent, k_ControlV);
        QVERIFY(!m_Duties->clipboardBusy());
    }

    void keysHeldPastTheWindowCancel()
    {
        QVERIFY(m_Duties->pasteClipboardText("text"));
        const SessionPassthrough::LocalKeys held = focusedKeys(KMOD_LCTRL);
        QVERIFY(pollUntilResultWaits(held));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(pollUntilNotice({ k_Cancelled }, held));
        // The window may have opened slightly before this timer started, so the bound is 1900 ms
        // rather than the full 2000.
        QVERIFY2(timer.elapsed() >= 1900, qPrintable(QString::number(timer.elapsed())));
        // Letting go of the keys after the window has closed must not bring the paste back.
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(m_Sent.isEmpty());
        QVERIFY(!m_Duties->clipboardBusy());
    }

    void inputOrFocusCancels_data()
    {
        QTest::addColumn<bool>("whilePending");
        QTest::addColumn<bool>("focusLost");
        QTest::newRow("click during the transfer") << true << false;
        QTest::newRow("key after the result") << false << false;
        QTest::newRow("focus elsewhere") << false << true;
    }
    void inputOrFocusCancels()
    {
        QFETCH(bool, whilePending);
        QFETCH(bool, focusLost);
        // The delay keeps the transfer pending long enough for the click to come before its
        // result.
        QVERIFY(m_Host.setClipboardRule({ { "gesture", 1 }, { "delayMs", 300 } }));
        QVERIFY(m_Duties->pasteClipboardText("text"));
        if (whilePending) {
            m_Duties->raiseFocusGeneration();
        }
        else {
            // Holding Shift keeps the result waiting, which opens the gap between result and paste
            // in which the input or the loss of focus can happen.
            QVERIFY(pollUntilResultWaits(focusedKeys(KMOD_LSHIFT)));
            if (!focusLost) {
                m_Duties->raiseFocusGeneration();
            }
        }
        // No key is held any more, so only the raised generation or the missing focus can stop the
        // paste from here on.
        SessionPassthrough::LocalKeys keys = focusedKeys();
        keys.focused = !focusLost;
        QVERIFY(pollUntilNotice({ k_Cancelled }, keys));
        QVERIFY(m_Sent.isEmpty());
    }

    void gestureChoice_data()
    {
        QTest::addColumn<int>("preference");
        // Preference and host number the gestures alike: 1 is Ctrl+V, 2 is Ctrl+Shift+V, 3 is
        // Shift+Insert. The rows that override the host give it a different number, so the keys
        // show which side won.
        QTest::addColumn<int>("hostGesture");
        QTest::addColumn<QList<Key>>("keys");
        QTest::newRow("host's Ctrl+Shift+V") << 0 << 2 << k_ControlShiftV;
        QTest::newRow("host's Shift+Insert") << 0 << 3 << k_ShiftInsert;
        QTest::newRow("preference Shift+Insert over the host") << 3 << 1 << k_ShiftInsert;
        QTest::newRow("preference Ctrl+V over the host") << 1 << 3 << k_ControlV;
        QTest::newRow("preference Ctrl+Shift+V over the host") << 2 << 1 << k_ControlShiftV;
        // A value outside 1 to 3 acts like 0, so an unexpected setting still pastes with the
        // host's gesture, here 3.
        QTest::newRow("unknown preference follows the host") << 7 << 3 << k_ShiftInsert;
    }
    void gestureChoice()
    {
        QFETCH(int, preference);
        QFETCH(int, hostGesture);
        QFETCH(QList<Key>, keys);
        // Set after init has already built the duties, so the preference has to be read at paste
        // time and not remembered from construction.
        m_Prefs->clipboardPasteShortcut = preference;
        QVERIFY(m_Host.setClipboardRule({ { "gesture", hostGesture } }));
        QVERIFY(m_Duties->pasteClipboardText("text"));
        QVERIFY(pollUntilNotice({ k_Ready }));
        COMPARE_KEYS(m_Sent, keys);
    }

    void refusedKeyIsReported()
    {
        // Refuses the second event of Ctrl+V, the press of V, at a point where Ctrl is already
        // down.
        m_FailAt = 1;
        QVERIFY(m_Duties->pasteClipboardText("text"));
        QVERIFY(pollUntilNotice({ "Host clipboard is ready, but paste keys could not be sent. Use the application's Paste action." }));
        // The gesture is still pressed to its end, so no key stays down at the host.
        QCOMPARE(m_Sent.size(), 4);
    }

    void endedStreamDropsTheResult()
    {
        QVERIFY(m_Host.setClipboardRule({ { "gesture", 1 }, { "delayMs", 300 } }));
        QVERIFY(m_Duties->pasteClipboardText("text"));
        m_Duties->endClipboard();
        // Ending frees the duties at once, although the host is still holding back its reply.
        QVERIFY(!m_Duties->clipboardBusy());
        QVERIFY(m_Duties->pasteClipboardText("more"));
        // Outlasts the host's 300 ms delay, so the late reply has had time to arrive before the
        // poll.
        QTest::qWait(800);
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(m_Sent.isEmpty());
        // Neither the dropped result nor the paste made after the end changes the notice, so the
        // text of the first paste is still there.
        QCOMPARE(m_Duties->currentNotice(), QByteArray(k_Sending));
    }

    void cameraIndicatorAndNotice()
    {
        m_Duties->cameraStateChanged(true, "Camera on (JPEG).");
        // The call only stores the new state; the overlays change when the next poll takes it up.
        QVERIFY(!m_Overlays->isOverlayEnabled(OverlayCamera));
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(m_Overlays->isOverlayEnabled(OverlayCamera));
        QCOMPARE(QString::fromStdString(m_Overlays->getOverlayText(OverlayCamera)), QString("Camera ON - Ctrl+Alt+Shift+B: off"));
        QCOMPARE(m_Duties->currentNotice(), QByteArray("Camera on (JPEG)."));
        QVERIFY(m_Overlays->isOverlayEnabled(OverlayStatusUpdate));
        QCOMPARE(m_Overlays->getOverlayText(OverlayStatusUpdate), std::string("Camera on (JPEG)."));

        // Taken once: the next poll leaves the indicator alone.
        m_Overlays->setOverlayState(OverlayCamera, false);
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(!m_Overlays->isOverlayEnabled(OverlayCamera));

        // Switched on by hand because the step above switched it off; otherwise the check that the
        // camera's end hides it would pass without proving anything.
        m_Overlays->setOverlayState(OverlayCamera, true);
        m_Duties->cameraStateChanged(false, "Camera off.");
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(!m_Overlays->isOverlayEnabled(OverlayCamera));
        QCOMPARE(m_Duties->currentNotice(), QByteArray("Camera off."));
    }

    // The notices are in the catalogues: in German they come out in German.
    void noticesInTheUserLanguage()
    {
        m_Prefs->language = StreamingPreferences::LANG_DE;
        QVERIFY(m_Prefs->retranslate());
        // Runs on the early return of a failed check as well, so the tests that follow compare
        // with English texts again.
        const auto restore = qScopeGuard([this] {
            m_Prefs->language = StreamingPreferences::LANG_EN;
            m_Prefs->retranslate();
        });

        makeDuties("XYZ");
        QVERIFY(m_Duties->pasteClipboardText("hello"));
        QCOMPARE(QString::fromUtf8(m_Duties->currentNotice()),
                 QString("Die Aushandlung der nativen Zwischenablage ist fehlgeschlagen. Verbinden Sie sich neu, bevor Sie es erneut versuchen."));

        makeDuties();
        QVERIFY(m_Duties->pasteClipboardText(QByteArray(1048577, 'a')));
        QCOMPARE(QString::fromUtf8(m_Duties->currentNotice()),
                 QString("Text in der Zwischenablage ist ungültig oder größer als 1 MiB. Verwenden Sie für größere Inhalte „Datei senden“."));

        QVERIFY(m_Host.setClipboardRule({ { "gesture", 1 }, { "delayMs", 1000 } }));
        QVERIFY(m_Duties->pasteClipboardText("first"));
        QCOMPARE(QString::fromUtf8(m_Duties->currentNotice()), QString("Zwischenablage wird an den Host gesendet…"));
        QVERIFY(m_Duties->pasteClipboardText("second"));
        QCOMPARE(QString::fromUtf8(m_Duties->currentNotice()), QString("Eine Zwischenablage-Übertragung läuft bereits."));
        QVERIFY(pollUntilNotice({ "Zwischenablage des Hosts bereit." }));

        // The notice is passed in already worded, so only the indicator's text below comes from
        // the translation.
        m_Duties->cameraStateChanged(true, "Kamera an (JPEG).");
        m_Duties->pollClipboard(focusedKeys());
        QCOMPARE(QString::fromStdString(m_Overlays->getOverlayText(OverlayCamera)), QString("Kamera AN – Ctrl+Alt+Shift+B: aus"));
    }

    void noticesRetire_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("length");
        QTest::newRow("still shown") << false << 20;
        // The overlay cannot hold this text in full, so what it shows differs from the notice; it
        // must still be recognised as the notice's own and be hidden.
        QTest::newRow("longer than the overlay holds") << false << 700;
        QTest::newRow("replaced by another message") << true << 20;
    }
    void noticesRetire()
    {
        QFETCH(bool, replaced);
        QFETCH(int, length);
        m_Duties->clipboardNotice(QString(length, 'n'));
        if (replaced) {
            // Another message takes over the same overlay. The notice then has to retire without
            // hiding a text that is not its own.
            m_Overlays->updateOverlayText(OverlayStatusUpdate, "Poor connection");
        }
        QElapsedTimer timer;
        timer.start();
        // Well inside the notice's lifetime, so the overlay must still be on after the poll.
        QTest::qWait(3000);
        m_Duties->pollClipboard(focusedKeys());
        QVERIFY(m_Overlays->isOverlayEnabled(OverlayStatusUpdate));
        while (!m_Duties->currentNotice().isEmpty() && timer.elapsed() < 30000) {
            QTest::qWait(50);
            m_Duties->pollClipboard(focusedKeys());
        }
        QVERIFY(m_Duties->currentNotice().isEmpty());
        // A notice lasts about seven seconds, counted from just before this timer started, hence
        // the small allowance.
        QVERIFY2(timer.elapsed() >= 6900, qPrintable(QString::number(timer.elapsed())));
        // Hidden when it still showed the notice, left on when "Poor connection" had replaced it.
        QCOMPARE(m_Overlays->isOverlayEnabled(OverlayStatusUpdate), replaced);
    }

    // End to end: the stream test host decodes the keys the paste presses.
    void pasteKeysReachTheHostInAStream()
    {
        InputStream stream;
        QVERIFY(stream.start());
        makeDuties(k_IdText, true);
        QVERIFY(m_Host.setClipboardRule({ { "gesture", 2 } }));
        QVERIFY(m_Duties->pasteClipboardText("pasted into the host"));
        QVERIFY(pollUntilNotice({ k_Ready }));

        // Ctrl+Shift+V is three presses and three releases, so six events make up the gesture.
        const QJsonArray events = stream.waitForEvents(6, { "keyboard" });
        QList<Key> keys;
        for (const QJsonValue& value : events) {
            const QJsonObject e = value.toObject();
            // The mask keeps the low 15 bits, so a code reported as 0x80A2 compares equal to the
            // 0xA2 in the table.
            keys.append({ e.value("keyCode").toInt() & 0x7FFF,
                          e.value("action").toString() == "press" ? k_Down : k_Up, e.value("modifiers").toInt() });
        }
        COMPARE_KEYS(keys, k_ControlShiftV);
        const QJsonArray records = m_Host.records(0, true);
        QCOMPARE(records.size(), 1);
    }

    void failuresInAStream_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("notice");
        // The least time the failure may take. Only the silent host has one, where the duties must
        // wait nearly eight seconds before giving up; the other failures may show at once.
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("impostor certificate") << QJsonObject{} << "impostor" << k_Incomplete << 0;
        QTest::newRow("redirect") << QJsonObject{ { "redirect", true } } << "pinned" << k_Incomplete << 0;
        QTest::newRow("257-byte reply") << QJsonObject{ { "oversize", true } } << "pinned" << k_Incomplete << 0;
        // Has a text of its own because a reply did arrive but did not match the transfer; the
        // other rows count as a transfer that did not complete.
        QTest::newRow("stale sequence") << QJsonObject{ { "seqDelta", -1 } } << "pinned"
                                        << "The Host's clipboard acknowledgement was invalid. No paste was sent." << 0;
        QTest::newRow("silent host") << QJsonObject{ { "silent", true } } << "pinned" << k_Incomplete << 7900;
    }
    void failuresInAStream()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, certificate);
        QFETCH(QString, notice);
        QFETCH(int, atLeastMs);
        // A running stream lets a wrongly sent paste reach the host, so the check for zero
        // keyboard events at the end is a real one.
        InputStream stream;
        QVERIFY(stream.start());
        makeDuties(k_IdText, true);
        QVERIFY(m_Host.setClipboardRule(rule));
        // Switched only after makeDuties, so the duties keep the certificate they were negotiated
        // with while the host presents the row's one.
        QVERIFY(m_Host.useCertificate(certificate));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(m_Duties->pasteClipboardText("text"));
        QVERIFY(pollUntilNotice({ notice }, focusedKeys(), 60000));
        QVERIFY2(timer.elapsed() >= atLeastMs, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!m_Duties->clipboardBusy());
        // Waits for the events to settle before counting, so a late key press would still be seen.
        QCOMPARE(stream.settledEvents({ "keyboard" }).size(), 0);
    }
};

// Runs the tests on a QCoreApplication, which gives qWait its event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestSessionPassthrough)
#include "tst_sessionpassthrough.moc"
