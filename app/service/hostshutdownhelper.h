#pragma once

#include "backend/nvcomputer.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Remembers the host of the last stream for two minutes, so that quitting the client right
// after a stream can offer to shut that host down (it keeps counting session time otherwise).
class HostShutdownHelper : public QObject
{
    Q_OBJECT

public:
    explicit HostShutdownHelper(QObject* parent = nullptr);

    // How long after the last capture the host is still offered.
    static constexpr qint64 kCacheLifetimeMs = 120000;

    Q_INVOKABLE void captureActiveSessionHost();
    Q_INVOKABLE bool shouldPrompt();
    Q_INVOKABLE QString hostName();
    Q_INVOKABLE QString hostDistribution();
    Q_INVOKABLE QString hostUuid();
    Q_INVOKABLE bool updateCredentials(const QString& hostUuid, const QString& username, const QString& password,
                                       bool persist);
    Q_INVOKABLE void shutdownAndQuit();
    Q_INVOKABLE void quitWithoutShutdown();

    // Tests stand in for the active session's record and the clock.
    void rememberHost(const NvComputer& computer, const QDateTime& capturedAtUtc, bool fromSession = false);
    void setClockForTesting(std::function<QDateTime()> nowUtc);

signals:
    void shutdownResult(bool attempted, bool success, const QString& message);

private:
    // False without an active session with a host record.
    bool refreshCacheFromSession();
    void pruneExpiredCache();
    bool performShutdown(const NvComputer& computer, QString* error, QString* information);

    std::optional<NvComputer> m_cachedHost;
    QDateTime m_cachedAtUtc;
    // The remembered host came from a session that the stream screen has not seen end yet.
    bool m_capturedFromSession = false;
    std::function<QDateTime()> m_nowUtc;
};
