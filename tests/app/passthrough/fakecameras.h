#pragma once

// Cameras for tests, behind the client's own seams: a camera system whose cameras deliver
// generated frames into the client's video sink, and a V4L2 device that answers the compressed
// capture's system calls from a script. A build machine has no camera.

#include "passthrough/camerainput.h"
#include "passthrough/v4l2calls.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

// A frame of the given size and format filled with one colour (RGB formats, NV12, YUV420P).
QVideoFrame makeFrame(QSize size, QVideoFrameFormat::PixelFormat format, QColor colour);

class FakeCamera final : public CameraInput
{
    Q_OBJECT

public:
    FakeCamera(QSize frameSize, int fps, QVideoFrameFormat::PixelFormat format, QColor colour,
               QVideoSink* sink, QObject* parent);

    void setActive(bool active) override;
    bool isActive() const override { return m_Active; }

    // Keeps the camera active but delivers no more frames.
    void stall() { m_Timer.stop(); }
    void fail() { emit errorOccurred(QStringLiteral("device lost")); }
    int delivered() const { return m_Delivered; }
    // Milliseconds since the sink was last handed a frame.
    qint64 msSinceLastFrame() const { return m_LastFrame.elapsed(); }

private:
    QTimer m_Timer;
    QPointer<QVideoSink> m_Sink;
    QVideoFrame m_Frames[2]; // alternated: a sink ignores the frame it already shows
    bool m_Active = false;
    int m_Delivered = 0;
    QElapsedTimer m_LastFrame;
};

class FakeCameraSystem final : public CameraSystem
{
public:
    struct Device
    {
        CameraInputDevice info;
        QSize frameSize;         // what its frames carry
        int fps = 30;
        QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_BGRA8888;
        QColor colour = Qt::red;
    };

    FakeCameraSystem() { CameraSystem::setForTesting(this); }
    ~FakeCameraSystem() override { CameraSystem::setForTesting(nullptr); }

    QList<Device> devices;
    int defaultIndex = 0;
    QPointer<FakeCamera> last; // the camera opened most recently
    int opened = 0;

    QList<CameraInputDevice> videoInputs() const override;
    CameraInputDevice defaultVideoInput() const override;
    CameraInput* open(const CameraInputDevice& device, int format, QVideoSink* sink,
                      QObject* parent) override;

    // A camera with one format of its frame size at up to fps.
    static Device camera(const QByteArray& id, QSize size, int fps = 30);
};

// A scripted V4L2 camera that delivers compressed units.
class FakeV4l2 final : public V4l2Calls
{
public:
    FakeV4l2() { V4l2Calls::setForTesting(this); }
    ~FakeV4l2() override { V4l2Calls::setForTesting(nullptr); }

    // Device description.
    unsigned major = 81;
    bool characterDevice = true;
    bool openFails = false;
    unsigned capabilities = 0x04000001 | 0x80000000; // capture, streaming, device caps
    unsigned deviceCaps = 0x04000001;
    std::vector<unsigned> formats;                   // four-character codes listed
    std::map<unsigned, QSize> answeredSize;          // a size the driver puts instead, by code
    unsigned answeredField = 1;                      // V4L2_FIELD_NONE
    unsigned fpsNumerator = 1;
    unsigned fpsDenominator = 30;
    unsigned granted = 4;
    unsigned bufferLength = 1 << 20;

    // Queues one unit for the camera to deliver.
    void deliver(const QByteArray& unit);

    // What the capture did.
    int opens() const;
    int keyFrameControls() const;
    int streamOns() const;
    int streamOffs() const;
    int closes() const;
    int unmaps() const;
    int setFormatsFor(unsigned code) const;
    bool allUnitsTaken() const;

    int open(const char* path, int flags) override;
    int fstat(int fd, struct stat* status) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    int poll(struct pollfd* fds, nfds_t count, int timeoutMs) override;
    void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void* address, std::size_t length) override;
    int close(int fd) override;

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<QByteArray> m_Units;
    std::deque<unsigned> m_Queued; // buffer indexes the capture gave back
    std::vector<std::vector<char>> m_Buffers;
    int m_Opens = 0;
    int m_KeyFrames = 0;
    int m_StreamOns = 0;
    int m_StreamOffs = 0;
    int m_Closes = 0;
    int m_Unmaps = 0;
    std::map<unsigned, int> m_SetFormats;
};
