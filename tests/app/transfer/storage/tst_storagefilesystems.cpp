// The download storage on file systems other than the test's disk: a FUSE passthrough
// fixture whose switches take away renameat2 flags, hard links or exclusive mkdir or shorten
// names; tmpfs; a document-portal folder re-granted after a restart, through the fixture
// mounted at /run/user/<uid>/doc and through the real xdg-document-portal under
// dbus-run-session. All mounts live in this process's own mount namespace.
#include "deadline.h"
#include "mountfixtures.h"
#include "storagetestsupport.h"
#include "transferdisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace storagetest;

namespace {

// The default id for records and downloads. The journal names each record after its id, so a
// further download into the same journal needs an id of its own.
const QString k_Id = QStringLiteral("61a3c5e7-9b1d-4f3a-8c5e-7a9c1e3a5c7e");
const QString k_Group = QStringLiteral("83c5e7a9-1d3f-4b5c-9e7a-9c1e3a5c7e9a");

// Empty when the fixture was not built; the FUSE tests check for that and skip, while the tmpfs
// and portal tests still run.
QString fixtureProgram()
{
#ifdef FUSE_FIXTURE_PATH
    return QStringLiteral(FUSE_FIXTURE_PATH);
#else
    return QString();
#endif
}

// A single file of 7000 patterned bytes. Callers that start more than one download change the id,
// and turn it into a folder entry by setting group and groupName.
Download fileDownload(const QString& relative, const QString& policy = QStringLiteral("keep-both"))
{
    Download d;
    d.id = k_Id;
    d.relative = relative;
    d.policy = policy;
    d.content = pattern(7000, 21);
    return d;
}

// Bytes that are not a JSON object give an empty object, whose lookups yield 0 or an empty string,
// so a bad record shows up as a failed comparison.
QJsonObject readRecord(const QString& recovery, const QString& id = k_Id)
{
    return QJsonDocument::fromJson(readFile(recovery + QLatin1Char('/') + id + QStringLiteral(".json"))).object();
}

} // namespace

// Each test takes a numbered folder, mounts a file system inside it or below the runtime
// directory, runs downloads through that mount and judges them by the returned path, the files and
// the journal record. Where it can, it reads the result from beneath the mount. The tmpfs over
// /run is shared by all tests and has to exist before m_RuntimeDir is used.
class TestStorageFileSystems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Temp;
    // Held by pointer because the mount is made in initTestCase(), where a failure can be
    // reported, and released in cleanupTestCase().
    std::unique_ptr<Mount> m_Run;
    QString m_RuntimeDir;
    int m_Case = 0;

    // The counter keeps folders apart when the rows of one test ask for the same name, giving for
    // example "1-fuse" and "2-fuse".
    QString fresh(const QString& what)
    {
        const QString dir = m_Temp.path() + QStringLiteral("/%1-%2").arg(++m_Case).arg(what);
        makeDirectory(dir);
        return dir;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Temp.isValid());
        // A /run of our own, so /run/user/<uid>/doc can be mounted without touching the
        // machine's.
        m_Run = std::make_unique<Mount>(QStringLiteral("tmpfs"), QStringLiteral("/run"), QStringLiteral("tmpfs"),
                                        QStringLiteral("mode=0755,size=64m"));
        QVERIFY2(m_Run->ok(), qPrintable(m_Run->error()));
        m_RuntimeDir = QStringLiteral("/run/user/%1").arg(::geteuid());
        // Has to follow the mount: the new tmpfs starts empty and hides whatever was at this path
        // before.
        makeDirectory(m_RuntimeDir);
        // A runtime directory must belong to its user with mode 0700; the portal test hands this
        // one to its session as XDG_RUNTIME_DIR.
        QVERIFY(QFile::setPermissions(m_RuntimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanupTestCase()
    {
        // Lets go of /run while the test object still exists, after the last test that uses the
        // runtime directory.
        m_Run.reset();
    }

    // An empty error means that downloads must work there. Otherwise the capability probe and a
    // real download must both fail with exactly that text, and the test ends before it looks at
    // hardLinks and nameBytes.
    void fuseSwitches_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("hardLinks");
        QTest::addColumn<int>("nameBytes");
        // The storage reports 240 bytes here and takes a smaller limit from the file system where
        // there is one, as in the 100-byte row.
        QTest::newRow("passthrough") << QStringList() << QString() << false << 240;
        QTest::newRow("no renameat2 flags") << QStringList{"--no-rename-flags"} << QString() << true << 240;
        QTest::newRow("no hard links")
            << QStringList{"--no-links"}
            << QStringLiteral("Cannot atomically publish a download hard link: %1 (OS error %2)")
                   .arg(QString::fromLocal8Bit(std::strerror(EPERM))).arg(EPERM)
            << false << 240;
        // Expects the same text as missing hard links alone: the lack of links decides, whether or
        // not rename flags are there.
        QTest::newRow("neither") << QStringList{"--no-links", "--no-rename-flags"}
                                 << QStringLiteral("Cannot atomically publish a download hard link: %1 (OS error %2)")
                                        .arg(QString::fromLocal8Bit(std::strerror(EPERM))).arg(EPERM)
                                 << false << 240;
        QTest::newRow("mkdir without EEXIST")
            << QStringList{"--mkdir-no-eexist"}
            << QStringLiteral("Destination does not enforce exclusive directory creation") << false << 240;
        QTest::newRow("O_NOFOLLOW refused for files") << QStringList{"--nofollow-eloop"} << QString() << false << 240;
        QTest::newRow("100-byte names") << QStringList{"--name-max", "100"} << QString() << false << 100;
        // The two short limits fall on either side of what the storage needs for its own state
        // names: 100 bytes still work, 63 are refused up front.
        QTest::newRow("63-byte names")
            << QStringList{"--name-max", "63"}
            << QStringLiteral("Destination filesystem filename limit cannot support owned download recovery state")
            << false << 63;
    }

    void fuseSwitches()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, error);
        QFETCH(bool, hardLinks);
        QFETCH(int, nameBytes);
        if (fixtureProgram().isEmpty()) {
            QSKIP("the FUSE fixture was not built (install libfuse3-dev)");
        }
        const QString dir = fresh(QStringLiteral("fuse"));
        // The fixture shows the backing folder at mnt, so a file written through the mount can be
        // read again from backing.
        FuseFixture fuse(fixtureProgram(), dir + QStringLiteral("/backing"), dir + QStringLiteral("/mnt"), switches);
        QVERIFY2(fuse.ok(), qPrintable(fuse.error()));
        Workspace w;
        w.dir = dir + QStringLiteral("/mnt");
        makeDirectory(w.root());
        // The journal lies outside the mount, so the switches affect the destination alone.
        const QString journal = dir + QStringLiteral("/recovery");

        transfer_disk::PublicationCapabilities caps;
        // caps is filled only if nothing is thrown; failure() gives an empty string then, which is
        // what the working rows expect.
        QCOMPARE(failure([&] { caps = transfer_disk::Directory(w.root()).publicationCapabilities(); }), error);
        // The probe tries real operations in the destination, so it has to remove its trial
        // entries; Hidden is included because they could be dot files.
        QVERIFY(QDir(w.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        if (!error.isEmpty()) {
            // No download can start there, and nothing is left behind.
            QCOMPARE(failure([&] { runDownload(w.root(), journal, fileDownload(QStringLiteral("x.bin")), 1000); }), error);
            QVERIFY(QDir(w.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
            return;
        }
        QCOMPARE(caps.filesystem, QStringLiteral("document/FUSE filesystem"));
        // Both abilities come from renameat2 flags, so one switch removes them together, while
        // publishing by link stays possible in each row that gets this far.
        QCOMPARE(caps.renameNoReplace, !hardLinks);
        QCOMPARE(caps.exchange, !hardLinks);
        QVERIFY(caps.linkPublicationSafe);
        QCOMPARE(caps.nameBytes, nameBytes);

        // A file and a folder download publish; the records say how.
        writeFile(w.root() + QStringLiteral("/x.bin"), "already here");
        const Download d = fileDownload(QStringLiteral("x.bin"));
        // The name is taken and the policy is keep-both, so x.bin becomes "x (1).bin" and the file
        // already there stays for the replacement test below.
        QCOMPARE(runDownload(w.root(), journal, d, 1000), w.root() + QStringLiteral("/x (1).bin"));
        // Read from the backing folder, which shows that the bytes went through the mount to the
        // real file.
        QCOMPARE(readFile(dir + QStringLiteral("/backing/root/x (1).bin")), d.content);
        // Format 4 marks publication by hard link and 3 publication by rename, so the record must
        // match the switch.
        QCOMPARE(readRecord(journal).value(QLatin1String("format")).toInt(), hardLinks ? 4 : 3);
        Download photo = fileDownload(QStringLiteral("p.jpg"));
        photo.id = QStringLiteral("0f2e4c6a-8b0d-4e2f-9a4c-6e8a0c2e4a6c");
        // With a group the entry lands inside the group's folder: p.jpg ends up as Photos/p.jpg.
        photo.group = k_Group;
        photo.groupName = QStringLiteral("Photos");
        QCOMPARE(runDownload(w.root(), journal, photo, 1000), w.root() + QStringLiteral("/Photos/p.jpg"));

        // Replacing needs the atomic exchange.
        Download replace = fileDownload(QStringLiteral("x.bin"), QStringLiteral("replace"));
        replace.id = QStringLiteral("1e3c5a7e-9d1b-4c3e-8f5a-7c9e1b3d5f7a");
        const QString replaced = failure([&] { runDownload(w.root(), journal, replace, 1000); });
        // Without an exchange the old and new file cannot swap places in one step, so the storage
        // must refuse and leave the old bytes where they are.
        if (hardLinks) {
            QCOMPARE(replaced, QStringLiteral("document/FUSE filesystem cannot safely replace an existing file "
                                              "because atomic exchange is unsupported. Select this file again "
                                              "with Keep both or Skip; Resume cannot change this policy."));
            QCOMPARE(readFile(w.root() + QStringLiteral("/x.bin")), QByteArray("already here"));
        } else {
            QCOMPARE(replaced, QString());
            QCOMPARE(readFile(w.root() + QStringLiteral("/x.bin")), replace.content);
        }

        // Links are refused however the file system answers O_NOFOLLOW.
        QVERIFY(QFile::link(w.root() + QStringLiteral("/x (1).bin"), w.root() + QStringLiteral("/alias")));
        transfer_disk::Directory rootDir(w.root());
        // The error must be ELOOP in each row, including the one whose fixture answers O_NOFOLLOW
        // with an error for ordinary files too.
        QCOMPARE(failure([&] { rootDir.open(QStringLiteral("alias"), false, false); }),
                 QStringLiteral("Cannot open download state alias: %1").arg(QString::fromLocal8Bit(std::strerror(ELOOP))));
        // The link's target opens under its own name, so the refusal above concerns the link and
        // not the file behind it.
        QVERIFY(rootDir.open(QStringLiteral("x (1).bin"), false, false));

        // Of the rows that get this far only the 100-byte one enters. Its name is 101 ASCII
        // letters, so 101 bytes, one past the limit, and the message must quote 100.
        if (nameBytes < 240) {
            const QString longName = QString(nameBytes + 1, QLatin1Char('n'));
            Download tooLong = fileDownload(longName);
            tooLong.id = QStringLiteral("2a4c6e8a-0c2e-4a6c-8e0a-2c4e6a8c0e2a");
            QCOMPARE(failure([&] { runDownload(w.root(), journal, tooLong, 1000); }),
                     QStringLiteral("Filename exceeds the %1-byte limit of document/FUSE filesystem, including "
                                    "encrypted filenames and copy suffixes. Select a shorter filename before "
                                    "downloading.").arg(nameBytes));
        }
    }

    // The same storage without FUSE: the mount itself is the destination root, and the journal
    // stays in the folder outside it.
    void tmpfsDownloads()
    {
        const QString dir = fresh(QStringLiteral("tmpfs"));
        Mount tmpfs(QStringLiteral("tmpfs"), dir + QStringLiteral("/mnt"), QStringLiteral("tmpfs"),
                    QStringLiteral("size=32m,mode=0755"));
        QVERIFY2(tmpfs.ok(), qPrintable(tmpfs.error()));
        const QString root = tmpfs.path();
        const QString journal = dir + QStringLiteral("/recovery");
        // Rename without replacing, exchange and link publication must all be there, so the
        // replace policy below has what it needs.
        const auto caps = transfer_disk::Directory(root).publicationCapabilities();
        QVERIFY(caps.renameNoReplace && caps.exchange && caps.linkPublicationSafe);
        // Only FUSE gets a name of its own in messages; tmpfs is reported with the general
        // wording.
        QCOMPARE(caps.filesystem, QStringLiteral("destination filesystem"));
        writeFile(root + QStringLiteral("/x.bin"), "previous");
        const Download d = fileDownload(QStringLiteral("x.bin"), QStringLiteral("replace"));
        runDownload(root, journal, d, 1000);
        QCOMPARE(readFile(root + QStringLiteral("/x.bin")), d.content);
        // The journal on another file system keeps the download's state too.
        QCOMPARE(readRecord(journal).value(QLatin1String("state")).toString(), QStringLiteral("done"));
    }

    void photosKeepTheirFolderAcrossRestarts()
    {
        // A folder download into a root that holds Photos and Photos (1) takes Photos (2); after
        // each restart the next entry finds Photos (2) again, here on tmpfs.
        const QString dir = fresh(QStringLiteral("photos"));
        Mount tmpfs(QStringLiteral("tmpfs"), dir + QStringLiteral("/mnt"), QStringLiteral("tmpfs"),
                    QStringLiteral("size=32m,mode=0755"));
        QVERIFY2(tmpfs.ok(), qPrintable(tmpfs.error()));
        const QString root = tmpfs.path();
        makeDirectory(root + QStringLiteral("/Photos"));
        makeDirectory(root + QStringLiteral("/Photos (1)"));
        // The empty path stands for the folder itself. Parents come before their contents, as 2024
        // does before 2024/a.jpg.
        const QStringList entries = {QString(), QStringLiteral("2024"), QStringLiteral("2024/a.jpg"),
                                     QStringLiteral("b.jpg")};
        const QStringList ids = {QStringLiteral("3b5d7f9b-1c3e-4a5c-8e7a-9b1d3f5b7d9f"),
                                 QStringLiteral("4c6e8a0c-2d4f-4b6d-9f8b-0c2e4a6c8e0a"),
                                 QStringLiteral("5d7f9b1d-3e5a-4c7e-8a9c-1d3f5b7d9f1b"),
                                 QStringLiteral("6e8a0c2e-4f6b-4d8f-9b0d-2e4a6c8e0a2c")};
        for (int i = 0; i < entries.size(); ++i) {
            Download d;
            d.id = ids[i];
            d.relative = entries[i];
            // The shared group ties the four downloads together. Without it a later entry would
            // have no link to the Photos (2) chosen by the first and could end up in another
            // folder.
            d.group = k_Group;
            d.groupName = QStringLiteral("Photos");
            // Entries without the .jpg ending, here the empty path and 2024, are made as folders;
            // their content is set as well but not compared.
            d.directory = !entries[i].endsWith(QLatin1String(".jpg"));
            d.content = pattern(3000 + i, i);
            // Each entry is its own process start: a new transaction, a new journal lock.
            const QString target = runDownload(root, dir + QStringLiteral("/recovery"), d, 1000);
            // The empty entry returns the folder's own path without a trailing slash, hence the
            // separate case.
            QCOMPARE(target, entries[i].isEmpty() ? root + QStringLiteral("/Photos (2)")
                                                  : root + QStringLiteral("/Photos (2)/") + entries[i]);
            if (!d.directory) {
                QCOMPARE(readFile(target), d.content);
            }
        }
        // Hidden entries are listed so that the storage's state folder shows; apart from it
        // nothing may be left over, and no Photos (3) may appear.
        QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{".corvantis-download-state", "Photos", "Photos (1)", "Photos (2)"}));
        // The Photos folder that was there first belongs to someone else and must not receive any
        // entry.
        QVERIFY(QDir(root + QStringLiteral("/Photos")).isEmpty());
    }

    // All rows set the regrant flag. They differ in where the folder is mounted and in whether the
    // file changes while it is unmounted.
    void regrantedFoldersThroughTheFuseStandIn_data()
    {
        QTest::addColumn<bool>("inPortal");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("error");
        // The flag alone is not enough: outside the portal path a changed identity must be refused
        // as if it were not set.
        const QString moved = QStringLiteral("Download directory identity changed; choose the original destination again");
        QTest::newRow("portal folder") << true << false << QString();
        QTest::newRow("portal folder, original edited meanwhile")
            << true << true << QStringLiteral("Re-granted replacement target changed; previous bytes are preserved");
        QTest::newRow("other FUSE folder") << false << false << moved;
    }

    void regrantedFoldersThroughTheFuseStandIn()
    {
        QFETCH(bool, inPortal);
        QFETCH(bool, edited);
        QFETCH(QString, error);
        if (fixtureProgram().isEmpty()) {
            QSKIP("the FUSE fixture was not built (install libfuse3-dev)");
        }
        // The fixture stands in for the document portal at /run/user/<uid>/doc; restarting it
        // with other inode numbers gives the folder a new identity, as a new grant does. The
        // flag counts only there.
        const QString dir = fresh(QStringLiteral("regrant"));
        const QString backing = dir + QStringLiteral("/backing");
        // The mount point is the only difference between the portal rows and the other FUSE row.
        const QString mount = inPortal ? m_RuntimeDir + QStringLiteral("/doc") : dir + QStringLiteral("/mnt");
        const QString root = mount + QStringLiteral("/4f2a9c1e/Downloads");
        const QString journal = dir + QStringLiteral("/recovery");
        // The same file seen from beneath the mount, so it can be read and edited while no fixture
        // is running.
        const QString original = backing + QStringLiteral("/4f2a9c1e/Downloads/data.bin");
        makeDirectory(QFileInfo(original).path());
        writeFile(original, "the previous data");
        Download d = fileDownload(QStringLiteral("data.bin"), QStringLiteral("replace"));
        d.regrant = true;
        {
            // The scope ends the first fixture before the second takes the same mount point, which
            // plays the part of the restart.
            FuseFixture fuse(fixtureProgram(), backing, mount, {});
            QVERIFY2(fuse.ok(), qPrintable(fuse.error()));
            runDownload(root, journal, d, 1000, 3);
        }
        // Taken after the first run, this is the recorded identity of the folder, which the second
        // fixture is about to change.
        const QString before = readRecord(journal).value(QLatin1String("parent")).toString();
        if (edited) {
            writeFile(original, "edited while access was gone");
        }
        // Only the inode numbers move. Paths and bytes stay the same, so any refusal comes from
        // the identity or from the edit.
        FuseFixture fuse(fixtureProgram(), backing, mount, {QStringLiteral("--ino-offset"), QStringLiteral("1000000")});
        QVERIFY2(fuse.ok(), qPrintable(fuse.error()));
        // The attempt without the flag has to come first: once the flagged run succeeds, the
        // record holds the new identity and there is nothing left to refuse. It must also leave
        // the record usable for the next call.
        Download plain = d;
        plain.regrant = false;
        QCOMPARE(failure([&] { runDownload(root, journal, plain, 1000); }),
                 QStringLiteral("Download directory identity changed; choose the original destination again"));
        QCOMPARE(failure([&] { runDownload(root, journal, d, 1000); }), error);
        const QJsonObject record = readRecord(journal);
        if (error.isEmpty()) {
            // A completed run must have written the new identity into the record and put the new
            // bytes into the original file.
            QVERIFY(record.value(QLatin1String("parent")).toString() != before);
            QCOMPARE(record.value(QLatin1String("state")).toString(), QStringLiteral("done"));
            QCOMPARE(readFile(original), d.content);
        } else {
            // A refusal may not move the record to the new identity, and the user's bytes stay as
            // they were last written, edited or not.
            QCOMPARE(record.value(QLatin1String("parent")).toString(), before);
            QCOMPARE(readFile(original), edited ? QByteArray("edited while access was gone")
                                                : QByteArray("the previous data"));
        }
    }

    // The child does the granting and downloading inside its own D-Bus session and prints "key:
    // value" lines; this side judges those lines and the files in the real folder.
    void regrantedFolderThroughTheDocumentPortal()
    {
        // Programs in libexec are not on PATH, so this one is looked up by its full path.
        const QString portal = QStringLiteral("/usr/libexec/xdg-document-portal");
        const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (!QFile::exists(portal) || session.isEmpty()) {
            QSKIP("xdg-document-portal or dbus-run-session is missing; the FUSE stand-in covers re-granting");
        }
        const QString dir = fresh(QStringLiteral("portal"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The portal mounts its folder as doc below XDG_RUNTIME_DIR, which places it on the test's
        // own /run. The home variables keep its data out of the user's home.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_RuntimeDir);
        env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir + QStringLiteral("/home/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/home/config"));
        // The inherited address would name the user's running bus; dbus-run-session provides a new
        // one.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        child.setProcessEnvironment(env);
        child.start(session, {QStringLiteral("--"), QStringLiteral(STORAGE_CHILD_PATH), QStringLiteral("portal"), dir});
        QVERIFY(child.waitForFinished(TestDeadline::ms()));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QMap<QString, QString> lines;
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Splits at the first ": " only, so "unavailable: a: b" gives the key "unavailable"
            // and the value "a: b". A repeated key keeps its last value.
            lines.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
        }
        // Looked at before the exit code, because a portal that cannot run here is a reason to
        // skip and not a failure.
        if (lines.contains(QStringLiteral("unavailable"))) {
            QSKIP(qPrintable(QStringLiteral("the document portal cannot run here: ") + lines.value("unavailable")));
        }
        QVERIFY2(child.exitCode() == 0, qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
        qInfo("document portal: %s", qPrintable(lines.value(QStringLiteral("capabilities"))));
        QVERIFY(lines.value(QStringLiteral("first")).startsWith(m_RuntimeDir + QStringLiteral("/doc/")));
        // A new grant has to give another path, or the run would not test a changed folder at all.
        QVERIFY(lines.value(QStringLiteral("second")) != lines.value(QStringLiteral("first")));
        QCOMPARE(lines.value(QStringLiteral("filesystem")), QStringLiteral("document/FUSE filesystem"));
        QCOMPARE(lines.value(QStringLiteral("without regrant")),
                 QStringLiteral("Download directory identity changed; choose the original destination again"));
        QCOMPARE(lines.value(QStringLiteral("with regrant")), QStringLiteral("done"));
        // Read from the real folder and not through the portal. Length and seed must match those
        // the child uses for its download.
        QCOMPARE(readFile(dir + QStringLiteral("/real/Downloads/movie.bin")), pattern(9000, 31));
        // The neighbour whose name merely begins with the replaced file's name must keep its
        // content.
        QCOMPARE(readFile(dir + QStringLiteral("/real/Downloads/movie.bin.txt")), QByteArray("not replaced"));
    }
};

// The private namespace comes before everything else, because initTestCase() mounts over /run and
// would otherwise cover the machine's own. Both requirements are checked for the whole binary, so
// without /dev/fuse the tmpfs tests are skipped too.
int main(int argc, char** argv)
{
    QString why;
    if (!enterPrivateMounts(&why)) {
        skipBinary(QStringLiteral("FUSE, tmpfs and portal mounts need a private mount namespace: ") + why);
    }
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        skipBinary(QStringLiteral("/dev/fuse is missing (FUSE is not available)"));
    }
    QCoreApplication app(argc, argv);
    TestStorageFileSystems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagefilesystems.moc"
