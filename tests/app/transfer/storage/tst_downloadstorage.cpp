// The download transaction against real folders: the recovery store's checks, path rules,
// checkpoints, publication, replacement, folder reservations, cancel and forget.
#include "deadline.h"
#include "filedownloadstorage.h"
#include "mutatingcalls.h"
#include "storagetestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

using namespace storagetest;

namespace {

// An ordinary lower-case UUID without braces, the form the storage accepts as a download identity.
// It names the record, part file and swap file of the default download, so tests find them as id
// plus .json, .part or .swap.
const QString k_Id = QStringLiteral("2f4b6d8f-1a3c-4e5a-9b7d-0e2c4a6e8b1f");
// A second identity for tests that need another download beside the default one. It also serves as
// a well-formed but wrong owner or token, so those rows fail on the comparison and not on the
// syntax.
const QString k_OtherId = QStringLiteral("7a9c1e3a-5b7d-4f9b-8c0e-2a4c6e8a0c2e");
// The group that ties several entries to one reserved folder. The reservation is kept in the
// journal as group-<id>.json, and the same id is written into the folder's marker.
const QString k_Group = QStringLiteral("4d6f8b0d-2c4e-4a6c-9e8a-1b3d5f7b9d1f");
// The checksum bound together with a length of 0. A file without bytes still goes through the
// checksum check in finish, so it needs a real hash.
const QString k_EmptyHash =
    QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// Describes a single file outside any group. The default content is 5000 bytes, so chunks of 1000
// make exactly five pieces: stopAfter 2 leaves offset 2000, and stopAfter 5 stages everything
// without calling finish. Many tests below count on these numbers.
Download file(const QString& relative, const QString& policy = QStringLiteral("keep-both"),
              const QByteArray& content = pattern(5000, 7), const QString& id = k_Id)
{
    Download d;
    d.id = id;
    d.relative = relative;
    d.policy = policy;
    d.content = content;
    return d;
}

// Describes one entry of the "Photos" group. Each call uses the same group id, so entries with
// different ids meet in one reserved folder. An empty relative path with directory set stands for
// the group's folder itself.
Download groupEntry(const QString& id, const QString& relative, bool directory,
                    const QString& policy = QStringLiteral("keep-both"))
{
    Download d;
    d.id = id;
    d.relative = relative;
    d.policy = policy;
    d.group = k_Group;
    d.groupName = QStringLiteral("Photos");
    d.directory = directory;
    d.content = pattern(1234, 11);
    return d;
}

// Text that is not JSON, or whose top level is not an object, yields an empty object here. A
// damaged record therefore shows up in the calling test as a missing value and not as a parse
// error.
QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// Lets a test forge or alter the storage's own records. Callers that change one field read the
// object first, insert the field and write the whole object back, so the other fields stay valid
// and the storage can object to nothing else.
void writeJson(const QString& path, const QJsonObject& object)
{
    writeFile(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Runs the call in a child process that ends right after the first mutating call the
// predicate picks has been made, as a crash would end it.
void crashAfter(const std::function<bool(int flags, const QByteArray& to)>& pick,
                const std::function<void()>& call)
{
    // The rename hook below captures nothing, so it reaches the predicate through this static. It
    // is set before the fork, which gives the child its own copy.
    static std::function<bool(int, const QByteArray&)> s_Pick;
    s_Pick = pick;
    pid_t child = ::fork();
    if (child == 0) {
        // The hook is installed in the child's memory alone; the parent's table of calls stays as
        // it was, and the parent can open the storage normally right afterwards.
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt2 = [](int a, const char* b, int c, const char* e, unsigned int f) {
            // The real rename runs first and the process ends after it. The disk then holds the
            // renamed file while the record still shows the state written before the rename, which
            // is the gap a restart has to close.
            int result = transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f);
            // A failed rename is passed on and does not count as the crash point. _exit skips
            // destructors and exit handlers, so the storage gets no chance to tidy up or commit
            // anything more, and the kernel releases its locks.
            if (result == 0 && s_Pick(static_cast<int>(f), QByteArray(e))) {
                ::_exit(0);
            }
            return result;
        };
        transfer_disk::setMutatingCalls(calls);
        // Exit codes tell the outcomes apart: 0 for the planned crash, 2 when the call threw
        // before it, and 1 when the call finished without a rename the predicate picked. An
        // exception must not leave this block, or the child would go on running the parent's
        // tests.
        try {
            call();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that missed its crash point would leave a finished or untouched download, and the
    // recovery checks after it would test nothing. A failure here is recorded for the running
    // test, but it returns from this helper alone.
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the child did not reach its crash");
}

} // namespace

// Each test drives FileDownloadStorage against a real destination and journal below one temporary
// folder, and then reads the files and JSON records it left. The usual pattern is runDownload with
// a stopAfter, a change on disk or in the mutating-call table, and a second run that stands for a
// restart. Because the journal is locked while a storage object lives, tests reset the object
// before they open another one on the same journal.
class TestDownloadStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Temp;
    // The workspace of the current test row. Its journal member stays empty, so recovery() is the
    // folder beside the root, on the same file system.
    Workspace m_W;

    // Gives the absolute path of an entry in the destination, or the destination itself without an
    // argument. Expected targets are compared with it as plain strings.
    QString root(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? m_W.root() : m_W.root() + QLatin1Char('/') + relative;
    }
    // Download records live in the journal and not in the destination. The legacy layout is the
    // exception, so that test builds its record path by hand.
    QString record(const QString& id = k_Id) const
    {
        return m_W.recovery() + QLatin1Char('/') + id + QStringLiteral(".json");
    }
    // The staging folder's name carries the owner id that the journal keeps in its format file.
    // The path can be computed once a download has set up the journal, and it must be read again
    // if that owner changes.
    QString staging() const
    {
        const QString owner = readJson(m_W.recovery() + QStringLiteral("/format"))
                                  .value(QLatin1String("owner")).toString();
        return root(QStringLiteral(".corvantis-download-state/client-") + owner);
    }

private slots:
    // QtTest calls this before each test function and each data row. The shared temporary folder
    // lives as long as the test object, so the directory name joins function and row: the row "dot
    // part" of pathRules works in pathRules-dot_part. Without that, rows would find each other's
    // journals.
    void init()
    {
        QVERIFY(m_Temp.isValid());
        m_W.dir = m_Temp.path() + QLatin1Char('/') + QTest::currentTestFunction() +
                  QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
        // Row names contain spaces, which are turned into underscores to keep the paths simple.
        m_W.dir.replace(QLatin1Char(' '), QLatin1Char('_'));
        // The destination alone is created. The journal, state and staging folders are left for
        // the storage to make, since several tests check how it does that.
        makeDirectory(m_W.root());
    }

    // Runs after each row, including one that failed or returned early. The table of mutating
    // calls is shared by the whole process, so a hook left behind would act on the next test.
    void cleanup()
    {
        removeCrashPoint();
    }

    // Rows with an empty error are paths that must be accepted. The limits are tested from both
    // sides: 240 bytes for one part, 32 parts, and 1024 bytes for the whole path.
    void pathRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        const QString unsafe = QStringLiteral("Unsafe download filename");
        QStringList deep;
        // Builds 33 parts, one more than allowed. The accepting row drops the first and joins the
        // remaining 32.
        for (int i = 0; i < 33; ++i) {
            deep << QStringLiteral("d");
        }
        QTest::newRow("empty part") << "a//b" << unsafe;
        QTest::newRow("dot part") << "a/./b" << unsafe;
        QTest::newRow("dot dot") << "a/../b" << unsafe;
        QTest::newRow("device with suffix") << "con.txt" << unsafe;
        QTest::newRow("device") << "LPT1" << unsafe;
        QTest::newRow("trailing dot") << "name." << unsafe;
        QTest::newRow("trailing space") << "name " << unsafe;
        QTest::newRow("colon") << "a:b" << unsafe;
        QTest::newRow("question mark") << "what?" << unsafe;
        QTest::newRow("control") << "tab\there" << unsafe;
        QTest::newRow("delete") << QStringLiteral("del") + QChar(0x7f) << unsafe;
        // Reserved names are matched without regard to case and in any part of the path, not just
        // the first. Otherwise a download could write into the storage's own folders on a file
        // system that ignores case.
        QTest::newRow("state folder") << "x/.Corvantis-Download-State" << unsafe;
        QTest::newRow("transfer state") << ".corvantis-transfer-state" << unsafe;
        QTest::newRow("marker") << ".corvantis-folder-id" << unsafe;
        QTest::newRow("pin prefix") << ".corvantis-dir-pin-x" << unsafe;
        QTest::newRow("241 bytes") << QString(241, QLatin1Char('n')) << unsafe;
        QTest::newRow("absolute") << "/etc/passwd" << "Invalid relative download path";
        QTest::newRow("nothing") << "" << "Invalid relative download path";
        // Five times 200 letters and a slash make 1005 bytes, and 20 more make 1025. Each part
        // stays below 240 bytes and there are six of them, so the total length is the one rule
        // this path breaks.
        QTest::newRow("1025 bytes")
            << (QString(200, QLatin1Char('a')) + QLatin1Char('/')).repeated(5) + QString(20, QLatin1Char('b'))
            << "Invalid relative download path";
        QTest::newRow("33 parts") << deep.join(QLatin1Char('/')) << "Download path is too deep";
        QTest::newRow("32 parts") << QStringList(deep.mid(1)).join(QLatin1Char('/')) << QString();
        // COM0 is not among the refused device names, unlike LPT1 above, so this row keeps the
        // device check from growing too wide.
        QTest::newRow("COM0") << "COM0" << QString();
        QTest::newRow("240 bytes") << QString(240, QLatin1Char('n')) << QString();
        QTest::newRow("unicode") << QStringLiteral("Fotos/Größe ünd Ñame.jpg") << QString();
    }

    // parts is static and looks at the text alone, so no workspace is needed. failure turns a
    // normal return into an empty string, which lets one comparison serve both accepted and
    // refused rows.
    void pathRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QCOMPARE(failure([&] { FileDownloadStorage::parts(path); }), error);
    }

    // What a host offers for a new download: a bidi embedding, override or isolate would turn
    // the name round on the user's disk and is refused; a download saved with one still opens.
    void offeredPathRules_data()
    {
        // The rows cover each control from U+202A to U+202E and from U+2066 to U+2069 that a name
        // could use to change the reading direction. The accepted rows hold the neighbours that
        // real names need, such as U+200F and U+200D.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        const QString unsafe = QStringLiteral("Unsafe download filename");
        // Shown on screen, the letters after U+202E run backwards, so photo, the control and
        // gpj.exe read like photoexe.jpg while the file is still an .exe.
        QTest::newRow("right-to-left override") << QString("photo") + QChar(0x202e) + "gpj.exe" << unsafe;
        QTest::newRow("left-to-right override") << QString("a") + QChar(0x202d) + "b" << unsafe;
        QTest::newRow("embedding and its pop") << QString("a") + QChar(0x202a) + "b" + QChar(0x202c) << unsafe;
        QTest::newRow("right-to-left embedding") << QString("a") + QChar(0x202b) + "b" << unsafe;
        // The control sits in the folder part, which shows that the whole path is searched and not
        // just the final name.
        QTest::newRow("isolate in a folder")
            << QString("Fold") + QChar(0x2067) + "er" + QChar(0x2069) + "/x.txt" << unsafe;
        QTest::newRow("left-to-right isolate") << QString("a") + QChar(0x2066) + "b" << unsafe;
        QTest::newRow("first strong isolate") << QString("a") + QChar(0x2068) + "b" << unsafe;
        // offeredParts adds its check to the rules of parts and replaces none of them, so an empty
        // part and a path of 33 parts fail with the same messages as there.
        QTest::newRow("what parts refuses") << "a//b" << unsafe;
        QTest::newRow("too deep") << QString("d/").repeated(32) + "d" << "Download path is too deep";
        // Right-to-left and joined scripts need their letters, marks and joiners.
        QTest::newRow("right-to-left letters and a mark")
            << QString::fromUtf8("\u05d3\u05d5\u05d7\u200f (1).pdf") << QString();
        QTest::newRow("Persian zero-width non-joiner")
            << QString::fromUtf8("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645.txt") << QString();
        QTest::newRow("emoji joiner") << QString::fromUcs4(U"\U0001F469\u200D\U0001F4BB notes.txt") << QString();
        QTest::newRow("a plain path") << "Fotos/one.jpg" << QString();
    }

    // The same comparison as pathRules, but through offeredParts, the stricter entry point for
    // names a host proposes.
    void offeredPathRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QCOMPARE(failure([&] { FileDownloadStorage::offeredParts(path); }), error);
    }

    // A download saved before its name was refused for new downloads resumes, publishes
    // under its own name and is forgotten as before.
    void savedOverrideNameStillOpens()
    {
        // The same name is refused in the table above. It gets through here because opening a
        // download applies the rules of parts, which let these controls pass; tightening that path
        // would strand downloads already begun.
        const QString name = QString("photo") + QChar(0x202e) + "gpj.exe";
        const Download d = file(name);
        // Two pieces leave a record at offset 2000. The next call is a real resume, which has to
        // find that record again under the unusual name.
        runDownload(m_W, d, 1000, 2);
        QCOMPARE(runDownload(m_W, d, 1000), root(name));
        QCOMPARE(readFile(root(name)), d.content);
        open(m_W, d)->forget();
        QVERIFY(!QFileInfo::exists(record()));
    }

    void identityAndPolicyAreChecked()
    {
        // The rows are a text that is no UUID, the null UUID, a valid UUID in braces, and a policy
        // with the wrong case. The id becomes part of file names, so one exact spelling is
        // accepted and not everything a UUID parser would take.
        for (const auto& [id, policy] : {std::pair{QStringLiteral("not-a-uuid"), QStringLiteral("skip")},
                                          std::pair{QStringLiteral("00000000-0000-0000-0000-000000000000"),
                                                    QStringLiteral("skip")},
                                          std::pair{QStringLiteral("{") + k_Id + QStringLiteral("}"),
                                                    QStringLiteral("skip")},
                                          std::pair{k_Id, QStringLiteral("Replace")}}) {
            Download d = file(QStringLiteral("x.bin"), policy);
            d.id = id;
            QCOMPARE(failure([&] { open(m_W, d); }), QStringLiteral("Invalid download identity or policy"));
        }
        // The destination must exist already; the storage does not create it. A missing folder may
        // be a drive that is not mounted, and making it would put the download in the wrong place.
        QCOMPARE(failure([&] { open(root(QStringLiteral("missing")), m_W.recovery(), file("x")); }),
                 QStringLiteral("Choose an accessible local destination folder"));
        // A link to a valid folder is refused with the same message, because the link could later
        // point elsewhere while the records still name the old path.
        QVERIFY(QFile::link(root(), m_W.dir + QStringLiteral("/alias")));
        QCOMPARE(failure([&] { open(m_W.dir + QStringLiteral("/alias"), m_W.recovery(), file("x")); }),
                 QStringLiteral("Choose an accessible local destination folder"));
    }

    // The complete path of a download: five pieces are staged, the checksum is verified and the
    // file is published. The record must then agree with the file in length and hash, since a
    // restart judges by the record.
    void downloadPublishesTheVerifiedFile()
    {
        const Download d = file(QStringLiteral("music/album/track.flac"));
        QCOMPARE(runDownload(m_W, d, 1000), root(QStringLiteral("music/album/track.flac")));
        QCOMPARE(readFile(root(QStringLiteral("music/album/track.flac"))), d.content);
        const QJsonObject r = readJson(record());
        QCOMPARE(r.value(QLatin1String("state")).toString(), QStringLiteral("done"));
        QCOMPARE(r.value(QLatin1String("format")).toInt(), 3);
        // The committed offset equals the full length of 5000, and the prefix hash over those
        // bytes is therefore the hash of the whole file.
        QCOMPARE(r.value(QLatin1String("offset")).toInteger(), d.content.size());
        QCOMPARE(r.value(QLatin1String("prefix_sha256")).toString().toLatin1(), sha256Hex(d.content));
        // Nothing of the download stays in staging; the receiving folder carries its token.
        QCOMPARE(QDir(staging()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"owner"});
        // The marker is placed in album, the folder that receives the file, and not in music,
        // which is merely on the way. The record's parent token is compared with this marker when
        // the download is opened again.
        QVERIFY(QFile::exists(root(QStringLiteral("music/album/.corvantis-folder-id"))));
        QVERIFY(!QFile::exists(root(QStringLiteral("music/.corvantis-folder-id"))));
        // The storage folders are private.
        for (const QString& dir : {m_W.recovery(), root(QStringLiteral(".corvantis-download-state")), staging()}) {
            // The mask keeps the permission bits and the setuid, setgid and sticky bits, so the
            // comparison demands exactly 0700 with none of the special bits set.
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, 0700u);
        }
        // A restart finds it done.
        QVERIFY(open(m_W, d)->complete());
    }

    void journalFoldersAreMadeDurably()
    {
        // Each folder made for the journal is followed by an fsync of its parent.
        static QStringList s_Synced;
        // The list is static so that the hook can reach it without a capture, and it is cleared
        // because a static outlives the test.
        s_Synced.clear();
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.fsync = [](int handle) {
            // The hook receives a bare descriptor. The link under /proc/self/fd names the folder
            // behind it, which is Linux behaviour, and it is read before the real fsync while the
            // descriptor is surely open.
            s_Synced << QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(handle));
            return transfer_disk::systemMutatingCalls().fsync(handle);
        };
        transfer_disk::setMutatingCalls(calls);
        // Three levels are missing here: app, data and recovery. Their entries live in the
        // workspace folder, app and data, and those three parents are what the loop looks for.
        // Without the fsync of a parent, a power cut could lose the journal folder along with its
        // records.
        const QString journal = m_W.dir + QStringLiteral("/app/data/recovery");
        open(root(), journal, file(QStringLiteral("x.bin")));
        transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
        for (const QString& parent : {m_W.dir, m_W.dir + QStringLiteral("/app"), m_W.dir + QStringLiteral("/app/data")}) {
            QVERIFY2(s_Synced.contains(parent), qPrintable(parent));
        }
        QVERIFY(QFileInfo(journal + QStringLiteral("/format")).isFile());
    }

    void partFileIsDurableBeforeItsRecord()
    {
        // The staging folder is synced after the part file appears and before the record that
        // counts its bytes is committed.
        static QStringList s_Calls;
        // The three hooks write to one list, so the positions in it show the order between
        // creating, syncing and committing, which separate lists could not.
        s_Calls.clear();
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.createAt = [](int d, const char* n, int f, mode_t m) {
            s_Calls << QStringLiteral("create ") + QString::fromUtf8(n);
            return transfer_disk::systemMutatingCalls().createAt(d, n, f, m);
        };
        calls.fsync = [](int handle) {
            s_Calls << QStringLiteral("fsync ") + QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(handle));
            return transfer_disk::systemMutatingCalls().fsync(handle);
        };
        // Records are committed by a plain rename onto their final name, so the target of renameAt
        // tells which record became valid. The private name it came from does not matter here.
        calls.renameAt = [](int a, const char* b, int c, const char* e) {
            s_Calls << QStringLiteral("commit ") + QString::fromUtf8(e);
            return transfer_disk::systemMutatingCalls().renameAt(a, b, c, e);
        };
        const Download d = file(QStringLiteral("x.bin"));
        auto storage = open(m_W, d);
        storage->bind(d.content.size(), sha256Hex(d.content));
        // The hooks go in after open and bind. Both of those commit records too, and their entries
        // would come before the part file and spoil the order being checked.
        transfer_disk::setMutatingCalls(calls);
        storage->append(0, d.content.left(100));
        transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
        const int created = s_Calls.indexOf(QStringLiteral("create ") + k_Id + QStringLiteral(".part"));
        // The search starts at the creation, because a sync of the staging folder before the part
        // file appeared would say nothing about that file's entry. If the record came first, a
        // power cut could leave an offset of 100 with no part file to back it.
        const int synced = s_Calls.indexOf(QStringLiteral("fsync ") + staging(), created);
        const int committed = s_Calls.indexOf(QStringLiteral("commit ") + k_Id + QStringLiteral(".json"));
        QVERIFY2(created >= 0 && synced > created && committed > synced, qPrintable(s_Calls.join(QLatin1Char('\n'))));
    }

    // With a length of 0 the offset already equals the length after bind, so finish must accept
    // the download even though no append ever made a part file.
    void zeroByteFilePublishesWithoutAppending()
    {
        auto storage = open(m_W, file(QStringLiteral("empty.txt")));
        storage->bind(0, k_EmptyHash.toLatin1());
        storage->finish();
        QCOMPARE(QFileInfo(root(QStringLiteral("empty.txt"))).size(), 0);
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("done"));
    }

    // Checks that the name is chosen when the download is opened, before any bytes arrive: x.txt
    // and x (1).txt are taken, so the target is x (2).txt. The record keeps the requested name
    // apart from the chosen one, so a later choice can start from it again.
    void keepBothNamesTheNextFreeVariant()
    {
        writeFile(root(QStringLiteral("x.txt")), "one");
        writeFile(root(QStringLiteral("x (1).txt")), "two");
        auto storage = open(m_W, file(QStringLiteral("x.txt")));
        QCOMPARE(storage->target(), root(QStringLiteral("x (2).txt")));
        QCOMPARE(readJson(record()).value(QLatin1String("requested")).toString(), QStringLiteral("x.txt"));
        // Releases the journal lock. The second download below uses the same journal and would
        // otherwise be refused as in use.
        storage.reset();

        writeFile(root(QStringLiteral("report.tar.gz")), "old");
        const Download tar = file(QStringLiteral("report.tar.gz"), QStringLiteral("keep-both"),
                                  pattern(10, 1), k_OtherId);
        // The number goes before the last extension alone, so report.tar.gz becomes report.tar
        // (1).gz and the ending .gz is kept.
        QCOMPARE(open(m_W, tar)->target(), root(QStringLiteral("report.tar (1).gz")));
    }

    // The name picked at opening is not a reservation, because no file is placed under it. When it
    // is taken by the time of publication, the search runs again, and the record must follow to
    // the new name.
    void keepBothMovesOnWhenTheNameIsTakenLater()
    {
        const Download d = file(QStringLiteral("x.txt"));
        // All 5000 bytes are staged but finish has not run. The files written next therefore
        // arrive between the last piece and the publication.
        runDownload(m_W, d, 1000, 5);
        writeFile(root(QStringLiteral("x.txt")), "arrived meanwhile");
        writeFile(root(QStringLiteral("x (1).txt")), "this too");
        QCOMPARE(runDownload(m_W, d, 1000), root(QStringLiteral("x (2).txt")));
        QCOMPARE(readFile(root(QStringLiteral("x.txt"))), QByteArray("arrived meanwhile"));
        QCOMPARE(readFile(root(QStringLiteral("x (2).txt"))), d.content);
        QCOMPARE(readJson(record()).value(QLatin1String("name")).toString(), QStringLiteral("x (2).txt"));
    }

    // The name has 236 + 4 = 240 bytes and would be accepted by itself. It is taken, though, and
    // adding " (1)" makes 244 bytes, so the download is refused at opening rather than after all
    // its bytes have been fetched.
    void copySuffixesRespectTheNameLimit()
    {
        const QString name = QString(236, QLatin1Char('n')) + QStringLiteral(".txt");
        writeFile(root(name), "taken");
        QCOMPARE(failure([&] { open(m_W, file(name)); }),
                 QStringLiteral("Filename exceeds the 240-byte limit of destination filesystem, "
                                "including encrypted filenames and copy suffixes. Select a shorter "
                                "filename before downloading."));
    }

    // Both policies start with a free name. Replace may displace the file that was there when the
    // download was opened; as there was none, a file arriving later is not covered and is handled
    // as with skip.
    void skipAndReplaceRefuseADestinationThatAppeared_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::newRow("skip") << QStringLiteral("skip");
        QTest::newRow("replace without original") << QStringLiteral("replace");
    }

    void skipAndReplaceRefuseADestinationThatAppeared()
    {
        QFETCH(QString, policy);
        const Download d = file(QStringLiteral("x.bin"), policy);
        // Stages all five pieces without publishing, so that the user's file appears in between
        // and the next run goes straight to the publication.
        runDownload(m_W, d, 1000, 5);
        writeFile(root(QStringLiteral("x.bin")), "the user's own");
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("Local destination changed; previous files are preserved"));
        QCOMPARE(readFile(root(QStringLiteral("x.bin"))), QByteArray("the user's own"));
    }

    // skipped tells the caller that there is nothing to fetch. The second download asks for a free
    // name under the same policy, which shows that the answer depends on the destination and not
    // on the policy.
    void skipReportsAnExistingName()
    {
        writeFile(root(QStringLiteral("x.bin")), "mine");
        auto storage = open(m_W, file(QStringLiteral("x.bin"), QStringLiteral("skip")));
        QVERIFY(storage->skipped());
        storage.reset();
        QVERIFY(!open(m_W, file(QStringLiteral("y.bin"), QStringLiteral("skip"), pattern(1, 1), k_OtherId))
                     ->skipped());
    }

    // Goes further than the test before it: here the file appears after the storage has checked
    // the name. The rename has to refuse by itself, since no earlier check can close that gap.
    void destinationAppearingAtTheLastMomentIsNotReplaced()
    {
        const Download d = file(QStringLiteral("x.bin"), QStringLiteral("skip"));
        runDownload(m_W, d, 1000, 5);
        static QString s_Path;
        s_Path = root(QStringLiteral("x.bin"));
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt2 = [](int a, const char* b, int c, const char* e, unsigned int f) {
            // Flag 1 asks the kernel to fail if the target exists. Matching the name as well keeps
            // the hook away from other renames that use the flag, such as those for folders.
            if (f == 1 && QByteArray(e) == "x.bin") {
                writeFile(s_Path, "won the race");
            }
            return transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f);
        };
        transfer_disk::setMutatingCalls(calls);
        // Without the flag the rename would have overwritten the new file silently. With it the
        // call fails, and the storage reports that instead of trying another way.
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("Destination appeared before publication; no file was replaced"));
        transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
        QCOMPARE(readFile(s_Path), QByteArray("won the race"));
        // The interrupted publication refuses to adopt the stranger's file.
        QCOMPARE(failure([&] { open(m_W, d)->complete(); }),
                 QStringLiteral("Publication destination changed; preserve recovery state"));
    }

    // Walks one download through its rules in order: the snapshot is fixed by the first bind,
    // pieces must join without a gap or overlap, and the bytes on disk must match the record on a
    // restart.
    void checkpointsAreStrict()
    {
        const Download d = file(QStringLiteral("x.bin"));
        auto storage = open(m_W, d);
        storage->bind(d.content.size(), sha256Hex(d.content));
        // Binding the same length and hash again is allowed, because a resumed transfer repeats
        // the call. A different hash means the source has changed, and pieces of two versions must
        // not be mixed.
        storage->bind(d.content.size(), sha256Hex(d.content));
        QCOMPARE(failure([&] { storage->bind(d.content.size(), sha256Hex("other")); }),
                 QStringLiteral("Download snapshot changed"));
        // The hash must be exactly 64 lower-case hex digits. The row with the newline catches a
        // pattern whose end anchor would let a final line break pass.
        QCOMPARE(failure([&] { storage->bind(d.content.size(), sha256Hex(d.content).toUpper()); }),
                 QStringLiteral("Invalid snapshot metadata"));
        QCOMPARE(failure([&] { storage->bind(d.content.size(), sha256Hex(d.content) + "\n"); }),
                 QStringLiteral("Invalid snapshot metadata"));
        QCOMPARE(failure([&] { storage->bind(FileDownloadStorage::maximumBytes + 1, sha256Hex(d.content)); }),
                 QStringLiteral("Invalid snapshot metadata"));
        storage->append(0, d.content.left(1000));
        // Offset 0 has already been committed up to 1000. Accepting the piece again would feed its
        // bytes into the running hash twice.
        QCOMPARE(failure([&] { storage->append(0, d.content.left(1000)); }),
                 QStringLiteral("Invalid download checkpoint"));
        // The offset is right, but 1000 + 4001 = 5001 is one byte more than the bound length of
        // 5000.
        QCOMPARE(failure([&] { storage->append(1000, QByteArray(4001, 'x')); }),
                 QStringLiteral("Invalid download checkpoint"));
        QCOMPARE(failure([&] { storage->finish(); }), QStringLiteral("Incomplete download"));
        // Brings the committed offset to 2000, the number the damaged part files below are
        // measured against.
        storage->append(1000, d.content.mid(1000, 1000));
        storage.reset();

        // A restart re-verifies the prefix on disk before writing.
        const QString part = staging() + QLatin1Char('/') + k_Id + QStringLiteral(".part");
        QByteArray bytes = readFile(part);
        // Leaves 1500 bytes where the record promises 2000. The missing part cannot be trusted to
        // the host, so the resume stops.
        writeFile(part, bytes.left(1500));
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("Interrupted download prefix is missing"));
        // Flipping one bit keeps the length at 2000, so the prefix hash is the one thing that can
        // reveal the change. The same flip further down restores the byte.
        bytes[10] = static_cast<char>(bytes[10] ^ 1);
        writeFile(part, bytes);
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("Interrupted download prefix changed; preserve recovery state"));
        bytes[10] = static_cast<char>(bytes[10] ^ 1);
        // Bytes written past the committed offset by an interrupted append are cut away.
        writeFile(part, bytes + "garbage past the checkpoint");
        runDownload(m_W, d, 1000);
        QCOMPARE(readFile(root(QStringLiteral("x.bin"))), d.content);
    }

    // Writing a piece and committing its record are two steps, and the second one fails here. The
    // object in memory must fall back to the last committed state, or its offset and hash would
    // run ahead of the record.
    void failedAppendKeepsTheCheckpoint()
    {
        const Download d = file(QStringLiteral("x.bin"));
        auto storage = open(m_W, d);
        storage->bind(d.content.size(), sha256Hex(d.content));
        storage->append(0, d.content.left(1000));
        // The record of the second piece cannot be committed once.
        static int s_Refusals;
        // One refusal: the hook fails the next record commit with EIO and lets the later ones
        // through, so it can stay installed for the retry.
        s_Refusals = 1;
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt = [](int a, const char* b, int c, const char* e) {
            if (s_Refusals > 0 && QByteArray(e).endsWith(".json")) {
                --s_Refusals;
                errno = EIO;
                return -1;
            }
            return transfer_disk::systemMutatingCalls().renameAt(a, b, c, e);
        };
        transfer_disk::setMutatingCalls(calls);
        QCOMPARE(failure([&] { storage->append(1000, d.content.mid(1000, 1000)); }),
                 QStringLiteral("Cannot commit download record"));
        // The offset is still 1000, so the caller may send the same piece again. If the failed
        // attempt had stayed in the running hash, the retry would count the piece twice, and the
        // restart below would find a prefix hash that does not match.
        QCOMPARE(storage->offset(), 1000);
        storage->append(1000, d.content.mid(1000, 1000));
        storage.reset();
        // The saved prefix hash is that of the bytes on disk, so a restart goes on.
        runDownload(m_W, d, 1000);
        QCOMPARE(readFile(root(QStringLiteral("x.bin"))), d.content);
    }

    // One piece of 5000 bytes stages the whole file, and then a bit of its last byte is flipped.
    // The damage must stop the file before it reaches the destination under its name.
    void corruptPartFileIsNeverPublished()
    {
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 5000, 1);
        const QString part = staging() + QLatin1Char('/') + k_Id + QStringLiteral(".part");
        QByteArray bytes = readFile(part);
        bytes[4999] = static_cast<char>(bytes[4999] ^ 1);
        writeFile(part, bytes);
        // The storage is opened anew, as after a restart, and finish is called straight away. The
        // file on disk is what gets checked, not the bytes that were once passed to append.
        QCOMPARE(failure([&] { open(m_W, d)->finish(); }), QStringLiteral("Downloaded checksum does not match"));
        QVERIFY(!QFile::exists(root(QStringLiteral("x.bin"))));
    }

    // Each row changes one field of a valid record that stands at offset 2000. An empty error
    // means that the changed record must still open.
    void recordValuesAreValidated_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("error");
        const QString length = QStringLiteral("Invalid snapshot length record");
        QTest::newRow("fractional bytes") << "bytes" << QJsonValue(1.5) << length;
        QTest::newRow("negative bytes") << "bytes" << QJsonValue(-1) << length;
        // 9007199254740992 is 2^53. JSON numbers are doubles, which hold each integer exactly up
        // to 2^53 - 1, so larger lengths could have been rounded and are refused.
        QTest::newRow("bytes past 2^53-1") << "bytes" << QJsonValue(9007199254740992.0) << length;
        // A length of 100 would be fine by itself, but 2000 bytes are already committed, so the
        // two fields contradict each other.
        QTest::newRow("bytes below offset") << "bytes" << QJsonValue(100) << length;
        QTest::newRow("upper-case hash") << "sha256" << QJsonValue(QString::fromLatin1(sha256Hex("x").toUpper()))
                                         << "Invalid download checksum record";
        QTest::newRow("hash and a newline") << "sha256" << QJsonValue(QString::fromLatin1(sha256Hex("x") + "\n"))
                                            << "Invalid download checksum record";
        // The id is compared without regard to case, so this record still belongs to the download.
        QTest::newRow("upper-case id") << "id" << QJsonValue(k_Id.toUpper()) << QString();
        QTest::newRow("other owner") << "owner" << QJsonValue(k_OtherId) << "Invalid or moved download journal";
        QTest::newRow("unknown state") << "state" << QJsonValue("paused") << "Invalid or moved download journal";
        QTest::newRow("offset text") << "offset" << QJsonValue("5") << "Invalid download checkpoint";
        QTest::newRow("directory text") << "directory" << QJsonValue("false") << "Invalid download checkpoint";
        // The original of a replacement needs more than an identity. With a partial entry the
        // storage could not tell whether the destination is still the same file, so the record is
        // refused.
        QTest::newRow("bad original") << "original" << QJsonValue(QJsonObject{{"identity", "1:2"}})
                                      << "Invalid original destination record";
        // The saved name must be a single part. A slash in it would lead the publication out of
        // the folder whose identity was checked.
        QTest::newRow("two names") << "name" << QJsonValue("a/b") << "Invalid saved filename";
        QTest::newRow("no name") << "name" << QJsonValue("") << "Missing saved filename";
        QTest::newRow("format 5") << "format" << QJsonValue(5)
                                  << "Unsupported local download transaction format; preserve recovery state";
        QTest::newRow("other token") << "parent_token" << QJsonValue(k_OtherId)
                                     << "Download parent ownership changed; preserve recovery state";
    }

    void recordValuesAreValidated()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, error);
        const Download d = file(QStringLiteral("x.bin"));
        // Stopping after two of five pieces keeps the record in an unfinished state, where length,
        // offset, hash and token all still matter.
        runDownload(m_W, d, 1000, 2);
        QJsonObject r = readJson(record());
        r.insert(key, value);
        writeJson(record(), r);
        QCOMPARE(failure([&] { open(m_W, d); }), error);
    }

    // Each row names a change that the test applies to a store with one piece downloaded. The
    // journal, the destination state and the staging folder vouch for each other, and a mismatch
    // must end in a refusal rather than a repair.
    void recoveryStoreChecks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("lock is a link") << "lock-link" << "Unsafe download recovery lock";
        QTest::newRow("lock has two names") << "lock-hardlink" << "Unsafe download recovery lock";
        QTest::newRow("journal copied")
            << "journal-copied" << "Download recovery directory was copied or replaced; preserve the original recovery state";
        QTest::newRow("journal owner invalid")
            << "journal-owner" << "Download recovery directory was copied or replaced; preserve the original recovery state";
        QTest::newRow("destination format 4")
            << "state-format" << "Unsupported destination state; preserve it for recovery";
        QTest::newRow("staging owner changed")
            << "staging-owner" << "Destination staging ownership changed; preserve recovery state";
        QTest::newRow("staging missing")
            << "staging-missing" << "Original destination staging is missing; choose the original destination again";
        QTest::newRow("state missing")
            << "state-missing" << "Original destination staging is missing; choose the original destination again";
        QTest::newRow("corrupt record") << "record-corrupt" << "Corrupt download recovery record";
    }

    // Applies the named change, opens the same download again and compares both the message and
    // the set of paths on disk.
    void recoveryStoreChecks()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 1000, 1);
        const QString lock = m_W.recovery() + QStringLiteral("/store.lock");
        QString journal = m_W.recovery();
        if (change == QLatin1String("lock-link")) {
            QVERIFY(QFile::rename(lock, lock + QStringLiteral(".real")));
            // The link leads to the real lock file, so following it would even work. It is refused
            // because a lock path that can be redirected does not protect one fixed file.
            QVERIFY(QFile::link(lock + QStringLiteral(".real"), lock));
        } else if (change == QLatin1String("lock-hardlink")) {
            // The second name raises the link count of the lock file to two. Its content and owner
            // are unchanged, so the count is what gives it away.
            QCOMPARE(::link(QFile::encodeName(lock).constData(), QFile::encodeName(m_W.dir + "/second").constData()), 0);
        } else if (change == QLatin1String("journal-copied")) {
            journal = m_W.dir + QStringLiteral("/copy");
            // cp -a keeps content, modes and times, so the copy holds the same owner id. It is a
            // new folder with another inode, however, and two journals with one owner would both
            // claim the same staging folder.
            QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_W.recovery(), journal}), 0);
        } else if (change == QLatin1String("journal-owner")) {
            QJsonObject f = readJson(m_W.recovery() + QStringLiteral("/format"));
            f.insert(QLatin1String("owner"), QStringLiteral("nobody"));
            writeJson(m_W.recovery() + QStringLiteral("/format"), f);
        } else if (change == QLatin1String("state-format")) {
            writeJson(root(QStringLiteral(".corvantis-download-state/format")), QJsonObject{{"format", 4}});
        } else if (change == QLatin1String("staging-owner")) {
            // Another scope in the owner file makes the staging folder belong to a different
            // pairing of journal and destination, although its name still fits.
            QJsonObject o = readJson(staging() + QStringLiteral("/owner"));
            o.insert(QLatin1String("scope"), QStringLiteral("x"));
            writeJson(staging() + QStringLiteral("/owner"), o);
        } else if (change == QLatin1String("staging-missing")) {
            // The journal still holds a record with an offset, so a missing staging folder means
            // that bytes are lost or the wrong disk is mounted. Making a fresh one would hide
            // that.
            QVERIFY(QDir(staging()).removeRecursively());
        } else if (change == QLatin1String("state-missing")) {
            QVERIFY(QDir(root(QStringLiteral(".corvantis-download-state"))).removeRecursively());
        } else if (change == QLatin1String("record-corrupt")) {
            // This is valid JSON, but an array. A record must be an object, and the check has to
            // come before any field is read.
            writeFile(record(), "[1,2]");
        }
        // Taken after the change, so the comparison at the end shows what the refused opening did
        // and not what the test did.
        const Tree before = snapshot(m_W.dir);
        QCOMPARE(failure([&] { open(root(), journal, d); }), error);
        // A refusal changes nothing (the probe folder comes and goes).
        QCOMPARE(snapshot(m_W.dir).keys(), before.keys());
    }

    // A folder that has no format or owner file yet may be adopted if nothing unknown lies in it.
    // The rows tell foreign names, which block, from leftovers of interrupted setups, which do
    // not.
    void unknownEntriesBlockFreshStores_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("journal") << "journal" << "notes.txt" << "Unrecognized native download recovery directory";
        QTest::newRow("state") << "state" << "notes.txt" << "Unrecognized destination state directory; preserve its contents";
        QTest::newRow("staging") << "staging" << "notes.txt" << "Unrecognized destination staging namespace; preserve its contents";
        QTest::newRow("staging lock") << "staging" << "store.lock" << "Unrecognized destination staging namespace; preserve its contents";
        // This name has 31 hex digits where a private record name has 32. It and the two rows
        // after it show that the form must match exactly, in length, case and ending, before a
        // file counts as a leftover.
        QTest::newRow("record-like, short") << "state" << ".record-0123456789abcdef0123456789abcde"
                                            << "Unrecognized destination state directory; preserve its contents";
        QTest::newRow("record-like, upper case") << "state" << ".record-0123456789ABCDEF0123456789ABCDEF"
                                                 << "Unrecognized destination state directory; preserve its contents";
        QTest::newRow("record-like, newline") << "state" << ".record-0123456789abcdef0123456789abcdef\n"
                                              << "Unrecognized destination state directory; preserve its contents";
        QTest::newRow("our record in journal") << "journal" << ".record-0123456789abcdef0123456789abcdef" << QString();
        // The destination state is shared by every installation: only this journal's own
        // leftover goes, another's record in the making stays and blocks nothing.
        QTest::newRow("another's record in state") << "state" << ".record-0123456789abcdef0123456789abcdef" << QString();
        QTest::newRow("our record in state") << "state" << "<own record>" << QString();
        QTest::newRow("our record in staging") << "staging" << ".record-0123456789abcdef0123456789abcdef" << QString();
        QTest::newRow("our probe in state") << "state" << ".corvantis-dir-pin-probe-0123456789abcdef0123456789abcdef/a" << QString();
        QTest::newRow("other pin names stay") << "staging" << ".corvantis-dir-pin-keep" << QString();
        // A format.new in the state folder neither blocks the setup nor is removed, as the check
        // on the path at the end of the test shows.
        QTest::newRow("half-saved format") << "state" << "format.new" << QString();
    }

    // Puts one stray file into the chosen folder, runs a whole download and checks both the
    // outcome and whether the stray file is still there.
    void unknownEntriesBlockFreshStores()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, error);
        // The journal is set up by a download elsewhere, so its owner names the staging folder.
        const QString other = m_W.dir + QStringLiteral("/elsewhere");
        makeDirectory(other);
        // The journal rows skip this step, since they need a journal folder that has not been set
        // up. The other rows need its owner id beforehand, because staging and private names are
        // derived from it.
        if (where != QLatin1String("journal")) {
            runDownload(other, m_W.recovery(), file(QStringLiteral("x"), QStringLiteral("keep-both"), "x", k_OtherId), 10);
        }
        QString folder = where == QLatin1String("journal") ? m_W.recovery()
                         : where == QLatin1String("state") ? root(QStringLiteral(".corvantis-download-state"))
                                                           : QString();
        if (folder.isEmpty()) {
            // A destination state that is set up, with a staging folder that is not yet.
            makeDirectory(root(QStringLiteral(".corvantis-download-state")));
            // The state folder gets a valid format 3, so the storage passes it and goes on to the
            // staging folder, which will have the stray entry but no owner file.
            writeJson(root(QStringLiteral(".corvantis-download-state/format")), QJsonObject{{"format", 3}});
            const QString owner = readJson(m_W.recovery() + QStringLiteral("/format")).value(QLatin1String("owner")).toString();
            folder = root(QStringLiteral(".corvantis-download-state/client-") + owner);
        }
        // Decides whether the stray entry must be gone afterwards. The fixed record name counts as
        // a leftover in the journal and in staging, which belong to one installation, but not in
        // the shared state folder.
        bool ours = name.startsWith(QLatin1String(".corvantis-dir-pin-probe-")) ||
                    (where != QLatin1String("state") && name == QLatin1String(".record-0123456789abcdef0123456789abcdef"));
        if (name == QLatin1String("<own record>")) {
            // The private name this journal gives the destination state's "format" while making it.
            const QString owner = readJson(m_W.recovery() + QStringLiteral("/format")).value(QLatin1String("owner")).toString();
            // The name is .record- and the first 32 hex digits of a SHA-256 over the prefix and
            // the owner id. As it depends on the owner, an installation can recognise its own
            // unfinished file and leave another's alone.
            name = QStringLiteral(".record-") +
                   QString::fromLatin1(QCryptographicHash::hash("corvantis-record:" + owner.toLatin1(),
                                                                QCryptographicHash::Sha256).toHex().left(32));
            ours = true;
        }
        const QString path = folder + QLatin1Char('/') + name;
        // The probe row has a slash in its name, so its parent is the probe folder itself and must
        // be made as well. For the other rows this makes the chosen folder.
        makeDirectory(QFileInfo(path).path());
        writeFile(path, "stray");
        const QString outcome = failure([&] { runDownload(m_W, file(QStringLiteral("x.bin")), 1000); });
        QCOMPARE(outcome, error);
        // Foreign names stay untouched; leftovers of our own exact form are cleared.
        QCOMPARE(QFile::exists(path), !ours);
        // In the probe row the folder around the stray file must go as well, not just the file in
        // it.
        if (name.contains(QLatin1Char('/'))) {
            QCOMPARE(QFile::exists(QFileInfo(path).path()), !ours);
        }
    }

    // Four folders differ in one respect each: dead is a plain leftover, foreign holds an extra
    // file, live is locked, and near has too short a suffix. Only dead may disappear in the first
    // run.
    void probeLeftoversLeaveTheDestination()
    {
        // A killed run leaves its probe folder in the user's folder; the next download removes
        // it, and only what has exactly that form and is not in use by a running probe.
        const QString dead = root(QStringLiteral(".corvantis-dir-pin-probe-00112233445566778899aabbccddeeff"));
        const QString foreign = root(QStringLiteral(".corvantis-dir-pin-probe-ffeeddccbbaa99887766554433221100"));
        const QString live = root(QStringLiteral(".corvantis-dir-pin-probe-0123456789abcdef0123456789abcdef"));
        const QString near = root(QStringLiteral(".corvantis-dir-pin-probe-0123"));
        for (const QString& folder : {dead, foreign, live, near}) {
            makeDirectory(folder);
            writeFile(folder + QStringLiteral("/a"), "probe");
            writeFile(folder + QStringLiteral("/link"), "probe");
        }
        // A file that a probe does not create makes the folder the user's business, even though
        // the folder's name has the exact form.
        writeFile(foreign + QStringLiteral("/notes.txt"), "the user's");
        const int held = ::open(QFile::encodeName(live).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0);
        // flock belongs to the open file description, so this lock also holds against another open
        // of the same folder within this process. That lets the test play the running probe
        // without a second process.
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        runDownload(m_W, file(QStringLiteral("x.bin")), 1000);
        ::close(held);
        QVERIFY(!QFile::exists(dead));
        QCOMPARE(readFile(foreign + QStringLiteral("/notes.txt")), QByteArray("the user's"));
        QVERIFY(QFile::exists(live + QStringLiteral("/a")));
        QVERIFY(QFile::exists(near + QStringLiteral("/a")));
        // The next download finds the running probe over and clears it too.
        runDownload(m_W, file(QStringLiteral("y.bin"), QStringLiteral("keep-both"), "y", k_OtherId), 1000);
        QVERIFY(!QFile::exists(live));
    }

    // Four conditions have to hold together before such a folder is removed: the exact name, an
    // age beyond the limit, no lock, and no content. Each of the other paths breaks one of them or
    // is not a folder at all.
    void probesInTheMakingLeaveOnceStale()
    {
        // A run killed before its probe folder took its name leaves it empty under the name it
        // was made with. The next download removes it once it is old, unlocked and empty:
        // a young one may be a running probe an instant before its lock.
        const QString hex = QStringLiteral("00112233445566778899aabbccddeeff");
        const auto making = [this](const QString& id) { return root(QStringLiteral(".corvantis-dir-pin-making-") + id); };
        const QString stale = making(hex);
        const QString young = making(QStringLiteral("0123456789abcdef0123456789abcdef"));
        const QString locked = making(QStringLiteral("ffeeddccbbaa99887766554433221100"));
        const QString holding = making(QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"));
        const QString near = making(QStringLiteral("0011"));
        const QString plainFile = making(QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"));
        for (const QString& folder : {stale, young, locked, holding, near}) {
            makeDirectory(folder);
        }
        // Written before the times are set back, because creating a file in a folder renews the
        // folder's modification time and would make it look young.
        writeFile(holding + QStringLiteral("/notes.txt"), "the user's");
        writeFile(plainFile, "the user's");
        const auto age = [](const QString& path) {
            // Sets access and modification time to one hour ago. The first argument of utimensat
            // makes the path count as absolute or relative to the working directory, and the flag
            // would age a link itself and not its target.
            const struct timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, AT_SYMLINK_NOFOLLOW) == 0;
        };
        // young is left out on purpose, so it keeps the time of its creation and fails the age
        // condition alone.
        for (const QString& path : {stale, locked, holding, near, plainFile}) {
            QVERIFY(age(path));
        }
        const int held = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        runDownload(m_W, file(QStringLiteral("x.bin")), 1000);
        ::close(held);
        // The folder that meets all conditions is the one that goes; the checks after it make sure
        // that each exception is left in place, with its content where it has some.
        QVERIFY(!QFile::exists(stale));
        QVERIFY(QFileInfo(young).isDir());
        QVERIFY(QFileInfo(locked).isDir());
        QCOMPARE(readFile(holding + QStringLiteral("/notes.txt")), QByteArray("the user's"));
        QVERIFY(QFileInfo(near).isDir());
        QCOMPARE(readFile(plainFile), QByteArray("the user's"));
    }

    // Neither path can be looked up, yet neither fails with ENOENT. Only that error would prove
    // that there is no record.
    void historyClearingSeesOnlyAMissingRecordAsAbsent_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("journal below a file (ENOTDIR)") << "file/journal";
        QTest::newRow("journal a link loop (ELOOP)") << "loop";
    }

    void historyClearingSeesOnlyAMissingRecordAsAbsent()
    {
        // A record that cannot be looked at may still exist: pruning must not forget its job.
        QFETCH(QString, journal);
        writeFile(m_W.dir + QStringLiteral("/file"), "not a folder");
        // The link points to itself, so resolving it ends in ELOOP on each attempt.
        QVERIFY(QFile::link(m_W.dir + QStringLiteral("/loop"), m_W.dir + QStringLiteral("/loop")));
        const QString recovery = m_W.dir + QLatin1Char('/') + journal;
        // The storage is opened in the existing-only mode used for clearing the history. Both the
        // opening and the call are inside failure, so the test does not depend on which of them
        // reports the error.
        const QString outcome = failure([&] { open(m_W.root(), recovery, file(QStringLiteral("x.bin")), true)->forgetHistoryState(); });
        QCOMPARE(outcome, QStringLiteral("Cannot access native download recovery storage"));
    }

    // The lock covers the journal as a whole and not one download, so a second transaction with
    // another id and another file is refused too.
    void journalLockExcludesASecondTransaction()
    {
        auto first = open(m_W, file(QStringLiteral("x.bin")));
        // This attempt comes from the same process. A lock that belongs to the process, as fcntl
        // record locks do, would let it through.
        QCOMPARE(failure([&] { open(m_W, file(QStringLiteral("y.bin"), QStringLiteral("keep-both"), "y", k_OtherId)); }),
                 QStringLiteral("Transfer recovery storage is in use"));
        QProcess child;
        // The same attempt from another process. The child prints the message it got, and the wait
        // has a deadline so that a child blocked on the lock fails the test instead of hanging it.
        child.start(QStringLiteral(STORAGE_CHILD_PATH),
                    {QStringLiteral("open"), root(), m_W.recovery(), k_OtherId});
        QVERIFY(child.waitForFinished(TestDeadline::ms()));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Transfer recovery storage is in use"));
        // Destroying the first storage object releases the lock, and the opening that was refused
        // before must now succeed. An exception there would fail the test.
        first.reset();
        open(m_W, file(QStringLiteral("y.bin"), QStringLiteral("keep-both"), "y", k_OtherId));
    }

    // The rows cover the two private folders and the lock file. Each one would let another user
    // influence the recovery if its owner were not checked.
    void foreignOwnershipIsRefused_data()
    {
        QTest::addColumn<QString>("owned");
        QTest::addColumn<QString>("error");
        QTest::newRow("journal") << "recovery" << "Unsafe download recovery ownership";
        QTest::newRow("state") << "root/.corvantis-download-state" << "Unsafe download recovery ownership";
        QTest::newRow("lock") << "recovery/store.lock" << "Unsafe download recovery lock";
    }

    void foreignOwnershipIsRefused()
    {
        QFETCH(QString, owned);
        QFETCH(QString, error);
        // Changing the owner of a file needs root, so without it the test is skipped rather than
        // passed.
        if (::geteuid() != 0) {
            QSKIP("giving a folder to another user needs root");
        }
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 1000, 1);
        const QByteArray path = QFile::encodeName(m_W.dir + QLatin1Char('/') + owned);
        struct stat before;
        QCOMPARE(::lstat(path.constData(), &before), 0);
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        QCOMPARE(failure([&] { open(m_W, d); }), error);
        struct stat after;
        QCOMPARE(::lstat(path.constData(), &after), 0);
        // The refusal must not alter the entry either. The storage normally keeps these folders
        // private, and changing the mode of something that belongs to another user would be a
        // repair nobody asked for.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(::chown(path.constData(), 0, 0), 0);
        // With the old owner back the same download opens again, so the refusal left no lasting
        // mark on the records.
        open(m_W, d);
    }

    // The parent is known by two signs, the token in its marker and the identity of the folder.
    // Each row breaks one of them: the recreated folder has no marker, and the copy has the right
    // marker on another inode.
    void movedOrReplacedParentsAreRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("recreated") << "recreate" << "Download parent ownership changed; preserve recovery state";
        QTest::newRow("copied with its marker")
            << "copy" << "Download directory identity changed; choose the original destination again";
    }

    void movedOrReplacedParentsAreRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        const Download d = file(QStringLiteral("sub/x.bin"));
        // Two pieces create sub with its marker and a record that refers to it. The folder is
        // changed while no storage object is open, as it would be between two starts of the
        // program.
        runDownload(m_W, d, 1000, 2);
        QVERIFY(QDir().rename(root(QStringLiteral("sub")), root(QStringLiteral("old"))));
        if (change == QLatin1String("recreate")) {
            makeDirectory(root(QStringLiteral("sub")));
        } else {
            QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), root(QStringLiteral("old")),
                                                              root(QStringLiteral("sub"))}), 0);
        }
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }), error);
    }

    // The rows change a folder while a storage object is in use, at three places: the direct
    // parent, a folder above it, and the state folder. The storage has to look at the path again
    // on each operation and cannot rely on its check at opening.
    void swappedFoldersAreCaught_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("link");
        QTest::newRow("parent for a link") << "a/b" << true;
        QTest::newRow("middle folder for a link") << "a" << true;
        QTest::newRow("staging folder for a link") << ".corvantis-download-state" << true;
        QTest::newRow("parent moved and remade") << "a/b" << false;
    }

    void swappedFoldersAreCaught()
    {
        QFETCH(QString, folder);
        QFETCH(bool, link);
        const Download d = file(QStringLiteral("a/b/x.bin"));
        auto storage = open(m_W, d);
        storage->bind(d.content.size(), sha256Hex(d.content));
        storage->append(0, d.content.left(1000));
        const QString path = root(folder);
        const QString elsewhere = m_W.dir + QStringLiteral("/elsewhere");
        // The new place is outside the destination but inside the workspace, so the rename stays
        // on one file system. The folder keeps its inode, and descriptors that are open on it
        // still work.
        QVERIFY(QDir().rename(path, elsewhere));
        if (link) {
            // The link leads back to the very folder that was moved. Comparing identities through
            // the link would find no difference, so the link itself has to be refused.
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            makeDirectory(path);
        }
        const QString expected = link ? QStringLiteral("Unsafe download directory")
                                      : QStringLiteral("Download directory was moved or replaced");
        QCOMPARE(failure([&] { storage->append(1000, d.content.mid(1000, 1000)); }), expected);
        // complete is checked as well as append, since it may finish an interrupted publication
        // and must not do so in a swapped folder.
        QCOMPARE(failure([&] { storage->complete(); }), expected);
        // Nothing was written through the swapped path.
        QVERIFY(!QFile::exists(path + QStringLiteral("/x.bin")));
        // The record still shows the first piece alone, so the refused append was not committed.
        QCOMPARE(readJson(record()).value(QLatin1String("offset")).toInt(), 1000);
    }

    // The previous file is exchanged with the new one and kept in staging as a .swap file. It is
    // the user's only copy of the old bytes, so finishing the download does not delete it.
    void replacementKeepsThePreviousFile()
    {
        writeFile(root(QStringLiteral("data.bin")), "previous bytes");
        const QString previous = identityOf(root(QStringLiteral("data.bin")));
        const Download d = file(QStringLiteral("data.bin"), QStringLiteral("replace"));
        auto storage = open(m_W, d);
        QVERIFY(!storage->skipped());
        storage.reset();
        runDownload(m_W, d, 1000);
        QCOMPARE(readFile(root(QStringLiteral("data.bin"))), d.content);
        const QString swap = staging() + QLatin1Char('/') + k_Id + QStringLiteral(".swap");
        QCOMPARE(readFile(swap), QByteArray("previous bytes"));
        // The identity shows that the old file was moved and not copied, so nothing of it could
        // get lost on the way.
        QCOMPARE(identityOf(swap), previous);
        // Only clearing the history discards it.
        QVERIFY(open(m_W, d, true)->forgetHistoryState());
        QVERIFY(!QFile::exists(swap));
        QCOMPARE(readFile(root(QStringLiteral("data.bin"))), d.content);
    }

    // The crash falls between the exchange and the commit of its result. The record says
    // replacing, the destination already holds the new bytes, and the restart has to work out from
    // the two files which side of the exchange it is on.
    void crashAfterTheExchangeIsFinishedByComplete()
    {
        writeFile(root(QStringLiteral("data.bin")), "previous bytes");
        const Download d = file(QStringLiteral("data.bin"), QStringLiteral("replace"));
        runDownload(m_W, d, 1000, 5);
        // Flag 2 asks for an atomic exchange of two names. Matching the target name picks the
        // publication itself and not an earlier trial of the flag on other files.
        crashAfter([](int flags, const QByteArray& to) { return flags == 2 && to == "data.bin"; }, [&] { runDownload(m_W, d, 1000); });
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("replacing"));
        QCOMPARE(readFile(root(QStringLiteral("data.bin"))), d.content);
        // complete recognises the finished exchange and commits done. A second exchange at this
        // point would put the previous bytes back into the destination.
        QVERIFY(open(m_W, d)->complete());
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("done"));
        QCOMPARE(readFile(staging() + QLatin1Char('/') + k_Id + QStringLiteral(".swap")),
                 QByteArray("previous bytes"));
    }

    // The same gap for a file without a predecessor: it has its final name, but the record still
    // says publishing.
    void crashAfterPublicationIsFinishedByComplete()
    {
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 1000, 5);
        crashAfter([](int flags, const QByteArray& to) { return flags == 1 && to == "x.bin"; }, [&] { runDownload(m_W, d, 1000); });
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("publishing"));
        auto storage = open(m_W, d);
        storage->cancel(); // a finished publication completes instead of being canceled
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("done"));
        QCOMPARE(readFile(root(QStringLiteral("x.bin"))), d.content);
    }

    // Only the exchange flag is turned off, so other renames work as usual. The policy cannot be
    // honoured without it, as two separate renames would leave a moment with no file under the
    // name.
    void replacementWithoutExchangeIsRefusedUpFront()
    {
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt2 = [](int a, const char* b, int c, const char* e, unsigned int f) {
            if (f == 2) {
                errno = EINVAL;
                return -1;
            }
            return transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f);
        };
        transfer_disk::setMutatingCalls(calls);
        writeFile(root(QStringLiteral("data.bin")), "previous bytes");
        const Download d = file(QStringLiteral("data.bin"), QStringLiteral("replace"));
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("destination filesystem cannot safely replace an existing file because "
                                "atomic exchange is unsupported. Select this file again with Keep both or "
                                "Skip; Resume cannot change this policy."));
        // The previous file is intact after the refusal. The hook is still installed here, and
        // cleanup takes care of it.
        QCOMPARE(readFile(root(QStringLiteral("data.bin"))), QByteArray("previous bytes"));
    }

    // The file changes after the last check and before the exchange, so the exchange brings out
    // something other than the recorded original. The test demands that the user's new version
    // ends up under its name again and that the record keeps the conflict.
    void destinationChangedDuringReplacementIsAConflict()
    {
        writeFile(root(QStringLiteral("data.bin")), "previous bytes");
        const Download d = file(QStringLiteral("data.bin"), QStringLiteral("replace"));
        runDownload(m_W, d, 1000, 5);
        static QString s_Path;
        s_Path = root(QStringLiteral("data.bin"));
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt2 = [](int a, const char* b, int c, const char* e, unsigned int f) {
            // Makes the edit happen once. A further exchange with the same target, such as one
            // that undoes the first, must pass through without another edit.
            static bool edited = false;
            if (f == 2 && !edited && QByteArray(e) == "data.bin") {
                // The user saves a new version right before the exchange.
                edited = true;
                // Removing the file before writing makes a new file instead of changing the old
                // one in place, as many programs do when they save.
                QFile::remove(s_Path);
                writeFile(s_Path, "the user's new version");
            }
            return transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f);
        };
        transfer_disk::setMutatingCalls(calls);
        QCOMPARE(failure([&] { runDownload(m_W, d, 1000); }),
                 QStringLiteral("Destination changed during replacement; previous bytes retained"));
        transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
        QCOMPARE(readFile(s_Path), QByteArray("the user's new version"));
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("conflict"));
        const Tree before = snapshot(root());
        auto storage = open(m_W, d);
        // cancel, forget and forgetHistoryState would each remove staging files, which may hold
        // bytes the user still needs. The first two refuse with an exception, and the last one
        // answers false so that pruning can simply go on.
        QCOMPARE(failure([&] { storage->cancel(); }),
                 QStringLiteral("Replacement conflict must be recovered before canceling"));
        QCOMPARE(failure([&] { storage->forget(); }),
                 QStringLiteral("Replacement conflict must be recovered before clearing history"));
        QVERIFY(!storage->forgetHistoryState());
        storage.reset();
        const Tree after = snapshot(root());
        QCOMPARE(after.keys(), before.keys());
    }

    // The reserved name is found once and then saved with the group. With Photos and Photos (1)
    // taken the group gets Photos (2), and later entries must use that folder and not search for a
    // free name again.
    void folderReservationFindsItsFolderAgain()
    {
        makeDirectory(root(QStringLiteral("Photos")));
        makeDirectory(root(QStringLiteral("Photos (1)")));
        const Download folder = groupEntry(k_Id, QString(), true);
        QCOMPARE(runDownload(m_W, folder, 1000), root(QStringLiteral("Photos (2)")));
        // A later entry of the group, after a restart, lands in the same folder.
        const Download photo = groupEntry(k_OtherId, QStringLiteral("trip/beach.jpg"), false);
        // Another id with the same group. Photos (2) now exists, so a new search would end in
        // Photos (3); the saved reservation and the marker prevent that.
        QCOMPARE(runDownload(m_W, photo, 500), root(QStringLiteral("Photos (2)/trip/beach.jpg")));
        QCOMPARE(readFile(root(QStringLiteral("Photos (2)/trip/beach.jpg"))), photo.content);
        QCOMPARE(readFile(root(QStringLiteral("Photos (2)/.corvantis-folder-id"))), k_Group.toUtf8());
        const QJsonObject group = readJson(m_W.recovery() + QStringLiteral("/group-") + k_Group + QStringLiteral(".json"));
        QCOMPARE(group.value(QLatin1String("state")).toString(), QStringLiteral("ready"));
        QCOMPARE(group.value(QLatin1String("selected")).toString(), QStringLiteral("Photos (2)"));
        // The user's own Photos folder is still empty, hidden files included, so no marker was
        // left in it while searching.
        QVERIFY(QDir(root(QStringLiteral("Photos"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

        QVERIFY(QDir().rename(root(QStringLiteral("Photos (2)")), root(QStringLiteral("Renamed"))));
        const Download late = groupEntry(QStringLiteral("1c3e5a7c-9e1b-4d3f-8a5c-7e9b1d3f5a7c"),
                                         QStringLiteral("late.jpg"), false);
        // The renamed folder still carries the marker, but it is not searched for. The entry is
        // refused, since making Photos (2) again would split the group over two folders.
        QCOMPARE(failure([&] { runDownload(m_W, late, 500); }), QStringLiteral("Download folder was moved or removed"));
    }

    // With skip, a folder that is already there is shared rather than avoided: the new file goes
    // in beside the old one. The policy then applies to each file, and new.jpg is free.
    void skipAdoptsTheExistingFolder()
    {
        makeDirectory(root(QStringLiteral("Photos")));
        writeFile(root(QStringLiteral("Photos/old.jpg")), "old");
        const Download photo = groupEntry(k_Id, QStringLiteral("new.jpg"), false, QStringLiteral("skip"));
        QCOMPARE(runDownload(m_W, photo, 500), root(QStringLiteral("Photos/new.jpg")));
        QCOMPARE(readFile(root(QStringLiteral("Photos/old.jpg"))), QByteArray("old"));
    }

    // Each renameAt2 fails with EINVAL, as on a file system that does not know its flags. Folders
    // can then not be prepared under a private name and moved into place, and files need another
    // way to be published without overwriting.
    void foldersWithoutRenameFlagsAreMadeInPlace()
    {
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        calls.renameAt2 = [](int, const char*, int, const char*, unsigned int) {
            errno = EINVAL;
            return -1;
        };
        transfer_disk::setMutatingCalls(calls);
        makeDirectory(root(QStringLiteral("Photos")));
        const Download photo = groupEntry(k_Id, QStringLiteral("a.jpg"), false);
        QCOMPARE(runDownload(m_W, photo, 500), root(QStringLiteral("Photos (1)/a.jpg")));
        const QJsonObject group = readJson(m_W.recovery() + QStringLiteral("/group-") + k_Group + QStringLiteral(".json"));
        // The methods in use are written into the records, so that a restart knows which traces an
        // interrupted step may have left: mkdir-v1 for the group's folder and hardlink-v1 for the
        // file.
        QCOMPARE(group.value(QLatin1String("publication")).toString(), QStringLiteral("mkdir-v1"));
        QCOMPARE(readJson(record()).value(QLatin1String("publication")).toString(), QStringLiteral("hardlink-v1"));
        QCOMPARE(readFile(root(QStringLiteral("Photos (1)/a.jpg"))), photo.content);
    }

    // A marker whose content is no UUID was not written by the storage in this form. Overwriting
    // it could destroy something of the user's, so the folder is refused as a parent.
    void unrecognizedMarkersAreKept()
    {
        writeFile(root(QStringLiteral(".corvantis-folder-id")), "not a uuid");
        QCOMPARE(failure([&] { open(m_W, file(QStringLiteral("x.bin"))); }),
                 QStringLiteral("Unrecognized download directory marker; preserve its contents"));
        QCOMPARE(readFile(root(QStringLiteral(".corvantis-folder-id"))), QByteArray("not a uuid"));
    }

    // A folder entry has no bytes, so makeDirectory takes the place of bind, append and finish. It
    // makes the missing folders on the way as well, here Photos, sub and deeper.
    void makeDirectoryCompletesFolderEntries()
    {
        const Download folder = groupEntry(k_Id, QStringLiteral("sub/deeper"), true);
        auto storage = open(m_W, folder);
        QVERIFY(!storage->complete());
        storage->makeDirectory();
        QVERIFY(QFileInfo(root(QStringLiteral("Photos/sub/deeper"))).isDir());
        QVERIFY(storage->complete());
        storage.reset();
        // The counterpart: the same call on a file entry is refused, so a caller that mixes up the
        // two kinds does not get a folder under the file's name.
        QCOMPARE(failure([&] { open(m_W, file(QStringLiteral("f"), QStringLiteral("keep-both"), "x", k_OtherId))
                                   ->makeDirectory(); }),
                 QStringLiteral("Not a directory transfer"));
    }

    // Canceling removes the part file but keeps the record in the state canceled, so a restart
    // does not take the download up again. forget is the separate step that removes the record
    // too.
    void cancelRemovesStagingOnly()
    {
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 1000, 2);
        auto storage = open(m_W, d);
        storage->cancel();
        QVERIFY(!storage->complete());
        QCOMPARE(readJson(record()).value(QLatin1String("state")).toString(), QStringLiteral("canceled"));
        QVERIFY(!QFile::exists(staging() + QLatin1Char('/') + k_Id + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(root(QStringLiteral("x.bin"))));
        storage->forget();
        QVERIFY(!QFile::exists(record()));
    }

    // The rows set the saved state by hand while a swap file is present. Only done proves that the
    // swap file is a leftover of a finished replacement; in the other states it may be the last
    // copy of the user's bytes.
    void historyPruningKeepsPreviousBytes_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("removed");
        QTest::newRow("canceled with a swap file") << "canceled" << false;
        QTest::newRow("done with a swap file") << "done" << true;
        QTest::newRow("publishing") << "publishing" << false;
    }

    void historyPruningKeepsPreviousBytes()
    {
        QFETCH(QString, state);
        QFETCH(bool, removed);
        writeFile(root(QStringLiteral("data.bin")), "previous bytes");
        const Download d = file(QStringLiteral("data.bin"), QStringLiteral("replace"));
        // A real replacement runs to its end first, so record and swap file are genuine and the
        // state written below is the one thing that differs.
        runDownload(m_W, d, 1000);
        const QString swap = staging() + QLatin1Char('/') + k_Id + QStringLiteral(".swap");
        QVERIFY(QFile::exists(swap));
        QJsonObject r = readJson(record());
        r.insert(QLatin1String("state"), state);
        writeJson(record(), r);
        const Tree before = snapshot(m_W.dir);
        QCOMPARE(open(m_W, d, true)->forgetHistoryState(), removed);
        QCOMPARE(QFile::exists(swap), !removed);
        QCOMPARE(QFile::exists(record()), !removed);
        if (!removed) {
            // A refused pruning must leave all names in the workspace as they were, in the journal
            // as well as in the destination.
            QCOMPARE(snapshot(m_W.dir).keys(), before.keys());
        }
        QCOMPARE(readFile(root(QStringLiteral("data.bin"))), d.content);
    }

    // Clearing the history may concern downloads that never left a trace here. The rows cover a
    // workspace without any storage folders and one whose folders were made by another download.
    void historyClearingCreatesNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("untouched folder") << "none";
        QTest::newRow("folder used by another download") << "other";
    }

    void historyClearingCreatesNothing()
    {
        QFETCH(QString, layout);
        if (layout == QLatin1String("other")) {
            runDownload(m_W, file(QStringLiteral("y"), QStringLiteral("keep-both"), "y", k_OtherId), 10);
        }
        const Tree before = snapshot(m_W.dir);
        const Download d = file(QStringLiteral("x.bin"));
        // The last argument asks for existing state only. Opening normally would create the
        // journal, the state folder and a record, just to delete the record again.
        auto storage = open(m_W, d, true);
        // No record counts as successfully forgotten, so the caller may drop its history entry.
        // forget accepts the same situation without an error.
        QVERIFY(storage->forgetHistoryState());
        storage->forget();
        QVERIFY(!storage->complete());
        // An object opened this way is not a way to start a download: without a record there is no
        // offset or snapshot to write against.
        QCOMPARE(failure([&] { storage->append(0, "x"); }), QStringLiteral("No existing download transaction record"));
        storage.reset();
        QCOMPARE(snapshot(m_W.dir).keys(), before.keys());
        // A destination that is gone keeps the history until it is back.
        QCOMPARE(failure([&] { open(root(QStringLiteral("gone")), m_W.recovery(), d, true); }),
                 QStringLiteral("Choose an accessible local destination folder"));
    }

    // Clears a download that stands at offset 2000. Both the record in the journal and the part
    // file in staging have to go, although they lie in different places.
    void historyClearingForgetsExistingState()
    {
        const Download d = file(QStringLiteral("x.bin"));
        runDownload(m_W, d, 1000, 2);
        // Only the destination is recorded, and the loop below checks in one direction: paths may
        // vanish from it, but no new one may appear.
        const Tree before = snapshot(root());
        open(m_W, d, true)->forget();
        QVERIFY(!QFile::exists(record()));
        QVERIFY(!QFile::exists(staging() + QLatin1Char('/') + k_Id + QStringLiteral(".part")));
        // Nothing appeared in the user's folder.
        for (const QString& path : snapshot(root()).keys()) {
            QVERIFY2(before.contains(path), qPrintable(path));
        }
    }

    // In this layout the destination holds everything, and there is no journal beside it. The
    // download must be finished in place with the old record, not moved to the new layout halfway.
    void legacyDownloadsFinishByHardLink()
    {
        // An older layout: record and lock in the destination state folder, format 2.
        const QString state = root(QStringLiteral(".corvantis-download-state"));
        makeDirectory(state);
        // Gives the state folder mode 0700, the same private mode the storage uses for folders it
        // makes itself.
        QFile::setPermissions(state, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeJson(state + QStringLiteral("/format"), QJsonObject{{"format", 2}});
        const Download d = file(QStringLiteral("legacy.bin"));
        const QByteArray first = d.content.left(2000);
        writeFile(state + QLatin1Char('/') + k_Id + QStringLiteral(".part"), first);
        // The record has no format field and stands at offset 2000, which matches the 2000 bytes
        // written to the part file. The parent is given by its identity alone, as there is no
        // token or marker.
        writeJson(state + QLatin1Char('/') + k_Id + QStringLiteral(".json"),
                  QJsonObject{{"id", k_Id}, {"parent", identityOf(root())}, {"requested", "legacy.bin"},
                              {"name", "legacy.bin"}, {"policy", "keep-both"}, {"directory", false},
                              {"offset", 2000}, {"state", "receiving"}, {"original", QJsonValue()},
                              {"bytes", d.content.size()}, {"sha256", QString::fromLatin1(sha256Hex(d.content))}});
        auto storage = open(m_W, d);
        // Here the lock lies in the destination. Choosing another journal therefore does not get
        // around it, and the opening fails while the first object lives.
        QCOMPARE(failure([&] { open(root(), m_W.dir + QStringLiteral("/other-recovery"), d); }),
                 QStringLiteral("Another download is using this legacy destination"));
        QCOMPARE(storage->offset(), 2000);
        storage.reset();
        // Resumes at 2000 and appends the remaining three pieces of 1000 bytes before publishing.
        QCOMPARE(runDownload(m_W, d, 1000), root(QStringLiteral("legacy.bin")));
        QCOMPARE(readFile(root(QStringLiteral("legacy.bin"))), d.content);
        const QJsonObject r = readJson(state + QLatin1Char('/') + k_Id + QStringLiteral(".json"));
        QCOMPARE(r.value(QLatin1String("state")).toString(), QStringLiteral("done"));
        // The finished record still has no format field, and the check on record() below shows
        // that no second record was made in the journal. An old record thus keeps its form to the
        // end.
        QVERIFY(!r.contains(QLatin1String("format")));
        QVERIFY(QFile::exists(state + QStringLiteral("/store.lock")));
        QVERIFY(!QFile::exists(record()));
    }
};

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestDownloadStorage)
#include "tst_downloadstorage.moc"
