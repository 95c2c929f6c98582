// The SonoBus program and its inputs: where the executable is searched (never in relative PATH
// entries), the marker scan across block boundaries and its limit, the parse of listings, the
// listing through the fake program (a second listing without --no-ui, a hanging program killed,
// nothing printed, the background refresh) and the matching of a preferred input.

#include "deadline.h"
#include "fakesonobus.h"

#include "sonobus/sonobusmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The parent folders are made first, so a caller may name a file several folders deep. A short
// write counts as a failure. Both modes give the owner read and write, and only the executable
// flag adds the execute bit that the search tests turn on and off.
bool writeFile(const QString& path, const QByteArray& data, bool executable = true)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        return false;
    }
    // Closing flushes what write() only buffered, so the script is complete on disk before it gets
    // its final mode.
    file.close();
    return QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner);
}

// The scan rows below count on a marker of 23 bytes: their offsets 65536 - 22 and 268435456 - 23
// are worked out from that length and must change with it.
const QByteArray k_Marker(SonobusManager::k_MicRoleMarker);

} // namespace

// The tests share one fake program and the one SonobusManager instance, so the lists and the
// cached executable carry over from test to test. Qt Test runs the slots in the order they are
// declared, and two places depend on it: initTestCase() expects nothing to be found yet, and
// foundExecutableStaysCached() deletes the program the others run. The parse, search and marker
// tests call static functions and leave the shared instance alone.
class TestSonobusInputs : public QObject
{
    Q_OBJECT

    FakeSonobus m_Fake;
    SonobusManager* m_Manager = nullptr;

private slots:
    // The fake is installed before the manager is first asked for. available() is still false at
    // this point although the program is there: it turns true once a listing has looked the
    // program up, which listing() checks.
    void initTestCase()
    {
        QVERIFY(m_Fake.install());
        m_Manager = SonobusManager::get();
        QVERIFY(m_Manager == SonobusManager::get());
        QCOMPARE(m_Manager->thread(), QCoreApplication::instance()->thread());
        QVERIFY(!m_Manager->available());
    }

    // Qt Test calls this before every data row, not just every test, so runs() counts the
    // processes of one row alone and a mode set by an earlier test does not reach the next
    // listing.
    void init()
    {
        m_Fake.clearRecords();
        qunsetenv("FAKE_SONOBUS_LIST_MODE");
    }

    void parse_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("default and a microphone") << "Inputs (ALSA):\ndefault\nUSB Mic\n" << QStringList { "default", "USB Mic" };
        QTest::newRow("lines before the first header") << "USB Mic\nstray\nInputs (ALSA):\nMic\n" << QStringList { "Mic" };
        // A blank line closes the section, so "after blank" belongs to none and is dropped, until
        // the "More (JACK):" header opens the next one.
        QTest::newRow("a blank line ends a section, a header opens one")
            << "Inputs (ALSA):\nA\n\nafter blank\nMore (JACK):\nB\n" << QStringList { "A", "B" };
        // Each line here is rejected for its content, except the run of 257 characters, which is
        // rejected for its length. Mic comes after them all, so it is found only if a rejected
        // line does not close the section.
        QTest::newRow("skipped lines keep the section open")
            << "Inputs (ALSA):\n(none)\nALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM\nsomething pcm.c:12 here\n"
               "jackd is absent\nCannot open\npcm.hw\nsnd_pcm_open\n" + QString(257, 'x') + "\nMic\n"
            << QStringList { "Mic" };
        // This is the longest line still accepted, one character shorter than the one skipped in
        // the row above.
        QTest::newRow("a 256-character line is an input") << "Inputs (ALSA):\n" + QString(256, 'y') + "\n" << QStringList { QString(256, 'y') };
        QTest::newRow("warning lines between header and inputs")
            << "Inputs (ALSA):\njack server is not running or cannot be started\nCannot connect to server socket err = x\n"
               "aoo_client: hello\nJackShmReadWritePtr::~JackShmReadWritePtr\nMic\n"
            << QStringList { "Mic" };
        // The warning ends in "(x):" and so has the shape of a header. It must be recognised as a
        // warning first, or Mic would be taken for an input.
        QTest::newRow("a warning line before any header opens nothing") << "jack server is not running (x):\nMic\n" << QStringList {};
        QTest::newRow("carriage returns") << "Inputs (ALSA):\r\nUSB Mic\r\n" << QStringList { "USB Mic" };
        // The NUL is added as a QChar because a plain string literal would end there when
        // converted to QString. The last line shows that the rule is about control characters and
        // not about everything outside ASCII.
        QTest::newRow("a line with a control character is no input")
            << "Inputs (ALSA):\nUSB\x1b[2JMic\nIn\tside\nze" + QString(QChar(0)) + "ro\nMic \u00e9\n" << QStringList { "Mic \u00e9" };
        // These characters are invisible or reorder the text around them, so two names could look
        // alike on screen and still differ. The whole line is dropped; the character is not
        // stripped, or "USB" and "ciM" would come out joined as an input.
        QTest::newRow("a line with a bidi or format control is no input")
            << "Inputs (ALSA):\nUSB" + QString(QChar(0x202e)) + "ciM\nzero" + QChar(0x200b) + "width\n" + QChar(0xfeff) +
                   "Mic\nMic\n"
            << QStringList { "Mic" };
        // Duplicates are dropped across sections too: Mic under the second header is the one
        // already listed under the first.
        QTest::newRow("duplicates") << "A (x):\nMic\nMic\nOther\nB (y):\nMic\n" << QStringList { "Mic", "Other" };
        // "  A  " is trimmed before it is compared, so it counts as the A already seen. The result
        // keeps the order of first appearance and is not sorted: B, A, C.
        QTest::newRow("first occurrences in order")
            << "A (x):\nB\nA\nB\nC\n  A  \nC\n" << QStringList { "B", "A", "C" };
        // Only equal names are one: case and inner spaces tell two inputs apart.
        QTest::newRow("names differing in case or inner spaces stay")
            << "A (x):\nUSB Mic\nusb mic\nUSB  Mic\nUSB Mic\n" << QStringList { "USB Mic", "usb mic", "USB  Mic" };
        {
            // A flood: the first names up to the bound, counted after the duplicates are gone.
            QString flood = QStringLiteral("Inputs (ALSA):\n");
            // This is the expected result, built beside the flood with the same bound, so the row
            // follows k_MaxInputDevices if that changes, as long as it stays below 150000.
            QStringList kept;
            for (int i = 0; i < 150000; i++) {
                const QString name = QStringLiteral("Input %1").arg(i);
                // Each turn adds a new name and one more "Input 0", giving 300000 lines with
                // 150000 different names. A bound that counted lines instead of names would stop
                // after about half of the expected inputs.
                flood += name + QLatin1Char('\n') + QStringLiteral("Input 0\n");
                if (kept.size() < SonobusManager::k_MaxInputDevices) {
                    kept.append(name);
                }
            }
            QTest::newRow("a flood is cut at the bound") << flood << kept;
            QStringList exact;
            QString full = QStringLiteral("Inputs (ALSA):\n");
            for (int i = 0; i < SonobusManager::k_MaxInputDevices; i++) {
                exact.append(QStringLiteral("In %1").arg(i));
                // Each name is followed by a repeat of "In 0", so there are twice as many lines as
                // the bound but exactly as many names as it allows. The last name must still be
                // kept, which catches a limit that is off by one.
                full += exact.last() + QStringLiteral("\nIn 0\n");
            }
            QTest::newRow("as many as the bound, all kept") << full << exact;
        }
        // Each header lacks one part: the first the closing parenthesis and the colon, the second
        // the opening parenthesis, the third the colon. None opens a section, so the three names
        // after them are dropped.
        QTest::newRow("a header needs both parentheses and the colon")
            << "Inputs (ALSA\nMic\nInputs ALSA):\nMic2\nInputs (ALSA)\nMic3\n" << QStringList {};
        QTest::newRow("nothing") << "" << QStringList {};
    }
    // The parser is given text directly, so these rows start no process and depend on no installed
    // program.
    void parse()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, inputs);
        QCOMPARE(SonobusManager::parseInputDevices(output), inputs);
    }

    // Two endings in the files column are instructions to executableSearch(): "/" makes a folder
    // and "-" makes a file without the execute bit, with the dash cut from its name.
    void executableSearch_data()
    {
        QTest::addColumn<QStringList>("files");    // relative to a fresh folder; "dir/" makes a folder
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<QString>("pathVariable"); // "@" stands for the fresh folder
        QTest::addColumn<QString>("found");
        // The folder p0 does not exist; the search must pass over it and go on to p1.
        QTest::newRow("an absolute PATH entry") << QStringList { "p1/sonobus" } << "app" << "@/p0:@/p1" << "@/p1/sonobus";
        // The variable splits into two empty entries, ".", "rel" and "./rel". The test makes the
        // fresh folder its current one, so each of them would lead to a real executable if
        // relative entries were followed.
        QTest::newRow("relative and empty entries are never searched")
            << QStringList { "sonobus", "rel/sonobus" } << "app" << "::.:rel:./rel" << "";
        // The name ranks above the position in PATH: p2 comes later but holds the lower-case name,
        // so p1/SonoBus is passed over.
        QTest::newRow("sonobus in any entry before SonoBus")
            << QStringList { "p1/SonoBus", "p2/sonobus" } << "app" << "@/p1:@/p2" << "@/p2/sonobus";
        QTest::newRow("SonoBus when no sonobus") << QStringList { "p1/SonoBus" } << "app" << "@/p1" << "@/p1/SonoBus";
        QTest::newRow("a folder named sonobus is skipped") << QStringList { "p1/sonobus/" } << "app" << "@/p1" << "";
        QTest::newRow("a file without execute permission is skipped") << QStringList { "p1/sonobus-" } << "app" << "@/p1" << "";
        // All three candidates exist, so the row fixes their order. The expected path keeps its
        // "app/.." as text, because the result is compared as a string and must not be shortened.
        QTest::newRow("the libexec helper first, as built")
            << QStringList { "libexec/corvantis-client/sonobus", "app/sonobus", "p1/sonobus" } << "app" << "@/p1"
            << "@/app/../libexec/corvantis-client/sonobus";
        // Here the folder outranks the name: SonoBus beside the program wins over the lower-case
        // sonobus in PATH.
        QTest::newRow("beside the program before PATH")
            << QStringList { "app/SonoBus", "p1/sonobus" } << "app" << "@/p1" << "@/app/SonoBus";
    }
    void executableSearch()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, appDir);
        QFETCH(QString, pathVariable);
        QFETCH(QString, found);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // The current folder must be the one holding the files, or the row with relative entries
        // would find nothing for the wrong reason.
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const QString& f : files) {
            if (f.endsWith('/')) {
                QVERIFY(QDir(dir.path()).mkpath(f));
            }
            else if (f.endsWith('-')) {
                QVERIFY(writeFile(dir.filePath(f.chopped(1)), "#!/bin/sh\n", false));
            }
            else {
                QVERIFY(writeFile(dir.filePath(f), "#!/bin/sh\n"));
            }
        }
        // Some rows put no file in the program's folder. It is made anyway, since a path through
        // "app/.." resolves only when app exists.
        QVERIFY(QDir(dir.path()).mkpath(appDir));
        const QString result = SonobusManager::findExecutable(dir.filePath(appDir), QString(pathVariable).replace('@', dir.path()));
        // The old folder is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave later tests in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        QCOMPARE(result, QString(found).replace('@', dir.path()));
    }

    // The rows place the marker around multiples of 65536, the block size they assume, and around
    // the scan limit of 268435456 bytes, which is 256 MiB.
    void markerScan_data()
    {
        QTest::addColumn<qint64>("offset"); // where the marker starts; -1: no marker
        QTest::addColumn<qint64>("size");   // file size before the marker
        QTest::addColumn<bool>("found");
        QTest::newRow("at the start") << qint64(0) << qint64(0) << true;
        QTest::newRow("in the first block") << qint64(1000) << qint64(4096) << true;
        // Ten bytes of the marker fall in the first block and thirteen in the second, so neither
        // block holds it whole and a search of each block alone would miss it.
        QTest::newRow("across the first block boundary") << qint64(65536 - 10) << qint64(200000) << true;
        // Only the last byte falls in the second block: the most that has to be carried over from
        // one block to the next, 22 bytes.
        QTest::newRow("one byte across") << qint64(65536 - 22) << qint64(200000) << true;
        // The opposite split at the fifth boundary: one byte before it and 22 after. It also shows
        // that the carry-over works beyond the first pair of blocks.
        QTest::newRow("across a later boundary") << qint64(5 * 65536 - 1) << qint64(6 * 65536) << true;
        QTest::newRow("at the very end") << qint64(300000) << qint64(300000) << true;
        QTest::newRow("no marker") << qint64(-1) << qint64(300000) << false;
        QTest::newRow("empty file") << qint64(-1) << qint64(0) << false;
        // The marker starts at the first byte after the limit, so nothing of it is scanned. In the
        // next row it ends exactly on the limit and must still be found.
        QTest::newRow("beyond 256 MiB") << qint64(268435456) << qint64(268435456) << false;
        QTest::newRow("ending right at 256 MiB") << qint64(268435456 - 23) << qint64(268435456) << true;
    }
    void markerScan()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const QString path = dir.filePath("sonobus");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: the large cases cost no disk.
        QVERIFY(file.resize(size));
        // With an offset of -1 the file keeps only the zeros that resize() gave it. Where the
        // offset equals the size, writing the marker makes the file longer.
        if (offset >= 0) {
            QVERIFY(file.seek(offset));
            QCOMPARE(file.write(k_Marker), k_Marker.size());
        }
        file.close();
        QCOMPARE(SonobusManager::supportsManagedMicRole(path), found);
    }

    // A file that cannot be opened counts as lacking the marker. The second check shows that the
    // installed fake does carry it, which the session tests need to get a program started.
    void unreadableExecutableLacksTheMarker()
    {
        QVERIFY(!SonobusManager::supportsManagedMicRole(m_Fake.path("missing")));
        QVERIFY(SonobusManager::supportsManagedMicRole(m_Fake.executable()));
    }

    void listing_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("defaultName");
        QTest::newRow("default and USB Mic") << QByteArray("Input devices (ALSA):\ndefault\nUSB Mic\n") << QStringList { "USB Mic" } << "default";
        // The default entry is matched in any case and after trimming, and the name is reported as
        // the program spelled it, "Default".
        QTest::newRow("Default with a capital D") << QByteArray("Input devices (ALSA):\nUSB Mic\n  Default \n")
                                                  << QStringList { "USB Mic" } << "Default";
        QTest::newRow("no default entry") << QByteArray("Input devices (ALSA):\nUSB Mic\nLine In\n")
                                          << QStringList { "USB Mic", "Line In" } << "";
        // The length is given because the literal holds a NUL: 22 bytes of header line and 9 of
        // "USB\0 Mic\n" make 31. NULs are removed before the text is parsed; parse() itself would
        // reject the line, as its own rows show.
        QTest::newRow("NUL characters vanish") << QByteArray("Input devices (ALSA):\nUSB\0 Mic\n", 31) << QStringList { "USB Mic" } << "";
        QTest::newRow("no section") << QByteArray("USB Mic\n") << QStringList {} << "";
    }
    // refreshInputDevicesNow() returns when the listing is over, so the lists can be compared
    // straight away. The default entry is reported apart from the inputs and does not appear among
    // them.
    void listing()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, inputs);
        QFETCH(QString, defaultName);
        QVERIFY(m_Fake.setListing(output));
        m_Manager->refreshInputDevicesNow();
        QVERIFY(m_Manager->available());
        QCOMPARE(m_Manager->inputDevices(), inputs);
        QCOMPARE(m_Manager->defaultInputName(), defaultName);
        // One listing with --no-ui when it gives inputs, else a second one without it.
        QStringList calls;
        for (const QJsonObject& run : m_Fake.runs()) {
            calls << run.value("lines").toArray().first().toObject().value("args").toVariant().toStringList().join(' ');
        }
        // Sorting makes the comparison independent of the order in which runs() returns the
        // processes.
        calls.sort();
        // Only the row without a section lacks "(ALSA)". Its first listing yields no inputs, so a
        // second call is expected.
        const QStringList expected = output.contains("(ALSA)") ? QStringList { "--list-inputs --no-ui" }
                                                               : QStringList { "--list-inputs", "--list-inputs --no-ui" };
        QCOMPARE(calls, expected);
    }

    // Only the first MiB of a listing is read: an input named after a flood of skipped lines
    // counts only while the flood stays within it.
    void listingLimit_data()
    {
        QTest::addColumn<int>("floodLines");
        QTest::addColumn<QStringList>("inputs");
        // Each flood line is 301 bytes with its line feed, so 3000 of them take 903000 bytes,
        // below the 1048576 of a MiB. The 7000 lines of the next row take 2107000.
        QTest::newRow("within the first MiB") << 3000 << QStringList { "USB Mic" };
        QTest::newRow("past the first MiB") << 7000 << QStringList {};
    }
    void listingLimit()
    {
        QFETCH(int, floodLines);
        QFETCH(QStringList, inputs);
        QByteArray output = "Input devices (ALSA):\n";
        for (int i = 0; i < floodLines; i++) {
            // At 300 characters a line is over the length limit for an input, so it is skipped and
            // leaves the section open for the name at the end.
            output += QByteArray(300, 'x') + '\n';
        }
        QVERIFY(m_Fake.setListing(output + "USB Mic\n"));
        m_Manager->refreshInputDevicesNow();
        QCOMPARE(m_Manager->inputDevices(), inputs);
    }

    // The fake prints nothing when it gets --no-ui, so the input can only have come from the
    // second of the two runs.
    void secondListingWithoutNoUi()
    {
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\nUSB Mic\n"));
        qputenv("FAKE_SONOBUS_LIST_MODE", "empty-no-ui");
        m_Manager->refreshInputDevicesNow();
        QCOMPARE(m_Manager->inputDevices(), QStringList { "USB Mic" });
        QCOMPARE(m_Fake.runs().size(), 2);
    }

    void emptyListingClearsTheLists()
    {
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\ndefault\nUSB Mic\n"));
        m_Manager->refreshInputDevicesNow();
        // The spies are made after the first refresh has filled both lists, so they count only the
        // signals caused by emptying them.
        QSignalSpy devices(m_Manager, &SonobusManager::inputDevicesChanged);
        QSignalSpy defaults(m_Manager, &SonobusManager::defaultInputNameChanged);
        qputenv("FAKE_SONOBUS_LIST_MODE", "empty");
        m_Manager->refreshInputDevicesNow();
        QCOMPARE(m_Manager->inputDevices(), QStringList());
        QCOMPARE(m_Manager->defaultInputName(), QString());
        QCOMPARE(devices.size(), 1);
        QCOMPARE(defaults.size(), 1);
        // The same empty result again changes nothing.
        m_Manager->refreshInputDevicesNow();
        QCOMPARE(devices.size(), 1);
        QCOMPARE(defaults.size(), 1);
    }

    void hangingListerIsKilled()
    {
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\nUSB Mic\n"));
        qputenv("FAKE_SONOBUS_LIST_MODE", "hang");
        QElapsedTimer timer;
        timer.start();
        m_Manager->refreshInputDevicesNow();
        const qint64 elapsed = timer.elapsed();
        // What it printed before it hung still counts; it was killed after about 12 s.
        QCOMPARE(m_Manager->inputDevices(), QStringList { "USB Mic" });
        // The limits are loose on purpose: a little under 12 s for timer rounding, and far above
        // it for a slow machine.
        QVERIFY2(elapsed >= 11900, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 60000, qPrintable(QString::number(elapsed)));
        const QList<QJsonObject> runs = m_Fake.runs();
        // One run only: the killed listing had already given an input, so no second one without
        // --no-ui was needed.
        QCOMPARE(runs.size(), 1);
        QVERIFY(!FakeSonobus::alive(runs.first().value("pid").toInteger()));
    }

    // The settings screen's refresh returns at once; the lists follow when the listing ends, and
    // only the newest listing counts.
    void backgroundRefresh()
    {
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\ndefault\nOlder Mic\n"));
        qputenv("FAKE_SONOBUS_LIST_MODE", "hang");
        QElapsedTimer timer;
        timer.start();
        m_Manager->refreshInputDevices();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        // The first program must be running before the mode and the listing change, or it could
        // pick up the new ones and would not hang at all.
        QTRY_COMPARE_WITH_TIMEOUT(m_Fake.runs().size(), 1, TestDeadline::ms());
        // The process id is kept now, because runs() will soon hold the second listing as well.
        const qint64 hanging = m_Fake.runs().first().value("pid").toInteger();

        qunsetenv("FAKE_SONOBUS_LIST_MODE");
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\ndefault\nNewer Mic\n"));
        m_Manager->refreshInputDevices();
        QTRY_COMPARE_WITH_TIMEOUT(m_Manager->inputDevices(), QStringList { "Newer Mic" }, TestDeadline::ms());
        // The hanging one ends later; its result is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(!FakeSonobus::alive(hanging), TestDeadline::ms());
        // The death of the process can be seen before its result has been handled. The wait keeps
        // events going so that a late "Older Mic" would have time to show up.
        QTest::qWait(1000);
        QCOMPARE(m_Manager->inputDevices(), QStringList { "Newer Mic" });
    }

    void resolveInput_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("resolved");
        const QByteArray two("Inputs (ALSA):\nUSB Mic\nUSB Headset\n");
        const QByteArray one("Inputs (ALSA):\nUSB Mic\n");
        QTest::newRow("empty") << one << "" << "";
        QTest::newRow("exact") << two << "USB Headset" << "USB Headset";
        // "usb" is part of both names. With no way to tell them apart, nothing is chosen instead
        // of the first match.
        QTest::newRow("two partial matches") << two << "usb" << "";
        QTest::newRow("one partial match") << one << "usb" << "USB Mic";
        QTest::newRow("trimmed, any case") << two << "  usb mic " << "USB Mic";
        // Partial matching works both ways: a listed name contained in the preferred one counts as
        // well.
        QTest::newRow("listed name inside the preferred one") << one << "My USB Mic (card 2)" << "USB Mic";
        QTest::newRow("no match") << two << "Line In" << "";
    }
    void resolveInput()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QString, preferred);
        QFETCH(QString, resolved);
        QVERIFY(m_Fake.setListing(listing));
        m_Manager->refreshInputDevicesNow();
        QCOMPARE(m_Manager->resolveSonobusInput(preferred), resolved);
    }

    // Last: a found executable stays cached, even once it is gone.
    void foundExecutableStaysCached()
    {
        const QString found = m_Manager->resolveExecutable();
        QCOMPARE(found, m_Fake.executable());
        // The spy shows that the lookup after the deletion is not reported as a change: the path
        // and the available state both stay as they were.
        QSignalSpy available(m_Manager, &SonobusManager::availableChanged);
        QVERIFY(QFile::remove(m_Fake.executable()));
        QCOMPARE(m_Manager->resolveExecutable(), found);
        QVERIFY(m_Manager->available());
        QCOMPARE(available.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSonobusInputs)
#include "tst_sonobusinputs.moc"
