#pragma once

#include "nvcomputer.h"

#include <QObject>
#include <QRunnable>
#include <QString>

#include <memory>

// Asks a host to quit its running application. Success is not signalled here: polling reports
// the host without a running application and the manager then completes the quit.
class PendingQuitTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingQuitTask(std::shared_ptr<NvComputer> computer, int expectedAppId);

    void run() override;

    static QString appChangedMessage();

signals:
    void quitAppFailed(QString error);

private:
    void quit();
    void clearPendingQuit();

    std::shared_ptr<NvComputer> m_Computer;
    int m_ExpectedAppId;
};
