#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Keeps the newest host software version known to work ("latestsupportedversion-v1"), refreshed
// once per run from the compatibility file, and judges host versions against it.
class CompatFetcher : public QObject
{
    Q_OBJECT

public:
    explicit CompatFetcher(QObject* parent = nullptr);

    // Sends the one request of this run; does nothing once a reply has arrived.
    void start();

    // False only when the host's version is positively newer than the stored latest one.
    static bool isGfeVersionSupported(const QString& gfeVersion);

    // Settings key of the stored version.
    static const char* const kLatestSupportedVersionKey;
    // Bodies longer than this are not a version text; the download is aborted.
    static constexpr qint64 kMaxBodyBytes = 4096;

    // True when the text is the version format the file carries: 2 to 4 dot-separated numbers.
    static bool isVersionText(const QString& text);

signals:
    // Emitted after the reply was handled (stored or not); lets callers know the run's fetch ended.
    void fetchFinished();

private slots:
    void handleCompatInfoFetched(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_Nam;
};
