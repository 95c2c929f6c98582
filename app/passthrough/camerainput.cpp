/*
 * Lists the system's cameras through Qt Multimedia and opens one of them as a capture session that
 * feeds the caller's video sink. CameraSystem::current hands out either a static default system or
 * the installed replacement. Descriptions are plain copies, so opening a camera looks the device
 * up again by its id and takes the format by its position in the list.
 */
#include "camerainput.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

#include <atomic>

namespace {

// Null selects the Qt system. The pointer is not owned, so an installed system must live as long
// as it is in use.
std::atomic<CameraSystem*> s_Installed{ nullptr };

CameraInputDevice describe(const QCameraDevice& device)
{
    CameraInputDevice out;
    out.id = device.id();
    out.description = device.description();
    for (const QCameraFormat& format : device.videoFormats()) {
        // The order must stay that of videoFormats, because open takes a position in this list as
        // its format index.
        out.formats.append({ format.resolution(), format.minFrameRate(), format.maxFrameRate(),
                             format.pixelFormat() });
    }
    return out;
}

// A Qt Multimedia camera with its own capture session.
class QtCameraInput final : public CameraInput
{
public:
    QtCameraInput(const QCameraDevice& device, const QCameraFormat& format, QVideoSink* sink,
                  QObject* parent)
        : CameraInput(parent), m_Camera(device)
    {
        m_Camera.setCameraFormat(format);
        m_Capture.setCamera(&m_Camera);
        m_Capture.setVideoSink(sink);
        connect(&m_Camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error error, const QString& text) {
                    if (error != QCamera::NoError) {
                        emit errorOccurred(text);
                    }
                });
        connect(&m_Camera, &QCamera::activeChanged, this, &CameraInput::activeChanged);
    }

    ~QtCameraInput() override
    {
        // Signals are cut first, so that switching the camera off below does not reach listeners
        // while this object is being destroyed. The session then lets go of the sink, which this
        // class does not own, and of the camera.
        m_Camera.disconnect(this);
        m_Capture.setVideoSink(nullptr);
        m_Capture.setCamera(nullptr);
        m_Camera.setActive(false);
    }

    void setActive(bool active) override { m_Camera.setActive(active); }
    bool isActive() const override { return m_Camera.isActive(); }

private:
    QCamera m_Camera;
    QMediaCaptureSession m_Capture;
};

class QtCameraSystem final : public CameraSystem
{
public:
    QList<CameraInputDevice> videoInputs() const override
    {
        QList<CameraInputDevice> out;
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            out.append(describe(device));
        }
        return out;
    }

    CameraInputDevice defaultVideoInput() const override
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        // The empty description has an empty id, which is what its isNull tests.
        return device.isNull() ? CameraInputDevice() : describe(device);
    }

    CameraInput* open(const CameraInputDevice& wanted, int format, QVideoSink* sink,
                      QObject* parent) override
    {
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            const QList<QCameraFormat> formats = device.videoFormats();
            // The index is checked against the formats read just now, so a device whose list has
            // become shorter gives null and not an access past the end.
            if (device.id() == wanted.id && format >= 0 && format < formats.size()) {
                return new QtCameraInput(device, formats[format], sink, parent);
            }
        }
        return nullptr;
    }
};

} // namespace

CameraSystem::~CameraSystem() = default;

CameraSystem& CameraSystem::current()
{
    static QtCameraSystem system;
    // Read on each call, so a replacement counts from the next call on; references handed out
    // before still point to the previous system.
    CameraSystem* installed = s_Installed.load();
    return installed != nullptr ? *installed : system;
}

void CameraSystem::setForTesting(CameraSystem* system)
{
    s_Installed.store(system);
}
