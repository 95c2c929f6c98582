#pragma once

// The process-wide transfer queue behind the QML singleton "FileTransfers" and the host
// resolver it is given.

#include "filetransfermanager.h"

#include <QPointer>

class ComputerManager;
class QQmlEngine;

// Host UUID to its display-match target, when the host is known, online and paired; an empty
// map otherwise, and once the host list manager is gone.
FileTransferManager::TargetResolver fileTransferTargetResolver(QPointer<ComputerManager> computers);

// The queue of the singleton (made on the first call, without parent, storing its jobs under
// the application-local data folder's "transfers"; owned by the engine).
FileTransferManager* fileTransfersInstance(QQmlEngine* engine);

// Registers the singleton "FileTransfers" of module "FileTransfers" 1.0 and the screens' own
// LocalFileBrowserModel ("LocalFileBrowser" 1.0) and PortalFileChooser ("PortalFileChooser" 1.0).
void registerFileTransfers();
