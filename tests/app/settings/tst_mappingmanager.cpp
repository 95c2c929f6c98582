// Controller mappings: parsing, the "gcmapping" store, SDL_GAMECONTROLLERCONFIG, and the
// hand-over to a real SDL game-controller subsystem (database from the cache or the compiled-in
// copy, then the remembered mappings), including the removal of a corrupt cached database.
#include "deadline.h"
#include "path.h"
#include "portablesettingsfixture.h"
#include "settings/downloadsources.h"
#include "settings/mappingfetcher.h"
#include "settings/mappingmanager.h"
#include "testhttpsserver.h"

#include <QThread>
#include <QtTest>

#include <SDL.h>

namespace {

// Filled by captureSdlLog and emptied by restartSdl, so a test reads the messages logged since its
// latest restart.
QStringList s_SdlLog;

// SDL calls this in place of its own output. Category and priority are dropped; the tests match on
// the message text alone, so rewording a log message in the manager breaks them.
void captureSdlLog(void*, int, SDL_LogPriority, const char* message)
{
    s_SdlLog.append(QString::fromUtf8(message));
}

// In the compiled-in database only (not among SDL's own mappings).
const char k_CompiledInGuid[] = "03000000790000000600000010010000";
const char k_UserGuid[] = "03000000aaaa0000bbbb000000010000";
// Written solely into the cache file of cachedDatabaseWinsOverCompiledIn. If SDL knows it, the
// cached copy was read.
const char k_CacheOnlyGuid[] = "03000000cccc0000dddd000000010000";

// Asks SDL itself rather than the manager, so it shows what was really handed over. An empty
// result means SDL holds no mapping for the GUID. SDL allocates the returned string, so the text
// is copied before it is freed; freeing null does nothing.
QString sdlMappingFor(const char* guid)
{
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    const QString result = mapping ? QString::fromUtf8(mapping) : QString();
    SDL_free(mapping);
    return result;
}

} // namespace

// The tests share one SDL subsystem, one settings store and one process-wide fetcher. initTestCase
// must create the first managers, because the download they start happens once per run; init then
// brings store, environment, cache and SDL back to a known state before each test.
class TestMappingManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHttpsServer m_Server;
    // The section that points the download at the local server. writeStore puts it in front of
    // whatever a test adds, so no test's store loses the redirection.
    QByteArray m_BaseIni;

    // The extra text follows the [downloads] section directly, so it has to open with a section
    // header of its own; otherwise its keys would be read as download settings.
    bool writeStore(const QByteArray& extra = QByteArray())
    {
        return m_Store->writeIni(m_BaseIni + extra);
    }

    void restartSdl()
    {
        // Quitting the subsystem drops every mapping SDL holds, as between two streams.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0, SDL_GetError());
        // Cleared after the start, so what SDL logs while starting is not counted as coming from
        // applyMappings.
        s_SdlLog.clear();
    }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Server.start());
        DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
        // A "not modified" reply carries no body, so the run's download brings in no database that
        // could hide the compiled-in one.
        m_Server.setResponse("/SDL_GameControllerDB/gamecontrollerdb.txt", TestHttpsServer::notModified());
        // The first manager starts the run's one download; it must only ever reach loopback.
        m_BaseIni = "[downloads]\ncontrollerdbbase=" + m_Server.baseUrl().toString().toUtf8() + "\n";
        // The address has to be in the store before the first manager exists, since constructing
        // it is what starts the download.
        QVERIFY(writeStore());

        qunsetenv("SDL_GAMECONTROLLERCONFIG");
        SDL_LogSetOutputFunction(captureSdlLog, nullptr);
        // Lets informational messages through in all categories; the "Loaded ..." lines the tests
        // look for depend on it.
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0, SDL_GetError());

        // The first managers come from other threads at once, as from a stream's own event loop:
        // the run's one download is still made once, by a fetcher on the main thread.
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < 4; i++) {
            // Such a thread runs the lambda and ends without an event loop of its own, so a
            // download tied to it could not complete.
            threads.emplace_back(QThread::create([] { MappingManager manager; }));
        }
        // Started in a second loop, once all four exist, so that the constructors run as close
        // together as possible.
        for (const auto& thread : threads) {
            thread->start();
        }
        for (const auto& thread : threads) {
            QVERIFY(thread->wait(TestDeadline::ms()));
        }
        // The wait keeps the main thread's event loop running, which the fetcher living there
        // needs to send its request.
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.requestCount(), 1, TestDeadline::ms());
        QCOMPARE(m_Server.requests().first().path, QByteArray("/SDL_GameControllerDB/gamecontrollerdb.txt"));
        QVERIFY(MappingManager::fetcher() != nullptr);
        QCOMPARE(MappingManager::fetcher()->thread(), QCoreApplication::instance()->thread());
        MappingManager second; // the fetcher runs once per process
        // Gives a wrongly started second download time to reach the server before the count is
        // compared again.
        QTest::qWait(100);
        QCOMPARE(m_Server.requestCount(), 1);
    }

    void cleanupTestCase() { SDL_Quit(); }

    // Runs before each test and each data row. The variable is unset before SDL restarts, because
    // SDL reads it on start-up and would otherwise keep the previous test's mappings.
    void init()
    {
        QVERIFY(writeStore());
        qunsetenv("SDL_GAMECONTROLLERCONFIG");
        // cachedDatabaseWinsOverCompiledIn leaves its file behind, and a later test expecting the
        // compiled-in copy would read that instead.
        Path::deleteCacheFile(MappingManager::kDatabaseFileName);
        restartSdl();
    }

    // The text is split at its first comma. When either side is empty the SDL string is empty too:
    // "0300aa," gives the GUID "0300aa", no mapping and nothing to hand to SDL. Later empty parts
    // stay, so "g,,a:b0" keeps both commas.
    void parseMappingString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QString>("sdlString");
        QTest::newRow("full") << "0300aa,Pad,a:b0,platform:Linux," << "0300aa" << "Pad,a:b0,platform:Linux," << "0300aa,Pad,a:b0,platform:Linux,";
        QTest::newRow("no comma") << "0300aa" << "0300aa" << "" << "";
        QTest::newRow("guid only with comma") << "0300aa," << "0300aa" << "" << "";
        QTest::newRow("empty guid") << ",Pad,a:b0" << "" << "Pad,a:b0" << "";
        QTest::newRow("empty parts kept") << "g,,a:b0" << "g" << ",a:b0" << "g,,a:b0";
    }

    void parseMappingString()
    {
        QFETCH(QString, text);
        QFETCH(QString, guid);
        QFETCH(QString, mapping);
        QFETCH(QString, sdlString);
        const SdlGamepadMapping m(text);
        QCOMPARE(m.m_Guid, guid);
        QCOMPARE(m.m_Mapping, mapping);
        QCOMPARE(m.getSdlMappingString(), sdlString);
    }

    // Constructing the manager is enough to parse the variable and save it. The blank line yields
    // no entry, so two mappings remain, and "...1111..." is stored ahead of "...ffff..." although
    // it comes second in the text.
    void environmentMappingsAreRememberedInGuidOrder()
    {
        qputenv("SDL_GAMECONTROLLERCONFIG",
                "03000000ffff00000100000000010000,Zeta Pad,a:b0,b:b1,platform:Linux,\n\n"
                "03000000111100000200000000010000,Alpha Pad,a:b1,b:b0,platform:Linux,\n");
        MappingManager manager;
        QCOMPARE(manager.mappings().size(), 2);

        QSettings settings;
        QCOMPARE(settings.beginReadArray("gcmapping"), 2);
        settings.setArrayIndex(0);
        QCOMPARE(settings.value("guid").toString(), QStringLiteral("03000000111100000200000000010000"));
        QCOMPARE(settings.value("mapping").toString(), QStringLiteral("Alpha Pad,a:b1,b:b0,platform:Linux,"));
        settings.setArrayIndex(1);
        QCOMPARE(settings.value("guid").toString(), QStringLiteral("03000000ffff00000100000000010000"));
        settings.endArray();
        // Qt's array syntax: a size entry and entries numbered from 1.
        const QByteArray ini = m_Store->iniText();
        QVERIFY(ini.contains("[gcmapping]"));
        QVERIFY(ini.contains("size=2"));
        QVERIFY(ini.contains("1\\guid=03000000111100000200000000010000"));
    }

    void environmentMappingReplacesRememberedOne()
    {
        // The mapping values are quoted because QSettings would split an unquoted value at its
        // commas into a list.
        QVERIFY(writeStore(QByteArray("[gcmapping]\n1\\guid=") + k_UserGuid + "\n1\\mapping=\"Old Pad,a:b0,platform:Linux,\"\n"
                           "2\\guid=03000000eeee00000100000000010000\n2\\mapping=\"Kept Pad,a:b0,platform:Linux,\"\nsize=2\n"));
        qputenv("SDL_GAMECONTROLLERCONFIG", QByteArray(k_UserGuid) + ",New Pad,a:b1,platform:Linux,");
        MappingManager manager;
        // Two remembered and one from the environment make two, not three, since the shared GUID
        // replaces its entry.
        QCOMPARE(manager.mappings().size(), 2);
        QCOMPARE(manager.mappings().value(k_UserGuid).m_Mapping, QStringLiteral("New Pad,a:b1,platform:Linux,"));

        MappingManager reread; // the replacement was saved
        QCOMPARE(reread.mappings().value(k_UserGuid).m_Mapping, QStringLiteral("New Pad,a:b1,platform:Linux,"));
        QCOMPARE(reread.mappings().value("03000000eeee00000100000000010000").m_Mapping, QStringLiteral("Kept Pad,a:b0,platform:Linux,"));
    }

    void applyMappingsGivesSdlDatabaseAndRememberedMappings()
    {
        QVERIFY(writeStore(QByteArray("[gcmapping]\n1\\guid=") + k_UserGuid +
                           "\n1\\mapping=\"Corvantis Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\"\nsize=1\n"));
        // SDL must know neither GUID beforehand, or finding them afterwards would not prove that
        // applyMappings supplied them.
        QVERIFY(sdlMappingFor(k_UserGuid).isEmpty());
        QVERIFY(sdlMappingFor(k_CompiledInGuid).isEmpty());

        MappingManager manager;
        manager.applyMappings();

        QVERIFY2(sdlMappingFor(k_UserGuid).contains("Corvantis Test Pad"), qPrintable(sdlMappingFor(k_UserGuid)));
        QVERIFY(sdlMappingFor(k_CompiledInGuid).contains("Generic USB Gamepad"));
        // The first digit may not be 0, so a database that adds nothing does not match, and the
        // size check rejects a second load.
        QVERIFY2(s_SdlLog.filter(QRegularExpression("^Loaded [1-9][0-9]* new gamepad mappings$")).size() == 1, qPrintable(s_SdlLog.join('\n')));
        QVERIFY(s_SdlLog.contains(QStringLiteral("Loaded saved user mapping: ") + k_UserGuid +
                                  ",Corvantis Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,"));
        // The compiled-in copy is never deleted, and nothing else is either.
        QVERIFY(QFile::exists(":/data/gamecontrollerdb.txt"));
    }

    void mappingWithoutCommaIsReportedAndKept()
    {
        qputenv("SDL_GAMECONTROLLERCONFIG", "03000000badd00000100000000010000");
        MappingManager manager;
        restartSdl(); // SDL read the variable itself on start-up; only our hand-over is of interest
        qunsetenv("SDL_GAMECONTROLLERCONFIG");
        manager.applyMappings();
        // The list is searched for a whole message, so nothing may follow the colon: a GUID
        // without a mapping gives an empty SDL string.
        QVERIFY2(s_SdlLog.contains(QStringLiteral("Unable to add mapping: ")), qPrintable(s_SdlLog.join('\n')));
        MappingManager reread;
        QVERIFY(reread.mappings().contains("03000000badd00000100000000010000"));
    }

    void cachedDatabaseWinsOverCompiledIn()
    {
        QVERIFY(Path::writeCacheFile(MappingManager::kDatabaseFileName,
                                     QByteArray(k_CacheOnlyGuid) + ",Cached Pad,a:b0,b:b1,platform:Linux,\n"));
        MappingManager manager;
        manager.applyMappings();
        QVERIFY(sdlMappingFor(k_CacheOnlyGuid).contains("Cached Pad"));
        // The cached file replaces the compiled-in database instead of adding to it, hence also
        // the count of exactly 1 below.
        QVERIFY(sdlMappingFor(k_CompiledInGuid).isEmpty());
        QVERIFY(s_SdlLog.contains("Loaded 1 new gamepad mappings"));
        QVERIFY(Path::getCacheFileInfo(MappingManager::kDatabaseFileName).exists());
    }

    // Neither line is a usable mapping, so SDL adds 0 and the file is deleted. That call does not
    // fall back; the compiled-in copy is read by the next applyMappings, which finds no cache
    // file.
    void corruptCachedDatabaseIsDeletedAndCompiledInUsed()
    {
        QVERIFY(Path::writeCacheFile(MappingManager::kDatabaseFileName, "<html>502 Bad Gateway</html>\nnot,a mapping\n"));
        MappingManager manager;
        manager.applyMappings();
        QVERIFY2(s_SdlLog.contains("0 new mappings found in gamecontrollerdb.txt. Is it corrupt?"), qPrintable(s_SdlLog.join('\n')));
        QVERIFY(!Path::getCacheFileInfo(MappingManager::kDatabaseFileName).exists());
        QVERIFY(sdlMappingFor(k_CompiledInGuid).isEmpty());

        // Empties the log as well, so the single "Loaded" line checked at the end belongs to the
        // second call.
        restartSdl();
        manager.applyMappings();
        QVERIFY(sdlMappingFor(k_CompiledInGuid).contains("Generic USB Gamepad"));
        QVERIFY(s_SdlLog.filter(QRegularExpression("^Loaded [1-9][0-9]* new gamepad mappings$")).size() == 1);
    }
};

QTEST_MAIN(TestMappingManager)
#include "tst_mappingmanager.moc"
