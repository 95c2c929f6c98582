// The display-matching inputs of a session and the checks that the chosen monitor is still the
// one the stream uses.
#include "streaming/session.h"

#include "backend/displaymatch/displaymatchcontroller.h"
#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/displaymatch/localdisplay.h"

#include <QMetaObject>
#include <QThread>
#include <QWindow>

namespace {
// Display matching switches the host's display to the monitor's native mode at 60 Hz only.
constexpr int k_MatchedFps = 60;
} // namespace

void Session::setDisplayMatch(int width, int height, int fps, const QString& deviceId, const QVariantMap& screenSnapshot)
{
    if (m_ExecCalled || m_QtWindow != nullptr || width <= 0 || height <= 0 || fps != k_MatchedFps || deviceId.isEmpty()) {
        return;
    }
    m_MatchedWidth = width;
    m_MatchedHeight = height;
    m_MatchedFps = k_MatchedFps;
    m_MatchedDisplayId = deviceId;
    m_MatchedScreen = screenSnapshot;
}

QVariantMap Session::displayMatchTarget()
{
    return displayMatchTargetFor(m_Computer, m_App.vmUuid, m_App.appType == QLatin1String("vm"));
}

bool Session::displaySetupCurrent(QWindow* window)
{
    return m_MatchedDisplayId.isEmpty() || DisplayMatchController::screenDescription(window) == m_MatchedScreen;
}

bool Session::clientDisplayCurrent()
{
    if (m_DisplaySelectionChanged) {
        return false;
    }

    // The Qt side is read on the session's own (GUI) thread, which keeps pumping while the loop
    // or the connection start waits here.
    bool current = false;
    auto qtSide = [this, &current] {
        if (m_QtWindow == nullptr) {
            return;
        }
        current = m_LocalDisplay.value(QStringLiteral("qtToken")).toString() == LocalDisplay::qtToken(m_QtWindow);
        if (current && !m_ThreadedExec) {
            current = LocalDisplay::resolve(m_LocalDisplay) >= 0;
        }
    };
    if (QThread::currentThread() == thread()) {
        qtSide();
    }
    else {
        QMetaObject::invokeMethod(this, qtSide, Qt::BlockingQueuedConnection);
    }

    // SDL's side belongs to the loop thread.
    if (current && m_ThreadedExec) {
        current = LocalDisplay::resolve(m_LocalDisplay) >= 0;
    }
    return current && !m_DisplaySelectionChanged;
}
