// PortalFileChooser against a fake desktop portal (portal/fakeportal.py) on the private session
// bus of a dbus-run-session: the request path it predicts from its handle token, a superseded
// request closed on the portal, the local-only URI rule, the 4096-file limit, a hidden parent
// window, call errors, and dropped-file keys. Run once more without any session bus.

#include "deadline.h"
#include "transfer/portalfilechooser.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// Drives a PortalFileChooser over D-Bus against a Python helper process and checks which signal
// each answer leads to. FakePortal starts the helper, steers it through control calls and reads
// back a text log of the requests it received. The test class keeps one helper for the whole run
// and resets it before each test function and data row. A test either configures an automatic
// answer or takes the request path from the log and answers by hand, then waits on signal spies.
// Without a session bus no helper is started, and noSessionBus is the test that applies.
const char k_Desktop[] = "org.freedesktop.portal.Desktop";

// Owns the helper process for its whole life. The control calls block the test thread without
// running the event loop, so signals caused by them reach the chooser only once a test waits.
class FakePortal
{
public:
    // Output is collected across reads because "ready" may arrive in pieces. The wait also ends
    // when the process dies, which is why the text is checked once more afterwards.
    bool start()
    {
        // Error output goes straight to the test's own, which leaves standard output for the
        // "ready" check.
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Process.start("/usr/bin/python3", { QStringLiteral(PORTAL_SCRIPT) });
        QByteArray out;
        return m_Process.waitForStarted() && QTest::qWaitFor([&]() {
                   out += m_Process.readAllStandardOutput();
                   return out.contains("ready") || m_Process.state() != QProcess::Running;
               }, TestDeadline::ms()) && out.contains("ready");
    }

    ~FakePortal()
    {
        // Closing the helper's input is the request to end. It is killed only if it is still
        // running after the deadline, and the second wait lets the process finish before QProcess
        // is destroyed.
        m_Process.closeWriteChannel();
        if (!m_Process.waitForFinished(TestDeadline::ms())) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }

    // Success means only that the reply was not a D-Bus error. Because the call blocks, the helper
    // has answered before the test opens a dialog.
    bool configure(const QVariantMap& values) { return call("Configure", { values }).type() != QDBusMessage::ErrorMessage; }
    bool reset() { return call("Reset").type() != QDBusMessage::ErrorMessage; }
    // value(0) turns a reply without arguments into an empty list instead of an out-of-range
    // access.
    QStringList log() { return call("Log").arguments().value(0).toStringList(); }
    // Callers put a space after the method name, as in "Close ", so that a longer name with the
    // same beginning does not match.
    QStringList lines(const QString& prefix)
    {
        QStringList out;
        for (const QString& line : log()) {
            if (line.startsWith(prefix)) {
                out << line;
            }
        }
        return out;
    }
    // Waits for the n-th OpenFile and returns its request path.
    QString openedPath(int n = 1)
    {
        // The result of the wait is not needed, since the size is tested again below. On a timeout
        // the caller gets an empty string.
        QStringList opened;
        QTest::qWaitFor([&]() { return (opened = lines("OpenFile ")).size() >= n; }, TestDeadline::ms());
        // n counts from 1 over the whole log. An entry that begins "OpenFile /a/b" yields "/a/b",
        // the second field between spaces.
        return opened.size() >= n ? opened.at(n - 1).section(' ', 1, 1) : QString();
    }
    // The path is wrapped as a QDBusObjectPath because D-Bus has a separate type for object paths,
    // and a plain QString would be sent as a string.
    bool respond(const QString& path, uint code, const QVariantMap& results = {})
    {
        return call("Respond", { QVariant::fromValue(QDBusObjectPath(path)), code, results }).arguments().value(0).toBool();
    }

private:
    QDBusMessage call(const char* method, const QVariantList& args = {})
    {
        QDBusInterface control(k_Desktop, "/org/freedesktop/portal/desktop", "org.corvantis.test.FakePortal");
        return control.callWithArgumentList(QDBus::Block, method, args);
    }

    QProcess m_Process;
};

// An error text of another program, longer than any dialog shows, and what is shown of it.
QString longError()
{
    // The phrase has 16 characters with its trailing space, so the text is 3200 characters long.
    return QString("the portal says ").repeated(200);
}

// 299 characters hold 18 whole phrases (288) and "the portal " (11). Trimming drops the last
// space, leaving 298, and the ellipsis brings the result to 299.
QString longErrorShown()
{
    return longError().left(299).trimmed() + QChar(0x2026);
}

} // namespace

class TestPortalFileChooser : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortal> m_Portal;

    bool busAvailable() const { return QDBusConnection::sessionBus().isConnected(); }

private slots:
    void initTestCase()
    {
        // Returning early leaves m_Portal null, so init() skips the reset and noSessionBus can
        // run.
        if (!busAvailable()) {
            return;
        }
        m_Portal = std::make_unique<FakePortal>();
        QVERIFY(m_Portal->start());
    }

    void init()
    {
        if (m_Portal) {
            // droppedFiles expects at most one RetrieveFiles entry per row, so entries of earlier
            // rows must not remain in the log.
            QVERIFY(m_Portal->reset());
        }
    }

    void noSessionBus()
    {
        if (busAvailable()) {
            QSKIP("runs without a session bus");
        }
        PortalFileChooser chooser;
        QVERIFY(!chooser.available());
        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        chooser.openFile("t", QString(), nullptr);
        chooser.openWritableDirectory("t", QString(), nullptr);
        // Both calls report their error before they return, so no wait is needed here.
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(1).at(0).toString(), QString("File picker is not available."));
    }

    void requestPathAndOptions()
    {
        QVERIFY(m_Portal);
        QTemporaryDir folder;
        PortalFileChooser chooser;
        QVERIFY(chooser.available());
        // The suggested path need not exist: "missing.txt" is never created, and the dialog must
        // still start in its parent folder.
        chooser.openWritableDirectory("Choose download destination", folder.filePath("missing.txt"), nullptr);
        const QString path = m_Portal->openedPath();
        // The bus name is turned into a path element by dropping the leading colon and replacing
        // dots, so ":1.42" becomes "1_42".
        QString unique = QDBusConnection::sessionBus().baseService().mid(1);
        unique.replace('.', '_');
        QVERIFY2(path.startsWith("/org/freedesktop/portal/desktop/request/" + unique + "/corvantis_"), qPrintable(path));
        // The last path element is the handle token: a prefix of 10 characters followed by 32
        // more, 42 in all.
        QCOMPARE(path.section('/', -1).size(), int(strlen("corvantis_")) + 32);
        const QString line = m_Portal->lines("OpenFile ").first();
        QVERIFY2(line.contains("Choose download destination"), qPrintable(line));

        // The log shows each option as a pair of quoted strings, with booleans as '1' and '0'.
        QVERIFY2(line.contains("('writable', '1')"), qPrintable(line));
        QVERIFY(line.contains("('multiple', '0')"));
        QVERIFY(line.contains("('handle_token', '" + path.section('/', -1) + "')"));
        // The containing folder, zero-terminated.
        QVERIFY2(line.contains("('current_folder', '" + folder.path() + "\\x00')"), qPrintable(line));

        // The spy is attached before the answer is sent, so the signal cannot be missed.
        QSignalSpy chosen(&chooser, &PortalFileChooser::fileSelected);
        QVERIFY(m_Portal->respond(path, 0, { { "uris", QStringList { QUrl::fromLocalFile(folder.path()).toString() } } }));
        QVERIFY(chosen.wait(TestDeadline::ms()));
        QCOMPARE(chosen.at(0).at(0).toString(), folder.path());
    }

    void supersededRequestIsClosed()
    {
        QVERIFY(m_Portal);
        PortalFileChooser chooser;
        QSignalSpy one(&chooser, &PortalFileChooser::fileSelected);
        QSignalSpy many(&chooser, &PortalFileChooser::filesSelected);
        chooser.openFiles("first", QString(), nullptr);
        const QString first = m_Portal->openedPath(1);
        chooser.openFiles("second", QString(), nullptr);
        const QString second = m_Portal->openedPath(2);
        QVERIFY(!first.isEmpty() && first != second);
        // The close call reaches the helper in its own time, so the log is polled until it names
        // the first path.
        QVERIFY(QTest::qWaitFor([&]() { return m_Portal->lines("Close ").contains("Close " + first); }, TestDeadline::ms()));
        // A late answer of the first request is ignored; only the second reports.
        QVERIFY(m_Portal->respond(first, 0, { { "uris", QStringList { "file:///first" } } }));
        QVERIFY(m_Portal->respond(second, 0, { { "uris", QStringList { "file:///a", "file:///b" } } }));
        QVERIFY(many.wait(TestDeadline::ms()));
        QCOMPARE(many.at(0).at(0).toStringList(), QStringList({ "/a", "/b" }));
        // A wrong extra signal would come late. Without this pause the counts below could pass
        // before it arrived.
        QTest::qWait(200);
        // The late answer carries one URI, and a single file is reported through fileSelected, so
        // this spy would show it.
        QCOMPARE(one.size(), 0);
        QCOMPARE(many.size(), 1);
    }

    // "uris" and "uri" are two separate keys of the portal's result. Each row expects either paths
    // or an error text, and an empty error selects the success checks.
    void chosenUris_data()
    {
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<QStringList>("uri");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("error");
        const QString foreign = "The desktop file picker returned a non-local file. Choose a local file or a mounted folder.";
        QTest::newRow("plain") << QStringList { "file:///tmp/a%20b.txt" } << QStringList() << QStringList { "/tmp/a b.txt" } << "";
        QTest::newRow("localhost") << QStringList { "file://localhost/tmp/x" } << QStringList() << QStringList { "/tmp/x" } << "";
        QTest::newRow("LOCALHOST") << QStringList { "file://LocalHost/tmp/x" } << QStringList() << QStringList { "/tmp/x" } << "";
        // The single "uri" is used when "uris" is empty.
        QTest::newRow("only uri") << QStringList() << QStringList { "file:///tmp/one" } << QStringList { "/tmp/one" } << "";
        // One foreign entry rejects the whole selection, so the valid /tmp/a is not delivered
        // either.
        QTest::newRow("foreign host") << QStringList { "file:///tmp/a", "file://otherhost/tmp/x" } << QStringList()
                                      << QStringList() << foreign;
        QTest::newRow("web") << QStringList { "https://example.org/x" } << QStringList() << QStringList() << foreign;
        // An unescaped ? or # starts a query or fragment and is not part of the path. A file name
        // that contains one would arrive escaped, as %3F or %23.
        QTest::newRow("query") << QStringList { "file:///tmp/x?y=1" } << QStringList() << QStringList() << foreign;
        QTest::newRow("fragment") << QStringList { "file:///tmp/x#y" } << QStringList() << QStringList() << foreign;
        QTest::newRow("relative") << QStringList { "file:tmp/x" } << QStringList() << QStringList()
                                  << "The desktop file picker returned an invalid local path.";
        QTest::newRow("nothing") << QStringList() << QStringList() << QStringList() << "File picker failed: no file selected.";
        QStringList tooMany;
        // i runs from 0 to 4096, which makes 4097 entries, one over the limit. The last row cuts
        // the list to 4096, which must still pass.
        for (int i = 0; i < 4097; i++) {
            tooMany << QString("file:///tmp/f%1").arg(i);
        }
        QTest::newRow("4097 files") << tooMany << QStringList() << QStringList()
                                    << "The desktop file picker returned too many files.";
        QStringList most = tooMany.mid(0, 4096);
        QStringList mostPaths;
        for (const QString& u : most) {
            mostPaths << QUrl(u).toLocalFile();
        }
        QTest::newRow("4096 files") << most << QStringList() << mostPaths << "";
    }

    void chosenUris()
    {
        QFETCH(QStringList, uris);
        QFETCH(QStringList, uri);
        QFETCH(QStringList, paths);
        QFETCH(QString, error);
        QVERIFY(m_Portal);
        // With "respond" set the helper answers on its own, so this test needs no request path.
        QVERIFY(m_Portal->configure({ { "respond", true }, { "uris", uris }, { "uri", uri } }));
        PortalFileChooser chooser;
        QSignalSpy one(&chooser, &PortalFileChooser::fileSelected);
        QSignalSpy many(&chooser, &PortalFileChooser::filesSelected);
        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        chooser.openFiles("t", QString(), nullptr);
        QVERIFY(QTest::qWaitFor([&]() { return one.size() + many.size() + errors.size() > 0; }, TestDeadline::ms()));
        // The short pause gives a second, unwanted signal time to show up in the counts.
        QTest::qWait(50);
        if (!error.isEmpty()) {
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), error);
            QCOMPARE(one.size() + many.size(), 0);
        }
        else if (paths.size() == 1) {
            // Even though openFiles was called, a single path arrives through fileSelected. A
            // caller that allows several files has to handle both signals.
            QCOMPARE(one.size(), 1);
            QCOMPARE(one.at(0).at(0).toString(), paths.first());
        }
        else {
            QCOMPARE(many.size(), 1);
            QCOMPARE(many.at(0).at(0).toStringList(), paths);
        }
    }

    void resultCodes_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("canceled");
        // The u suffix is needed because QTest checks each value against the column type, which is
        // uint here.
        QTest::newRow("user cancelled") << 1u << true;
        QTest::newRow("ended otherwise") << 2u << true;
        QTest::newRow("other") << 3u << false;
    }

    void resultCodes()
    {
        QFETCH(uint, code);
        QFETCH(bool, canceled);
        QVERIFY(m_Portal);
        QVERIFY(m_Portal->configure({ { "respond", true }, { "code", code } }));
        PortalFileChooser chooser;
        QSignalSpy cancels(&chooser, &PortalFileChooser::canceled);
        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        chooser.openDirectory("t", QString(), nullptr);
        QVERIFY(QTest::qWaitFor([&]() { return cancels.size() + errors.size() > 0; }, TestDeadline::ms()));
        // Codes 1 and 2 both count as a cancel, with no error text to show. Code 3 is reported as
        // an error instead.
        QCOMPARE(cancels.size(), canceled ? 1 : 0);
        if (!canceled) {
            QCOMPARE(errors.at(0).at(0).toString(), QString("The desktop file picker could not complete the request."));
        }
    }

    void callFailures_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QString>("error");
        QTest::newRow("portal error") << QVariantMap { { "openError", "No dialog here" } } << "File picker failed: No dialog here";
        // Another program's words go into the dialog on one line, cut.
        QTest::newRow("portal error with markup and lines")
            << QVariantMap { { "openError", "<b>No</b> dialog\nhere" } } << "File picker failed: No dialog here";
        QTest::newRow("long portal error") << QVariantMap { { "openError", longError() } }
                                           << "File picker failed: " + longErrorShown();
        // The helper returns a request path other than the one predicted from the token. The
        // chooser must report that as an error.
        QTest::newRow("handle token ignored") << QVariantMap { { "wrongPath", true } }
                                              << "File picker failed: invalid portal response.";
    }

    void callFailures()
    {
        QFETCH(QVariantMap, config);
        QFETCH(QString, error);
        QVERIFY(m_Portal);
        QVERIFY(m_Portal->configure(config));
        PortalFileChooser chooser;
        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        chooser.openFile("t", QString(), nullptr);
        // The failure comes back through the event loop after openFile has returned, so the spy
        // has to wait for it.
        QVERIFY(errors.wait(TestDeadline::ms()));
        QCOMPARE(errors.at(0).at(0).toString(), error);
    }

    void hiddenParentCancelsOnce()
    {
        QVERIFY(m_Portal);
        QWindow window;
        window.resize(200, 100);
        window.show();
        // Some platforms do not report exposure. Being visible is enough, because the test only
        // needs the later hide() to be a real change.
        QVERIFY(QTest::qWaitForWindowExposed(&window) || window.isVisible());
        PortalFileChooser chooser;
        QSignalSpy cancels(&chooser, &PortalFileChooser::canceled);
        QSignalSpy one(&chooser, &PortalFileChooser::fileSelected);
        chooser.openFile("t", QString(), &window);
        const QString path = m_Portal->openedPath();
        QVERIFY(!path.isEmpty());
        window.hide();
        // Nothing runs the event loop between hide() and this check, so the cancel must be sent
        // from within hide().
        QCOMPARE(cancels.size(), 1);
        QVERIFY(QTest::qWaitFor([&]() { return m_Portal->lines("Close ").contains("Close " + path); }, TestDeadline::ms()));
        // The request is already over, so hiding the window again must not cancel a second time.
        window.show();
        window.hide();
        QVERIFY(m_Portal->respond(path, 0, { { "uris", QStringList { "file:///late" } } }));
        QTest::qWait(200);
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(one.size(), 0);

        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        // A parent that is a QObject but not a window is refused at once, without waiting for the
        // portal.
        QObject notAWindow;
        chooser.openFile("t", QString(), &notAWindow);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QString("File picker failed: the parent window is unavailable."));
    }

    // "called" says whether the key should reach the portal at all. Malformed keys are refused
    // before a call is made, while an unknown or expired key is found out by asking.
    void droppedFiles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("called");
        QTest::newRow("two files") << "k1" << QVariantMap { { "files", QVariantMap { { "k1", QStringList { "/a", "/b" } } } } }
                                   << QStringList { "/a", "/b" } << "" << true;
        // Trailing NULs are removed before the lookup, so this key finds the entry stored under
        // "k1".
        QTest::newRow("one file, trailing NULs") << QString("k1") + QChar(0) + QChar(0)
                                                 << QVariantMap { { "files", QVariantMap { { "k1", QStringList { "/a" } } } } }
                                                 << QStringList { "/a" } << "" << true;
        // Nothing is left of this key once the NULs are removed, so it is refused like a malformed
        // one.
        QTest::newRow("only NULs") << QString(3, QChar(0)) << QVariantMap() << QStringList()
                                   << "Invalid dropped-file portal token." << false;
        // Only NULs at the end are dropped. One in the middle makes the key invalid.
        QTest::newRow("NUL inside") << QString("a") + QChar(0) + "b" << QVariantMap() << QStringList()
                                    << "Invalid dropped-file portal token." << false;
        QTest::newRow("too long") << QString(4097, 'k') << QVariantMap() << QStringList()
                                  << "Invalid dropped-file portal token." << false;
        QTest::newRow("unknown key") << "k2" << QVariantMap() << QStringList() << "Invalid dropped-file list." << true;
        // One relative path rejects the whole list, including the valid "/a".
        QTest::newRow("relative path") << "k1" << QVariantMap { { "files", QVariantMap { { "k1", QStringList { "/a", "b" } } } } }
                                       << QStringList() << "Portal returned a non-local file path." << true;
        QTest::newRow("portal error") << "k1" << QVariantMap { { "retrieveError", "Key expired" } } << QStringList()
                                      << "Cannot access dropped files: Key expired" << true;
        QTest::newRow("long portal error") << "k1" << QVariantMap { { "retrieveError", longError() } } << QStringList()
                                           << "Cannot access dropped files: " + longErrorShown() << true;
    }

    void droppedFiles()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, config);
        QFETCH(QStringList, paths);
        QFETCH(QString, error);
        QFETCH(bool, called);
        QVERIFY(m_Portal);
        QVERIFY(m_Portal->configure(config));
        PortalFileChooser chooser;
        QSignalSpy many(&chooser, &PortalFileChooser::filesSelected);
        QSignalSpy errors(&chooser, &PortalFileChooser::errorOccurred);
        chooser.retrieveFiles(key);
        QVERIFY(QTest::qWaitFor([&]() { return many.size() + errors.size() > 0; }, TestDeadline::ms()));
        if (error.isEmpty()) {
            // Dropped files are reported through filesSelected even when there is just one, unlike
            // a file chosen in the dialog.
            QCOMPARE(many.at(0).at(0).toStringList(), paths);
        }
        else {
            QCOMPARE(errors.at(0).at(0).toString(), error);
        }
        // Counting the log entries shows that a malformed key never left the chooser, which the
        // error text alone would not prove.
        QCOMPARE(m_Portal->lines("RetrieveFiles").size(), called ? 1 : 0);
    }
};

// The parent window test creates a QWindow, which needs a GUI application object, so the guiless
// main would not do.
QTEST_MAIN(TestPortalFileChooser)
#include "tst_portalfilechooser.moc"
