#pragma once

#include "nvcomputer.h"

#include <QObject>
#include <QRunnable>
#include <QString>

#include <memory>

class ComputerManager;
class GfeHttpResponseException;
class QtNetworkReplyException;
class RequestCancellation;

// Pairs with a host by PIN or by the host web interface's "user:password", on a snapshot of
// the host record, and turns every outcome into one user text (empty on success).
class PendingPairingTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingPairingTask(ComputerManager* computerManager, const std::shared_ptr<NvComputer>& computer,
                       QString pin, std::shared_ptr<RequestCancellation> cancellation);

    void run() override;

    static constexpr int kCredentialAttempts = 20;
    static constexpr int kRetryPauseMs = 1000;

    // Host answers that mean the host cannot pair by user name and password at all.
    static bool isExplicitCredentialRejection(int statusCode, const QString& statusMessage);

signals:
    void pairingCompleted(NvComputer* computer, QString error);
    void pairingCredentialsRequired(QString hostUuid, QString probeAddress, QString message);

private:
    enum AttemptOutcome
    {
        AO_DONE,   // a result was emitted
        AO_RETRY,  // try again, or emit the fallback text
        AO_ABORT   // cancelled; nothing is emitted
    };

    void pair();
    AttemptOutcome handleHttpError(const GfeHttpResponseException& e, bool usingCredentials,
                                   QString& fallback);
    AttemptOutcome handleNetworkError(const QtNetworkReplyException& e, bool usingCredentials,
                                      QString& fallback);
    void emitCredentialsRejected();
    // Once paired: what the host says of itself over TLS with its new certificate, so that a
    // host that came back with another unique id (a reinstall) is known by it from now on.
    void readPairedHost();

    std::shared_ptr<NvComputer> m_Snapshot;
    // The host's answer after pairing; its uuid stays empty when it could not be read.
    std::shared_ptr<NvComputer> m_PairedHost;
    NvComputer* m_Computer;
    QString m_Pin;
    std::shared_ptr<RequestCancellation> m_Cancellation;
};
