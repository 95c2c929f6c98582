#pragma once

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads a newer controller database into the cache folder once per run. The cached copy
// takes precedence over the compiled-in one, and If-Modified-Since avoids refetching it.
class MappingFetcher : public QObject
{
    Q_OBJECT

public:
    explicit MappingFetcher(QObject* parent = nullptr);

    // Sends the request; does nothing once the run's reply has arrived.
    void start();

    // A database larger than this is not accepted (the community one is well under 2 MiB).
    static constexpr qint64 kMaxDatabaseBytes = 8 * 1024 * 1024;

signals:
    // Emitted once the reply has been handled.
    void fetchFinished();

private slots:
    void handleMappingListFetched(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_Nam;
};
