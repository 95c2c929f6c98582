// The credential store against real files in a temporary folder, with no Secret Service on
// the bus (the launcher's bus address has no server behind it); the keyring cases run in
// credential_keyring.py.
#include "backend/credentials/recordcodec.h"
#include "backend/credentials/securestore.h"
#include "childprocess.h"
#include "deadline.h"
#include "portablesettingsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <sys/stat.h>

namespace {

// The id is both the stem of the record file names (kHost + "_api.bin") and the settings group of
// the old token key, so it has to satisfy isSafeHostUuid: letters, digits and hyphens, at most 64
// characters.
const QString kHost = QStringLiteral("3f2a9c1e-77b0-4d6e-9a51-0c6b1d2e8f40");
// The id the same host answers with after a reinstall.
const QString kNewHost = QStringLiteral("9d0c4b7a-1e2f-4a38-b6c5-7f8e9a0b1c2d");
// The move cases loop over this list, so a domain added to the enumeration is covered there only
// once it is added here too.
const SecureStore::CredentialDomain kDomains[] = { SecureStore::APIAuth, SecureStore::SunshineAuth,
                                                   SecureStore::ShutdownAuth, SecureStore::LegacyCombined };
// The non-ASCII letter makes the encoding count: makeRecord seals with the UTF-8 bytes and the
// Python codec gets the same text as an argument, so records open only if the store also uses
// UTF-8.
const QString kPassword = QStringLiteral("local pässword");

// Lives at file scope because a Qt message handler is a plain function pointer and cannot capture
// anything. It has no lock, so only one thread may log while captureLog is installed.
QStringList s_LogLines;

// Keeps the text alone; severity and source position are dropped, so a comparison of s_LogLines
// says nothing about the level a line was logged at.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_LogLines.append(message);
}

// The data tables carry these values as int, because the enum is not declared as a metatype; the
// tests turn them back with FileKind(...).
enum FileKind
{
    // place() returns before it touches the disk, so not even the folder is created.
    FK_NONE,
    FK_CREDS,            // {"u","p"} under the held password
    FK_CREDS_OTHER_PW,   // {"u","p"} under another password
    FK_CLEARED,          // {"cleared": true} under the held password
    FK_PLAIN_TOMBSTONE,  // what a clear without a password leaves
    FK_48_BYTES,         // magic and a header, no ciphertext
    FK_WRONG_MAGIC,      // a sealed record whose magic is changed
    FK_OVERSIZE,         // a sealed record padded past the cap
    FK_NOT_JSON,         // authentic, but not a JSON object
    FK_EMPTY_USER,       // authentic, with an empty user name
};

// Builds the bytes without asking the store, so a record can be placed while the store holds no
// password. The secret is derived from the user name ("own" gives "own-secret"), which lets a test
// work out the expected password from the name it found.
QByteArray makeRecord(FileKind kind, const QString& user)
{
    const QByteArray held = kPassword.toUtf8();
    auto sealJson = [&](const QJsonObject& o, const QByteArray& pw) {
        return RecordCodec::seal(QJsonDocument(o).toJson(QJsonDocument::Compact), pw);
    };
    const QJsonObject creds { { "u", user }, { "p", user + "-secret" } };
    switch (kind) {
    case FK_NONE:
        return {};
    case FK_CREDS:
        return sealJson(creds, held);
    case FK_CREDS_OTHER_PW:
        return sealJson(creds, "another password");
    case FK_CLEARED:
        return sealJson(QJsonObject { { "cleared", true } }, held);
    case FK_PLAIN_TOMBSTONE:
        return RecordCodec::plainTombstone();
    case FK_48_BYTES:
        // 48 bytes is the longest length still taken for no record; the tombstone cases expect an
        // encrypted record to be longer than that.
        return sealJson(creds, held).left(48);
    case FK_WRONG_MAGIC:
        // Four bytes replace four bytes, so the length and everything after the magic stay valid
        // and the magic alone is at fault.
        return "RPO2" + sealJson(creds, held).mid(4);
    case FK_OVERSIZE:
        // The padding by itself is as long as the cap, so the total exceeds it however short the
        // sealed part is.
        return sealJson(creds, held) + QByteArray(RecordCodec::kMaxRecordBytes, 'x');
    case FK_NOT_JSON:
        // The array decrypts and parses, so this record gets past the password and the JSON parser
        // and can be turned down only by the check for an object.
        return RecordCodec::seal("[\"u\", \"p\"]", held);
    case FK_EMPTY_USER:
        // The password is non-empty, so the empty user name is the only thing wrong with the
        // entry.
        return sealJson(QJsonObject { { "u", "" }, { "p", "x" } }, held);
    }
    // Reached only by a value outside the enumeration; place() then fails on the empty bytes
    // instead of writing an empty file.
    return {};
}

// Returns the nine permission bits, or -1 when the file cannot be examined. No mode equals -1, so
// a missing file fails the comparison too.
int modeOf(const QString& path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

// Lets addColumn and QFETCH carry the state in a QVariant. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace and ahead of its first use.
Q_DECLARE_METATYPE(SecureStore::EntryState)

class TestSecureStore : public QObject
{
    Q_OBJECT

    PortableSettingsFixture m_Settings;
    // Declared before m_Scope, so it is destroyed after it: the folder outlives the scope that
    // works in it.
    std::unique_ptr<QTemporaryDir> m_Dir;
    // The store's functions are static, so this scope, not an object passed around, is what ties
    // them to dir() and to tables of their own.
    std::unique_ptr<SecureStore::IsolatedScope> m_Scope;

    // A subfolder that nothing creates in advance. The store has to make it, which lets one case
    // check its mode, and its parent stays observable for files that escape.
    QString dir() const { return m_Dir->filePath("rpo_creds"); }

    // A fresh folder and empty tables: a new run of the program.
    void restart(bool keepFolder = false, bool withPassword = true)
    {
        // The old scope must end before the new one begins. Assigning directly would construct the
        // second while the first is still alive and destroy the first afterwards.
        m_Scope.reset();
        if (!keepFolder) {
            m_Dir = std::make_unique<QTemporaryDir>();
        }
        // The scope starts with the password held outside, and no password is ever set there.
        m_Scope = std::make_unique<SecureStore::IsolatedScope>(dir(), QStringLiteral("test"));
        // A false withPassword is the only way for a test to reach the state without a password,
        // since the store refuses an empty one and keeps what it holds.
        if (withPassword) {
            QVERIFY(SecureStore::setEncryptionPassword(kPassword));
        }
    }

    // Writes behind the store's back, so entries in its memory are unaffected. A failing QVERIFY
    // here returns from this helper only; the failure is recorded, but the calling test runs on.
    void place(SecureStore::CredentialDomain domain, FileKind kind, const QString& user, const QString& host = kHost)
    {
        if (kind == FK_NONE) {
            return;
        }
        // Cases place records before the store has written anything, so the folder may not exist
        // yet.
        QDir().mkpath(dir());
        QFile f(QDir(dir()).filePath(SecureStore::recordFileName(host, domain)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = makeRecord(kind, user);
        QVERIFY(!bytes.isEmpty());
        // This counts bytes accepted into the buffer; they reach the disk when f is closed at the
        // end of the function, before the caller's next lookup.
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // A missing file reads as an empty array, so "no file expected" can be written as a comparison
    // with QByteArray().
    QByteArray fileBytes(SecureStore::CredentialDomain domain, const QString& host = kHost)
    {
        QFile f(QDir(dir()).filePath(SecureStore::recordFileName(host, domain)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // The token cases write through a default QSettings(), so the settings fixture has to be
        // in place. A failure in initTestCase keeps all test functions from running.
        QVERIFY(m_Settings.isValid());
        // No Secret Service here: none of these cases may reach the user's keyring.
        // The launcher's bus names the test's runtime folder, where nothing listens.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Both halves are needed: the address must be the one inside the runtime folder, and that
        // path must have no socket. The next check also rejects an unset folder, which would turn
        // the address into a plain "/bus".
        QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + runtime + "/bus");
        QVERIFY(!runtime.isEmpty() && !QFileInfo::exists(runtime + "/bus"));
    }

    // Runs before each test function and each data row, so every case starts with an empty folder
    // and kPassword held; cases that need something else call restart again.
    void init() { restart(); }
    // Ends the scope but keeps the folder, which goes when the next restart replaces m_Dir or the
    // test object is destroyed.
    void cleanup() { m_Scope.reset(); }

    // "own" is the SunshineAuth record and "legacy" the LegacyCombined one. "strict" is the state
    // of the own entry alone, and "found" is the user name that comes back once the fall-back is
    // allowed.
    void lookupOfRecordsOnDisk_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("legacy");
        QTest::addColumn<bool>("passwordHeld");
        QTest::addColumn<SecureStore::EntryState>("strict");
        QTest::addColumn<QString>("found");

        using S = SecureStore;
        QTest::newRow("own record") << int(FK_CREDS) << int(FK_CREDS) << true << S::Valid << "own";
        // Missing is the one state that lets the legacy record answer; Cleared and Unavailable
        // both stop the search, as the next three rows show.
        QTest::newRow("only legacy: falls back") << int(FK_NONE) << int(FK_CREDS) << true << S::Missing << "legacy";
        QTest::newRow("encrypted tombstone hides legacy") << int(FK_CLEARED) << int(FK_CREDS) << true << S::Cleared << "";
        QTest::newRow("plain tombstone hides legacy") << int(FK_PLAIN_TOMBSTONE) << int(FK_CREDS) << true << S::Cleared << "";
        // The legacy record would open here, but an own record that exists and cannot be read
        // still stops the lookup, so an older account does not stand in for it unnoticed.
        QTest::newRow("other password: unavailable, no fall-back")
            << int(FK_CREDS_OTHER_PW) << int(FK_CREDS) << true << S::Unavailable << "";
        // In this row and the four after it, the damaged record counts as absent, not as
        // Unavailable, so the legacy record answers.
        QTest::newRow("48 bytes: missing") << int(FK_48_BYTES) << int(FK_CREDS) << true << S::Missing << "legacy";
        QTest::newRow("wrong magic: missing") << int(FK_WRONG_MAGIC) << int(FK_CREDS) << true << S::Missing << "legacy";
        QTest::newRow("over the cap: missing") << int(FK_OVERSIZE) << int(FK_CREDS) << true << S::Missing << "legacy";
        QTest::newRow("not an object: missing") << int(FK_NOT_JSON) << int(FK_CREDS) << true << S::Missing << "legacy";
        QTest::newRow("empty user: missing") << int(FK_EMPTY_USER) << int(FK_CREDS) << true << S::Missing << "legacy";
        // The strict state describes the own entry only, so it stays Missing although the legacy
        // record exists and cannot be opened.
        QTest::newRow("legacy under another password") << int(FK_NONE) << int(FK_CREDS_OTHER_PW) << true << S::Missing << "";
        // Without a password an encrypted record reports Missing, not Unavailable, even though its
        // file is there.
        QTest::newRow("no password held: nothing is read") << int(FK_CREDS) << int(FK_CREDS) << false << S::Missing << "";
    }

    void lookupOfRecordsOnDisk()
    {
        QFETCH(int, own);
        QFETCH(int, legacy);
        QFETCH(bool, passwordHeld);
        QFETCH(SecureStore::EntryState, strict);
        QFETCH(QString, found);
        // init has already set a password, so a row that wants none needs a new scope.
        restart(false, passwordHeld);
        place(SecureStore::SunshineAuth, FileKind(own), "own");
        place(SecureStore::LegacyCombined, FileKind(legacy), "legacy");

        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::SunshineAuth).state, strict);
        const auto creds = SecureStore::getCredentials(kHost, SecureStore::SunshineAuth);
        // No result is compared as an empty string, which is how the table writes "nothing found".
        QCOMPARE(creds ? creds->username : QString(), found);
        if (creds) {
            QCOMPARE(creds->password, found + "-secret");
        }
        // Nothing read from a file is kept: the file still decides on the next lookup.
        QFile::remove(QDir(dir()).filePath(SecureStore::recordFileName(kHost, SecureStore::SunshineAuth)));
        QFile::remove(QDir(dir()).filePath(SecureStore::recordFileName(kHost, SecureStore::LegacyCombined)));
        QVERIFY(!SecureStore::getCredentials(kHost, SecureStore::SunshineAuth));
    }

    void chainTriesLegacyLast()
    {
        place(SecureStore::SunshineAuth, FK_CREDS, "sunshine");
        place(SecureStore::LegacyCombined, FK_CREDS, "legacy");
        // The fall-back answers for the missing shutdown entry with the legacy record...
        QCOMPARE(SecureStore::getCredentials(kHost, SecureStore::ShutdownAuth)->username, QString("legacy"));
        // ...while the chain reaches the host web-interface account first.
        auto chain = SecureStore::firstValidCredentials(
            kHost, { SecureStore::ShutdownAuth, SecureStore::SunshineAuth, SecureStore::LegacyCombined });
        QCOMPARE(chain->username, QString("sunshine"));
        // Not persisted, so this entry exists in memory only; it is enough to make the first
        // domain of the chain valid.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::ShutdownAuth, { "prompt", "typed" }, false));
        chain = SecureStore::firstValidCredentials(
            kHost, { SecureStore::ShutdownAuth, SecureStore::SunshineAuth, SecureStore::LegacyCombined });
        QCOMPARE(chain->username, QString("prompt"));
        QVERIFY(SecureStore::clearCredentials(kHost, SecureStore::ShutdownAuth));
        QVERIFY(SecureStore::clearCredentials(kHost, SecureStore::SunshineAuth));
        // Two cleared domains do not end the chain, which goes on to the legacy record. This
        // differs from getCredentials, where a tombstone hides that same record.
        chain = SecureStore::firstValidCredentials(
            kHost, { SecureStore::ShutdownAuth, SecureStore::SunshineAuth, SecureStore::LegacyCombined });
        QCOMPARE(chain->username, QString("legacy"));
    }

    void roundTripAndFileFormat()
    {
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "s3cret-pass" }, true));
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::ShutdownAuth, { "root", "shut-pass" }, true));
        // Nothing was placed by hand in this case, so the folder and its mode are the store's own
        // work.
        QCOMPARE(modeOf(dir()), 0700);
        QStringList files = QDir(dir()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        QCOMPARE(files, QStringList({ kHost + "_api.bin", kHost + "_shutdown.bin" }));
        for (const QString& name : files) {
            QCOMPARE(modeOf(QDir(dir()).filePath(name)), 0600);
        }
        const QByteArray api = fileBytes(SecureStore::APIAuth);
        QVERIFY(api.startsWith("RPO1"));
        QVERIFY(!api.contains("alice") && !api.contains("s3cret"));

        // Dropping the tables while keeping the folder forces the following lookups to read the
        // files.
        restart(true);
        QCOMPARE(SecureStore::getCredentials(kHost)->password, QString("s3cret-pass"));
        QCOMPARE(SecureStore::getCredentials(kHost, SecureStore::ShutdownAuth)->username, QString("root"));
        QVERIFY(!SecureStore::getCredentials(kHost, SecureStore::SunshineAuth));

        // Every write draws a new salt and nonce.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "s3cret-pass" }, true));
        // Skips the four magic bytes and compares bytes 4 to 31. User, password and encryption
        // password are the same in both writes, so only fresh random values can make them differ.
        QVERIFY(fileBytes(SecureStore::APIAuth).mid(4, 28) != api.mid(4, 28));
    }

    void independentCodecReadsAndWrites()
    {
        const QString script = qEnvironmentVariable("CORVANTIS_SOURCE_DIR") +
                               "/tests/app/backend/credentials/record_codec.py";
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "böb", "pässwörd" }, true));
        QVERIFY(SecureStore::clearCredentials(kHost, SecureStore::ShutdownAuth));
        const QDir d(dir());
        // Returns an empty object when Python cannot start or exits with an error, so either
        // failure shows up as a mismatch in the comparisons below.
        auto decode = [&](SecureStore::CredentialDomain domain) {
            ChildProcess python;
            if (!python.start("/usr/bin/python3", { script, "open", kPassword, d.filePath(SecureStore::recordFileName(kHost, domain)) })) {
                return QJsonObject();
            }
            const QByteArray out = python.readAll(60000);
            return python.waitForExit(TestDeadline::ms()) == 0 ? QJsonDocument::fromJson(out).object() : QJsonObject();
        };
        QCOMPARE(decode(SecureStore::SunshineAuth), QJsonObject({ { "u", "böb" }, { "p", "pässwörd" } }));
        // With a password held, a clear is an ordinary sealed record whose JSON says so, and the
        // other codec reads it like any other.
        QCOMPARE(decode(SecureStore::ShutdownAuth), QJsonObject({ { "cleared", true } }));

        ChildProcess python;
        // The reverse direction: Python writes a record the store has not seen. Its folder exists
        // already because of the two writes above.
        QVERIFY(python.start("/usr/bin/python3", { script, "seal", kPassword, d.filePath(SecureStore::recordFileName(kHost, SecureStore::APIAuth)),
                                                   R"({"u":"from-python","p":"pw"})" }));
        QCOMPARE(python.waitForExit(TestDeadline::ms()), 0);
        restart(true);
        QCOMPARE(SecureStore::getCredentials(kHost)->username, QString("from-python"));
    }

    void wrongPasswordThenSavingReplaces()
    {
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "first" }, true));
        // The second argument keeps restart from setting kPassword, which would open the record
        // and defeat the case.
        restart(true, false);
        QVERIFY(SecureStore::setEncryptionPassword("a new password"));
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::APIAuth).state, SecureStore::Unavailable);
        // A record that cannot be opened does not block saving: the new one takes its place and
        // "first" is gone for good.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "second" }, true));
        // Another restart, so that "second" must come from the file and not from the entry kept in
        // memory.
        restart(true, false);
        QVERIFY(SecureStore::setEncryptionPassword("a new password"));
        QCOMPARE(SecureStore::getCredentials(kHost)->password, QString("second"));
    }

    void clearingLeavesATombstoneThatOutlivesTheRun_data()
    {
        QTest::addColumn<bool>("passwordHeld");
        QTest::newRow("with a password: encrypted tombstone") << true;
        QTest::newRow("without a password: plain tombstone") << false;
    }

    void clearingLeavesATombstoneThatOutlivesTheRun()
    {
        QFETCH(bool, passwordHeld);
        // Readable under kPassword, so a lost or ignored tombstone would show up as the user
        // "legacy".
        place(SecureStore::LegacyCombined, FK_CREDS, "legacy");
        place(SecureStore::SunshineAuth, FK_CREDS, "own");
        restart(true, passwordHeld);
        // Puts an entry in memory on top of the record on disk; the clear has to hide both.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "memory", "only" }, false));
        QVERIFY(SecureStore::clearCredentials(kHost, SecureStore::SunshineAuth));
        QVERIFY(!SecureStore::getCredentials(kHost, SecureStore::SunshineAuth));
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::SunshineAuth).state, SecureStore::Cleared);
        const QByteArray tombstone = fileBytes(SecureStore::SunshineAuth);
        if (passwordHeld) {
            QVERIFY(tombstone.size() > 48 && tombstone.startsWith("RPO1"));
        } else {
            // Readers of the encrypted format take it for a missing record.
            QVERIFY(tombstone.size() <= 48);
        }

        // Both rows go on with the password held. The plain tombstone must therefore be recognised
        // then too, and the legacy record is now readable, so only the tombstone can be hiding it.
        restart(true, true);
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::SunshineAuth).state, SecureStore::Cleared);
        QVERIFY(!SecureStore::getCredentials(kHost, SecureStore::SunshineAuth));
        // Setting after clearing shows the entry again at once.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "again", "pw" }, false));
        // The entry was not persisted, so the tombstone is still on disk and the one in memory
        // takes precedence over it.
        QCOMPARE(SecureStore::getCredentials(kHost, SecureStore::SunshineAuth)->username, QString("again"));
    }

    void memoryEntriesWithoutAPassword()
    {
        restart(false, false);
        // An empty host id, user name or password is refused even for an entry kept in memory
        // only.
        QVERIFY(!SecureStore::setCredentials("", SecureStore::SunshineAuth, { "u", "p" }, false));
        QVERIFY(!SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "", "p" }, false));
        QVERIFY(!SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "u", "" }, false));
        QVERIFY(!SecureStore::clearCredentials(""));
        QVERIFY(SecureStore::needEncryptionPasswordForPersistence());
        QVERIFY(!SecureStore::hasEncryptionPassword());
        // Persisting fails, yet the entry serves the run.
        QVERIFY(!SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "u", "p" }, true));
        QCOMPARE(SecureStore::getCredentials(kHost, SecureStore::SunshineAuth)->password, QString("p"));
        QVERIFY(!QFileInfo::exists(QDir(dir()).filePath(SecureStore::recordFileName(kHost, SecureStore::SunshineAuth))));

        QVERIFY(!SecureStore::setEncryptionPassword(""));
        QVERIFY(!SecureStore::hasEncryptionPassword());
        QVERIFY(SecureStore::setEncryptionPassword("one"));
        // The empty password is refused without disturbing the one already held, so it cannot be
        // used to drop a password.
        QVERIFY(!SecureStore::setEncryptionPassword(""));
        QVERIFY(SecureStore::hasEncryptionPassword());
    }

    void unsafeHostIdsNameNoFile_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::newRow("parent") << "../escape";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("dot") << ".";
        QTest::newRow("space") << "a b";
        // One character over the limit; the test below accepts 64.
        QTest::newRow("65 characters") << QString(65, 'a');
        // Valid but for the last character. A pattern ending in "$" would accept it, because "$"
        // also matches just before a final line feed.
        QTest::newRow("final line feed") << "0123ABCD-4567\n";
    }

    // Such an id is still a usable key in memory: saving reports failure because no file can be
    // written, yet the entry and the token can be read back during the run.
    void unsafeHostIdsNameNoFile()
    {
        QFETCH(QString, uuid);
        QVERIFY(!SecureStore::isSafeHostUuid(uuid));
        QVERIFY(!SecureStore::setCredentials(uuid, SecureStore::APIAuth, { "u", "p" }, true));
        QCOMPARE(SecureStore::getCredentials(uuid)->username, QString("u"));
        // Succeeds although no tombstone can be written; dropping the entry from memory is enough
        // for an id that has no file.
        QVERIFY(SecureStore::clearCredentials(uuid));
        QVERIFY(!SecureStore::getCredentials(uuid));
        QVERIFY(!SecureStore::setBearerToken(uuid, "token", true));
        QCOMPARE(*SecureStore::getBearerToken(uuid), QByteArray("token"));
        QCOMPARE(QDir(dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // "../escape" would land in this parent folder. The list must be entirely empty, so the
        // store may not even have created its own subfolder.
        QCOMPARE(QDir(m_Dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(SecureStore::isSafeHostUuid(QString(64, 'a')));
        QVERIFY(SecureStore::isSafeHostUuid("AbC-019"));
    }

    // A host that now answers under another id takes each domain's entry along: its record file
    // (the same bytes, under the new name), its tombstone, its entry of this run. A domain the
    // new id already has stays as it is under both ids.
    void movingAHostToANewId_data()
    {
        // Each row is applied to all four domains alike, so one row checks the same rule four
        // times.
        QTest::addColumn<int>("oldFile");
        QTest::addColumn<QString>("oldEntry");   // set in this run only; empty: none
        QTest::addColumn<int>("newFile");
        QTest::addColumn<QString>("newEntry");
        QTest::addColumn<SecureStore::EntryState>("newState");
        QTest::addColumn<QString>("newUser");
        QTest::addColumn<SecureStore::EntryState>("oldState");
        QTest::addColumn<QString>("newFileOf");  // whose record the new name holds: "old", "new" or ""
        QTest::addColumn<bool>("oldFileLeft");

        using S = SecureStore;
        QTest::newRow("record") << int(FK_CREDS) << "" << int(FK_NONE) << "" << S::Valid << "old" << S::Missing << "old" << false;
        QTest::newRow("tombstone") << int(FK_CLEARED) << "" << int(FK_NONE) << "" << S::Cleared << "" << S::Missing << "old" << false;
        // The move does not need to open the record: it is unreadable before and after, and its
        // bytes arrive unchanged.
        QTest::newRow("record under another password")
            << int(FK_CREDS_OTHER_PW) << "" << int(FK_NONE) << "" << S::Unavailable << "" << S::Missing << "old" << false;
        // An entry held in memory moves within memory; no file appears under the new id.
        QTest::newRow("entry of this run") << int(FK_NONE) << "run" << int(FK_NONE) << "" << S::Valid << "run" << S::Missing << "" << false;
        QTest::newRow("record and a newer entry")
            << int(FK_CREDS) << "run" << int(FK_NONE) << "" << S::Valid << "run" << S::Missing << "old" << false;
        // The new id already has a record, so nothing moves, and the old id keeps both its file
        // and its entry "run".
        QTest::newRow("the new id has a record")
            << int(FK_CREDS) << "run" << int(FK_CREDS) << "" << S::Valid << "new" << S::Valid << "new" << true;
        // A tombstone counts as having the domain, so an account cleared under the new id does not
        // come back through the move.
        QTest::newRow("the new id has a tombstone")
            << int(FK_CREDS) << "" << int(FK_CLEARED) << "" << S::Cleared << "" << S::Valid << "new" << true;
        // An entry in memory is enough to block the move: the old file stays and the new id gets
        // none.
        QTest::newRow("the new id has an entry of this run")
            << int(FK_CREDS) << "" << int(FK_NONE) << "fresh" << S::Valid << "fresh" << S::Valid << "" << true;
        QTest::newRow("nothing") << int(FK_NONE) << "" << int(FK_NONE) << "" << S::Missing << "" << S::Missing << "" << false;
    }

    void movingAHostToANewId()
    {
        QFETCH(int, oldFile);
        QFETCH(QString, oldEntry);
        QFETCH(int, newFile);
        QFETCH(QString, newEntry);
        QFETCH(SecureStore::EntryState, newState);
        QFETCH(QString, newUser);
        QFETCH(SecureStore::EntryState, oldState);
        QFETCH(QString, newFileOf);
        QFETCH(bool, oldFileLeft);
        QHash<SecureStore::CredentialDomain, QByteArray> oldBytes;
        QHash<SecureStore::CredentialDomain, QByteArray> newBytes;
        for (SecureStore::CredentialDomain domain : kDomains) {
            place(domain, FileKind(oldFile), "old");
            place(domain, FileKind(newFile), "new", kNewHost);
            // The bytes are read back from the file, because sealing the same content again would
            // give other bytes.
            oldBytes.insert(domain, fileBytes(domain));
            newBytes.insert(domain, fileBytes(domain, kNewHost));
            if (!oldEntry.isEmpty()) {
                QVERIFY(SecureStore::setCredentials(kHost, domain, { oldEntry, "pw" }, false));
            }
            if (!newEntry.isEmpty()) {
                QVERIFY(SecureStore::setCredentials(kNewHost, domain, { newEntry, "pw" }, false));
            }
        }

        // Expected to succeed in every row, including those where nothing is there to move or the
        // new id keeps its own.
        QVERIFY(SecureStore::moveHost(kHost, kNewHost));

        for (SecureStore::CredentialDomain domain : kDomains) {
            // The strict lookup is needed here: with the fall-back, a legacy entry that moved as
            // well could hide a domain that did not.
            const SecureStore::EntryResult moved = SecureStore::lookupCredentials(kNewHost, domain);
            QCOMPARE(moved.state, newState);
            QCOMPARE(moved.creds.username, newUser);
            QCOMPARE(SecureStore::lookupCredentials(kHost, domain).state, oldState);
            const QByteArray expected = newFileOf == "old" ? oldBytes[domain] : newFileOf == "new" ? newBytes[domain] : QByteArray();
            QCOMPARE(fileBytes(domain, kNewHost), expected);
            // Without the second condition, a file absent before and after would compare as equal
            // and count as left. In the row "nothing", both are empty and the result must be
            // false.
            QCOMPARE(fileBytes(domain) == oldBytes[domain] && !oldBytes[domain].isEmpty(), oldFileLeft);
        }
        // No temporary or stray file is left.
        for (const QString& name : QDir(dir()).entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(name.startsWith(kHost) || name.startsWith(kNewHost), qPrintable(name));
            // Entries are listed with hidden files included, so a temporary name starting with a
            // dot would be caught as well.
            QVERIFY2(name.endsWith(".bin"), qPrintable(name));
        }
    }

    // An id the host sent that cannot name a file moves nothing.
    void movingToAnUnsafeIdMovesNothing()
    {
        place(SecureStore::APIAuth, FK_CREDS, "old");
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::ShutdownAuth, { "run", "pw" }, false));
        for (const QString& unsafe : { QString("../escape"), QString("a/b"), QString(), QString(65, 'a') }) {
            QVERIFY(!SecureStore::moveHost(kHost, unsafe));
            // The unsafe id is refused as the source too, not only as the target.
            QVERIFY(!SecureStore::moveHost(unsafe, kHost));
        }
        // Moving an id to itself is refused, and the two lookups below show that nothing is lost
        // by it.
        QVERIFY(!SecureStore::moveHost(kHost, kHost));
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::APIAuth).creds.username, QString("old"));
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::ShutdownAuth).creds.username, QString("run"));
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList { kHost + "_api.bin" });
    }

    // The service token follows too, from memory and from the old settings key; one the new id
    // has stays.
    void movingAHostTakesItsToken()
    {
        // Gives the two sources different values, so the checks can tell the token in memory from
        // the one in the settings and show that each moved on its own.
        QVERIFY(SecureStore::setBearerToken(kHost, "session-token", false));
        QSettings().setValue(kHost + "/bearer_token", "settings-token");
        QVERIFY(SecureStore::moveHost(kHost, kNewHost));
        QCOMPARE(*SecureStore::getBearerToken(kNewHost), QByteArray("session-token"));
        QCOMPARE(QSettings().value(kNewHost + "/bearer_token").toString(), QString("settings-token"));
        QVERIFY(!QSettings().contains(kHost + "/bearer_token"));
        QVERIFY(!SecureStore::getBearerToken(kHost));

        // In the second round the new id has a token in both places, so "stale" must stay under
        // the old id and overwrite neither.
        QVERIFY(SecureStore::setBearerToken(kHost, "stale", false));
        QSettings().setValue(kHost + "/bearer_token", "stale");
        QVERIFY(SecureStore::moveHost(kHost, kNewHost));
        QCOMPARE(*SecureStore::getBearerToken(kNewHost), QByteArray("session-token"));
        QCOMPARE(QSettings().value(kNewHost + "/bearer_token").toString(), QString("settings-token"));
        QCOMPARE(*SecureStore::getBearerToken(kHost), QByteArray("stale"));
        // Removing the group removes its keys. The settings fixture lasts for the whole class and
        // restart does not empty it, so leftovers would reach later cases, such as the final check
        // that the settings contain no "token".
        QSettings().remove(kHost);
        QSettings().remove(kNewHost);
    }

    void domainOutsideTheEnumerationIsTheLegacyRecord()
    {
        // 7 names no domain; the store files it under the name without a suffix, which is the
        // legacy record's.
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::CredentialDomain(7), { "old", "pw" }, true));
        QVERIFY(QFileInfo::exists(QDir(dir()).filePath(kHost + ".bin")));
        QCOMPARE(SecureStore::lookupCredentials(kHost, SecureStore::LegacyCombined).creds.username, QString("old"));
    }

    void apiLookupsLogOneLineWithoutSecrets()
    {
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "hidden-pw" }, false));
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::SunshineAuth, { "bob", "other-pw" }, false));
        // Gives the shutdown lookup an unreadable record, to show that this outcome logs nothing
        // either.
        place(SecureStore::ShutdownAuth, FK_CREDS_OTHER_PW, "x");
        s_LogLines.clear();
        // Installed only around the calls under test and taken out before the comparison, so the
        // test's own messages do not end up in the list.
        QtMessageHandler previous = qInstallMessageHandler(captureLog);
        SecureStore::getCredentials(kHost);
        SecureStore::getCredentials(kHost, SecureStore::SunshineAuth);
        SecureStore::getCredentials(kHost, SecureStore::ShutdownAuth);
        SecureStore::getCredentials("other-host");
        SecureStore::clearCredentials(kHost);
        SecureStore::getCredentials(kHost);
        qInstallMessageHandler(previous);
        // Six calls, three lines: only the lookups of the API domain log. The SunshineAuth and
        // ShutdownAuth lookups and the clear add nothing, and the exact comparison also rules out
        // a user name or password in the text.
        QCOMPARE(s_LogLines,
                 QStringList({ QString("[SecureStore][API] \"%1\" credentials loaded").arg(kHost),
                               QString("[SecureStore][API] \"other-host\" credentials missing"),
                               QString("[SecureStore][API] \"%1\" credentials explicitly cleared").arg(kHost) }));
    }

    void concurrentWritersLeaveOneWholeRecord()
    {
        QList<int> writers;
        for (int i = 0; i < 8; ++i) {
            writers.append(i);
        }
        // All eight write the same file from pool threads; blockingMap returns only when the last
        // one is done, so the checks below see the final state.
        QtConcurrent::blockingMap(writers, [](int i) {
            SecureStore::setCredentials(kHost, SecureStore::APIAuth, { QString("user%1").arg(i), "pw" }, true);
        });
        // A single file means that no writer left a temporary one behind.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList({ kHost + "_api.bin" }));
        restart(true);
        // Which writer comes last is not fixed, so only the common prefix is checked. After the
        // restart the record comes from the disk, and a mixture of two writes would not open.
        QVERIFY(SecureStore::getCredentials(kHost)->username.startsWith("user"));
    }

    void withoutASecretServiceNothingIsRemembered()
    {
        // An old plain password file is still read, and stays while nothing else holds it.
        QDir().mkpath(dir());
        QFile old(QDir(dir()).filePath("enc_pw.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The space and line feed at the end belong to the password: the record saved under the
        // loaded password opens later only with exactly this string.
        old.write("from the old file \n");
        old.close();
        restart(true, false);
        QVERIFY(SecureStore::tryLoadPersistedEncryptionPassword());
        QVERIFY(SecureStore::setCredentials(kHost, SecureStore::APIAuth, { "alice", "pw" }, true));
        restart(true, false);
        QVERIFY(SecureStore::setEncryptionPassword("from the old file \n"));
        QCOMPARE(SecureStore::getCredentials(kHost)->username, QString("alice"));
        QVERIFY(QFileInfo::exists(old.fileName()));

        // Both calls fail and, as the check after the clear requires, neither leaves a password
        // behind that a later load could find.
        QVERIFY(!SecureStore::persistEncryptionPassword("pw"));
        QVERIFY(!SecureStore::persistEncryptionPassword(""));
        QVERIFY(!SecureStore::clearPersistedEncryptionPassword());
        // The plain file is gone even though the Secret Service could not confirm the rest.
        QVERIFY(!QFileInfo::exists(old.fileName()));
        QVERIFY(!SecureStore::tryLoadPersistedEncryptionPassword());
    }

    void bearerTokensFromTheOldSettingsKey()
    {
        QSettings().setValue(kHost + "/bearer_token", "old-token");
        QCOMPARE(*SecureStore::getBearerToken(kHost), QByteArray("old-token"));
        QSettings().setValue(kHost + "/bearer_token", "changed");
        // The first read keeps the token for the run, so a later change to the settings is not
        // seen.
        QCOMPARE(*SecureStore::getBearerToken(kHost), QByteArray("old-token"));
        // Without a Secret Service the token is not remembered, and the settings get no copy.
        QVERIFY(!SecureStore::setBearerToken(kHost, "new-token", true));
        // The failed save still replaces the token in memory, just as a failed credential save
        // serves the run.
        QCOMPARE(*SecureStore::getBearerToken(kHost), QByteArray("new-token"));
        QCOMPARE(QSettings().value(kHost + "/bearer_token").toString(), QString("changed"));
        QVERIFY(SecureStore::setBearerToken(kHost, "session-token", false));
        // Reports failure because the Secret Service cannot confirm, yet the token in memory and
        // the old settings key are both gone, as the next two checks show.
        QVERIFY(!SecureStore::clearBearerToken(kHost));
        QVERIFY(!QSettings().contains(kHost + "/bearer_token"));
        QVERIFY(!SecureStore::getBearerToken(kHost));
        // Searches the raw settings text, so neither the old key nor a token value may remain
        // under any name; each value used here contains the word.
        QVERIFY(!m_Settings.iniText().contains("token"));
    }
};

// Runs the private slots in the order they are declared, with a QCoreApplication and no display.
// The .moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"
