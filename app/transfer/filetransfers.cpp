#include "filetransfers.h"

#include "backend/computermanager.h"
#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/nvcomputer.h"
#include "localfilebrowsermodel.h"
#include "portalfilechooser.h"

#include <QQmlEngine>
#include <QReadLocker>
#include <QStandardPaths>

// Connects the transfer queue to the host list and to QML: it builds the resolver, creates the
// single queue on demand and registers the types. The resolver looks a host up again on every
// call, so a host that goes offline or loses its pairing stops resolving without any notice to the
// queue. It holds the host list through a QPointer, and the UUID and state of a host are read
// under that host's read lock.
FileTransferManager::TargetResolver fileTransferTargetResolver(QPointer<ComputerManager> computers)
{
    return [computers](const QString& uuid) -> QVariantMap {
        if (uuid.isEmpty() || computers.isNull()) {
            return {};
        }
        for (NvComputer* computer : computers->getComputers()) {
            bool usable = false;
            {
                QReadLocker lock(&computer->lock);
                if (computer->uuid != uuid) {
                    continue;
                }
                usable = computer->state == NvComputer::CS_ONLINE && computer->pairState == NvComputer::PS_PAIRED;
            }
            return usable ? displayMatchTargetFor(computer, QString(), false) : QVariantMap();
        }
        return {};
    };
}

FileTransferManager* fileTransfersInstance(QQmlEngine* engine)
{
    // The engine owns the queue; a later engine gets a new one.
    static QPointer<FileTransferManager> s_instance;
    // Null before the first call and again once the engine has deleted the queue. While the queue
    // lives, the engine argument has no effect.
    if (s_instance.isNull()) {
        QPointer<ComputerManager> computers;
        if (engine != nullptr) {
            // Needs ComputerManager to be registered beforehand. If the instance is not found, the
            // queue is still created, but its resolver finds no host.
            const int type = qmlTypeId("ComputerManager", 1, 0, "ComputerManager");
            computers = engine->singletonInstance<ComputerManager*>(type);
        }
        s_instance = new FileTransferManager(
            fileTransferTargetResolver(computers), nullptr,
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/transfers"));
    }
    return s_instance;
}

void registerFileTransfers()
{
    // The callback runs when QML first uses the singleton, so registration alone does not open the
    // store.
    qmlRegisterSingletonType<FileTransferManager>("FileTransfers", 1, 0, "FileTransfers",
                                                  [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                      return fileTransfersInstance(engine);
                                                  });
    qmlRegisterType<LocalFileBrowserModel>("LocalFileBrowser", 1, 0, "LocalFileBrowserModel");
    qmlRegisterType<PortalFileChooser>("PortalFileChooser", 1, 0, "PortalFileChooser");
}
