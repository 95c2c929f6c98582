#pragma once

#include <QObject>
#include <QTimer>

// The clock both power flows run on: the countdown of kCountdownSeconds from the first power-on
// command, and the retries of that command while the service says the machine was shut down
// moments ago (the first command and at most three more, kRetryDelayMs apart). The flows keep
// their own generation and decide what a tick or the end means; they stop the clock whenever a
// flow ends. Main thread only.
class PowerFlowClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCountdownSeconds = 330;
    static constexpr int kCountdownTickMs = 1000;
    static constexpr int kRetryDelayMs = 60000;
    static constexpr int kMaxPowerOnAttempts = 4;

    explicit PowerFlowClock(QObject* parent = nullptr);

    // The first command goes out: the count of commands is 1 and no retry is due.
    void firstCommand();
    // Emits tick(kCountdownSeconds) and starts counting down.
    void startCountdown();
    // The service answered "shut down moments ago": schedules the next command and returns
    // true, or returns false when all attempts are used up.
    bool scheduleRetry();
    void stopRetry() { m_retryTimer.stop(); }
    void stop();

    int attempts() const { return m_attempts; }
    void resetAttempts() { m_attempts = 0; }

    // Seam for tests: the countdown's tick and the retry delay, in milliseconds.
    void setIntervals(int countdownTickMs, int retryDelayMs);

signals:
    // Seconds left, from kCountdownSeconds down to 1.
    void tick(int secondsRemaining);
    // The countdown reached 0; the countdown timer has stopped, a scheduled retry has not.
    void countdownEnded();
    // A retry is due: attempt is its number, 2 to kMaxPowerOnAttempts.
    void retryDue(int attempt);

private:
    void countdownStep();
    void retryStep();

    QTimer m_countdownTimer;
    QTimer m_retryTimer;
    int m_remainingSeconds = kCountdownSeconds;
    int m_attempts = 0;
    int m_retryDelayMs = kRetryDelayMs;
};
