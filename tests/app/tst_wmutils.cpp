/*
 * Checks which window systems the probes find and which DRM card is chosen for EGLFS. A process
 * keeps its first probe answer, so each combination is probed in a new child process, whose
 * environment alone decides which server it can reach. The servers are started once in
 * initTestCase and shared by the tests; only the caching test starts its own, because it has to
 * stop or start them midway. The card tests run in this process and use temporary files as card
 * nodes.
 */
#include "deadline.h"
#include "displayservers.h"
#include "wmutils.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The values travel through int columns of the test data and are cast back before environmentFor
// uses them.
enum Server { SERVER_NONE, SERVER_X11, SERVER_WAYLAND, SERVER_XWAYLAND };

// Card contents the fake mode-resources query understands.
const QByteArray k_KmsCard = "kms";
// The fake query accepts exactly k_KmsCard, so any other text would do as well.
const QByteArray k_RenderCard = "render";

class FakeDrm : public WMUtils::DrmCardAccess
{
public:
    QString directory;
    QStringList paths;

    QString cardDirectory() const override { return directory; }
    QStringList cardPaths() const override { return paths; }
    bool hasModeResources(int fd) const override
    {
        // Compares exactly the bytes read, up to 15, so "kms" followed by a line break would not
        // count. An empty file or a failed read gives false.
        char buf[16] = {};
        const ssize_t n = pread(fd, buf, sizeof(buf) - 1, 0);
        return n > 0 && QByteArray(buf, int(n)) == k_KmsCard;
    }
};

} // namespace

class TestWMUtils : public QObject
{
    Q_OBJECT

    XvfbServer m_Xvfb;
    // Started without XWayland, while m_WestonX is started with it. Keeping two compositors allows
    // a Wayland-only case next to one where both protocols answer.
    WestonServer m_Weston;
    WestonServer m_WestonX;
    // Empty when XWayland came up; otherwise it holds the reason shown when the rows that need it
    // are skipped.
    QString m_XWaylandError;
    // Holds no socket, so cases without Wayland cannot find a compositor of the developer's
    // session.
    QTemporaryDir m_EmptyRuntime;

    // Builds the child's environment from one without a window system and adds only what the
    // chosen server needs. The Wayland cases replace the empty runtime folder, because a relative
    // socket name is looked up in XDG_RUNTIME_DIR.
    QProcessEnvironment environmentFor(Server server, const QByteArray &hasDesktop) const
    {
        QProcessEnvironment env = environmentWithoutWindowSystem();
        env.insert("XDG_RUNTIME_DIR", m_EmptyRuntime.path());
        switch (server) {
        case SERVER_NONE:
            break;
        case SERVER_X11:
            env.insert("DISPLAY", m_Xvfb.display());
            break;
        case SERVER_WAYLAND:
            env.insert("XDG_RUNTIME_DIR", m_Weston.runtimeDir());
            env.insert("WAYLAND_DISPLAY", m_Weston.socketName());
            break;
        case SERVER_XWAYLAND:
            env.insert("XDG_RUNTIME_DIR", m_WestonX.runtimeDir());
            env.insert("WAYLAND_DISPLAY", m_WestonX.socketName());
            env.insert("DISPLAY", m_WestonX.xDisplay());
            break;
        }
        // Null leaves the variable as it is, while an empty value sets it to an empty text; the
        // data has a row for each.
        if (!hasDesktop.isNull()) {
            env.insert("HAS_DESKTOP_ENVIRONMENT", QString::fromLatin1(hasDesktop));
        }
        return env;
    }

    // Returns the child's trimmed output, or a "child failed: " text with its error output. That
    // text matches no expected line, so the caller's comparison fails and shows the reason.
    static QString runChild(const QString &mode, const QProcessEnvironment &env)
    {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(APPCHILD_PATH), { mode });
        if (!child.waitForFinished(TestDeadline::ms()) || child.exitCode() != 0) {
            child.kill();
            return QStringLiteral("child failed: ") + QString::fromLocal8Bit(child.readAllStandardError());
        }
        return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_EmptyRuntime.isValid());
        QString error;
        QVERIFY2(m_Xvfb.start(&error), qPrintable(error));
        QVERIFY2(m_Weston.start(false, &error), qPrintable(error));
        // Xvfb and weston are required, but XWayland may be missing on a machine, so its failure
        // is only remembered and probes() skips those rows.
        if (!m_WestonX.start(true, &m_XWaylandError)) {
            m_XWaylandError.prepend("weston's XWayland is unavailable: ");
        }
    }

    void probes_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QByteArray>("hasDesktop");
        QTest::addColumn<QString>("expected");

        const struct
        {
            const char *name;
            Server server;
            const char *probes; // wayland, x11, window manager
        } servers[] = {
            { "neither", SERVER_NONE, "wayland=0 x11=0 wm=0" },
            { "Xvfb", SERVER_X11, "wayland=0 x11=1 wm=1" },
            { "weston", SERVER_WAYLAND, "wayland=1 x11=0 wm=1" },
            { "weston+XWayland", SERVER_XWAYLAND, "wayland=1 x11=1 wm=1" },
        };
        // HAS_DESKTOP_ENVIRONMENT overrides the probes only for the desktop answer.
        const struct
        {
            const char *name;
            QByteArray value;
            int desktop; // -1: follows the window-manager probe
        } overrides[] = {
            { "unset", QByteArray(), -1 },
            { "0", "0", 0 },
            { "1", "1", 1 },
            { "2", "2", 1 },
            { "-1", "-1", 1 },
            { "text", "yes", 0 },
            { "empty", "", 0 },
        };
        // Crosses 4 servers with 7 values of the variable, which gives 28 rows.
        for (const auto &s : servers) {
            for (const auto &o : overrides) {
                // The fallback for the desktop answer is read from the probe text. For weston with
                // the value "0", wm=1 but the override gives 0, so the row expects "wayland=1
                // x11=0 wm=1 de=0".
                const bool wm = QByteArray(s.probes).endsWith("wm=1");
                const int desktop = o.desktop < 0 ? int(wm) : o.desktop;
                QTest::addRow("%s, HAS_DESKTOP_ENVIRONMENT %s", s.name, o.name)
                    << int(s.server) << o.value << QStringLiteral("%1 de=%2").arg(s.probes).arg(desktop);
            }
        }
    }

    void probes()
    {
        QFETCH(int, server);
        QFETCH(QByteArray, hasDesktop);
        QFETCH(QString, expected);
        if (server == SERVER_XWAYLAND && !m_XWaylandError.isEmpty()) {
            QSKIP(qPrintable(m_XWaylandError));
        }
        QCOMPARE(runChild("probe", environmentFor(Server(server), hasDesktop)), expected);
    }

    void probeAnswersAreCachedForTheProcess()
    {
        // Answered true, then the server goes away: the answer stays.
        XvfbServer xvfb;
        QString error;
        QVERIFY2(xvfb.start(&error), qPrintable(error));
        QProcessEnvironment env = environmentWithoutWindowSystem();
        env.insert("DISPLAY", xvfb.display());
        env.insert("XDG_RUNTIME_DIR", m_EmptyRuntime.path());

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(APPCHILD_PATH), { "probe-twice" });
        // The first answer must have arrived before the server is stopped, or the child might
        // probe too late and see no server at all.
        QVERIFY(child.waitForReadyRead(TestDeadline::ms()));
        QCOMPARE(child.readLine().trimmed(), QByteArray("wayland=0 x11=1 wm=1 de=1"));
        xvfb.stop();
        // Written only after the server is gone, so the second answer is given without it.
        child.write("\n");
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(TestDeadline::ms()));
        QCOMPARE(child.readAll().trimmed(), QByteArray("wayland=0 x11=1 wm=1 de=1"));

        // Answered false, then a compositor appears on that very socket: the answer stays,
        // though a fresh process now sees it.
        WestonServer late;
        // Settles the runtime folder and socket name while no compositor is running, so that
        // child2 can be pointed at a socket that does not answer yet.
        QVERIFY(late.prepare(false));
        QProcessEnvironment env2 = environmentWithoutWindowSystem();
        env2.insert("XDG_RUNTIME_DIR", late.runtimeDir());
        env2.insert("WAYLAND_DISPLAY", late.socketName());
        QProcess child2;
        child2.setProcessEnvironment(env2);
        child2.start(QStringLiteral(APPCHILD_PATH), { "probe-twice" });
        QVERIFY(child2.waitForReadyRead(TestDeadline::ms()));
        QCOMPARE(child2.readLine().trimmed(), QByteArray("wayland=0 x11=0 wm=0 de=0"));
        QVERIFY2(late.start(false, &error), qPrintable(error));
        // Shows that the compositor is reachable with the same environment, so the old answer of
        // child2 below can only be a kept one.
        QCOMPARE(runChild("probe", env2), QStringLiteral("wayland=1 x11=0 wm=1 de=1"));
        child2.write("\n");
        child2.closeWriteChannel();
        QVERIFY(child2.waitForFinished(TestDeadline::ms()));
        QCOMPARE(child2.readAll().trimmed(), QByteArray("wayland=0 x11=0 wm=0 de=0"));
    }

    void windowSystemCheck_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("expected");
        // Both fields stay empty when a window system is reachable: neither a platform nor a
        // renderer is chosen then.
        QTest::newRow("Xvfb") << int(SERVER_X11) << "reachable=1 qpa= render=";
        QTest::newRow("weston") << int(SERVER_WAYLAND) << "reachable=1 qpa= render=";
        // A bare console runs EGLFS on its DRM device; without one only offscreen is left.
        QTest::newRow("neither") << int(SERVER_NONE)
                                 << (WMUtils::listDrmCards(QStringLiteral("/dev/dri")).isEmpty()
                                         ? "reachable=0 qpa=offscreen render=opengles2"
                                         : "reachable=0 qpa=eglfs render=opengles2");
    }

    void windowSystemCheck()
    {
        QFETCH(int, server);
        QFETCH(QString, expected);
        QProcessEnvironment env = environmentFor(Server(server), QByteArray());
        // A platform inherited from the caller would count as the user's choice and hide the one
        // made here.
        env.remove("QT_QPA_PLATFORM");
        QCOMPARE(runChild("prepare", env), expected);
    }

    void drmCardOverride_data()
    {
        QTest::addColumn<QStringList>("cards"); // in listing order: kms, render or unopenable
        QTest::addColumn<int>("expected");      // index of the card named, -1 for none

        QTest::newRow("no cards") << QStringList {} << -1;
        // No override is needed when the first card can already set a mode.
        QTest::newRow("single KMS card") << QStringList { "kms" } << -1;
        QTest::newRow("KMS card first") << QStringList { "kms", "render" } << -1;
        QTest::newRow("render-only then KMS") << QStringList { "render", "kms" } << 1;
        QTest::newRow("two render-only then KMS") << QStringList { "render", "render", "kms" } << 2;
        QTest::newRow("render-only only") << QStringList { "render", "render" } << -1;
        // A card that cannot be opened does not count as render-only, so it alone is no reason for
        // an override. In the next two rows a real render-only card stands before the KMS card,
        // and index 2 is named.
        QTest::newRow("unopenable then KMS") << QStringList { "unopenable", "kms" } << -1;
        QTest::newRow("unopenable, render-only, KMS") << QStringList { "unopenable", "render", "kms" } << 2;
        QTest::newRow("render-only, unopenable, KMS") << QStringList { "render", "unopenable", "kms" } << 2;
        // Cards 1 and 2 would both do, and the first of them is taken.
        QTest::newRow("stops at first KMS card") << QStringList { "render", "kms", "kms" } << 1;
    }

    void drmCardOverride()
    {
        QFETCH(QStringList, cards);
        QFETCH(int, expected);

        QTemporaryDir dir;
        FakeDrm drm;
        drm.directory = dir.path();
        for (int i = 0; i < cards.size(); i++) {
            const QString path = dir.filePath(QStringLiteral("card%1").arg(i));
            if (cards[i] == "unopenable") {
                // Root opens any file; a dangling link is a card node that cannot be opened.
                QVERIFY(QFile::link(dir.filePath("gone"), path));
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(cards[i] == "kms" ? k_KmsCard : k_RenderCard);
            }
            // Added for the unopenable card too, so the indexes in the data match the listing.
            drm.paths << path;
        }
        QCOMPARE(WMUtils::getDrmCardOverride(drm), expected < 0 ? QString() : drm.paths[expected]);
    }

    void drmCardListing()
    {
        QTemporaryDir dir;
        // Only the two names beginning with "card" may be listed; the render and control nodes may
        // not.
        for (const char *name : { "card0", "card1", "renderD128", "controlD64" }) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir("card7"));               // a folder is no card
        QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("card3"))); // nodes we cannot open still list

        QStringList cards = WMUtils::listDrmCards(dir.path());
        // The order of the listing is not part of what is checked, so it is sorted before
        // comparing.
        cards.sort();
        QCOMPARE(cards, QStringList({ dir.filePath("card0"), dir.filePath("card1"), dir.filePath("card3") }));
    }

    void realModeQueryRejectsNonDrmDescriptor()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("card0"));
        // Opening for writing creates the file, which can then be opened below as a descriptor
        // that is no DRM device.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const int fd = open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // Uses the base class itself, so the real query runs, not the fake one.
        QVERIFY(!WMUtils::DrmCardAccess().hasModeResources(fd));
        close(fd);

        // Without any card directory (this machine has no /dev/dri) there is no override.
        struct MissingDir : WMUtils::DrmCardAccess
        {
            // Only the directory is replaced, so the base class still lists the cards, here from a
            // folder that does not exist.
            QString cardDirectory() const override { return QStringLiteral("/nonexistent/dri"); }
        };
        QCOMPARE(WMUtils::getDrmCardOverride(MissingDir()), QString());
    }
};

QTEST_GUILESS_MAIN(TestWMUtils)
#include "tst_wmutils.moc"
