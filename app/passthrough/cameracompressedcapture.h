#pragma once

// A camera that delivers H.264 or HEVC itself: its units go to the host without local encoding.
// The only implementation reads a V4L2 capture device with memory-mapped buffers on a capture
// thread and normalises every buffer with CameraBitstream.

#include "camera_wire.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class CameraCompressedCapture
{
public:
    // One access unit; true when the client took it, false when it was dropped. Called on the
    // capture thread.
    using Packet = std::function<bool(const QByteArray&)>;
    // Capture stopped by itself, with a user message. Called on the capture thread.
    using Failure = std::function<void(const QString&)>;

    virtual ~CameraCompressedCapture();
    // The codec the source delivers.
    virtual kvt_camera::codec codec() const = 0;
    // Short display name of the source.
    virtual QString backend() const = 0;
    // Switches streaming on and starts the capture thread; false when already started, stopped,
    // or streaming fails.
    virtual bool start(Packet packet, Failure failure) = 0;
    // Asks the camera for a key frame on the capture thread's next turn.
    virtual void keyframe() = 0;
    // Ends the capture thread and switches streaming off; callable more than once.
    virtual void stop() = 0;

    // A compressed source for the device path (Qt's camera id of a V4L2 camera) in a known mode
    // with H.264 or HEVC in the codec mask (bit 1 H.264, bit 2 HEVC); null when there is none.
    static std::unique_ptr<CameraCompressedCapture> open(const QByteArray& device,
                                                         const kvt_camera::mode& mode,
                                                         unsigned codecMask);
};
