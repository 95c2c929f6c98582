#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QEvent;
class RemotePowerApi;
class UsageTracker;

Q_DECLARE_LOGGING_CATEGORY(lcAllowanceRefresher)

// Gets a fresh service session for a host in the background: signs in with the host's stored
// service login, hands token, VM id and base address to the usage tracker and asks it for the
// daily allowance. At most one sign-in per host at a time.
//
// Threads: lives on the main thread; refreshForHost may be called from any thread and runs the
// refresh there (a call from a thread while no application object exists is dropped).
class AllowanceRefresher : public QObject
{
    Q_OBJECT

public:
    // The process-wide refresher working for UsageTracker::instance(); null after shutdown.
    static AllowanceRefresher* instance();

    // A refresher of its own for the given tracker (tests); null: the process-wide tracker.
    explicit AllowanceRefresher(UsageTracker* tracker = nullptr, QObject* parent = nullptr);
    ~AllowanceRefresher() override;

    // Settings key of a host's service base address.
    static QString baseUrlKey(const QString& hostUuid);

    void refreshForHost(const QString& hostUuid, bool forceReauth);
    Q_INVOKABLE void refreshOnUiThread(const QString& hostUuid, bool forceReauth);

    // Sign-ins under way (tests).
    int pendingJobs() const { return int(m_jobs.size()); }

protected:
    bool event(QEvent* event) override;

private:
    struct PendingJob
    {
        RemotePowerApi* api = nullptr;
        QUrl baseUrl;
    };

    UsageTracker* tracker() const;
    void finishJob(const QString& hostUuid);

    QPointer<UsageTracker> m_tracker;
    bool m_ownTracker = false;
    QHash<QString, PendingJob> m_jobs;
};
