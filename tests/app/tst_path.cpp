/*
 * Checks where Path puts logs, caches and data files in normal and portable mode, and how Startup
 * chooses between the modes and presets the QML cache folder. initTestCase first points the XDG
 * variables and the working directory into a temporary tree, so that the expected paths are known
 * and the user's own files stay out of it. The mode is process-wide state, so the tests set it
 * themselves before they ask for paths. Qt Test runs the slots in the order they are declared,
 * which the last test relies on.
 */
#include "path.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// These two must match what Startup::setApplicationIdentity sets, as the expected paths are built
// from them.
const QString k_Org = QStringLiteral("Tessavane Game Streaming Project");
const QString k_App = QStringLiteral("Corvantis");
// Also compiled into this test's resources under :/data/.
const QString k_ProbeName = QStringLiteral("tst_path_probe.txt");

// Creates missing parent folders and replaces an existing file. A failed check here is recorded as
// a test failure but by default leaves only this function, not the calling test.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Call this before the lookup, once for each lookup: it covers a single message, and the test
// fails if that message never comes.
void expectFound(const QString &name, const QString &path)
{
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Found \"%1\" at \"%2\"").arg(name, path)));
}

} // namespace

class TestPath : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    QString m_WorkDir;
    QString m_CacheHome;
    QString m_DataHome;
    QString m_DataDir;
    QString m_ConfigHome;
    // Lies beside the test program, outside m_Root, so the temporary folder's own clean-up does
    // not cover it.
    QString m_ExeCopy;

    QString normalCacheDir() const { return m_CacheHome + "/" + k_Org + "/" + k_App; }

private slots:
    // The folders are made first because setCurrent fails on a missing one, and the variables are
    // set before the first test asks for a path.
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        m_WorkDir = m_Root.filePath("work");
        m_CacheHome = m_Root.filePath("xdg-cache");
        m_DataHome = m_Root.filePath("xdg-data");
        m_DataDir = m_Root.filePath("xdg-data-dirs");
        m_ConfigHome = m_Root.filePath("xdg-config");
        for (const QString &dir : { m_WorkDir, m_CacheHome, m_DataHome, m_DataDir, m_ConfigHome }) {
            QVERIFY(QDir().mkpath(dir));
        }
        qputenv("XDG_CACHE_HOME", m_CacheHome.toUtf8());
        qputenv("XDG_DATA_HOME", m_DataHome.toUtf8());
        qputenv("XDG_DATA_DIRS", m_DataDir.toUtf8());
        qputenv("XDG_CONFIG_HOME", m_ConfigHome.toUtf8());
        QVERIFY(QDir::setCurrent(m_WorkDir));
        Startup::setApplicationIdentity();
        m_ExeCopy = QCoreApplication::applicationDirPath() + "/" + k_ProbeName;
    }

    // Runs after every test row, also a failed one, so a leftover copy cannot be found by a later
    // lookup. Removing a file that is not there does no harm.
    void cleanup()
    {
        QFile::remove(m_ExeCopy);
    }

    void directories_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("normal") << false;
        QTest::newRow("portable") << true;
    }

    void directories()
    {
        QFETCH(bool, portable);
        Path::initialize(portable);

        // In portable mode the two differ: single cache files go to "cache" below the working
        // directory, while boxart and qmlcache sit directly in it. In normal mode both are the
        // same folder.
        const QString cache = portable ? m_WorkDir + "/cache" : normalCacheDir();
        const QString base = portable ? m_WorkDir : normalCacheDir();
        QCOMPARE(Path::getLogDir(), portable ? m_WorkDir : QDir::tempPath());
        QCOMPARE(Path::getBoxArtCacheDir(), base + "/boxart");
        QCOMPARE(Path::getQmlCacheDir(), base + "/qmlcache");
        QCOMPARE(Path::getCacheFileInfo("x.db").filePath(), cache + "/x.db");
        // Nothing is created up front.
        QVERIFY(!QFileInfo::exists(cache));
        QVERIFY(!QFileInfo::exists(Path::getBoxArtCacheDir()));
    }

    void dataFileSearchOrder_data() { directories_data(); }

    // All copies exist at the start, and each round removes the one just found, so the next place
    // in the list has to win the next round.
    void dataFileSearchOrder()
    {
        QFETCH(bool, portable);
        Path::initialize(portable);

        struct Place
        {
            QString path;
            QByteArray content;
        };
        // Highest precedence first.
        const QList<Place> places {
            { Path::getCacheFileInfo(k_ProbeName).filePath(), "cache copy" },
            { m_WorkDir + "/" + k_ProbeName, "working directory copy" },
            { m_DataHome + "/" + k_Org + "/" + k_App + "/" + k_ProbeName, "user data copy" },
            { m_DataDir + "/" + k_Org + "/" + k_App + "/" + k_ProbeName, "system data copy" },
            { m_ExeCopy, "copy beside the program" },
        };
        for (const Place &place : places) {
            writeFile(place.path, place.content);
        }

        for (const Place &place : places) {
            expectFound(k_ProbeName, place.path);
            QCOMPARE(Path::getDataFilePath(k_ProbeName), place.path);
            // Announced again because readDataFile does its own lookup and logs it too.
            expectFound(k_ProbeName, place.path);
            QCOMPARE(Path::readDataFile(k_ProbeName), place.content);
            QVERIFY(QFile::remove(place.path));
        }

        // With every copy on disk gone, only the one compiled into the resources is left.
        expectFound(k_ProbeName, ":/data/" + k_ProbeName);
        QCOMPARE(Path::getDataFilePath(k_ProbeName), ":/data/" + k_ProbeName);
        expectFound(k_ProbeName, ":/data/" + k_ProbeName);
        QCOMPARE(Path::readDataFile(k_ProbeName), QByteArray("compiled-in copy\n"));
    }

    // The resource path comes back even though nothing is there, so a returned path does not prove
    // that the file exists; reading it gives empty bytes.
    void missingDataFileFallsBackToResource()
    {
        Path::initialize(false);
        const QString name = QStringLiteral("no-such-data-file.bin");
        expectFound(name, ":/data/" + name);
        QCOMPARE(Path::getDataFilePath(name), ":/data/" + name);
        expectFound(name, ":/data/" + name);
        QVERIFY(Path::readDataFile(name).isEmpty());
    }

    void cacheFiles_data() { directories_data(); }

    void cacheFiles()
    {
        QFETCH(bool, portable);
        Path::initialize(portable);
        const QFileInfo info = Path::getCacheFileInfo("mapping.txt");
        // Removes the whole folder so that the first write has to create it.
        QDir(info.absolutePath()).removeRecursively();

        QVERIFY(Path::writeCacheFile("mapping.txt", "first, longer content"));
        QVERIFY(QFileInfo::exists(info.filePath()));
        // Shorter than the first content, 6 bytes against 21, so a write that did not truncate
        // would leave a visible tail.
        QVERIFY(Path::writeCacheFile("mapping.txt", "second"));
        expectFound("mapping.txt", info.filePath());
        QCOMPARE(Path::readDataFile("mapping.txt"), QByteArray("second"));

        Path::deleteCacheFile("mapping.txt");
        QVERIFY(!QFileInfo::exists(info.filePath()));
        // Deleting a file that is already gone must simply return.
        Path::deleteCacheFile("mapping.txt");
    }

    void writeCacheFileReportsFailure()
    {
        // Portable mode, so that the cache folder is the "cache" path blocked below.
        Path::initialize(true);
        // A plain file where the cache directory should be.
        QDir(m_WorkDir + "/cache").removeRecursively();
        writeFile(m_WorkDir + "/cache", "not a directory");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to create cache directory"));
        QVERIFY(!Path::writeCacheFile("x.txt", "data"));
        // Clears the way again for whatever needs a real folder at this path.
        QFile::remove(m_WorkDir + "/cache");
    }

    // A null value stands for a variable that is not set, "" for one set to nothing. Both are to
    // be filled in with the default; only a real value is kept.
    void qmlCacheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("userValue");
        QTest::addColumn<bool>("keepsUserValue");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("user's own") << QByteArray("/srv/qml-cache") << true;
    }

    void qmlCacheEnvironment()
    {
        QFETCH(QByteArray, userValue);
        QFETCH(bool, keepsUserValue);
        Path::initialize(false);
        // isNull, not isEmpty, or the "empty" row would unset the variable and repeat the "unset"
        // row.
        if (userValue.isNull()) {
            qunsetenv("QML_DISK_CACHE_PATH");
        } else {
            qputenv("QML_DISK_CACHE_PATH", userValue);
        }
        Startup::presetQmlCacheDirectory();
        QCOMPARE(qgetenv("QML_DISK_CACHE_PATH"), keepsUserValue ? userValue : Path::getQmlCacheDir().toUtf8());
        qunsetenv("QML_DISK_CACHE_PATH");
    }

    // Last: portable mode changes the process-wide settings format for good.
    void portableMarkerMovesSettingsAndCaches()
    {
        // Without the marker file, settings must stay in the user's config folder. This half has
        // to come first, as the switch cannot be undone.
        QFile::remove(m_WorkDir + "/portable.dat");
        QVERIFY(!Startup::setUpPortableMode());
        QCOMPARE(QSettings().fileName(), m_ConfigHome + "/" + k_Org + "/" + k_App + ".conf");
        QCOMPARE(Path::getQmlCacheDir(), normalCacheDir() + "/qmlcache");

        // An empty file will do: its presence in the working directory is what counts.
        writeFile(m_WorkDir + "/portable.dat", "");
        QVERIFY(Startup::setUpPortableMode());
        {
            QSettings settings;
            settings.setValue("probe", 1);
            // Forces the value out to disk, so that write errors show in status() and the file
            // exists for the check below.
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        // The settings now lie below the working directory, in INI format instead of the .conf
        // file checked above.
        QVERIFY(QFileInfo::exists(m_WorkDir + "/" + k_Org + "/" + k_App + ".ini"));
        QCOMPARE(Path::getQmlCacheDir(), m_WorkDir + "/qmlcache");
        QCOMPARE(Path::getBoxArtCacheDir(), m_WorkDir + "/boxart");
        QCOMPARE(Path::getLogDir(), m_WorkDir);
    }
};

QTEST_GUILESS_MAIN(TestPath)
#include "tst_path.moc"
