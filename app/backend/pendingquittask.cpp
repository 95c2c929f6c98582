/*
 * Asks the host to quit its running app and reports failures through quitAppFailed. The record's
 * pendingQuit flag is shared with the rest of the program: each failure path clears it before
 * emitting, so a listener no longer finds the host marked as quitting. After an accepted request
 * the flag stays set.
 */
#include "pendingquittask.h"

#include "nvhttp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QWriteLocker>

#include <exception>

static constexpr int k_StatusNotOurGame = 599;

PendingQuitTask::PendingQuitTask(std::shared_ptr<NvComputer> computer, int expectedAppId)
    : m_Computer(std::move(computer)), m_ExpectedAppId(expectedAppId)
{
}

QString PendingQuitTask::appChangedMessage()
{
    return tr("The running app has changed. Review the app list before trying again.");
}

void PendingQuitTask::clearPendingQuit()
{
    QWriteLocker locker(&m_Computer->lock);
    m_Computer->pendingQuit = false;
}

void PendingQuitTask::quit()
{
    bool hasRunningApp;
    {
        QWriteLocker locker(&m_Computer->lock);
        // An expected id of 0 skips the check. With 5 expected, a current id of 7 fails, and so
        // does 0. The flag is cleared inline because clearPendingQuit() would take the lock
        // already held here.
        if (m_ExpectedAppId != 0 && m_ExpectedAppId != m_Computer->currentGameId) {
            m_Computer->pendingQuit = false;
            locker.unlock();
            emit quitAppFailed(appChangedMessage());
            return;
        }
        hasRunningApp = m_Computer->currentGameId != 0;
    }

    try {
        NvHTTP http(m_Computer.get());
        // With no app running nothing is sent, no signal follows and pendingQuit stays set.
        if (hasRunningApp) {
            http.quitApp();
        }
    }
    catch (const GfeHttpResponseException& e) {
        clearPendingQuit();
        if (e.getStatusCode() == k_StatusNotOurGame) {
            emit quitAppFailed(tr("The running game wasn't started by this PC. You must quit the game on the host PC manually or use the device that originally started the game."));
        }
        else {
            emit quitAppFailed(e.toQString());
        }
    }
    catch (const QtNetworkReplyException& e) {
        clearPendingQuit();
        emit quitAppFailed(e.toQString());
    }
}

void PendingQuitTask::run()
{
    try {
        quit();
    }
    catch (const std::exception& e) {
        qWarning() << "Quitting the running app failed:" << e.what();
        clearPendingQuit();
        emit quitAppFailed(tr("Failed to quit the running app. Please try again."));
    }
}
