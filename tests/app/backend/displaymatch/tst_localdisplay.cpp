// The pure half of LocalDisplay: how SDL's displays and the compositor's outputs merge into
// fingerprinted output records, how a screen description picks one, what its snapshot holds,
// and when a snapshot is found again.

#include "backend/displaymatch/localdisplay.h"
#include "displaymatchtestsupport.h"

#include <QtTest>

using LocalDisplay::Output;
using LocalDisplay::SdlDisplay;

// Lets QVariant hold these types; the two list types are columns in merge_data() and
// resolve_data().
Q_DECLARE_METATYPE(LocalDisplay::Output)
Q_DECLARE_METATYPE(QList<LocalDisplay::Output>)
Q_DECLARE_METATYPE(QList<LocalDisplay::SdlDisplay>)

namespace {

// A display that SDL could read. Cases override the refresh rate only where it matters to the
// expected record.
SdlDisplay sdl(const QString& name, QRect bounds, QSize pixels, int refresh = 60)
{
    SdlDisplay d;
    d.name = name;
    d.known = true;
    d.bounds = bounds;
    d.pixels = pixels;
    d.safeArea = pixels;
    d.refresh = refresh;
    return d;
}

// Only the name is set and known is not, which merging must turn into an empty rectangle, (-1, -1)
// pixels, refresh 0 and no id.
SdlDisplay unknownSdl(const QString& name)
{
    SdlDisplay d;
    d.name = name;
    return d;
}

// A compositor record as waylandOutputs() gives it: no id yet.
Output compositorOutput(const QString& connector, const QString& name, QRect bounds, QSize pixels, int refresh)
{
    // The connector and the name change places here: makeOutput() takes the name first. Merging
    // computes the id later.
    return makeOutput("wayland", name, connector, bounds, pixels, refresh, QString());
}

// The outputs the select/describe cases pick from.
QList<Output> selectionOutputs()
{
    // The tables refer to these records by index, and topology() edits some by index, so a new
    // record belongs at the end. 0 has a unique name, 1 and 2 share one, 3 has a connector, 4 has
    // no id, 5 has no name and 6 has no native mode.
    return {
        makeOutput("x11", "DELL U2720Q", "", QRect(0, 0, 2560, 1440), QSize(2560, 1440), 60, sha256Hex("x11\nDELL U2720Q")),
        makeOutput("x11", "LG TV", "", QRect(2560, 0, 1920, 1080), QSize(1920, 1080), 60, sha256Hex("x11\nLG TV/2560,0")),
        makeOutput("x11", "LG TV", "", QRect(4480, 0, 1920, 1080), QSize(1920, 1080), 60, sha256Hex("x11\nLG TV/4480,0")),
        makeOutput("wayland", "Samsung Odyssey", "DP-3", QRect(0, 1440, 3840, 2160), QSize(3840, 2160), 144,
               sha256Hex("wayland\nDP-3")),
        // Unidentified: never a candidate, whatever it is called.
        makeOutput("x11", "Projector", "", QRect(), QSize(-1, -1), 0, ""),
        makeOutput("x11", "", "", QRect(100, 100, 800, 600), QSize(800, 600), 60, sha256Hex("x11\n/100,100")),
        // Identified, but its native mode is unknown (SDL's Wayland display without a compositor match).
        makeOutput("wayland", "Virtual-1", "", QRect(-1920, 0, 1920, 1080), QSize(0, 0), 60, sha256Hex("wayland\nVirtual-1")),
    };
}

// The token and the three hardware fields are the same in each description, so rows differ in name
// and position only. nativeId is left out on purpose; the cases that need it add it.
QVariantMap description(const QString& name, int x, int y)
{
    return { { "name", name }, { "x", x }, { "y", y }, { "qtToken", "{\"screen\":\"t\"}" },
             { "manufacturer", "Dell Inc." }, { "model", "U2720Q" }, { "serial", "CN0ABC" } };
}

} // namespace

// The slots follow a display through its life: merge() builds records, select() and describe()
// pick one and snapshot it, and resolve() looks for that snapshot in a later list. Expected ids
// are spelled out as hashes of their source text, so a change of the id format shows up here.
class TestLocalDisplay : public QObject
{
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QList<SdlDisplay>>("displays");
        QTest::addColumn<QList<Output>>("compositor");
        QTest::addColumn<QList<Output>>("expected");

        // Two screens side by side. The right one starts at x = 1920, which is where "/1920,0" in
        // the expected ids comes from.
        const QRect left(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1920, 1080);

        // The id hashes the driver, a newline and the name. Position stays out while the name is
        // unique, so rearranging such monitors keeps their ids.
        QTest::newRow("x11: unique names are fingerprinted by name alone")
            << "x11" << QList<SdlDisplay> { sdl("DELL U2720Q", left, { 3840, 2160 }), sdl("LG TV", right, { 1920, 1080 }, 120) }
            << QList<Output> {}
            << QList<Output> {
                   makeOutput("x11", "DELL U2720Q", "", left, { 3840, 2160 }, 60, sha256Hex("x11\nDELL U2720Q")),
                   makeOutput("x11", "LG TV", "", right, { 1920, 1080 }, 120, sha256Hex("x11\nLG TV")),
               };
        // A repeated name adds "/x,y" to the id of both displays, including the first one at 0,0.
        QTest::newRow("x11: twins of one name are told apart by position")
            << "x11" << QList<SdlDisplay> { sdl("HDMI", left, { 1920, 1080 }), sdl("HDMI", right, { 1920, 1080 }) }
            << QList<Output> {}
            << QList<Output> {
                   makeOutput("x11", "HDMI", "", left, { 1920, 1080 }, 60, sha256Hex("x11\nHDMI/0,0")),
                   makeOutput("x11", "HDMI", "", right, { 1920, 1080 }, 60, sha256Hex("x11\nHDMI/1920,0")),
               };
        // A unique name is not enough for an id when the display is not known. Its record still
        // keeps its place in the list, and its neighbour is identified as usual.
        QTest::newRow("x11: a display SDL cannot read keeps unknown fields and no id")
            << "x11" << QList<SdlDisplay> { unknownSdl("Projector"), sdl("Panel", left, { 1920, 1080 }) }
            << QList<Output> {}
            << QList<Output> {
                   makeOutput("x11", "Projector", "", QRect(), { -1, -1 }, 0, ""),
                   makeOutput("x11", "Panel", "", left, { 1920, 1080 }, 60, sha256Hex("x11\nPanel")),
               };
        // This display is marked known and has bounds, yet a pixel size of 0x0 alone keeps the id
        // empty.
        QTest::newRow("x11: a display without pixels stays unidentified")
            << "x11" << QList<SdlDisplay> { sdl("Ghost", left, { 0, 0 }, 0) } << QList<Output> {}
            << QList<Output> { makeOutput("x11", "Ghost", "", left, { 0, 0 }, 0, "") };
        // Being the only nameless display does not count as a unique name: the hashed text is
        // "x11\n/1920,0".
        QTest::newRow("x11: a nameless display keeps its position in its id")
            << "x11" << QList<SdlDisplay> { sdl("", right, { 1920, 1080 }) } << QList<Output> {}
            << QList<Output> { makeOutput("x11", "", "", right, { 1920, 1080 }, 60, sha256Hex("x11\n/1920,0")) };

        // SDL's Wayland bounds are logical: a 4K panel at scale 2 is 1920x1080 on the desktop.
        QTest::newRow("wayland: the compositor output of the same rectangle gives pixels, connector and name")
            << "wayland" << QList<SdlDisplay> { sdl("SDL name", left, { 1920, 1080 }), sdl("Other", right, { 1920, 1080 }) }
            << QList<Output> {
                   compositorOutput("DP-1", "Dell U2720Q (DP-1)", left, { 3840, 2160 }, 60),
                   compositorOutput("HDMI-A-1", "LG TV", right, { 1920, 1080 }, 120),
               }
            << QList<Output> {
                   makeOutput("wayland", "Dell U2720Q (DP-1)", "DP-1", left, { 3840, 2160 }, 60, sha256Hex("wayland\nDP-1")),
                   makeOutput("wayland", "LG TV", "HDMI-A-1", right, { 1920, 1080 }, 120, sha256Hex("wayland\nHDMI-A-1")),
               };
        // Both compositor outputs cover the same rectangle, so neither can be assigned. The
        // records fall back to SDL's name and refresh with no connector, and as "A" and "B"
        // differ, their ids need no position.
        QTest::newRow("wayland: mirrored compositor outputs match no SDL display")
            << "wayland" << QList<SdlDisplay> { sdl("A", left, { 1920, 1080 }), sdl("B", left, { 1920, 1080 }) }
            << QList<Output> {
                   compositorOutput("DP-1", "Dell", left, { 3840, 2160 }, 60),
                   compositorOutput("DP-2", "Dell", left, { 3840, 2160 }, 60),
               }
            << QList<Output> {
                   makeOutput("wayland", "A", "", left, { 0, 0 }, 60, sha256Hex("wayland\nA")),
                   makeOutput("wayland", "B", "", left, { 0, 0 }, 60, sha256Hex("wayland\nB")),
               };
        // SDL's 1920x1080 is dropped for (0, 0), because on Wayland it may be a scaled size and
        // not the native mode. The displays are identified all the same, unlike an x11 display
        // without pixels.
        QTest::newRow("wayland: without the compositor's list pixels are (0, 0), ids from name and position")
            << "wayland" << QList<SdlDisplay> { sdl("Panel", left, { 1920, 1080 }), sdl("Panel", right, { 1920, 1080 }) }
            << QList<Output> {}
            << QList<Output> {
                   makeOutput("wayland", "Panel", "", left, { 0, 0 }, 60, sha256Hex("wayland\nPanel/0,0")),
                   makeOutput("wayland", "Panel", "", right, { 0, 0 }, 60, sha256Hex("wayland\nPanel/1920,0")),
               };
        // Unreadable gives (-1, -1) and no id, which differs from the (0, 0) of a readable display
        // whose native mode is unknown.
        QTest::newRow("wayland: an unreadable SDL display stays unknown")
            << "wayland" << QList<SdlDisplay> { unknownSdl("Gone") }
            << QList<Output> { compositorOutput("DP-1", "Dell", left, { 3840, 2160 }, 60) }
            << QList<Output> { makeOutput("wayland", "Gone", "", QRect(), { -1, -1 }, 0, "") };
        // With a capital W the compositor's list is ignored and SDL's pixels are kept, as on x11.
        // The driver text enters the backend and the hash unchanged.
        QTest::newRow("wayland: the driver name is compared exactly")
            << "Wayland" << QList<SdlDisplay> { sdl("Panel", left, { 1920, 1080 }) }
            << QList<Output> { compositorOutput("DP-1", "Dell", left, { 3840, 2160 }, 60) }
            << QList<Output> { makeOutput("Wayland", "Panel", "", left, { 1920, 1080 }, 60, sha256Hex("Wayland\nPanel")) };
    }

    void merge()
    {
        QFETCH(QString, driver);
        QFETCH(QList<SdlDisplay>, displays);
        QFETCH(QList<Output>, compositor);
        QFETCH(QList<Output>, expected);
        compareOutputs(LocalDisplay::mergeOutputs(driver, displays, compositor), expected);
    }

    void select_data()
    {
        // The index points into selectionOutputs(); -1 means that nothing may be chosen.
        QTest::addColumn<QVariantMap>("description");
        QTest::addColumn<int>("index");

        // No output starts at 999,999, so the name decides without the position having to agree.
        QTest::newRow("the one output of that name") << description("DELL U2720Q", 999, 999) << 0;
        // Output 3 is called "Samsung Odyssey"; the description's name matches its connector
        // instead. The position 0,0 belongs to output 0, so this also shows that a name match goes
        // before position.
        QTest::newRow("a Wayland screen named by its connector") << description("DP-3", 0, 0) << 3;
        // Only output 1 starts at 2560,0, yet the position does not break the tie: an ambiguous
        // name refuses.
        QTest::newRow("two outputs of that name") << description("LG TV", 2560, 0) << -1;
        QTest::newRow("no name matches: the one output at that position") << description("HDMI-2", 2560, 0) << 1;
        // The point 7,7 lies inside output 0, which covers 2560x1440 from 0,0. Position therefore
        // means the exact top-left corner, not containment.
        QTest::newRow("no name matches and nothing there") << description("HDMI-2", 7, 7) << -1;
        QTest::newRow("an empty name falls back to the position") << description("", 100, 100) << 5;
        // Output 4 carries this name but has no id. The position 50,50 is no output's corner, so
        // the fallback finds nothing either.
        QTest::newRow("unidentified outputs are never candidates") << description("Projector", 50, 50) << -1;

        // The same name and position gave -1 above; the native id picks output 3 before either is
        // considered.
        QVariantMap byNativeId = description("LG TV", 2560, 0);
        byNativeId["nativeId"] = "DP-3";
        QTest::newRow("a native id decides alone") << byNativeId << 3;
        // Name and position both point to output 0 here, so any fallback would return 0 instead of
        // -1.
        QVariantMap unknownNativeId = description("DELL U2720Q", 0, 0);
        unknownNativeId["nativeId"] = "DP-9";
        QTest::newRow("an unknown native id never falls back to name or position") << unknownNativeId << -1;

        // The name alone would select output 0, but a description lacking a coordinate is refused
        // as incomplete.
        QVariantMap noX = description("DELL U2720Q", 0, 0);
        noX.remove("x");
        QTest::newRow("a description without x") << noX << -1;
        // A missing name is not the same as an empty one: the empty name falls back to position,
        // while this is refused although output 0 starts at 0,0.
        QVariantMap noName = description("DELL U2720Q", 0, 0);
        noName.remove("name");
        QTest::newRow("a description without name") << noName << -1;
    }

    void select()
    {
        QFETCH(QVariantMap, description);
        QFETCH(int, index);
        QCOMPARE(LocalDisplay::select(description, selectionOutputs()), index);
    }

    void describe_data()
    {
        QTest::addColumn<QVariantMap>("description");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");

        // The snapshot is expected to say "DP-3", the name it was asked for, and not the output's
        // own "Samsung Odyssey".
        QTest::newRow("the description's name") << description("DP-3", 0, 0) << 3 << "DP-3";
        // Output 5 has no name either, so the snapshot's name ends up empty.
        QTest::newRow("an empty name gives the output's") << description("", 100, 100) << 5 << "";
        QTest::newRow("by position, the description's name") << description("HDMI-2", 2560, 0) << 1 << "HDMI-2";
        // Output 6 has (0, 0) pixels, so width and height are 0 and the key text ends in "/0x0".
        QTest::newRow("a native mode that is unknown: still a snapshot") << description("Virtual-1", 0, 0) << 6 << "Virtual-1";
    }

    void describe()
    {
        QFETCH(QVariantMap, description);
        QFETCH(int, index);
        QFETCH(QString, name);

        // Kept in a local because chosen refers into it, and because the topology compared below
        // must come from the same list.
        const QList<Output> outputs = selectionOutputs();
        const Output& chosen = outputs[index];
        const QVariantMap snapshot = LocalDisplay::describe(description, outputs);

        QCOMPARE(QStringList(snapshot.keys()), snapshotKeys());
        QCOMPARE(snapshot["width"].toInt(), chosen.pixels.width());
        QCOMPARE(snapshot["height"].toInt(), chosen.pixels.height());
        // An empty name column stands for the output's own name, the same fallback that describe()
        // has to make.
        QCOMPARE(snapshot["name"].toString(), name.isEmpty() ? chosen.name : name);
        QCOMPARE(snapshot["id"].toString(), chosen.id);
        QCOMPARE(snapshot["backend"].toString(), chosen.backend);
        QCOMPARE(snapshot["nativeId"].toString(), chosen.nativeId);
        QCOMPARE(snapshot["qtToken"].toString(), description["qtToken"].toString());
        QCOMPARE(snapshot["topology"].toString(), LocalDisplay::topology(outputs));
        // The raw description name goes into the key, even when empty.
        const QString keyText = chosen.backend + "\n" + chosen.id + "\n" + description["name"].toString() +
                                "\nDell Inc.\nU2720Q\nCN0ABC/" + QString::number(chosen.pixels.width()) + "x" +
                                QString::number(chosen.pixels.height());
        // The key covers both the chosen output and the described hardware. For "DP-3" the hashed
        // text is "wayland", the output's id, "DP-3", "Dell Inc.", "U2720Q" and
        // "CN0ABC/3840x2160", joined by newlines. The id in it is already a hash.
        QCOMPARE(snapshot["key"].toString(), sha256Hex(keyText));
    }

    void describeOfNothing()
    {
        // When no output is selected, the snapshot is an empty map: first for an ambiguous name,
        // then for an empty list.
        QVERIFY(LocalDisplay::describe(description("LG TV", 2560, 0), selectionOutputs()).isEmpty());
        QVERIFY(LocalDisplay::describe(description("Anything", 0, 0), {}).isEmpty());
    }

    void topology()
    {
        const QList<Output> outputs = selectionOutputs();
        // SDL's order may differ between runs, so the same outputs listed backwards must hash
        // alike.
        QList<Output> reversed(outputs.crbegin(), outputs.crend());
        QCOMPARE(LocalDisplay::topology(reversed), LocalDisplay::topology(outputs));

        QStringList lines;
        for (const Output& o : outputs) {
            // Rebuilds the expected text independently. Output 3 gives "wayland", "DP-3" and
            // "Samsung Odyssey/0,1440/3840x2160/3840x2160" on three lines: position, desktop size,
            // then pixels. Refresh and id are not part of it, and the unidentified output 4 is
            // included too.
            lines << QStringLiteral("%1\n%2\n%3/%4,%5/%6x%7/%8x%9")
                         .arg(o.backend, o.nativeId, o.name)
                         .arg(o.bounds.left())
                         .arg(o.bounds.top())
                         .arg(o.bounds.width())
                         .arg(o.bounds.height())
                         .arg(o.pixels.width())
                         .arg(o.pixels.height());
        }
        // Whole records are sorted before joining, which is what makes the hash independent of the
        // list's order.
        lines.sort();
        QCOMPARE(LocalDisplay::topology(outputs), sha256Hex(lines.join("\n")));
        QCOMPARE(LocalDisplay::topology({}), sha256Hex(""));

        // Any other mode, position or size of any output is another topology.
        QList<Output> otherMode = outputs;
        // Each copy changes one property of one output, so each comparison below tests that
        // property alone.
        otherMode[1].pixels = QSize(1280, 720);
        QList<Output> moved = outputs;
        // moveLeft() shifts the rectangle from x = 0 to x = 10 and keeps its size, so only the
        // position differs.
        moved[0].bounds.moveLeft(10);
        QList<Output> rescaled = outputs;
        // The desktop size is halved while the pixels stay 3840x2160, as when the scale goes from
        // 1 to 2.
        rescaled[3].bounds.setSize(QSize(1920, 1080));
        for (const QList<Output>& changed : { otherMode, moved, rescaled }) {
            QVERIFY(LocalDisplay::topology(changed) != LocalDisplay::topology(outputs));
        }
    }

    void resolve_data()
    {
        // Rows give the outputs present at launch; the snapshot is always of "DP-3" in
        // selectionOutputs(), which is index 3 there.
        QTest::addColumn<QList<Output>>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("topologyWarning");

        const QList<Output> outputs = selectionOutputs();
        QTest::newRow("the same arrangement") << outputs << 3 << false;
        // The snapshot stores no index. The id finds the output at its new place, and the sorted
        // topology is unchanged, so there is no warning.
        QList<Output> reordered = { outputs[3], outputs[0], outputs[1], outputs[2], outputs[4], outputs[5], outputs[6] };
        QTest::newRow("another SDL order: the index moves with it") << reordered << 0 << false;
        QList<Output> plugged = outputs;
        // "DP-3" itself is untouched and could still be found by id, but any change in the whole
        // arrangement refuses the snapshot.
        plugged.append(makeOutput("x11", "New", "", QRect(0, 3600, 1920, 1080), QSize(1920, 1080), 60, sha256Hex("x11\nNew")));
        QTest::newRow("a monitor plugged in since") << plugged << -1 << true;
        QList<Output> otherMode = outputs;
        otherMode[0].pixels = QSize(1920, 1080);
        QTest::newRow("another monitor's mode changed") << otherMode << -1 << true;
    }

    void resolve()
    {
        QFETCH(QList<Output>, current);
        QFETCH(int, index);
        QFETCH(bool, topologyWarning);

        const QVariantMap snapshot = LocalDisplay::describe(description("DP-3", 0, 0), selectionOutputs());
        if (topologyWarning) {
            // Has to be registered before resolve() runs. It also makes the warning mandatory,
            // since Qt Test fails a function whose ignored message never arrives.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Local display topology/mode changed before launch: \"DP-3\" expected"));
        }
        QCOMPARE(LocalDisplay::resolve(snapshot, current), index);
    }

    void resolveRefuses()
    {
        // A mirrored twin sharing the fingerprint: the snapshot's own topology, but two candidates.
        QList<Output> twins = selectionOutputs();
        // The copy has the same id as output 0. Since the snapshot is taken from this very list,
        // its topology matches, and only the double id can cause the refusal.
        twins.append(twins[0]);
        twins.last().bounds = twins[0].bounds;
        // Described through "DP-3", which is still unique; the duplicated name would be ambiguous
        // and give an empty map. The id is then swapped for the twins' one.
        const QVariantMap snapshot = LocalDisplay::describe(description("DP-3", 0, 0), twins);
        QVariantMap ofTwin = snapshot;
        ofTwin["id"] = twins[0].id;
        QCOMPARE(LocalDisplay::resolve(ofTwin, twins), -1);

        // Output 4 also has an empty id, so comparing ids without this refusal would find it as
        // the single match.
        QVariantMap noId = snapshot;
        noId["id"] = "";
        QCOMPARE(LocalDisplay::resolve(noId, twins), -1);
        QCOMPARE(LocalDisplay::resolve(QVariantMap(), twins), -1);
        // The one-argument form refuses an empty id before it touches SDL.
        QCOMPARE(LocalDisplay::resolve(noId), -1);
    }
};

// No GUI application is created: these cases work on hand-made records and need no screen.
QTEST_GUILESS_MAIN(TestLocalDisplay)
#include "tst_localdisplay.moc"
