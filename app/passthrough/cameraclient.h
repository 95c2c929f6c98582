#pragma once

// The camera passthrough of one stream. The session creates it on the thread of its exec (whose
// event processing it needs), hands it the host's camera channel once the launch negotiated one
// and forwards the camera key combination to toggle. Every user-visible change is one
// stateChanged with a complete sentence.

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <memory>

class RequestCancellation;

class CameraClient : public QObject
{
    Q_OBJECT

public:
    // device: Base64 text of the chosen camera's id, empty for the system default; modeId: the
    // camera mode the user chose (0..5).
    CameraClient(const QString& device, std::shared_ptr<RequestCancellation> sessionCancellation,
                 QObject* parent = nullptr, int modeId = 0);
    ~CameraClient() override;

    // Accepts the host's camera channel: its HTTPS base URL, pinned certificate, the client
    // identity, the stream's 16-byte input key (wiped here), the 16-byte camera session id, the
    // modes mask (negative when the host gave none) and the codecs mask. One channel per client.
    void configure(const QUrl& endpoint, const QSslCertificate& certificate,
                   const QSslConfiguration& identity, QByteArray key, const QByteArray& id,
                   int modes, int codecs);
    // On when off, off otherwise.
    void toggle();
    // Off with "Camera off.".
    void stop();

    // The camera choices of the settings screen: maps with "label" and "value", first the
    // default camera with an empty value, then each video input with the Base64 text of its id.
    static QVariantList devices();

signals:
    // active is true only in the announcement that the camera is on.
    void stateChanged(bool active, const QString& message);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
