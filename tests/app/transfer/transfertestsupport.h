#pragma once

// The simulated host's file-transfer API for the queue and worker tests: a host with its own
// certificate on disk (so it can be stopped and started again as the same host), an upload
// folder that outlives restarts, and a queue whose resolver the test steers.

#include "deadline.h"
#include "opensslcli.h"
#include "portablesettingsfixture.h"
#include "testhostprocess.h"
#include "transfer/filetransfermanager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

inline QByteArray fileSha256(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    hash.addData(&file);
    return hash.result().toHex();
}

inline bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray block(65536, 0);
    for (qint64 left = size; left > 0; left -= block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    return file.error() == QFileDevice::NoError;
}

class TransferHost
{
public:
    static constexpr const char* k_Uuid = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";

    // settings: keys of the host's "fileTransfer" object that differ from its defaults.
    bool start(const QJsonObject& settings = {})
    {
        if (!m_Identity) {
            m_Identity = makeSelfSignedIdentity(m_Dir.path(), "host", "Corvantis Test Host");
            if (!m_Identity) {
                return false;
            }
        }
        if (!m_Host.start("sunshine", {}, { "--cert", m_Dir.filePath("host.pem"), "--key", m_Dir.filePath("host.key") })) {
            return false;
        }
        return configure(settings);
    }

    bool configure(const QJsonObject& settings)
    {
        QJsonObject current = m_Host.config().value("fileTransfer").toObject();
        current["directory"] = uploads();
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            current[it.key()] = it.value();
        }
        return m_Host.configure({ { "fileTransfer", current } });
    }

    // Fault switches of one endpoint ("capabilities", "chunk", ...).
    bool setFault(const QString& endpoint, const QJsonObject& fault)
    {
        QJsonObject faults = m_Host.config().value("fileTransfer").toObject().value("faults").toObject();
        faults[endpoint] = fault;
        return configure({ { "faults", faults } });
    }

    void stop() { m_Host.stop(); }

    QString uploads() const { return m_Dir.filePath("uploads"); }
    QString dir() const { return m_Dir.path(); }

    QVariantMap target() const
    {
        return { { "uuid", k_Uuid }, { "name", "TESTHOST" }, { "address", m_Host.address() },
                 { "port", int(m_Host.httpsPort()) }, { "certificate", QString::fromUtf8(m_Host.certificate().toPem()) },
                 { "scope", k_Uuid }, { "vmApp", false } };
    }

    // Recorded transfer requests whose path ends with suffix.
    QJsonArray requests(const QString& suffix)
    {
        QJsonArray out;
        for (const QJsonValue& entry : m_Host.requests()) {
            if (entry.toObject().value("path").toString().endsWith(suffix)) {
                out.append(entry);
            }
        }
        return out;
    }

    TestHostProcess& process() { return m_Host; }

private:
    QTemporaryDir m_Dir;
    bool m_Identity = false;
    TestHostProcess m_Host;
};

// A queue over a store folder, whose resolver answers with `target` for the host's UUID.
struct TransferQueue
{
    QVariantMap target;
    QVariantMap secondTarget;   // a second host, answered for its own "uuid"
    std::unique_ptr<FileTransferManager> manager;

    explicit TransferQueue(const QString& storage = QString())
    {
        manager = std::make_unique<FileTransferManager>(
            [this](const QString& uuid) {
                if (target.value("uuid").toString() == uuid) {
                    return target;
                }
                return secondTarget.value("uuid").toString() == uuid ? secondTarget : QVariantMap();
            },
            nullptr, storage);
    }

    const FileTransferJob* job(const QString& id) const
    {
        const int row = manager->find(id);
        return row < 0 ? nullptr : &manager->jobs().at(row);
    }

    QString state(const QString& id) const { return job(id) ? job(id)->state : QString(); }

    bool waitForState(const QString& id, const QString& state, int timeoutMs = TestDeadline::ms())
    {
        const bool reached = QTest::qWaitFor([&]() { return this->state(id) == state; }, timeoutMs);
        if (!reached) {
            qWarning() << "job" << id << "is" << this->state(id) << (job(id) ? job(id)->message : QString())
                       << "instead of" << state;
        }
        return reached;
    }

    // The id of the last row.
    QString last() const { return manager->jobs().isEmpty() ? QString() : manager->jobs().last().id; }
};
