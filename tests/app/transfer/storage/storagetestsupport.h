#pragma once

// Shared by the download storage tests and their child program: file helpers, tree
// snapshots, the transfer worker's call order, the crash scenarios with their invariant
// checker, and the crash point installed into the mutating-call table.

#include "filedownloadstorage.h"
#include "mutatingcalls.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace storagetest {

QByteArray sha256Hex(const QByteArray& bytes);

// Deterministic bytes that differ per seed.
QByteArray pattern(int size, int seed);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
void makeDirectory(const QString& path);

// "<device>:<inode>" of a path without following a last-component link; empty when missing.
QString identityOf(const QString& path);

// The message of the exception a call throws, or empty when it returns.
QString failure(const std::function<void()>& call);

// One entry of a tree, seen without following links.
struct Entry
{
    char kind = '?'; // 'f' file, 'd' directory, 'l' link, '?' other
    QString identity;
    qint64 bytes = 0;
    QByteArray sha256; // files only
};
using Tree = QMap<QString, Entry>; // path relative to the snapshot's root

Tree snapshot(const QString& root);

// A folder for many short-lived workspaces: /dev/shm when it is a tmpfs, else the temporary
// folder. Walks that crash processes lose nothing that a disk would keep, so tmpfs keeps them
// quick without weakening them (power cuts have a test of their own on ext4).
QString scratchBase();

// A test folder: the destination root and the recovery journal beside it.
struct Workspace
{
    QString dir;
    QString journal; // the recovery journal elsewhere (another file system); empty: beside the root
    QString root() const { return dir + QStringLiteral("/root"); }
    QString recovery() const { return journal.isEmpty() ? dir + QStringLiteral("/recovery") : journal; }
};

// One entry of a download as the queue would describe it.
struct Download
{
    QString id;
    QString relative;
    QString policy = QStringLiteral("keep-both");
    QString group;
    QString groupName;
    bool directory = false;
    QByteArray content;
    bool regrant = false;
};

std::unique_ptr<FileDownloadStorage> open(const QString& root, const QString& recovery,
                                          const Download& download, bool existingOnly = false);
std::unique_ptr<FileDownloadStorage> open(const Workspace& workspace, const Download& download,
                                          bool existingOnly = false);

// The transfer worker's call order for one entry, pieces of chunk bytes; returns the storage's
// target. stopAfter limits the pieces appended (-1: all, then finish).
QString runDownload(const QString& root, const QString& recovery, const Download& download,
                    int chunk, int stopAfter = -1);
QString runDownload(const Workspace& workspace, const Download& download, int chunk,
                    int stopAfter = -1);

// One crash-point scenario: setup builds user files and earlier steps without crashing; run is
// the part a crash may interrupt; restart is what the next start of the queue does.
struct Scenario
{
    QString name;
    QList<Download> downloads;
    std::function<void(const Workspace&)> setup;
    std::function<void(const Workspace&)> run;
    std::function<void(const Workspace&)> restart;
    QStringList replaced;    // user files whose previous bytes may move into staging
    QStringList published;   // user files that a completed restart must have made
    QStringList folders;     // folders the download may create
    bool removesRecords = false; // a completed restart leaves no download record
    bool publishes = true;   // the restart never publishes (cancel)
};

const QList<Scenario>& scenarios();
const Scenario& scenario(const QString& name);

// Empty when every invariant holds after a crash and a restart, else what broke.
// before: the root's snapshot after setup; restarted: the restart completed.
QString checkInvariants(const Scenario& scenario, const Workspace& workspace, const Tree& before,
                        bool restarted);

// Walks a scenario's crash points: for k = first, first + stride, ... a child process runs the
// scenario's interruptible part and crashes right before its k-th mutating call; the restart
// runs here, then the invariants are checked. The walk ends with the first run that finishes
// before reaching k.
struct CrashWalk
{
    QString base;                      // folder for the workspaces
    QString journalBase;               // folder for their journals; empty: in the workspace
    int first = 1;
    int stride = 1;
    std::function<void()> crash;       // in the child at the crash point; default SIGKILL
    std::function<void()> beforeRun;   // here, after setup
    std::function<void(bool crashed)> afterRun; // here, once the child ended
    // The calls the file system answers with, for setup, run and restart alike.
    const transfer_disk::MutatingCalls* calls = nullptr;
    bool onlyFsync = false;            // crash before fsync calls only
};

struct WalkResult
{
    int points = 0;
    int refusals = 0;
    QStringList refusalTexts; // distinct
    QStringList failures;
};

WalkResult walk(const Scenario& scenario, const CrashWalk& options);

// A file system without renameat2 flags (EINVAL), as some FUSE and network file systems are:
// downloads publish by hard link and make folders in place.
const transfer_disk::MutatingCalls& withoutRenameFlags();

// Counts every mutating call; the stopAt-th (from 1) runs crash() before the call. stopAt 0
// only counts. The calls go on to the given table (the system's by default).
// With onlyFsync only fsync calls count.
void installCrashPoint(int stopAt, std::function<void()> crash,
                       const transfer_disk::MutatingCalls* calls = nullptr, bool onlyFsync = false);
void removeCrashPoint();
int mutatingCallsSeen();

} // namespace storagetest
