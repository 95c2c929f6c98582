/*
 * Refreshes the cached controller mapping database, with one completed download per fetcher. start
 * makes the request conditional on the age of the cached copy, and handleMappingListFetched keeps
 * that copy or replaces it. The result lies in the cache file alone: fetchFinished carries no data
 * and is emitted after failures too.
 */
#include "settings/mappingfetcher.h"

#include "path.h"
#include "settings/downloadsources.h"
#include "settings/mappingmanager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QtDebug>

MappingFetcher::MappingFetcher(QObject* parent)
    : QObject(parent),
      m_Nam(DownloadSources::createNetworkAccessManager(this))
{
    connect(m_Nam, &QNetworkAccessManager::finished, this, &MappingFetcher::handleMappingListFetched);
}

void MappingFetcher::start()
{
    if (!m_Nam) {
        return;
    }

    QNetworkRequest request = DownloadSources::makeRequest(DownloadSources::url(DownloadSources::DS_CONTROLLER_DATABASE));

    const QFileInfo cached = Path::getCacheFileInfo(MappingManager::kDatabaseFileName);
    if (cached.exists()) {
        const QDateTime modified = cached.lastModified().toUTC();
        if (cached.size() > 0 && modified <= QDateTime::currentDateTimeUtc()) {
            // The cached file's modification time serves as the version mark; a server with
            // nothing newer can answer 304 without a body.
            request.setHeader(QNetworkRequest::IfModifiedSinceHeader, modified);
        }
        else {
            // An empty copy or one from the future would pin us to it; fetch the whole database.
            Path::deleteCacheFile(MappingManager::kDatabaseFileName);
        }
    }

    QNetworkReply* reply = m_Nam->get(request);
    DownloadSources::limitReplySize(reply, kMaxDatabaseBytes);
}

void MappingFetcher::handleMappingListFetched(QNetworkReply* reply)
{
    Q_ASSERT(reply->isFinished());

    // Deferred because the manager is still emitting the signal that called this slot; the null
    // pointer keeps start from sending again.
    m_Nam->deleteLater();
    m_Nam = nullptr;

    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "Failed to download updated gamepad mappings:" << reply->error();
        reply->deleteLater();
        emit fetchFinished();
        return;
    }

    reply->deleteLater();

    // Qt does not report 304 as an error, so it gets past the check above and must be caught
    // before the body is read.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 304) {
        qInfo() << "Gamepad mappings are up to date";
        emit fetchFinished();
        return;
    }

    // The extra byte shows whether the body exceeds the limit. An oversized or empty body leaves
    // the cached copy as it is.
    const QByteArray body = reply->read(kMaxDatabaseBytes + 1);
    if (body.size() > kMaxDatabaseBytes) {
        qWarning() << "Ignoring oversized gamepad mapping download";
    }
    else if (!body.isEmpty()) {
        // Write beside the cached copy and rename over it, so a failed write never leaves a
        // truncated database where the good one was.
        const QString target = Path::getCacheFileInfo(MappingManager::kDatabaseFileName).absoluteFilePath();
        // QSaveFile does not create missing folders, so the cache folder has to exist before the
        // file is opened.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QSaveFile file(target);
        // commit runs only if every byte was written. Without it, QSaveFile discards its temporary
        // file and the old database stays.
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
            qWarning() << "Unable to store updated gamepad mappings:" << file.errorString();
            emit fetchFinished();
            return;
        }
    }
    qInfo() << "Downloaded updated gamepad mappings";
    emit fetchFinished();
}
