// Qt Quick Test of the transfer screens in a real window on an Xvfb of the test's own, driving a
// real transfer queue against the simulated host over pinned TLS: sending by the dialog and by
// a drop, browsing and downloading, pausing and resuming, clearing the history.
// Screenshots go to build/test-artifacts/transfers/.
#include "quicktestmain.h"
#include "transfertestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

class TransferScreensFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hostUuid READ hostUuid CONSTANT)

public:
    QString hostUuid() const { return TransferHost::k_Uuid; }

    // A fresh host with a browse area and a fresh queue; false when the host did not start.
    Q_INVOKABLE bool reset()
    {
        qputenv("HOME", m_OriginalHome);
        m_Home.reset();
        m_Queue.reset();
        m_Host = std::make_unique<TransferHost>();
        m_Root = std::make_unique<QTemporaryDir>();
        m_Local = std::make_unique<QTemporaryDir>();
        m_Store = std::make_unique<QTemporaryDir>();
        QDir().mkpath(m_Root->filePath("Shared/Photos"));
        writeRandomFile(m_Root->filePath("Shared/report.pdf"), 150000);
        writeRandomFile(m_Root->filePath("Shared/Photos/one.jpg"), 20000);
        writeRandomFile(m_Root->filePath("Shared/Photos/two.jpg"), 30000);
        writeRandomFile(m_Root->filePath("movie.mkv"), 3 * 1024 * 1024);
        QDir().mkpath(m_Local->filePath("downloads"));
        if (!m_Host->start({ { "browseRoot", m_Root->path() } })) {
            return false;
        }
        m_Queue = std::make_unique<TransferQueue>(m_Store->path());
        m_Queue->target = m_Host->target();
        emit managerChanged();
        return true;
    }

    // Kept by the fixture, never by the engine's collector.
    Q_INVOKABLE QObject* manager() const
    {
        QObject* queue = m_Queue ? m_Queue->manager.get() : nullptr;
        if (queue != nullptr) {
            QQmlEngine::setObjectOwnership(queue, QQmlEngine::CppOwnership);
        }
        return queue;
    }

    // The host goes offline (or comes back) for the queue's resolver.
    Q_INVOKABLE void setOnline(bool online) { m_Queue->target = online ? m_Host->target() : QVariantMap(); }
    // The name the queue's resolver gives the host from now on.
    Q_INVOKABLE void nameHost(const QString& name) { m_Queue->target.insert(QStringLiteral("name"), name); }

    Q_INVOKABLE QString localFile(const QString& name, int size)
    {
        const QString path = m_Local->filePath(name);
        writeRandomFile(path, size);
        return path;
    }
    // A file of that size in the host's browse area, in new folders where the path names them.
    Q_INVOKABLE QString writeHostFile(const QString& relative, int size)
    {
        const QString path = m_Root->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeRandomFile(path, size);
        return path;
    }
    Q_INVOKABLE QString localFolder() const { return m_Local->path(); }
    // Whether anything, of any kind, lies at that path below the local folder.
    Q_INVOKABLE bool localExists(const QString& relative) const
    {
        return QFileInfo(m_Local->filePath(relative)).exists() || QFileInfo(m_Local->filePath(relative)).isSymLink();
    }

    // An empty home folder of the test's own; HOME points at it until the next reset.
    Q_INVOKABLE QString useTestHome()
    {
        m_Home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_Home->path().toLocal8Bit());
        return m_Home->path();
    }
    // Two folders, a file and a hidden file in it, as a new user's home fills after start.
    Q_INVOKABLE void fillTestHome()
    {
        QDir().mkpath(m_Home->filePath("Documents"));
        QDir().mkpath(m_Home->filePath("Pictures"));
        writeRandomFile(m_Home->filePath("notes.txt"), 10);
        writeRandomFile(m_Home->filePath(".profile"), 10);
    }
    Q_INVOKABLE QString downloads() const { return m_Local->filePath("downloads"); }
    Q_INVOKABLE QString sha256(const QString& path) const { return QString::fromLatin1(fileSha256(path)); }
    Q_INVOKABLE QString hostFile(const QString& relative) const { return m_Root->filePath(relative); }
    Q_INVOKABLE QString uploaded(const QString& name) const { return m_Host->uploads() + "/" + name; }
    Q_INVOKABLE int hostRequests(const QString& suffix) { return int(m_Host->requests(suffix).size()); }

    // The queue's rows, for the cases' checks.
    Q_INVOKABLE QString jobId(int row) const { return job(row).id; }
    Q_INVOKABLE QString jobState(int row) const { return job(row).state; }
    Q_INVOKABLE QString jobMessage(int row) const { return job(row).message; }
    Q_INVOKABLE QString jobDestination(int row) const { return job(row).destination; }

    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& name)
    {
        return window != nullptr && window->grabWindow().save(quickTestArtifactsDir("transfers") + "/" + name + ".png");
    }

signals:
    void managerChanged();

private:
    FileTransferJob job(int row) const
    {
        const QList<FileTransferJob>& jobs = m_Queue->manager->jobs();
        return row >= 0 && row < jobs.size() ? jobs.at(row) : FileTransferJob();
    }

    const QByteArray m_OriginalHome = qgetenv("HOME");
    std::unique_ptr<QTemporaryDir> m_Home;
    std::unique_ptr<TransferHost> m_Host;
    std::unique_ptr<QTemporaryDir> m_Root;
    std::unique_ptr<QTemporaryDir> m_Local;
    std::unique_ptr<QTemporaryDir> m_Store;
    std::unique_ptr<TransferQueue> m_Queue;
};

int main(int argc, char** argv)
{
    TransferScreensFixture fixture;
    QuickTestSetup setup(QStringLiteral("transfers"));
    setup.onEngine = [&fixture](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("transferFixture"), &fixture);
    };
    return runQuickTestOnXvfb(argc, argv, "tst_transferscreens", TRANSFER_QML_DIR, &setup, QSize(1400, 1000));
}

#include "tst_transferscreens.moc"
