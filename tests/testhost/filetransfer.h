#pragma once

// The host side of the Corvantis file-transfer API on the HTTPS control port, under
// "/api/transfer/": the upload settings, the older single upload, the session protocol (plan,
// create, lookup, status, chunk, complete, cancel), and browsing and downloads from a host
// folder (browse, manifest, download, read, release). Sessions are kept in the upload folder,
// so a host started again on the same folder resumes them. Configured by the "fileTransfer"
// object with its fault switches (see README.md).

#include "hostconfig.h"
#include "httpserver.h"
#include "requestlog.h"

#include <QHash>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class FileTransfer
{
public:
    static constexpr const char* k_Prefix = "/api/transfer/";

    FileTransfer(HostConfig& config, RequestLog& log);

    static QJsonObject defaults();

    HttpResponse handle(const HttpRequest& request);

private:
    struct Snapshot
    {
        QString id;
        QString path;
        QString version;
        QByteArray content;
        QString sha256;
    };

    HttpResponse route(const HttpRequest& request, const QString& endpoint, const QString& session,
                       const QJsonObject& settings, const QJsonObject& fault);
    HttpResponse capabilities(const QJsonObject& settings);
    HttpResponse olderUpload(const HttpRequest& request, const QJsonObject& settings, const QJsonObject& fault);
    HttpResponse plan(const QJsonObject& body, const QJsonObject& settings);
    HttpResponse create(const HttpRequest& request, const QJsonObject& body, const QJsonObject& settings);
    HttpResponse chunk(const HttpRequest& request, QJsonObject session, const QJsonObject& fault);
    HttpResponse complete(QJsonObject session);
    HttpResponse cancel(QJsonObject session);
    HttpResponse listing(const HttpRequest& request, bool manifest, const QJsonObject& settings);
    HttpResponse download(const QJsonObject& body, const QJsonObject& settings);
    HttpResponse read(const HttpRequest& request, const QString& id, const QJsonObject& fault);
    HttpResponse release(const QString& id);

    QString uploadFolder(const QJsonObject& settings) const;
    QString sessionFolder() const;
    QJsonObject loadSession(const QString& id) const;
    QJsonObject findByRequest(const QString& requestId) const;
    void storeSession(const QJsonObject& session) const;
    QJsonObject sessionReply(const QJsonObject& session) const;
    // Destination name below the upload folder, and the name a new copy would get.
    QString destinationOf(const QJsonObject& session) const;

    HostConfig& m_Config;
    RequestLog& m_Log;
    std::unique_ptr<QTemporaryDir> m_DefaultFolder;
    QString m_Folder;
    QHash<QString, Snapshot> m_Snapshots;
};
