#pragma once

// The system's cameras as the camera client sees them: what exists, which formats each offers,
// and an opened camera that feeds a video sink. The default is Qt Multimedia; tests install
// cameras of their own (a build machine has none).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVideoFrameFormat>

class QVideoSink;

struct CameraInputFormat
{
    QSize resolution;
    float minFrameRate = 0;
    float maxFrameRate = 0;
    QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_Invalid;
};

struct CameraInputDevice
{
    QByteArray id; // Qt's camera id: the device path of a V4L2 camera
    QString description;
    QList<CameraInputFormat> formats;

    bool isNull() const { return id.isEmpty(); }
};

// An opened camera. Inactive until activated; frames go to the sink it was opened with.
class CameraInput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;

signals:
    void errorOccurred(const QString& detail);
    void activeChanged(bool active);
};

class CameraSystem
{
public:
    virtual ~CameraSystem();

    // The video inputs in the system's order.
    virtual QList<CameraInputDevice> videoInputs() const = 0;
    // The system default video input; null when there is no camera.
    virtual CameraInputDevice defaultVideoInput() const = 0;
    // The device opened in one of its formats (an index into its formats), feeding the sink;
    // owned by parent. Null when the device is gone.
    virtual CameraInput* open(const CameraInputDevice& device, int format, QVideoSink* sink,
                              QObject* parent) = 0;

    // The cameras in use: Qt Multimedia's unless a test installed its own.
    static CameraSystem& current();
    // Installs cameras (not owned); null restores Qt Multimedia's.
    static void setForTesting(CameraSystem* system);
};
