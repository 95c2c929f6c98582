/*
 * Builds small deterministic downloads, runs them through FileDownloadStorage and checks that an
 * interruption at a chosen file system call loses nothing of the user's. A scenario splits into
 * setup, an interruptible run and a restart. The crash walk sets up a new workspace for each crash
 * point, takes a snapshot, runs the scenario in a forked child that is stopped before call k, then
 * restarts it in the parent and compares the new tree with the snapshot. The crash point works
 * through a replaceable table of mutating calls whose counter lives in this process's statics, so
 * the table must be installed before the calls to be counted and put back afterwards.
 */
#include "storagetestsupport.h"

#include "mutatingcalls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace storagetest {

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The bytes depend on size and seed alone, so a child process or a later restart can rebuild the
// content it needs for the comparison. With the same seed a shorter pattern is a prefix of a
// longer one; give contents that must differ different seeds.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    quint32 state = 2166136261u ^ static_cast<quint32>(seed);
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after very short
        // periods.
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Truncates in place, so an existing file keeps its inode and therefore its identityOf value.
// Throws when the file can't be opened or takes fewer bytes than given.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error(("cannot write " + path).toStdString());
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(("cannot read " + path).toStdString());
    }
    return file.readAll();
}

void makeDirectory(const QString& path)
{
    if (!QDir().mkpath(path)) {
        throw std::runtime_error(("cannot make " + path).toStdString());
    }
}

// Device and inode name the file itself and not its path: a rename or a hard link keeps the value,
// a copy with equal bytes gets another. lstat makes a symbolic link count as itself. Empty when
// the path can't be examined.
QString identityOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return QStringLiteral("%1:%2").arg(static_cast<qulonglong>(st.st_dev))
        .arg(static_cast<qulonglong>(st.st_ino));
}

// Turns the outcome into text, where empty means success. Only exceptions derived from
// std::exception are caught; others pass through to the caller.
QString failure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Prefers memory over disk because the crash walks create and delete a whole workspace for each
// point. The type check keeps an ordinary directory at that path from being taken for a tmpfs.
QString scratchBase()
{
    struct statfs fs;
    constexpr long tmpfsMagic = 0x01021994;
    return ::statfs("/dev/shm", &fs) == 0 && fs.f_type == tmpfsMagic ? QStringLiteral("/dev/shm")
                                                                      : QDir::tempPath();
}

namespace {

// Adds everything below root/relative, keyed by the path from root without a leading slash; root
// itself gets no entry. A directory that can't be opened adds no children, while an unreadable
// regular file throws through readFile.
void walk(const QString& root, const QString& relative, Tree& tree)
{
    const QString path = relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
    DIR* listing = ::opendir(QFile::encodeName(path).constData());
    if (!listing) {
        return;
    }
    // Names are collected and the listing closed before descending, so deep trees don't hold one
    // open descriptor for each level.
    QStringList names;
    while (struct dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String("..")) {
            names.append(name);
        }
    }
    ::closedir(listing);
    for (const QString& name : names) {
        const QString child = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        const QString full = root + QLatin1Char('/') + child;
        // lstat keeps links from being followed, so a link to a folder is recorded as 'l' and not
        // walked, which also rules out endless loops through links. An entry that vanished since
        // the listing is skipped.
        struct stat st;
        if (::lstat(QFile::encodeName(full).constData(), &st) != 0) {
            continue;
        }
        Entry entry;
        entry.identity = identityOf(full);
        entry.bytes = st.st_size;
        if (S_ISREG(st.st_mode)) {
            entry.kind = 'f';
            entry.sha256 = sha256Hex(readFile(full));
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISLNK(st.st_mode)) {
            entry.kind = 'l';
        }
        tree.insert(child, entry);
        if (entry.kind == 'd') {
            walk(root, child, tree);
        }
    }
}

} // namespace

Tree snapshot(const QString& root)
{
    Tree tree;
    walk(root, QString(), tree);
    return tree;
}

// The constructor takes its arguments by position, several of them strings in a row, so a swapped
// pair could still compile. Keep this the one place that spells out the order.
std::unique_ptr<FileDownloadStorage> open(const QString& root, const QString& recovery,
                                          const Download& download, bool existingOnly)
{
    return std::make_unique<FileDownloadStorage>(download.id, root, download.relative,
                                                 download.policy, download.group,
                                                 download.groupName, download.directory, recovery,
                                                 download.regrant, existingOnly);
}

std::unique_ptr<FileDownloadStorage> open(const Workspace& workspace, const Download& download,
                                          bool existingOnly)
{
    return open(workspace.root(), workspace.recovery(), download, existingOnly);
}

// Resumes from whatever the storage already holds. A negative stopAfter goes through to finish();
// zero or more limits the pieces appended by this call and leaves the download unfinished, even
// when all bytes have arrived. For 9000 bytes in chunks of 3000, stopAfter 0 only binds size and
// hash, 1 leaves 3000 bytes, and 3 leaves all 9000 without finish().
QString runDownload(const QString& root, const QString& recovery, const Download& download,
                    int chunk, int stopAfter)
{
    auto storage = open(root, recovery, download);
    if (storage->complete()) {
        return storage->target();
    }
    if (download.directory) {
        storage->makeDirectory();
        return storage->target();
    }
    if (storage->skipped()) {
        return storage->target();
    }
    storage->validateDownload();
    storage->bind(download.content.size(), sha256Hex(download.content));
    // pieces counts this call's appends only, while the position comes from the storage, so a
    // resumed download continues at its own offset. The last piece may be shorter: 8993 bytes go
    // as 3000, 3000 and 2993.
    for (int pieces = 0; storage->offset() < download.content.size(); ++pieces) {
        if (stopAfter >= 0 && pieces >= stopAfter) {
            return storage->target();
        }
        storage->append(storage->offset(), download.content.mid(storage->offset(), chunk));
    }
    if (stopAfter < 0) {
        storage->finish();
    }
    return storage->target();
}

QString runDownload(const Workspace& workspace, const Download& download, int chunk, int stopAfter)
{
    return runDownload(workspace.root(), workspace.recovery(), download, chunk, stopAfter);
}

namespace {

// Shared by content sizes and runs, so that a piece count given as stopAfter matches the content:
// three pieces cover both the 9000 and the 8993 byte file.
constexpr int k_Chunk = 3000;

const QString k_FileId = QStringLiteral("0b7d5f4e-2a61-4c3b-9e8f-1a2b3c4d5e6f");
const QString k_GroupId = QStringLiteral("5c0e9a71-6d2b-4f8e-a3c4-7b1d2e3f4a5b");
const QString k_FolderId = QStringLiteral("8e2f4a6c-1b3d-4c5e-9f70-2a4c6e8f0b1d");
const QString k_SubId = QStringLiteral("3a5c7e9f-0b2d-4e6f-8a1c-3e5a7c9e1f3b");
const QString k_PhotoId = QStringLiteral("9d1f3b5d-7e9a-4b2c-8d4e-6f8a0c2e4a6c");

Download reportDownload()
{
    Download d;
    d.id = k_FileId;
    d.relative = QStringLiteral("report.txt");
    d.content = pattern(3 * k_Chunk, 1);
    return d;
}

// The size is 7 short of three chunks, so the last append is a partial one of 2993 bytes.
Download replaceDownload()
{
    Download d;
    d.id = k_FileId;
    d.relative = QStringLiteral("data.bin");
    d.policy = QStringLiteral("replace");
    d.content = pattern(3 * k_Chunk - 7, 2);
    return d;
}

// Order matters: parents come before what lies in them, runAll works through the list in this
// order, and the reserve scenario's published list is matched to it by index. All three share one
// group. The photo's 6011 bytes take pieces of 3000, 3000 and 11.
QList<Download> photoDownloads()
{
    Download folder;
    folder.id = k_FolderId;
    folder.group = k_GroupId;
    folder.groupName = QStringLiteral("Photos");
    folder.directory = true;
    Download sub = folder;
    sub.id = k_SubId;
    sub.relative = QStringLiteral("sub");
    Download photo = folder;
    photo.id = k_PhotoId;
    photo.relative = QStringLiteral("sub/b.jpg");
    photo.directory = false;
    photo.content = pattern(2 * k_Chunk + 11, 3);
    return {folder, sub, photo};
}

// The user's own file already holds the wanted name, which is why the scenarios expect the
// download at "report (1).txt" and this file untouched.
void setupReport(const Workspace& w)
{
    makeDirectory(w.root());
    writeFile(w.root() + QStringLiteral("/report.txt"), "quarterly figures\n");
}

// Another size and seed than the download's content, so the previous file and its replacement can
// be told apart by hash.
void setupReplaced(const Workspace& w)
{
    makeDirectory(w.root());
    writeFile(w.root() + QStringLiteral("/data.bin"), pattern(5000, 9));
}

void runAll(const Workspace& w, const QList<Download>& downloads)
{
    for (const Download& d : downloads) {
        runDownload(w, d, k_Chunk);
    }
}

// Leaves a download that reports itself complete alone, so the same function can serve as the
// interrupted run and as each restart.
void cancelDownload(const Workspace& w, const Download& d)
{
    auto storage = open(w, d);
    if (!storage->complete()) {
        storage->cancel();
    }
}

void forgetDownload(const Workspace& w, const Download& d)
{
    open(w, d, true)->forget();
}

// The lambdas capture their downloads by value because the list outlives this function. What
// belongs in setup is work that should not be interrupted; only the calls made by run become crash
// points, and restart must reach the final state from any of them.
QList<Scenario> buildScenarios()
{
    QList<Scenario> list;
    const Download report = reportDownload();
    const Download replaced = replaceDownload();
    const QList<Download> photos = photoDownloads();

    Scenario create;
    create.name = QStringLiteral("create");
    create.downloads = {report};
    create.setup = setupReport;
    create.run = [report](const Workspace& w) { open(w, report); };
    create.restart = [report](const Workspace& w) { runDownload(w, report, k_Chunk); };
    create.published = {QStringLiteral("report (1).txt")};
    list.append(create);

    // Binding is done in setup with stopAfter 0, so the crash points fall into reopening the
    // download and its three appends. run stops short of finish().
    Scenario append = create;
    append.name = QStringLiteral("append");
    append.setup = [report](const Workspace& w) {
        setupReport(w);
        runDownload(w, report, k_Chunk, 0);
    };
    append.run = [report](const Workspace& w) { runDownload(w, report, k_Chunk, 3); };
    list.append(append);

    // Setup has already appended all 9000 bytes, so the run has only the reopening and finish()
    // left to be interrupted.
    Scenario finish = create;
    finish.name = QStringLiteral("finish");
    finish.setup = [report](const Workspace& w) {
        setupReport(w);
        runDownload(w, report, k_Chunk, 3);
    };
    finish.run = finish.restart;
    list.append(finish);

    Scenario replace;
    replace.name = QStringLiteral("replace");
    replace.downloads = {replaced};
    replace.setup = [replaced](const Workspace& w) {
        setupReplaced(w);
        runDownload(w, replaced, k_Chunk, 3);
    };
    replace.run = [replaced](const Workspace& w) { runDownload(w, replaced, k_Chunk); };
    replace.restart = replace.run;
    // Permits data.bin to change its identity, but only under the conditions checkInvariants sets
    // for the previous file.
    replace.replaced = {QStringLiteral("data.bin")};
    replace.published = {QStringLiteral("data.bin")};
    list.append(replace);

    Scenario reserve;
    reserve.name = QStringLiteral("reserve");
    reserve.downloads = photos;
    // With "Photos" and "Photos (1)" taken, the group has to settle on "Photos (2)". The file in
    // "Photos" shows whether an existing folder was touched.
    reserve.setup = [](const Workspace& w) {
        makeDirectory(w.root() + QStringLiteral("/Photos"));
        makeDirectory(w.root() + QStringLiteral("/Photos (1)"));
        writeFile(w.root() + QStringLiteral("/Photos/a.jpg"), pattern(100, 4));
    };
    reserve.run = [photos](const Workspace& w) { runAll(w, photos); };
    reserve.restart = reserve.run;
    reserve.folders = {QStringLiteral("Photos (2)"), QStringLiteral("Photos (2)/sub")};
    // One entry for each download, in the same order. The two folders have an empty name, since
    // there is no file content to compare for them.
    reserve.published = {QString(), QString(), QStringLiteral("Photos (2)/sub/b.jpg")};
    list.append(reserve);

    Scenario cancel = create;
    cancel.name = QStringLiteral("cancel");
    cancel.setup = [report](const Workspace& w) {
        setupReport(w);
        runDownload(w, report, k_Chunk, 1);
    };
    cancel.run = [report](const Workspace& w) { cancelDownload(w, report); };
    cancel.restart = cancel.run;
    // Both fields are inherited from create and must be undone: nothing may be published, and the
    // records must end as "canceled" instead of "done".
    cancel.published = {};
    cancel.publishes = false;
    list.append(cancel);

    // The whole download from nothing to the published file, for runs under strace.
    Scenario download = create;
    download.name = QStringLiteral("download");
    download.run = create.restart;
    list.append(download);

    Scenario forget;
    forget.name = QStringLiteral("forget");
    forget.downloads = {replaced};
    forget.setup = [replaced](const Workspace& w) {
        setupReplaced(w);
        runDownload(w, replaced, k_Chunk);
    };
    // The replacement was completed in setup, before the snapshot, so data.bin with its new
    // content already counts as the user's file and must stay exactly as it is.
    forget.run = [replaced](const Workspace& w) { forgetDownload(w, replaced); };
    forget.restart = forget.run;
    forget.published = {QStringLiteral("data.bin")};
    forget.removesRecords = true;
    list.append(forget);
    return list;
}

const QRegularExpression k_RecordLeftover(QStringLiteral("^\\.record-[0-9a-f]{32}$"));
const QRegularExpression k_ProbeLeftover(QStringLiteral("^\\.corvantis-dir-pin-probe-[0-9a-f]{32}$"));
// A probe folder not named yet: an interruption right after its creation leaves it empty.
const QRegularExpression k_ProbeInTheMaking(QStringLiteral("^\\.corvantis-dir-pin-making-[0-9a-f]{32}$"));
const QString k_State = QStringLiteral(".corvantis-download-state");
const QString k_Marker = QStringLiteral(".corvantis-folder-id");

// Names of our own below the root, kept out of the user's view.
bool isPrivate(const QString& path)
{
    // The state folder and the probe folders hide everything beneath them, so any component of the
    // path may match. A marker or a record leftover is a single file, so only the last component
    // counts.
    const QStringList names = path.split(QLatin1Char('/'));
    for (const QString& name : names) {
        if (name == k_State || k_ProbeLeftover.match(name).hasMatch() || k_ProbeInTheMaking.match(name).hasMatch()) {
            return true;
        }
    }
    return names.last() == k_Marker || k_RecordLeftover.match(names.last()).hasMatch();
}

// What may stand in the private directories after any interruption.
QString privateProblem(const QString& path, const Entry& entry, const QSet<QString>& ids)
{
    // Expects a path that isPrivate accepted and returns an empty string when the entry is allowed
    // there. Probe folders are judged first, then the entry's depth below the state folder decides
    // which names are allowed.
    const QStringList names = path.split(QLatin1Char('/'));
    const QString last = names.last();
    static const QRegularExpression client(QStringLiteral("^client-[0-9a-f-]{36}$"));
    static const QRegularExpression stage(QStringLiteral("^group-[0-9a-f-]{36}\\.stage$"));
    const int state = names.indexOf(k_State);
    for (int i = 0; i < names.size(); ++i) {
        if (k_ProbeInTheMaking.match(names[i]).hasMatch()) {
            return i == names.size() - 1 && entry.kind == 'd' ? QString() : QStringLiteral("unexpected entry in a probe in the making");
        }
        if (k_ProbeLeftover.match(names[i]).hasMatch()) {
            static const QStringList probeFiles = {QStringLiteral("a"), QStringLiteral("b"),
                                                   QStringLiteral("link"), QStringLiteral("moved")};
            return i == names.size() - 1 || (i == names.size() - 2 && probeFiles.contains(last))
                ? QString() : QStringLiteral("unexpected entry in a probe folder");
        }
    }
    if (state < 0) {
        return last == k_Marker || k_RecordLeftover.match(last).hasMatch()
            ? QString() : QStringLiteral("unexpected private entry");
    }
    // Counts the names below the state folder. "Photos/.corvantis-download-state/client-X/Y.part"
    // has four names with the state folder at index 1, so its depth is 4 - 1 - 1 = 2, the level of
    // the staging files.
    const int depth = names.size() - state - 1;
    if (depth == 0) {
        return entry.kind == 'd' ? QString() : QStringLiteral("state folder is no folder");
    }
    if (depth == 1) {
        return last == QLatin1String("format") || k_RecordLeftover.match(last).hasMatch() ||
               (entry.kind == 'd' && client.match(last).hasMatch())
            ? QString() : QStringLiteral("unexpected entry in the destination state");
    }
    if (depth == 2) {
        if (last == QLatin1String("owner") || k_RecordLeftover.match(last).hasMatch() ||
            (entry.kind == 'd' && stage.match(last).hasMatch())) {
            return {};
        }
        // Staging files must carry the id of one of the scenario's downloads and be regular files,
        // so a leftover under a foreign id is reported.
        for (const QString& id : ids) {
            for (const char* suffix : {".part", ".incoming", ".swap"}) {
                if (last == id + QLatin1String(suffix) && entry.kind == 'f') {
                    return {};
                }
            }
        }
        return QStringLiteral("unexpected staging entry");
    }
    return depth == 3 && (last == k_Marker || last == k_Marker + QStringLiteral(".new"))
        ? QString() : QStringLiteral("unexpected entry in a staging folder");
}

} // namespace

// Built on first use and kept until the process ends, so references returned by scenario() stay
// valid.
const QList<Scenario>& scenarios()
{
    static const QList<Scenario> list = buildScenarios();
    return list;
}

const Scenario& scenario(const QString& name)
{
    for (const Scenario& s : scenarios()) {
        if (s.name == name) {
            return s;
        }
    }
    throw std::runtime_error(("no scenario " + name).toStdString());
}

// Returns all problems joined by "; ", or an empty string. before must be taken after setup and
// before the run. The first part holds after any interruption; restarted adds the checks of the
// final state and may be set only when the restart succeeded.
QString checkInvariants(const Scenario& s, const Workspace& w, const Tree& before, bool restarted)
{
    const Tree now = snapshot(w.root());
    QStringList problems;
    QSet<QByteArray> verified;
    QSet<QString> ids;
    for (const Download& d : s.downloads) {
        ids.insert(d.id);
        if (!d.directory) {
            verified.insert(sha256Hex(d.content));
        }
    }

    // Files and folders of the user that were there before.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (isPrivate(it.key())) {
            continue;
        }
        const auto found = now.find(it.key());
        // Identity is compared as well as content: a file of the user rewritten with the same
        // bytes under a new inode counts as changed.
        const bool same = found != now.end() && found->identity == it->identity &&
                          found->sha256 == it->sha256 && found->kind == it->kind;
        if (same) {
            continue;
        }
        // A replaced file passes only if its path now holds verified content and the previous
        // file, same inode and same bytes, still stands under a private name. Until the
        // replacement is final the user's old data must be recoverable.
        bool kept = false;
        if (s.replaced.contains(it.key()) && found != now.end() && verified.contains(found->sha256)) {
            for (auto p = now.begin(); p != now.end(); ++p) {
                kept = kept || (isPrivate(p.key()) && p->identity == it->identity &&
                                p->sha256 == it->sha256);
            }
        }
        if (!kept) {
            problems << QStringLiteral("%1 was changed or lost").arg(it.key());
        }
    }

    // Everything new: private state of our own form, the download's folders, verified files.
    QMap<QByteArray, int> copies;
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (isPrivate(it.key())) {
            const QString problem = privateProblem(it.key(), *it, ids);
            if (!problem.isEmpty()) {
                problems << QStringLiteral("%1: %2").arg(it.key(), problem);
            }
            continue;
        }
        const auto old = before.find(it.key());
        // An entry that kept its identity was already judged by the loop above. A replaced
        // data.bin has a new one, so it goes on to be counted as a published copy.
        if (old != before.end() && old->identity == it->identity) {
            continue;
        }
        if (it->kind == 'd') {
            if (!s.folders.contains(it.key())) {
                problems << QStringLiteral("%1: unexpected folder").arg(it.key());
            }
        } else if (it->kind != 'f' || !verified.contains(it->sha256)) {
            problems << QStringLiteral("%1: a file without the verified content").arg(it.key());
        } else {
            ++copies[it->sha256];
        }
    }
    // The same content under two public names means a restart published again instead of
    // recognising what the interrupted run had done.
    for (auto it = copies.begin(); it != copies.end(); ++it) {
        if (!s.publishes) {
            problems << QStringLiteral("a canceled download was published");
        } else if (it.value() > 1) {
            problems << QStringLiteral("verified content published %1 times").arg(it.value());
        }
    }

    // The journal holds our own names only.
    static const QRegularExpression journalName(
        QStringLiteral("^(store\\.lock|format|(group-)?[0-9a-f-]{36}\\.json)(\\.new)?$|^format\\.new$"));
    // A missing journal directory lists as empty and passes here. Names with ".new" are accepted
    // because an interruption may leave them behind.
    for (const QString& name : QDir(w.recovery()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot)) {
        if (!journalName.match(name).hasMatch()) {
            problems << QStringLiteral("journal holds %1").arg(name);
        }
    }

    if (restarted) {
        for (int i = 0; i < s.downloads.size(); ++i) {
            const Download& d = s.downloads[i];
            const QString recordPath = w.recovery() + QLatin1Char('/') + d.id + QStringLiteral(".json");
            if (s.removesRecords) {
                if (QFile::exists(recordPath)) {
                    problems << QStringLiteral("record of %1 remains").arg(d.id);
                }
                // With the record gone nothing would ever remove them (the previous file of a
                // replacement among them).
                for (auto it = now.begin(); it != now.end(); ++it) {
                    for (const char* suffix : {".part", ".swap", ".backup", ".failed", ".incoming"}) {
                        if (it.key().endsWith(QLatin1Char('/') + d.id + QLatin1String(suffix))) {
                            problems << QStringLiteral("%1 orphaned").arg(it.key());
                        }
                    }
                }
                continue;
            }
            // A record that doesn't exist makes readFile throw, so it reaches the caller as an
            // exception and not as an entry in the problem list.
            const QJsonObject record = QJsonDocument::fromJson(readFile(recordPath)).object();
            const QString state = record.value(QLatin1String("state")).toString();
            const QString wanted = s.publishes ? QStringLiteral("done") : QStringLiteral("canceled");
            if (state != wanted) {
                problems << QStringLiteral("record of %1 is %2").arg(d.id, state);
            }
            // The list may be shorter than the downloads, as for cancel, where it is empty. An
            // empty name skips the content check.
            const QString published = i < s.published.size() ? s.published[i] : QString();
            if (!published.isEmpty()) {
                const auto file = now.find(published);
                if (file == now.end() || file->sha256 != sha256Hex(d.content)) {
                    problems << QStringLiteral("%1 was not published").arg(published);
                }
            }
            // Staging names left beside a published file are links to it, never other bytes.
            for (auto it = now.begin(); it != now.end(); ++it) {
                for (const char* suffix : {".part", ".incoming"}) {
                    if (!it.key().endsWith(QLatin1Char('/') + d.id + QLatin1String(suffix))) {
                        continue;
                    }
                    // Equal identity proves that the staging name is a hard link to the published
                    // file. For a canceled download no such file exists, so any staging name still
                    // present is a problem.
                    const auto file = now.find(published);
                    if (!s.publishes || file == now.end() || file->identity != it->identity) {
                        problems << QStringLiteral("%1 left behind").arg(it.key());
                    }
                }
            }
        }
    }
    return problems.join(QStringLiteral("; "));
}

namespace {

// State of the counting table below, one set for the process. A forked child counts in its own
// copy, so the parent's values don't move with it.
int s_StopAt = 0;
int s_Seen = 0;
std::function<void()> s_Crash;
transfer_disk::MutatingCalls s_Under = transfer_disk::systemMutatingCalls();

bool s_OnlyFsync = false;

// Called ahead of the real operation, so the crash leaves that operation undone and the ones
// before it carried out. With s_OnlyFsync set, other calls aren't counted at all.
void reached(bool fsync = false)
{
    if (s_OnlyFsync && !fsync) {
        return;
    }
    // Counting starts at 1, so a stop value of 0 never matches and merely counts. The equality
    // also means that a crash function which returns is not called a second time, and the
    // operation then goes ahead.
    if (++s_Seen == s_StopAt && s_Crash) {
        s_Crash();
    }
}

const transfer_disk::MutatingCalls& real()
{
    return s_Under;
}

// Filled by position, so the order must follow the members of MutatingCalls. Each entry counts
// first and then forwards to the table in s_Under.
const transfer_disk::MutatingCalls k_Counted = {
    [](int d, const char* n, int f, mode_t m) { reached(); return real().createAt(d, n, f, m); },
    [](int d, const char* n, mode_t m) { reached(); return real().mkdirAt(d, n, m); },
    [](int d, const char* n, int f) { reached(); return real().unlinkAt(d, n, f); },
    [](int a, const char* b, int c, const char* e, int f) { reached(); return real().linkAt(a, b, c, e, f); },
    [](int a, const char* b, int c, const char* e) { reached(); return real().renameAt(a, b, c, e); },
    [](int a, const char* b, int c, const char* e, unsigned int f) {
        reached();
        return real().renameAt2(a, b, c, e, f);
    },
    [](int f, const void* b, size_t n, off_t o) { reached(); return real().pwrite(f, b, n, o); },
    [](int f, off_t s) { reached(); return real().ftruncate(f, s); },
    [](int f) { reached(true); return real().fsync(f); },
    [](int f, mode_t m) { reached(); return real().fchmod(f, m); },
};

} // namespace

// Imitates a file system that refuses the flags of renameat2, which Linux reports as EINVAL. Every
// other call still reaches the system.
const transfer_disk::MutatingCalls& withoutRenameFlags()
{
    static const transfer_disk::MutatingCalls calls = [] {
        transfer_disk::MutatingCalls c = transfer_disk::systemMutatingCalls();
        c.renameAt2 = [](int, const char*, int, const char*, unsigned int) {
            errno = EINVAL;
            return -1;
        };
        return c;
    }();
    return calls;
}

// A null calls means the system's own table. The table is copied, and all state is set before the
// counting table goes live, so the first counted call already sees the new values. Installing
// again starts the count at zero.
void installCrashPoint(int stopAt, std::function<void()> crash,
                       const transfer_disk::MutatingCalls* calls, bool onlyFsync)
{
    s_OnlyFsync = onlyFsync;
    s_Under = calls ? *calls : transfer_disk::systemMutatingCalls();
    s_StopAt = stopAt;
    s_Seen = 0;
    s_Crash = std::move(crash);
    transfer_disk::setMutatingCalls(k_Counted);
}

// Takes the counting table out before clearing its state. s_Seen is left alone, so
// mutatingCallsSeen() can still be read afterwards.
void removeCrashPoint()
{
    transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls());
    s_Crash = nullptr;
    s_StopAt = 0;
}

int mutatingCallsSeen()
{
    return s_Seen;
}

// Tries crash points first, first + stride and so on until a run finishes because k lies beyond
// its last counted call. If a run makes 12 such calls, first 1 and stride 1 give 12 crashes and a
// 13th, complete run, so points is 13. The stride must be positive, or the same point repeats.
// Call it without other threads running, since it forks.
WalkResult walk(const Scenario& s, const CrashWalk& options)
{
    WalkResult result;
    const transfer_disk::MutatingCalls& calls =
        options.calls ? *options.calls : transfer_disk::systemMutatingCalls();
    // Installed in the parent too, so that setup and restart work under the same restrictions as
    // the interrupted run.
    transfer_disk::setMutatingCalls(calls);
    // Puts the system's calls back on every way out, early returns and exceptions included.
    struct Restore
    {
        ~Restore() { transfer_disk::setMutatingCalls(transfer_disk::systemMutatingCalls()); }
    } restore;
    for (int k = options.first;; k += options.stride) {
        Workspace w;
        w.dir = QStringLiteral("%1/%2-%3").arg(options.base, s.name).arg(k);
        if (!options.journalBase.isEmpty()) {
            w.journal = QStringLiteral("%1/%2-%3").arg(options.journalBase, s.name).arg(k);
        }
        const QString setupFailure = failure([&] { s.setup(w); });
        if (!setupFailure.isEmpty()) {
            result.failures << QStringLiteral("%1: the setup failed: %2").arg(s.name, setupFailure);
            return result;
        }
        if (options.beforeRun) {
            options.beforeRun();
        }
        // Taken after setup and beforeRun, so what they made counts as existing before the run.
        const Tree before = snapshot(w.root());

        int channel[2];
        if (::pipe(channel) != 0) {
            result.failures << QStringLiteral("no pipe");
            return result;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            // SIGKILL can't be caught, so no destructor or handler of the child tidies up. A crash
            // function given in the options must end the child by the same signal, since the
            // parent takes any other abnormal end for a failure of the run.
            installCrashPoint(k, options.crash ? options.crash : [] { ::raise(SIGKILL); }, &calls,
                              options.onlyFsync);
            const QByteArray error = failure([&] { s.run(w); }).toUtf8();
            if (!error.isEmpty() && ::write(channel[1], error.constData(), error.size()) < 0) {
                ::_exit(4);
            }
            ::_exit(error.isEmpty() ? 0 : 3);
        }
        ::close(channel[1]);
        QByteArray childError;
        char buffer[512];
        // Reads until the child's end of the pipe closes, which happens at its death too. Reading
        // before waitpid keeps a long error text from filling the pipe and blocking both sides.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof(buffer))) > 0;) {
            childError.append(buffer, n);
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const QString where = QStringLiteral("%1, crash before call %2").arg(s.name).arg(k);
        // Two ends are expected: exit code 0, when k was beyond the last call, and death by
        // SIGKILL. Exit code 3 brings the storage's error text through the pipe.
        if (!finished && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            result.failures << QStringLiteral("%1: the run failed by itself: %2")
                                   .arg(where, QString::fromUtf8(childError));
        }
        if (options.afterRun) {
            options.afterRun(!finished);
        }

        // Runs in the parent, where no crash point is installed, so it goes through uninterrupted.
        const QString refusal = failure([&] { s.restart(w); });
        if (!refusal.isEmpty()) {
            ++result.refusals;
            if (!result.refusalTexts.contains(refusal)) {
                result.refusalTexts << refusal;
            }
            // A restart may decline to go on if its message says that something was preserved. It
            // is then counted as a refusal, and checkInvariants skips the final state but still
            // looks for lost or stray files.
            if (!refusal.contains(QLatin1String("preserve"), Qt::CaseInsensitive)) {
                result.failures << QStringLiteral("%1: the restart failed: %2").arg(where, refusal);
            }
        }
        QString broken = checkInvariants(s, w, before, refusal.isEmpty());
        if (broken.isEmpty() && refusal.isEmpty()) {
            // A second start finds the same finished state.
            const QString again = failure([&] { s.restart(w); });
            broken = again.isEmpty() ? checkInvariants(s, w, before, true)
                                     : QStringLiteral("the second restart failed: ") + again;
        }
        if (!broken.isEmpty()) {
            result.failures << QStringLiteral("%1 (restart: %2): %3")
                                   .arg(where, refusal.isEmpty() ? QStringLiteral("completed") : refusal, broken);
        }
        ++result.points;
        // Removed for failed points as well, so the scratch space holds one workspace at a time;
        // the failure text is what remains for diagnosis.
        QDir(w.dir).removeRecursively();
        if (!w.journal.isEmpty()) {
            QDir(w.journal).removeRecursively();
        }
        // A finished run means higher values of k would crash nothing. The limit ends the walk at
        // the sixth failure, as a broken step tends to fail at many points alike.
        if (finished || result.failures.size() > 5) {
            return result;
        }
    }
}

} // namespace storagetest
