// The box art cache against the simulated host: placeholder first, then the cached file with no
// second request, one retry, failures, id 0, deleting a host's folder, host uuids that must not
// name a folder (or lead a deletion) outside the cache, downloads off the GUI thread, a manager
// destroyed mid-download, and files that appear only whole.
#include "deadline.h"
#include "hostlisttestsupport.h"

#include "backend/boxartmanager.h"
#include "path.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>

#include <memory>

namespace {

// Drives BoxArtManager against a simulated host process and checks what it returns, signals,
// requests and leaves on disk. QtTest runs init and cleanup around each test and data row, so the
// cache folder and the host's request counts start afresh. A test builds a computer record from
// the running host's ports and calls loadBoxArt, whose return value is the immediate answer while
// boxArtLoadComplete brings the later one. The host's count of "appasset" requests then tells a
// cached answer from a download or a retry.
const QString k_Uuid = "55555555-eeee-4000-8000-000000000005";

// Encodes a plain 40x60 image as PNG in memory and then as base64, because the host takes its art
// inside a JSON configuration, which cannot carry raw bytes.
QString pngBase64(QColor color)
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

}

class TestBoxArt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PortableSettingsFixture> m_Fixture;
    TestHostProcess m_Host;

    // Copies the address and both ports from m_Host, so it must be called after init has started
    // the host. Another uuid changes the cache folder the record stands for, yet its downloads
    // would still go to the same host.
    NvComputer hostRecord(const QString& uuid = k_Uuid) const
    {
        NvComputer computer;
        computer.uuid = uuid;
        computer.name = "Station";
        computer.activeAddress = NvAddress(m_Host.address(), m_Host.httpPort());
        computer.activeHttpsPort = m_Host.httpsPort();
        return computer;
    }

    static NvApp app(int id)
    {
        NvApp a;
        a.id = id;
        a.name = "Game " + QString::number(id);
        return a;
    }

private slots:
    void init()
    {
        m_Fixture = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Fixture->isValid());
        // Art is configured for ids 0 and 7 only; a test that loads another app has to configure
        // its image first.
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station",
                               { { "boxArt", QJsonObject { { "0", pngBase64(Qt::red) },
                                                           { "7", pngBase64(Qt::blue) } } } }),
                 qPrintable(m_Host.lastError()));
    }

    void cleanup()
    {
        // Undoes init in reverse order: the host stops before the settings folder is removed.
        m_Host.stop();
        m_Fixture.reset();
    }

    void placeholderThenFileWithoutASecondRequest_data()
    {
        QTest::addColumn<int>("appId");
        QTest::newRow("app 7") << 7;
        // Id 0 has a row of its own because a check that takes zero for "no app" would pass with 7
        // and fail here.
        QTest::newRow("app 0") << 0;
    }

    void placeholderThenFileWithoutASecondRequest()
    {
        QFETCH(int, appId);
        NvComputer computer = hostRecord();
        NvApp tile = app(appId);
        BoxArtManager manager;
        // The spy has to exist before loadBoxArt is called, or a quick completion could go
        // unrecorded.
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);

        QCOMPARE(manager.loadBoxArt(&computer, tile), QUrl("qrc:/res/no_app_image.png"));
        QVERIFY(loaded.wait(TestDeadline::ms()));
        // For app 7 this is the cache folder, then k_Uuid, then 7.png. It is built by hand rather
        // than asked of the manager, so that a change of the layout shows up.
        const QString expectedPath = QDir(Path::getBoxArtCacheDir()).filePath(k_Uuid + "/" + QString::number(appId) + ".png");
        QCOMPARE(loaded[0][0].value<NvComputer*>(), &computer);
        QCOMPARE(loaded[0][1].value<NvApp>().id, appId);
        QCOMPARE(loaded[0][2].toUrl(), QUrl::fromLocalFile(expectedPath));
        QVERIFY(!QImage(expectedPath).isNull());

        // The same call now returns the local file directly. The wait that follows gives a stray
        // second request or signal time to arrive before both counts are checked to be still 1.
        QCOMPARE(manager.loadBoxArt(&computer, tile), QUrl::fromLocalFile(expectedPath));
        QTest::qWait(200);
        QCOMPARE(requestCount(m_Host, "appasset"), 1);
        QCOMPARE(loaded.size(), 1);
    }

    void oneRetryAfterAFailure()
    {
        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        BoxArtManager manager;
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);
        // The first answer is an error, sent late enough to lift the fault before the retry.
        QVERIFY(m_Host.setFault("appasset", { { "httpStatus", 500 }, { "delayMs", 500 } }));
        manager.loadBoxArt(&computer, tile);
        // The fault may be lifted only once the first request has been counted. Lifted earlier,
        // that request could succeed, and no retry would be left to observe.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "appasset"), 1, TestDeadline::ms());
        QVERIFY(m_Host.setFault("appasset", {}));

        // Counted, as the load may end while the wait for the first request turns the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestDeadline::ms());
        // Two requests are the failed one and its retry, and together they yield a single signal.
        QCOMPARE(requestCount(m_Host, "appasset"), 2);
        QTest::qWait(200);
        QCOMPARE(loaded.size(), 1);
    }

    void twoFailuresGiveNoSignal_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::newRow("error status")
            << QJsonObject { { "faults", QJsonObject { { "appasset", QJsonObject { { "httpStatus", 500 } } } } } };
        // Here the fault lies in the content and not in the status: the bytes arrive but do not
        // decode, so the manager has to check them before it stores the file.
        QTest::newRow("not an image")
            << QJsonObject { { "boxArt", QJsonObject { { "7", QString::fromLatin1(QByteArray("not a png").toBase64()) } } } };
    }

    void twoFailuresGiveNoSignal()
    {
        QFETCH(QJsonObject, config);
        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        BoxArtManager manager;
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);
        QVERIFY(m_Host.configure(config));
        QCOMPARE(manager.loadBoxArt(&computer, tile), QUrl("qrc:/res/no_app_image.png"));
        // The second request is the one retry. The half second after it leaves room for a third
        // attempt or a late signal, either of which would break the checks below.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "appasset"), 2, TestDeadline::ms());
        QTest::qWait(500);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(requestCount(m_Host, "appasset"), 2);
        QVERIFY(!QFile::exists(manager.getFilePathForBoxArt(&computer, 7)));

        // Nothing was kept, so the next visit tries again.
        QVERIFY(m_Host.configure({ { "faults", QJsonObject() },
                                   { "boxArt", QJsonObject { { "7", pngBase64(Qt::blue) } } } }));
        manager.loadBoxArt(&computer, tile);
        QVERIFY(loaded.wait(TestDeadline::ms()));
    }

    void zeroLengthFileCountsAsMissing()
    {
        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        BoxArtManager manager;
        // Opening for writing and closing at once leaves a file of 0 bytes. QFile::open creates no
        // folders, so this also relies on getFilePathForBoxArt having made the host's folder.
        QFile empty(manager.getFilePathForBoxArt(&computer, 7));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);
        QCOMPARE(manager.loadBoxArt(&computer, tile), QUrl("qrc:/res/no_app_image.png"));
        QVERIFY(loaded.wait(TestDeadline::ms()));
    }

    void deleteBoxArtRemovesTheHostFolderOnly()
    {
        NvComputer computer = hostRecord();
        NvComputer other = hostRecord("66666666-ffff-4000-8000-000000000006");
        BoxArtManager manager;
        // Both hosts get a file, so that the deletion of one can be seen to spare the other. Each
        // QFile closes, and so flushes, at the end of its turn.
        for (NvComputer* c : { &computer, &other }) {
            QFile f(manager.getFilePathForBoxArt(c, 1));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QDir cache(Path::getBoxArtCacheDir());
        BoxArtManager::deleteBoxArt(&computer);
        QVERIFY(!cache.exists(computer.uuid));
        QVERIFY(cache.exists(other.uuid + "/1.png"));
        // Again, with no folder left: nothing happens.
        BoxArtManager::deleteBoxArt(&computer);
        QVERIFY(cache.exists(other.uuid + "/1.png"));
    }

    void uuidThatIsNoPlainUuidIsRefused_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::newRow("parent folder") << "../x";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("empty") << "";
        // The letter a is a valid hex digit, so nothing but the length of 65 can get this one
        // refused.
        QTest::newRow("too long") << QString(65, 'a');
        // The g is the only character here that is neither a hex digit nor a hyphen.
        QTest::newRow("other letters") << "abcdefg-1234";
        // Catches a check by regular expression that ends in a dollar sign, which also matches
        // just before a final line feed.
        QTest::newRow("final line feed") << "55555555-eeee\n";
    }

    // Each way in has to refuse the uuid by itself: the path comes back empty, the load gives the
    // placeholder without a request, and the static deletion touches nothing.
    void uuidThatIsNoPlainUuidIsRefused()
    {
        QFETCH(QString, uuid);
        QDir cache(Path::getBoxArtCacheDir());
        // A folder beside the cache that a traversal would hit.
        QDir outside(cache.absoluteFilePath(".."));
        QVERIFY(outside.mkpath("x"));
        // With "../x" the host's folder would resolve to this x beside the cache, and with ".." to
        // the parent that holds it, so a deletion that followed either would take keep.png along.
        QFile keep(outside.filePath("x/keep.png"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("keep");
        keep.close();

        NvComputer computer = hostRecord(uuid);
        NvApp tile = app(7);
        BoxArtManager manager;
        QCOMPARE(manager.getFilePathForBoxArt(&computer, 7), QString());
        QCOMPARE(manager.loadBoxArt(&computer, tile), QUrl("qrc:/res/no_app_image.png"));
        BoxArtManager::deleteBoxArt(&computer);
        QTest::qWait(200);
        QCOMPARE(requestCount(m_Host, "appasset"), 0);
        QVERIFY(QFile::exists(outside.filePath("x/keep.png")));
        // The cache must stay empty as well, as a refused uuid may not leave a folder behind.
        QCOMPARE(cache.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The uuid is well formed this time, so a check of the name lets it through. Its folder is a
    // link to a place outside the cache, and the deletion has to notice where it leads.
    void hostFolderThatLeadsOutsideIsNotDeleted()
    {
        QDir cache(Path::getBoxArtCacheDir());
        // The cache folder has to exist before a link can be placed in it.
        QVERIFY(cache.mkpath("."));
        QDir outside(cache.absoluteFilePath(".."));
        QVERIFY(outside.mkpath("elsewhere"));
        QFile keep(outside.filePath("elsewhere/keep.png"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(QFile::link(outside.filePath("elsewhere"), cache.filePath(k_Uuid)));

        NvComputer computer = hostRecord();
        BoxArtManager::deleteBoxArt(&computer);
        QVERIFY(QFile::exists(outside.filePath("elsewhere/keep.png")));
    }

    void destroyedWhileADownloadWaits()
    {
        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        const QString path = QDir(Path::getBoxArtCacheDir()).filePath(k_Uuid + "/7.png");
        // The host would answer long after the manager is gone.
        QVERIFY(m_Host.setFault("appasset", { { "delayMs", 10000 } }));
        // Several rounds, so that downloads abandoned by one manager would show if they disturbed
        // the next.
        for (int i = 0; i < 3; i++) {
            auto manager = std::make_unique<BoxArtManager>();
            QSignalSpy loaded(manager.get(), &BoxArtManager::boxArtLoadComplete);
            manager->loadBoxArt(&computer, tile);
            manager->loadBoxArt(&computer, tile);
            // Each round asks twice, so earlier rounds account for at most 2 * i requests. In
            // round 2 the count must exceed 4, which proves that a download of this very manager
            // is under way when it is destroyed.
            QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "appasset") > 2 * i, TestDeadline::ms());
            // Neither side waits for the other: the downloads end, nothing is stored or told.
            manager.reset();
            QCoreApplication::processEvents();
            QCOMPARE(loaded.size(), 0);
            QVERIFY(!QFile::exists(path));
        }
        // Leaves time for a download that outlived its manager to store its file after all.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(path));
    }

    void downloadsLeaveTheGuiThreadAlone()
    {
        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        QVERIFY(m_Host.setFault("appasset", { { "delayMs", 500 } }));
        BoxArtManager manager;
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);

        // Whatever runs on this thread while the host takes its time runs in this loop, not
        // in one nested inside a download.
        QEventLoop loop;
        int deepest = 0;
        QTimer probe;
        // A timer fires in whichever loop is turning on this thread. In loop.exec() below the
        // level is 1; a download that waited in its own QEventLoop here would let the probe see 2.
        connect(&probe, &QTimer::timeout, this,
                [&deepest]() { deepest = std::max(deepest, QThread::currentThread()->loopLevel()); });
        probe.start(10);
        connect(&manager, &BoxArtManager::boxArtLoadComplete, &loop, &QEventLoop::quit);
        // Ends the loop when no completion comes, so that a failure shows in the signal count
        // below instead of as a hang.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        manager.loadBoxArt(&computer, tile);
        loop.exec();

        QCOMPARE(loaded.size(), 1);
        // Exactly 1 also proves that the probe ran, since the value starts at 0.
        QCOMPARE(deepest, 1);
    }

    void readersNeverSeeAPartialImage()
    {
        // Large enough that writing it takes a while; every tile asks at once, so the file is
        // stored several times while a reader keeps opening it.
        QImage noise(1200, 1200, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); y++) {
            quint32* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); x++) {
                line[x] = QRandomGenerator::global()->generate();
            }
        }
        const QString source = m_Fixture->path() + "/noise.png";
        QVERIFY(noise.save(source, "PNG"));
        // Hands the host a file path in place of base64, so the large image stays out of the
        // configuration.
        QVERIFY(m_Host.configure({ { "boxArt", QJsonObject { { "7", QJsonObject { { "file", source } } } } } }));

        NvComputer computer = hostRecord();
        NvApp tile = app(7);
        BoxArtManager manager;
        const QString path = manager.getFilePathForBoxArt(&computer, 7);
        QSignalSpy loaded(&manager, &BoxArtManager::boxArtLoadComplete);

        std::atomic<bool> stop { false };
        std::atomic<int> reads { 0 };
        std::atomic<int> partial { 0 };
        // Reads on a plain thread, outside the event loop, so it can hit any moment of a write. It
        // only counts in atomics and leaves the checks to the test's own thread.
        std::thread reader([&]() {
            while (!stop.load()) {
                QFile file(path);
                // A file that is absent or empty is skipped; one with content must decode to the
                // full size, or it counts as partial.
                if (file.size() > 0 && file.open(QIODevice::ReadOnly)) {
                    if (QImage::fromData(file.readAll()).size() != QSize(1200, 1200)) {
                        partial++;
                    }
                    reads++;
                }
            }
        });
        // The calls are made without a turn of the event loop between them, so they overlap, and
        // each must end in its own signal.
        for (int i = 0; i < BoxArtManager::kMaxThreads; i++) {
            manager.loadBoxArt(&computer, tile);
        }
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), BoxArtManager::kMaxThreads, TestDeadline::ms());
        // Without at least one completed read, a partial count of 0 would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(reads.load() > 0, TestDeadline::ms());
        stop.store(true);
        // The count is compared after the join, so that the reader's last pass is included.
        reader.join();
        QCOMPARE(partial.load(), 0);
        // Only the image itself is left in the host's folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList { "7.png" });
    }
};

QTEST_GUILESS_MAIN(TestBoxArt)
#include "tst_boxart.moc"
