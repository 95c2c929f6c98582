// The descriptor-based primitives of the download storage on the test's own file system, and
// the capability probe against file systems that the mutating-call table imitates.
#include "mutatingcalls.h"
#include "storagetestsupport.h"
#include "transferdisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace storagetest;
using transfer_disk::Directory;

namespace {

// Matches on the name prefix alone, so a leftover of any type counts. Hidden must be in the filter
// because the names start with a dot, and System brings in entries such as FIFOs and dangling
// links.
bool probeLeft(const QString& dir)
{
    return !QDir(dir).entryList({QStringLiteral(".corvantis-dir-pin-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

// Imitated file systems for the probe: each replaces one entry of the table.
enum class Imitation { NoRenameFlags, NoHardLinks, CopyingLinks, LenientLinks, LenientMkdir };
// The replacement functions receive only the arguments of the system call they stand in for, so
// the chosen imitation has to reach them through this static. Set it through imitate(), which
// installs the matching table as well.
Imitation s_Imitation;
int s_MkdirCalls = 0;

// Makes the real call first and then rewrites only one outcome. Under LenientMkdir a second mkdir
// of the same name really fails with EEXIST, yet the caller is told 0, as if it had created the
// folder. Other errors pass through unchanged.
int imitatedMkdir(int d, const char* n, mode_t m)
{
    int result = transfer_disk::systemMutatingCalls().mkdirAt(d, n, m);
    if (s_Imitation == Imitation::LenientMkdir && result != 0 && errno == EEXIST) {
        return 0;
    }
    ++s_MkdirCalls;
    return result;
}

int imitatedRename2(int a, const char* b, int c, const char* e, unsigned int f)
{
    // EINVAL is what renameat2 reports when a file system does not support the requested flags.
    // CopyingLinks refuses here too, so that hard links are the only way of publishing left and
    // their copying nature decides the result.
    if (s_Imitation == Imitation::NoRenameFlags || s_Imitation == Imitation::CopyingLinks) {
        errno = EINVAL;
        return -1;
    }
    return transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f);
}

// Each case breaks one promise of link(): that it works at all, that it refuses a taken name, or
// that both names share one inode. The other imitations get the real call.
int imitatedLink(int a, const char* b, int c, const char* e, int f)
{
    const auto& real = transfer_disk::systemMutatingCalls();
    switch (s_Imitation) {
    case Imitation::NoHardLinks:
        errno = EPERM;
        return -1;
    // Removing the target first makes the real link succeed where it should fail with EEXIST. The
    // result of the removal is ignored because a missing target is the ordinary case.
    case Imitation::LenientLinks:
        ::unlinkat(c, e, 0);
        return real.linkAt(a, b, c, e, f);
    case Imitation::CopyingLinks: {
        // A "link" that is a copy with an identity of its own.
        int from = ::openat(a, b, O_RDONLY | O_CLOEXEC);
        // O_EXCL keeps a taken name refused with EEXIST, so this imitation differs from a real
        // link in the identity of the new file and not in exclusiveness.
        int to = ::openat(c, e, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // One read of at most 64 bytes is copied, which limits this imitation to very short files.
        char buffer[64];
        ssize_t n = from >= 0 ? ::read(from, buffer, sizeof(buffer)) : -1;
        int saved = errno;
        if (to >= 0 && n > 0) {
            n = ::write(to, buffer, static_cast<size_t>(n));
        }
        if (from >= 0) {
            ::close(from);
        }
        if (to < 0) {
            return -1;
        }
        ::close(to);
        errno = saved;
        return 0;
    }
    default:
        return real.linkAt(a, b, c, e, f);
    }
}

// Another process's clean-up of dead probes, as it may run between any two steps of ours: it
// removes every probe folder it can lock and finds empty.
int s_SweepRoot = -1;
// Counts the folders actually removed, not those tried. It is reset when the sweeping table is
// installed.
int s_Swept = 0;

// Works in two passes: collect the names, then try to take each matching folder. Anything that
// cannot be opened, locked or removed is left alone without an error, since losing such a race is
// normal for a clean-up.
void sweepProbes()
{
    // closedir() closes the descriptor it was given, so a duplicate is handed over and the
    // caller's handle stays open. The duplicate shares its read position with the original, which
    // is why the listing is rewound before reading.
    DIR* listing = ::fdopendir(::dup(s_SweepRoot));
    if (listing == nullptr) {
        return;
    }
    ::rewinddir(listing);
    // Names are gathered before anything is removed, so the folder does not change while readdir()
    // is walking it.
    QStringList names;
    while (const dirent* entry = ::readdir(listing)) {
        names << QString::fromLocal8Bit(entry->d_name);
    }
    ::closedir(listing);
    // The whole name must match, with exactly 32 lower-case hex digits at the end. This is
    // narrower than the prefix probeLeft() looks for.
    static const QRegularExpression probe(QStringLiteral("^\\.corvantis-dir-pin-probe-[0-9a-f]{32}$"));
    for (const QString& name : names) {
        if (!probe.match(name).hasMatch()) {
            continue;
        }
        const QByteArray n = QFile::encodeName(name);
        const int folder = ::openat(s_SweepRoot, n.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The order matters: a folder is removed only once its lock is held. An flock belongs to
        // the open file description, so the fresh openat() above conflicts with a lock held
        // elsewhere even in this same process, and LOCK_NB turns that into a skip instead of a
        // hang. AT_REMOVEDIR fails on a folder with content, so only unlocked, empty folders are
        // counted.
        if (folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(s_SweepRoot, n.constData(), AT_REMOVEDIR) == 0) {
            ++s_Swept;
        }
        // Closing the descriptor also releases the lock if it was obtained.
        if (folder >= 0) {
            ::close(folder);
        }
    }
}

// The wrapped call has already run when its result arrives here, so the sweep falls between that
// call and the return to the storage code. errno is put back because the sweep makes system calls
// of its own, and the storage would otherwise read their error instead of its own.
int sweptAfter(int result)
{
    const int saved = errno;
    sweepProbes();
    errno = saved;
    return result;
}

// Wraps five entries so that a sweep follows each of them, and leaves the rest of the table as the
// system has it. The root descriptor is only borrowed: it must stay open for as long as calls go
// through this table. The wrappers call the system table directly, not the installed one, so they
// cannot call themselves.
void sweepAfterEveryStep(int root)
{
    s_SweepRoot = root;
    s_Swept = 0;
    transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
    calls.mkdirAt = [](int d, const char* n, mode_t m) {
        return sweptAfter(transfer_disk::systemMutatingCalls().mkdirAt(d, n, m));
    };
    calls.createAt = [](int d, const char* n, int f, mode_t m) {
        return sweptAfter(transfer_disk::systemMutatingCalls().createAt(d, n, f, m));
    };
    calls.renameAt = [](int a, const char* b, int c, const char* e) {
        return sweptAfter(transfer_disk::systemMutatingCalls().renameAt(a, b, c, e));
    };
    calls.renameAt2 = [](int a, const char* b, int c, const char* e, unsigned int f) {
        return sweptAfter(transfer_disk::systemMutatingCalls().renameAt2(a, b, c, e, f));
    };
    calls.linkAt = [](int a, const char* b, int c, const char* e, int f) {
        return sweptAfter(transfer_disk::systemMutatingCalls().linkAt(a, b, c, e, f));
    };
    transfer_disk::setMutatingCalls(calls);
}

// Starts from a fresh system table, so an imitation never builds on one left from before. The
// change is global to the process and lasts until cleanup() restores the real calls.
void imitate(Imitation imitation)
{
    s_Imitation = imitation;
    s_MkdirCalls = 0;
    transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
    calls.mkdirAt = imitatedMkdir;
    calls.renameAt2 = imitatedRename2;
    calls.linkAt = imitatedLink;
    transfer_disk::setMutatingCalls(calls);
}

} // namespace

// Lets the enum travel through QVariant, which the Imitation column of the data-driven test needs.
// The macro specializes a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Imitation)

class TestTransferDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Temp;
    // Folder of the current test row, set anew by init().
    QString m_Dir;

private slots:
    // Qt Test runs this before every test function and again for each data row, so rows never see
    // each other's files.
    void init()
    {
        QVERIFY(m_Temp.isValid());
        // The row tag is part of the name, as in "createRecordNeverTouchesATakenName-hard link". A
        // test without rows has no tag, and its folder name simply ends in the dash.
        m_Dir = m_Temp.path() + QStringLiteral("/") + QTest::currentTestFunction() +
                QStringLiteral("-") + (QTest::currentDataTag() ? QTest::currentDataTag() : "");
        QVERIFY(QDir().mkpath(m_Dir));
    }

    // Runs after a failed test as well. Without it, an imitated table or a crash point would stay
    // installed and spoil the tests that follow.
    void cleanup()
    {
        transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
        removeCrashPoint();
    }

    void invalidComponentsAreRefusedBeforeAnyCall_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        // Built from pieces because the NUL has to sit inside the string. As a C string this name
        // would end after "a" and so address a different file.
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }

    void invalidComponentsAreRefusedBeforeAnyCall()
    {
        QFETCH(QString, name);
        Directory dir(m_Dir);
        // Put in place before the operations, so that the count checked at the end covers them.
        installCrashPoint(0, nullptr);
        // Each entry puts the bad name in one argument and keeps the others valid. The exchange
        // names files "a" and "b" that do not exist, so getting the component error there shows
        // that names are checked before any file is looked up.
        const QList<std::function<void()>> operations = {
            [&] { dir.open(name, true, true); },
            [&] { dir.open(name, false, false); },
            [&] { dir.exists(name); },
            [&] { dir.remove(name); },
            [&] { dir.child(name, true); },
            [&] { dir.createExclusiveDirectory(name); },
            [&] { dir.read(name); },
            [&] { dir.save(name, "x"); },
            [&] { dir.createRecord(name, "x", true); },
            [&] { dir.link(dir, QStringLiteral("ok"), name); },
            [&] { dir.moveNoReplace(dir, name, QStringLiteral("ok")); },
            [&] { dir.exchange(dir, QStringLiteral("a"), QStringLiteral("b"), name); },
        };
        for (const auto& operation : operations) {
            QCOMPARE(failure(operation), QStringLiteral("Invalid filesystem component"));
        }
        QCOMPARE(mutatingCallsSeen(), 0);
        QVERIFY(QDir(m_Dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // For ENOENT, which is 2 on Linux, the expected text ends in "(OS error 2)". The expectation
    // is built from strerror() so that it holds under any locale.
    void systemErrorsCarryTheCLibraryText()
    {
        const QString text = failure([] { transfer_disk::systemError(QStringLiteral("Doing it"), ENOENT); });
        QCOMPARE(text, QStringLiteral("Doing it: %1 (OS error %2)")
                           .arg(QString::fromLocal8Bit(std::strerror(ENOENT))).arg(ENOENT));
    }

    void directoriesNeverFollowTheirLastLink()
    {
        makeDirectory(m_Dir + QStringLiteral("/real"));
        QVERIFY(QFile::link(m_Dir + QStringLiteral("/real"), m_Dir + QStringLiteral("/alias")));
        writeFile(m_Dir + QStringLiteral("/file"), "x");
        // "alias" leads to a perfectly good directory and is still refused, with the same text as
        // a missing path or a plain file.
        for (const char* name : {"alias", "missing", "file"}) {
            QCOMPARE(failure([&] { Directory(m_Dir + QLatin1Char('/') + QLatin1String(name)); }),
                     QStringLiteral("Unsafe download directory"));
        }
        // Doubled slashes, "." and a trailing slash are cleaned away, so the stored path can be
        // compared and extended as text.
        Directory dir(m_Dir + QStringLiteral("//real/./"));
        QCOMPARE(dir.path, m_Dir + QStringLiteral("/real"));
        Directory parent(m_Dir);
        QCOMPARE(failure([&] { parent.child(QStringLiteral("alias"), true); }),
                 QStringLiteral("Unsafe download folder component"));
        QCOMPARE(failure([&] { parent.child(QStringLiteral("file"), false); }),
                 QStringLiteral("Unsafe download folder component"));
        QVERIFY(parent.child(QStringLiteral("real"), true));
    }

    void openTakesRegularFilesOnly()
    {
        writeFile(m_Dir + QStringLiteral("/target"), "keep");
        QVERIFY(QFile::link(m_Dir + QStringLiteral("/target"), m_Dir + QStringLiteral("/link")));
        makeDirectory(m_Dir + QStringLiteral("/folder"));
        QCOMPARE(::mkfifo(QFile::encodeName(m_Dir + QStringLiteral("/fifo")).constData(), 0600), 0);
        Directory dir(m_Dir);
        // ELOOP is the error of an open that refuses to follow a symbolic link. The link's target
        // is a regular file, so following it would have succeeded.
        QCOMPARE(failure([&] { dir.open(QStringLiteral("link"), false, true); }),
                 QStringLiteral("Cannot open download state link: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(ELOOP))));
        QCOMPARE(failure([&] { dir.open(QStringLiteral("folder"), false, false); }),
                 QStringLiteral("Cannot safely open a regular download file"));
        // A FIFO opens without blocking and is refused.
        QCOMPARE(failure([&] { dir.open(QStringLiteral("fifo"), false, false); }),
                 QStringLiteral("Cannot safely open a regular download file"));
        // Only the start of the message is fixed here, as the rest is the system's error text. The
        // read below shows that the refused open did not truncate the file.
        QVERIFY(failure([&] { dir.open(QStringLiteral("target"), true, true); })
                    .startsWith(QStringLiteral("Cannot open download state target: ")));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/target")), QByteArray("keep"));
        QVERIFY(dir.exists(QStringLiteral("link")));
        QVERIFY(!dir.exists(QStringLiteral("nothing")));
        // Removing a name that is not there counts as done and must not throw, whereas a folder
        // under that name is an error.
        dir.remove(QStringLiteral("nothing"));
        QCOMPARE(failure([&] { dir.remove(QStringLiteral("folder")); }),
                 QStringLiteral("Cannot remove download state"));
        // A taken name gives an empty result instead of an exception, so callers must test what
        // they get back.
        QVERIFY(!dir.createExclusiveDirectory(QStringLiteral("folder")));
        auto created = dir.createExclusiveDirectory(QStringLiteral("fresh"));
        QVERIFY(created);
        QCOMPARE(created->path, m_Dir + QStringLiteral("/fresh"));
    }

    // Takes one open Directory through three states of its path: nothing there, a new folder in
    // its place, and a link. The last link leads to the very folder that is held open, so
    // comparing identities through the link would find a match; it has to be refused for being a
    // link.
    void verifyPathNoticesAReplacedFolder()
    {
        makeDirectory(m_Dir + QStringLiteral("/dest"));
        Directory dir(m_Dir + QStringLiteral("/dest"));
        dir.verifyPath();
        QVERIFY(QDir().rename(m_Dir + QStringLiteral("/dest"), m_Dir + QStringLiteral("/moved")));
        QCOMPARE(failure([&] { dir.verifyPath(); }), QStringLiteral("Unsafe download directory"));
        makeDirectory(m_Dir + QStringLiteral("/dest"));
        QCOMPARE(failure([&] { dir.verifyPath(); }),
                 QStringLiteral("Download directory was moved or replaced"));
        QVERIFY(QDir(m_Dir + QStringLiteral("/dest")).removeRecursively());
        QVERIFY(QFile::link(m_Dir + QStringLiteral("/moved"), m_Dir + QStringLiteral("/dest")));
        QCOMPARE(failure([&] { dir.verifyPath(); }), QStringLiteral("Unsafe download directory"));
    }

    // The limit is inclusive: 65536 bytes (64 * 1024) are read, one byte more is refused.
    void readLimitsRecordsTo64KiB()
    {
        writeFile(m_Dir + QStringLiteral("/big"), QByteArray(65537, 'x'));
        writeFile(m_Dir + QStringLiteral("/fits"), QByteArray(65536, 'y'));
        Directory dir(m_Dir);
        QCOMPARE(failure([&] { dir.read(QStringLiteral("big")); }),
                 QStringLiteral("Download record is too large"));
        QCOMPARE(dir.read(QStringLiteral("fits")), QByteArray(65536, 'y'));
    }

    void saveReplacesWholeFilesAndLeavesNoTemporary()
    {
        Directory dir(m_Dir);
        dir.save(QStringLiteral("record"), "first");
        // Plants a leftover under the temporary name. The next save must neither fail on it nor
        // let its content through, and the final listing shows that it is gone.
        writeFile(m_Dir + QStringLiteral("/record.new"), "stale half-written");
        dir.save(QStringLiteral("record"), "second");
        QCOMPARE(readFile(m_Dir + QStringLiteral("/record")), QByteArray("second"));
        QCOMPARE(QDir(m_Dir).entryList(QDir::Files | QDir::Hidden), QStringList{"record"});
    }

    void createRecordNeverTouchesATakenName_data()
    {
        QTest::addColumn<bool>("hardlink");
        QTest::newRow("rename") << false;
        QTest::newRow("hard link") << true;
    }

    // Runs the same checks for both ways of publishing. A taken name yields false, and the
    // identity check would notice a file swapped for another. Hidden files are part of the final
    // listing, so a private name left behind by either the refused or the successful call would
    // show up.
    void createRecordNeverTouchesATakenName()
    {
        QFETCH(bool, hardlink);
        writeFile(m_Dir + QStringLiteral("/taken"), "theirs");
        const QString before = identityOf(m_Dir + QStringLiteral("/taken"));
        Directory dir(m_Dir);
        QVERIFY(!dir.createRecord(QStringLiteral("taken"), "ours", hardlink));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/taken")), QByteArray("theirs"));
        QCOMPARE(identityOf(m_Dir + QStringLiteral("/taken")), before);
        QVERIFY(dir.createRecord(QStringLiteral("free"), "ours", hardlink));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/free")), QByteArray("ours"));
        QCOMPARE(QDir(m_Dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"free", "taken"}));
    }

    void createRecordRemovesItsPrivateNameOnFailure()
    {
        // With links failing, the record's content cannot reach its public name, so the call
        // throws after its preparations. The folder must then be as empty as before.
        imitate(Imitation::NoHardLinks);
        Directory dir(m_Dir);
        QVERIFY(failure([&] { dir.createRecord(QStringLiteral("marker"), "x", true); })
                    .startsWith(QStringLiteral("Cannot atomically publish a download hard link: ")));
        QVERIFY(QDir(m_Dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    void movesAndExchangesNeverReplace()
    {
        writeFile(m_Dir + QStringLiteral("/a"), "A");
        writeFile(m_Dir + QStringLiteral("/b"), "B");
        Directory dir(m_Dir);
        // A taken target is an ordinary answer, reported as false, while the missing source
        // further down throws.
        QVERIFY(!dir.moveNoReplace(dir, QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(!dir.link(dir, QStringLiteral("a"), QStringLiteral("b")));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/b")), QByteArray("B"));
        // Both names exist before and after; only the contents trade places, so "a" now reads "B"
        // and "b" reads "A".
        dir.exchange(dir, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("backup"));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/a")), QByteArray("B"));
        QCOMPARE(readFile(m_Dir + QStringLiteral("/b")), QByteArray("A"));
        QVERIFY(dir.moveNoReplace(dir, QStringLiteral("a"), QStringLiteral("c")));
        QVERIFY(dir.link(dir, QStringLiteral("c"), QStringLiteral("d")));
        // Equal identities show that the link is a second name for the same file, not a copy with
        // equal content.
        QCOMPARE(identityOf(m_Dir + QStringLiteral("/c")), identityOf(m_Dir + QStringLiteral("/d")));
        QVERIFY(failure([&] { dir.exchange(dir, QStringLiteral("missing"), QStringLiteral("b"),
                                           QStringLiteral("backup")); })
                    .startsWith(QStringLiteral("Atomic local replacement unavailable: ")));
    }

    void filesHashAndIdentify()
    {
        const QByteArray bytes = pattern(200000, 5);
        writeFile(m_Dir + QStringLiteral("/f"), bytes);
        Directory dir(m_Dir);
        auto file = dir.open(QStringLiteral("f"), false, false);
        QCOMPARE(file->hash(), sha256Hex(bytes));
        // The identity must come out the same from the open file, from the path and from the
        // directory entry, since comparing them is how a replaced file is recognized.
        QCOMPARE(file->identity(), identityOf(m_Dir + QStringLiteral("/f")));
        QCOMPARE(dir.entryIdentity(QStringLiteral("f")), file->identity());
        QCOMPARE(Directory(m_Dir).identity(), dir.identity());
    }

    void probeMeasuresThisFileSystem()
    {
        Directory dir(m_Dir);
        const auto caps = dir.publicationCapabilities();
        // These checks depend on where the temporary folder lies: its file system must support
        // both rename flags and hard links.
        QVERIFY(caps.renameNoReplace);
        QVERIFY(caps.exchange);
        QVERIFY(caps.linkPublicationSafe);
        QCOMPARE(caps.nameBytes, 240);
        QCOMPARE(caps.filesystem, QStringLiteral("destination filesystem"));
        QVERIFY(!probeLeft(m_Dir));
    }

    // An empty error means that the probe must succeed. Only then is the renames column compared,
    // because a probe that throws returns no capabilities.
    void probeAgainstImitatedFileSystems_data()
    {
        QTest::addColumn<Imitation>("imitation");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("renames");
        QTest::newRow("no rename flags") << Imitation::NoRenameFlags << QString() << false;
        QTest::newRow("no hard links")
            << Imitation::NoHardLinks
            << QStringLiteral("Cannot atomically publish a download hard link: %1 (OS error %2)")
                   .arg(QString::fromLocal8Bit(std::strerror(EPERM))).arg(EPERM)
            << true;
        // Rename flags are missing as well, which leaves links as the only means of publishing. As
        // the copy has another identity than its source, the probe has to refuse altogether.
        QTest::newRow("copying links, no rename flags")
            << Imitation::CopyingLinks
            << QStringLiteral("Destination cannot safely publish by hard link; preserve recovery data")
            << false;
        QTest::newRow("links replace")
            << Imitation::LenientLinks
            << QStringLiteral("Destination does not enforce exclusive hard links") << true;
        QTest::newRow("mkdir without EEXIST")
            << Imitation::LenientMkdir
            << QStringLiteral("Destination does not enforce exclusive directory creation") << true;
    }

    void probeAgainstImitatedFileSystems()
    {
        QFETCH(Imitation, imitation);
        QFETCH(QString, error);
        QFETCH(bool, renames);
        imitate(imitation);
        Directory dir(m_Dir);
        transfer_disk::PublicationCapabilities caps;
        // caps is filled inside the lambda and keeps its default values if the probe throws, which
        // is why it is looked at only for an empty error.
        QCOMPARE(failure([&] { caps = dir.publicationCapabilities(); }), error);
        if (error.isEmpty()) {
            QCOMPARE(caps.renameNoReplace, renames);
            QCOMPARE(caps.exchange, renames);
            QVERIFY(caps.linkPublicationSafe);
        }
        // The probe folder goes in every case.
        QVERIFY(!probeLeft(m_Dir));
    }

    // Another process clears dead probes while ours runs: our probe folder is never one it
    // can take, not even in the moment it is made.
    void probeSurvivesAnotherProcessesCleanUp()
    {
        Directory dir(m_Dir);
        // The handle is borrowed from dir, which outlives the probe call below.
        sweepAfterEveryStep(dir.handle);
        const auto caps = dir.publicationCapabilities();
        QVERIFY(caps.renameNoReplace);
        QVERIFY(caps.linkPublicationSafe);
        // Zero means that no sweep found the probe folder both unlocked and empty, including the
        // sweep that runs right after mkdirAt, before the storage has control again.
        QCOMPARE(s_Swept, 0);
        QVERIFY(!probeLeft(m_Dir));
    }

    void probeRefusesATakenProbeName()
    {
        // A probe that cannot make its folder (here: an existing one) stops at once.
        transfer_disk::MutatingCalls calls = transfer_disk::systemMutatingCalls();
        // Nothing is created on disk; every attempt is told that the name is taken. This is the
        // opposite of LenientMkdir, which hides that answer.
        calls.mkdirAt = [](int, const char*, mode_t) {
            errno = EEXIST;
            return -1;
        };
        transfer_disk::setMutatingCalls(calls);
        Directory dir(m_Dir);
        QCOMPARE(failure([&] { dir.publicationCapabilities(); }),
                 QStringLiteral("Cannot reserve filesystem capability probe"));
    }
};

// Supplies a main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTransferDisk)
#include "tst_transferdisk.moc"
