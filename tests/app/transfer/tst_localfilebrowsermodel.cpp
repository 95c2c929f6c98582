// LocalFileBrowserModel over a temporary tree: order (folders first, case-insensitive), hidden
// and unreadable entries left out, links followed, the error for a missing folder, going up at
// the root, re-listing the same folder without a directoryChanged, and activating rows.

#include "transfer/localfilebrowsermodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Builds small folder trees in temporary directories, points a LocalFileBrowserModel at them and
// compares its rows, current folder and signals with what was put on disk. The two helpers create
// one-byte files and flatten the rows into a list of strings, so that one comparison covers
// content, order and kind. Each test uses a fresh model and attaches its signal spies just before
// the steps they are meant to count.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Folders get a trailing slash, so the folder zeta becomes "zeta/" and a row with the wrong kind
// fails the comparison as well as one in the wrong place.
QStringList names(const LocalFileBrowserModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); row++) {
        const QModelIndex index = model.index(row, 0);
        out << model.data(index, LocalFileBrowserModel::NameRole).toString() +
                   (model.data(index, LocalFileBrowserModel::IsDirRole).toBool() ? "/" : "");
    }
    return out;
}

} // namespace

class TestLocalFileBrowserModel : public QObject
{
    Q_OBJECT

private slots:
    void startsAtHomeWithThreeRoles()
    {
        LocalFileBrowserModel model;
        QCOMPARE(model.directory(), QDir::homePath());
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.size(), 3);
        // The role numbers are written out: Qt::UserRole is 256, so the three roles are UserRole +
        // 1 to + 3. Renumbering the enum fails here.
        QCOMPARE(roles.value(257), QByteArray("name"));
        QCOMPARE(roles.value(258), QByteArray("path"));
        QCOMPARE(roles.value(259), QByteArray("isDir"));
    }

    void listing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("zeta"));
        QVERIFY(QDir(dir.path()).mkpath("Alpha"));
        QVERIFY(QDir(dir.path()).mkpath(".hidden-folder"));
        QVERIFY(touch(dir.filePath("beta.txt")));
        QVERIFY(touch(dir.filePath("Able.txt")));
        QVERIFY(touch(dir.filePath(".hidden")));
        QVERIFY(touch(dir.filePath("locked.txt")));
        // With only the owner's write bit left, an ordinary user cannot read the file, so it must
        // not be listed.
        QVERIFY(QFile::setPermissions(dir.filePath("locked.txt"), QFileDevice::WriteOwner));
        QVERIFY(QFile::link(dir.filePath("zeta"), dir.filePath("link-to-zeta")));

        LocalFileBrowserModel model;
        QSignalSpy moved(&model, &LocalFileBrowserModel::directoryChanged);
        model.setDirectory(dir.path());
        QCOMPARE(moved.size(), 1);
        // By name alone "Able.txt" would come before "Alpha", since b sorts before l. Its place
        // after "zeta/" shows that folders are grouped first. The link counts as a folder and
        // keeps its own name.
        QStringList expected { "Alpha/", "link-to-zeta/", "zeta/", "Able.txt", "beta.txt" };
        if (geteuid() == 0) {
            // Root reads any file.
            expected << "locked.txt";
        }
        // Appending "locked.txt" for root keeps the expected order, because it sorts after
        // "beta.txt".
        QCOMPARE(names(model), expected);
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString("Alpha"));
        QCOMPARE(model.data(model.index(0, 0), LocalFileBrowserModel::PathRole).toString(), dir.filePath("Alpha"));
        // UserRole + 10 lies outside the three roles, and row 99 is past the end. Both must give
        // an invalid QVariant.
        QVERIFY(!model.data(model.index(0, 0), Qt::UserRole + 10).isValid());
        QVERIFY(!model.data(model.index(99, 0), LocalFileBrowserModel::NameRole).isValid());
        // The list is flat, so a row has no children, even when it is a folder.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);

        // The same folder again shows a new file without moving.
        QVERIFY(touch(dir.filePath("new.txt")));
        // The trailing slash still names the current folder, so the rows are read again but no
        // second directoryChanged is sent.
        model.setDirectory(dir.path() + "/");
        QCOMPARE(moved.size(), 1);
        QVERIFY(names(model).contains("new.txt"));
    }

    void onlyHiddenFiles()
    {
        QTemporaryDir dir;
        QVERIFY(touch(dir.filePath(".a")));
        LocalFileBrowserModel model;
        QSignalSpy moved(&model, &LocalFileBrowserModel::directoryChanged);
        model.setDirectory(dir.path());
        // A folder with nothing to show is still a successful move: zero rows, one signal and the
        // new path.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(model.directory(), dir.path());
    }

    void missingFolders()
    {
        QTemporaryDir dir;
        QVERIFY(touch(dir.filePath("kept.txt")));
        LocalFileBrowserModel model;
        model.setDirectory(dir.path());
        QSignalSpy errors(&model, &LocalFileBrowserModel::errorOccurred);
        model.setDirectory(dir.filePath("gone"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QString("Directory does not exist: %1").arg(dir.filePath("gone")));
        // A failed move leaves both the old folder and its rows in place.
        QCOMPARE(model.directory(), dir.path());
        QCOMPARE(names(model), QStringList { "kept.txt" });

        // A file that does not exist: its folder, when that exists.
        model.setDirectoryForFilePath("/");
        model.setDirectoryForFilePath(dir.filePath("not-yet.txt"));
        QCOMPARE(model.directory(), dir.path());
        model.setDirectoryForFilePath(dir.filePath("gone/not-yet.txt"));
        QCOMPARE(errors.size(), 2);
        // The error names the missing folder "gone", not the file path that was passed in.
        QCOMPARE(errors.at(1).at(0).toString(), QString("Directory does not exist: %1").arg(dir.filePath("gone")));
        model.setDirectoryForFilePath(QString());
        model.setDirectory(QString());
        // Empty paths are ignored without an error, so the count stays at 2.
        QCOMPARE(errors.size(), 2);
    }

    void upAndActivate()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        QVERIFY(touch(dir.filePath("sub/file.txt")));
        LocalFileBrowserModel model;
        model.setDirectory(dir.path());
        QSignalSpy selected(&model, &LocalFileBrowserModel::fileSelected);
        QSignalSpy moved(&model, &LocalFileBrowserModel::directoryChanged);
        // Both ends of the range are tried: -1 and the row count, which is one past the last row.
        model.activate(-1);
        model.activate(model.rowCount());
        QCOMPARE(moved.size(), 0);
        model.activate(0);
        QCOMPARE(model.directory(), dir.filePath("sub"));
        // Row 0 now belongs to the listing of "sub", so the same index selects the file this time.
        model.activate(0);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), dir.filePath("sub/file.txt"));
        model.goUp();
        QCOMPARE(model.directory(), dir.path());

        model.setDirectory("/");
        // The move to the root may itself send a signal, so the spy is emptied to count only what
        // goUp does.
        moved.clear();
        const int rows = model.rowCount();
        model.goUp();
        QCOMPARE(model.directory(), QString("/"));
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(moved.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalFileBrowserModel)
#include "tst_localfilebrowsermodel.moc"
