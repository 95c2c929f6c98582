/*
 * Drives a repeating countdown timer and a single-shot retry timer that run independently, and
 * keeps the count of commands, which scheduleRetry reads and retryStep raises.
 */
#include "service/powerflowclock.h"

PowerFlowClock::PowerFlowClock(QObject* parent)
    : QObject(parent)
{
    m_countdownTimer.setInterval(kCountdownTickMs);
    m_retryTimer.setSingleShot(true);
    connect(&m_countdownTimer, &QTimer::timeout, this, &PowerFlowClock::countdownStep);
    connect(&m_retryTimer, &QTimer::timeout, this, &PowerFlowClock::retryStep);
}

void PowerFlowClock::setIntervals(int countdownTickMs, int retryDelayMs)
{
    m_countdownTimer.setInterval(countdownTickMs);
    m_retryDelayMs = retryDelayMs;
}

void PowerFlowClock::firstCommand()
{
    m_attempts = 1;
    m_retryTimer.stop();
}

void PowerFlowClock::startCountdown()
{
    m_remainingSeconds = kCountdownSeconds;
    m_countdownTimer.start();
    emit tick(m_remainingSeconds);
}

bool PowerFlowClock::scheduleRetry()
{
    // The count rises only when a retry fires: refusals at counts 1, 2 and 3 schedule another
    // command, the one at 4 does not.
    if (m_attempts >= kMaxPowerOnAttempts) {
        m_retryTimer.stop();
        return false;
    }
    m_retryTimer.start(m_retryDelayMs);
    return true;
}

void PowerFlowClock::stop()
{
    m_countdownTimer.stop();
    m_retryTimer.stop();
}

void PowerFlowClock::countdownStep()
{
    m_remainingSeconds--;
    if (m_remainingSeconds > 0) {
        emit tick(m_remainingSeconds);
        return;
    }
    // Stopped before the signal, so a receiver that starts a new countdown does not have it
    // stopped again.
    m_countdownTimer.stop();
    emit countdownEnded();
}

void PowerFlowClock::retryStep()
{
    if (m_attempts >= kMaxPowerOnAttempts) {
        return;
    }
    m_attempts++;
    emit retryDue(m_attempts);
}
