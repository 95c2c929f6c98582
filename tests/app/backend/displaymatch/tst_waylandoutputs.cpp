// LocalDisplay::waylandOutputs against compositors: the fake compositor of this folder playing
// scenarios (wl_output versions, current and other modes, scales, rotations, the xdg-output
// manager at each version or absent, 129 outputs, a global removed between the round trips, a
// sync never answered), and one real headless weston.

#include "backend/displaymatch/localdisplay.h"
#include "childprocess.h"
#include "deadline.h"
#include "displaymatchtestsupport.h"
#include "displayservers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <wayland-client.h>

#include <cstring>
#include <sys/stat.h>

using LocalDisplay::Output;

namespace {

// Refresh is in millihertz, as wl_output sends it, while the expected records hold whole hertz:
// 59940 here is compared as 60.
QJsonObject mode(int width, int height, int milliHertz, bool current)
{
    return { { "width", width }, { "height", height }, { "refresh", milliHertz }, { "current", current } };
}

// Scale and transform go into the scenario as raw protocol integers with no range check, so a row
// can also announce odd values such as a scale of 0. The version is set per output, which lets one
// scenario mix several.
QJsonObject wlOutput(int version, int x, int y, const QString& model, const QJsonArray& modes, int scale = 1,
                     int transform = 0)
{
    return { { "version", version }, { "x", x }, { "y", y }, { "make", "Corvantis" }, { "model", model },
             { "modes", modes }, { "scale", scale }, { "transform", transform } };
}

// The output is taken by value, so the object passed in stays as it was. The xdg data is nested
// under the output, and whether a client ever sees it also depends on the scenario's "xdgManager"
// entry.
QJsonObject withXdg(QJsonObject output, const QJsonObject& xdg)
{
    output["xdg"] = xdg;
    return output;
}

// An omitted name or description is a null QString and its key is left out, while "" is empty but
// not null and is written. The "LG TV" output relies on this: it has an empty description and is
// expected to fall back to its model.
QJsonObject xdg(int x, int y, int width, int height, const QString& name = QString(), const QString& description = QString())
{
    QJsonObject o { { "x", x }, { "y", y }, { "width", width }, { "height", height } };
    if (!name.isNull()) {
        o["name"] = name;
    }
    if (!description.isNull()) {
        o["description"] = description;
    }
    return o;
}

// An expected record; a nativeId of "#k" stands for "wl-output-" and the registry name of the
// scenario's k-th output global, which only a client can learn.
Output expected(const QString& name, const QString& nativeId, QRect bounds, QSize pixels, int refresh)
{
    // The bounds are logical and the pixels physical, so they differ on a scaled output: 1920x1080
    // against 3840x2160 at scale 2.
    return makeOutput("wayland", name, nativeId, bounds, pixels, refresh);
}

// The fake compositor of this folder, on a runtime directory of its own.
class FakeCompositor
{
public:
    // Runs before the members are destroyed, so the compositor has been told to end before its
    // runtime directory is removed.
    ~FakeCompositor() { stop(); }

    // Writes the scenario, launches the compositor and waits for its ready message. The
    // environment of this process changes only on success; on failure the error is filled in and
    // the old variables stay.
    bool start(const QJsonObject& scenario, QString* error)
    {
        // The XDG base directory specification wants a runtime directory that only its owner can
        // access, hence mode 0700.
        if (!m_RuntimeDir.isValid() || chmod(QFile::encodeName(m_RuntimeDir.path()).constData(), 0700) != 0) {
            *error = "no runtime directory";
            return false;
        }
        QFile file(m_RuntimeDir.filePath("scenario.json"));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(scenario).toJson()) < 0) {
            *error = "cannot write the scenario";
            return false;
        }
        // A successful write may still sit in QFile's buffer. Closing flushes it, so the child
        // finds the whole scenario on disk.
        file.close();

        QProcessEnvironment env = environmentWithoutWindowSystem();
        env.insert("XDG_RUNTIME_DIR", m_RuntimeDir.path());
        m_Process.setProcessEnvironment(env);
        // Only stderr is passed through to the test's own log. Stdout stays readable here, because
        // the ready and client messages are parsed from it.
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_Process);
        m_Process.start(QStringLiteral(CORVANTIS_BINARY_DIR "/tests/app/backend/displaymatch/fakecompositor/corvantis-fakecompositor"),
                        { "--socket", socketName(), "--scenario", file.fileName() });
        // One deadline covers the whole start, however many reads it takes. The output is
        // accumulated because the ready marker may arrive split over two reads.
        QDeadlineTimer deadline(TestDeadline::ms());
        while (!m_Output.contains("\"ready\"") && !deadline.hasExpired()) {
            // False means the time ran out or the process ended. Either way the check after the
            // loop decides, from what has been collected.
            if (!m_Process.waitForReadyRead(int(deadline.remainingTime()))) {
                break;
            }
            m_Output += m_Process.readAllStandardOutput();
        }
        if (!m_Output.contains("\"ready\"")) {
            *error = "the fake compositor did not come up: " + m_Process.errorString();
            return false;
        }
        // This process's Wayland clients go to it from now on.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_RuntimeDir.path()));
        // libwayland looks up a relative display name inside XDG_RUNTIME_DIR, so both variables
        // have to be set together.
        qputenv("WAYLAND_DISPLAY", socketName().toUtf8());
        return true;
    }

    // Does nothing if the process is not running, which covers a start that failed before the
    // launch. Otherwise it asks the compositor to end, and kills it if it has not done so within
    // five seconds.
    void stop()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.terminate();
            if (!m_Process.waitForFinished(5000)) {
                m_Process.kill();
                m_Process.waitForFinished(5000);
            }
        }
    }

    // How many clients have connected so far; waits until `atLeast` have.
    int clients(int atLeast)
    {
        // Counts client messages in everything printed since the launch. If the deadline passes
        // first, the smaller count is returned, and the caller's comparison then fails.
        QDeadlineTimer deadline(TestDeadline::ms());
        while (m_Output.count("\"client\"") < atLeast && !deadline.hasExpired()) {
            // Short waits let the loop recheck the deadline; the result is not needed, since the
            // read below simply adds nothing when there is no output.
            m_Process.waitForReadyRead(100);
            m_Output += m_Process.readAllStandardOutput();
        }
        // Takes in whatever has arrived by now, so that surplus connections can raise the count
        // above the number waited for.
        m_Output += m_Process.readAllStandardOutput();
        return int(m_Output.count("\"client\""));
    }

    // The process id keeps parallel test processes apart. Compositors of the same process share
    // this name and are told apart by their runtime directories.
    QString socketName() const { return QStringLiteral("corvantis-fake-%1").arg(QCoreApplication::applicationPid()); }

private:
    // Declared first and so destroyed last, after the process that has its socket in there.
    QTemporaryDir m_RuntimeDir;
    QProcess m_Process;
    // Never trimmed: start() and clients() both append to it, and the client count relies on the
    // full history.
    QByteArray m_Output;
};

// The registry names of the wl_output globals, in announcement order, as a plain client sees them.
QList<uint32_t> outputGlobalNames()
{
    QList<uint32_t> names;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        // An empty list makes the caller's index check fail, so a refused connection shows up as a
        // test failure.
        return names;
    }
    wl_registry* registry = wl_display_get_registry(display);
    // libwayland keeps the pointer to the listener rather than a copy, so it must outlive the
    // registry; static storage ensures that.
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
            if (std::strcmp(interface, "wl_output") == 0) {
                static_cast<QList<uint32_t>*>(data)->append(name);
            }
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &names);
    // One round trip is enough: the globals are announced before the sync that follows the
    // registry request is answered.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return names;
}

} // namespace

// Needed to carry the list through a QTest data column and QFETCH. The macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<LocalDisplay::Output>)

class TestWaylandOutputs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. libwayland prefers WAYLAND_SOCKET to
    // WAYLAND_DISPLAY, and a check that fails in socketHandedDownIsLeftAlone returns before the
    // variable is cleared there.
    void init()
    {
        qunsetenv("WAYLAND_SOCKET");
    }

    void scenarios_data()
    {
        QTest::addColumn<QJsonObject>("scenario");
        QTest::addColumn<QList<Output>>("outputs");

        // 59.94 Hz is 60 Hz, 59.4 Hz is 59 Hz; xdg's logical position replaces the geometry's.
        QTest::newRow("xdg-output v3: connectors, descriptions, logical layout")
            << QJsonObject {
                   { "xdgManager", 3 },
                   { "outputs", QJsonArray {
                         withXdg(wlOutput(4, 0, 0, "U2720Q", { mode(1920, 1080, 60000, false), mode(3840, 2160, 59940, true) }, 2),
                                 xdg(0, 0, 1920, 1080, "DP-1", "Dell U2720Q (DP-1)")),
                         withXdg(wlOutput(3, 5, 5, "LG TV", { mode(1920, 1080, 59400, true) }),
                                 xdg(1920, 0, 1920, 1080, "HDMI-A-1", "")),
                     } },
               }
            << QList<Output> {
                   expected("Dell U2720Q (DP-1)", "DP-1", QRect(0, 0, 1920, 1080), QSize(3840, 2160), 60),
                   expected("LG TV", "HDMI-A-1", QRect(1920, 0, 1920, 1080), QSize(1920, 1080), 59),
               };

        // Without xdg data the bounds are the geometry's position and the current mode divided by
        // the scale: Panel A gives 2560x1440 / 2 = 1280x720. Panel B's version 4 makes no
        // difference; its registry name is still expected.
        QTest::newRow("no xdg-output manager: registry names, models, geometry and scale")
            << QJsonObject {
                   { "outputs", QJsonArray {
                         wlOutput(2, 100, 50, "Panel A", { mode(2560, 1440, 60000, true) }, 2),
                         // Halves round away from zero: 682.5 x 383.5.
                         wlOutput(4, 2660, 50, "Panel B", { mode(1365, 767, 75000, true) }, 2),
                         // A scale of 0 counts as 1.
                         wlOutput(2, 0, 1440, "Panel C", { mode(1920, 1080, 60000, true) }, 0),
                     } },
               }
            << QList<Output> {
                   expected("Panel A", "#0", QRect(100, 50, 1280, 720), QSize(2560, 1440), 60),
                   expected("Panel B", "#1", QRect(2660, 50, 683, 384), QSize(1365, 767), 75),
                   expected("Panel C", "#2", QRect(0, 1440, 1920, 1080), QSize(1920, 1080), 60),
               };

        // Names and descriptions only came with version 2 of xdg-output, so "eDP-1" and "Laptop
        // panel" must not appear in the result. The logical position does apply: x is -1280, not
        // the 0 of the geometry.
        QTest::newRow("xdg-output v1: logical layout without names")
            << QJsonObject {
                   { "xdgManager", 1 },
                   { "outputs", QJsonArray {
                         withXdg(wlOutput(2, 0, 0, "Panel", { mode(2560, 1600, 60000, true) }, 2),
                                 xdg(-1280, 0, 1280, 800, "eDP-1", "Laptop panel")),
                     } },
               }
            << QList<Output> { expected("Panel", "#0", QRect(-1280, 0, 1280, 800), QSize(2560, 1600), 60) };

        // The counterpart of the v1 row: the description now replaces the model as the name, and
        // the connector replaces the registry name.
        QTest::newRow("xdg-output v2: names and descriptions")
            << QJsonObject {
                   { "xdgManager", 2 },
                   { "outputs", QJsonArray {
                         withXdg(wlOutput(2, 0, 0, "Panel", { mode(2560, 1600, 60000, true) }),
                                 xdg(0, 0, 2560, 1600, "eDP-1", "Laptop panel")),
                     } },
               }
            << QList<Output> { expected("Laptop panel", "eDP-1", QRect(0, 0, 2560, 1600), QSize(2560, 1600), 60) };

        // Transforms: 1 is 90 degrees, 7 flipped and 270, 2 is 180 (no swap).
        QTest::newRow("rotated monitors report landscape modes: portrait pixels")
            << QJsonObject {
                   { "outputs", QJsonArray {
                         wlOutput(2, 0, 0, "Portrait", { mode(1920, 1080, 60000, true) }, 1, 1),
                         wlOutput(2, 1080, 0, "Flipped portrait", { mode(2560, 1440, 60000, true) }, 2, 7),
                         wlOutput(2, 1800, 0, "Upside down", { mode(1920, 1080, 60000, true) }, 1, 2),
                     } },
               }
            << QList<Output> {
                   expected("Portrait", "#0", QRect(0, 0, 1080, 1920), QSize(1080, 1920), 60),
                   expected("Flipped portrait", "#1", QRect(1080, 0, 720, 1280), QSize(1440, 2560), 60),
                   expected("Upside down", "#2", QRect(1800, 0, 1920, 1080), QSize(1920, 1080), 60),
               };

        // All three have a complete logical layout, so "Old" can only be dropped for its version
        // and "Dark" for having no current mode.
        QTest::newRow("version 1 outputs and outputs without a current mode are left out")
            << QJsonObject {
                   { "xdgManager", 3 },
                   { "outputs", QJsonArray {
                         withXdg(wlOutput(1, 0, 0, "Old", { mode(1920, 1080, 60000, true) }), xdg(0, 0, 1920, 1080, "DP-1")),
                         withXdg(wlOutput(4, 1920, 0, "Dark", { mode(1920, 1080, 60000, false) }), xdg(1920, 0, 1920, 1080, "DP-2")),
                         withXdg(wlOutput(4, 3840, 0, "Lit", { mode(1280, 1024, 60020, true) }), xdg(3840, 0, 1280, 1024, "DP-3")),
                     } },
               }
            << QList<Output> { expected("Lit", "DP-3", QRect(3840, 0, 1280, 1024), QSize(1280, 1024), 60) };

        QJsonArray many;
        QList<Output> first128;
        for (int i = 0; i < 129; i++) {
            const QString connector = QStringLiteral("DP-%1").arg(i);
            many.append(withXdg(wlOutput(2, i * 640, 0, "Wall", { mode(640, 480, 60000, true) }),
                                xdg(i * 640, 0, 640, 480, connector, "Wall " + connector)));
            // Outputs DP-0 to DP-127 are expected, the last at x = 127 * 640 = 81280. DP-128 is
            // announced but must not appear.
            if (i < 128) {
                first128.append(expected("Wall " + connector, connector, QRect(i * 640, 0, 640, 480), QSize(640, 480), 60));
            }
        }
        QTest::newRow("a 129th output is never listed") << QJsonObject { { "xdgManager", 3 }, { "outputs", many } } << first128;

        // Output 0 is still there for the first round trip and goes at the second sync. Its
        // half-collected record must vanish without disturbing the one that stays.
        QTest::newRow("an output removed between the round trips is left out")
            << QJsonObject {
                   { "xdgManager", 3 },
                   { "removeOutputAtSync", QJsonObject { { "sync", 2 }, { "output", 0 } } },
                   { "outputs", QJsonArray {
                         withXdg(wlOutput(4, 0, 0, "Going", { mode(1920, 1080, 60000, true) }), xdg(0, 0, 1920, 1080, "DP-1")),
                         withXdg(wlOutput(4, 1920, 0, "Staying", { mode(1920, 1080, 60000, true) }),
                                 xdg(1920, 0, 1920, 1080, "DP-2", "Staying (DP-2)")),
                     } },
               }
            << QList<Output> { expected("Staying (DP-2)", "DP-2", QRect(1920, 0, 1920, 1080), QSize(1920, 1080), 60) };

        const QJsonArray oneOutput { withXdg(wlOutput(4, 0, 0, "Panel", { mode(1920, 1080, 60000, true) }),
                                             xdg(0, 0, 1920, 1080, "DP-1")) };
        // The expected list is empty although an output exists. The row can only pass if
        // waylandOutputs stops waiting by itself; an unbounded round trip would hang here.
        QTest::newRow("the first sync is never answered")
            << QJsonObject { { "xdgManager", 3 }, { "answerSyncs", 0 }, { "outputs", oneOutput } } << QList<Output> {};
        // Here the first sync is answered, so the output is already known, yet an incomplete
        // enumeration must yield nothing rather than a partial record.
        QTest::newRow("the second sync is never answered")
            << QJsonObject { { "xdgManager", 3 }, { "answerSyncs", 1 }, { "outputs", oneOutput } } << QList<Output> {};
    }

    void scenarios()
    {
        QFETCH(QJsonObject, scenario);
        QFETCH(QList<Output>, outputs);

        // A local object, so the compositor is also stopped when a failing check returns early.
        FakeCompositor compositor;
        QString error;
        QVERIFY2(compositor.start(scenario, &error), qPrintable(error));

        QList<Output> want = outputs;
        // The extra client connects only when a placeholder needs resolving. The rows that depend
        // on the number of syncs use connectors or expect nothing, so its round trip never mixes
        // with theirs.
        if (std::any_of(want.cbegin(), want.cend(), [](const Output& o) { return o.nativeId.startsWith('#'); })) {
            const QList<uint32_t> names = outputGlobalNames();
            for (Output& o : want) {
                if (o.nativeId.startsWith('#')) {
                    // For "#1" this gives 1, the second output announced; if its registry name is
                    // 7, the expected nativeId becomes "wl-output-7".
                    const int k = o.nativeId.mid(1).toInt();
                    QVERIFY(k < names.size());
                    o.nativeId = QStringLiteral("wl-output-%1").arg(names[k]);
                }
            }
        }
        compareOutputs(LocalDisplay::waylandOutputs(), want);
    }

    void socketHandedDownIsLeftAlone()
    {
        FakeCompositor compositor;
        QString error;
        QVERIFY2(compositor.start({ { "outputs", QJsonArray { wlOutput(2, 0, 0, "Panel", { mode(800, 600, 60000, true) }) } } },
                                  &error),
                 qPrintable(error));

        // libwayland reads this as the number of an already connected descriptor and would take it
        // over on connecting. The enumeration has to return nothing instead.
        qputenv("WAYLAND_SOCKET", "3");
        QVERIFY(LocalDisplay::waylandOutputs().isEmpty());
        qunsetenv("WAYLAND_SOCKET");
        // The same compositor answers as soon as the variable is gone, which shows that the empty
        // list above was due to the variable alone.
        QCOMPARE(LocalDisplay::waylandOutputs().size(), 1);
        // Only the second call connected.
        QCOMPARE(compositor.clients(1), 1);
    }

    // The runtime directory exists but holds no socket, so connecting fails, and the result must
    // be an empty list.
    void noCompositor()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("WAYLAND_DISPLAY", "corvantis-nobody-listens");
        QVERIFY(LocalDisplay::waylandOutputs().isEmpty());
    }

    void realWeston()
    {
        WestonServer weston;
        QString error;
        QVERIFY2(weston.start(false, &error, { "--width=1600", "--height=900" }), qPrintable(error));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(weston.runtimeDir()));
        qputenv("WAYLAND_DISPLAY", weston.socketName().toUtf8());

        const QList<Output> outputs = LocalDisplay::waylandOutputs();
        QCOMPARE(outputs.size(), 1);
        const Output& o = outputs.first();
        QCOMPARE(o.backend, QStringLiteral("wayland"));
        // The enumeration leaves the id unset; the LocalDisplay Wayland test fills it in itself by
        // hashing the backend and nativeId.
        QVERIFY(o.id.isEmpty());
        // The "wl-output-" prefix marks the registry name fallback, so this demands a real
        // connector name from weston.
        QVERIFY2(!o.nativeId.isEmpty() && !o.nativeId.startsWith("wl-output-"), qPrintable(o.nativeId));
        QVERIFY(!o.name.isEmpty());
        QCOMPARE(o.pixels, QSize(1600, 900));
        QCOMPARE(o.safeArea, o.pixels);
        // The logical size equals the mode, as expected of an unscaled, unrotated output at the
        // origin.
        QCOMPARE(o.bounds, QRect(0, 0, 1600, 900));
        // Only the size is given on weston's command line, so no particular rate is assumed.
        QVERIFY2(o.refresh > 0, qPrintable(QString::number(o.refresh)));
    }
};

// Only a QCoreApplication is made, so no Qt platform plugin opens a Wayland connection of its own
// and adds to the client count.
QTEST_GUILESS_MAIN(TestWaylandOutputs)
#include "tst_waylandoutputs.moc"
