/*
 * Reads H.264 or HEVC straight from a V4L2 camera through memory-mapped buffers, so that the
 * frames need no encoding here. create tries the allowed codecs in turn and configure negotiates
 * the device and queues its buffers. start then switches streaming on and runs capture on a worker
 * thread, which dequeues, copies, requeues and normalises each buffer before handing it to the
 * packet callback. Key frame requests and the stop reach that thread through atomics. stop joins
 * it before streaming ends and the buffers are unmapped, and an object that was stopped cannot be
 * started again.
 */
#include "cameracompressedcapture.h"

#include "camerabitstream.h"
#include "v4l2calls.h"

#include <QObject>

#include <linux/videodev2.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr unsigned k_VideoMajor = 81;
constexpr unsigned k_RequestedBuffers = 4;
constexpr unsigned k_MinBuffers = 2;
constexpr unsigned k_MaxBuffers = 8;
constexpr std::size_t k_MaxBufferBytes = 16777216;
constexpr unsigned k_MaxFormatIndex = 255;
constexpr int k_PollMs = 20;
constexpr auto k_StallLimit = std::chrono::seconds(3);
constexpr double k_FpsTolerance = 0.1;
constexpr unsigned k_ForceKeyFrameControl = 0x009909E5; // V4L2_CID_MPEG_VIDEO_FORCE_KEY_FRAME

const char k_Prefix[] = "/dev/video";

bool devicePath(const QByteArray& path)
{
    // sizeof counts the terminating zero: 11 - 1 = 10 characters. At least one digit must follow,
    // so /dev/video0 passes while /dev/video and /dev/video0a are refused.
    const int prefix = int(sizeof(k_Prefix)) - 1;
    if (!path.startsWith(k_Prefix) || path.size() == prefix) {
        return false;
    }
    for (int i = prefix; i < path.size(); i++) {
        if (path[i] < '0' || path[i] > '9') {
            return false;
        }
    }
    return true;
}

class V4L2Compressed final : public CameraCompressedCapture
{
public:
    struct Buffer
    {
        void* data = nullptr;
        std::size_t size = 0;
    };

    static std::unique_ptr<CameraCompressedCapture> create(const QByteArray& path,
                                                           const kvt_camera::mode& mode,
                                                           unsigned codecMask);

    V4L2Compressed(V4l2Calls& calls, const kvt_camera::mode& mode) : sys(calls), selected(mode) {}
    ~V4L2Compressed() override
    {
        // The worker reads the mapped buffers, so it must have ended before they are unmapped.
        stop();
        release();
    }

    kvt_camera::codec codec() const override { return coding; }
    QString backend() const override { return QStringLiteral("camera passthrough (V4L2)"); }
    bool start(Packet packet, Failure failure) override;
    // Only raises a counter, so it may be called from another thread; the capture loop compares it
    // at the start of each round.
    void keyframe() override { keyRequests.fetch_add(1); }
    void stop() override;

private:
    // Every ioctl is repeated while a signal interrupts it.
    int control(unsigned long request, void* argument)
    {
        int result;
        do {
            result = sys.ioctl(fd, request, argument);
        } while (result < 0 && errno == EINTR);
        return result;
    }
    bool configure(const QByteArray& path, kvt_camera::codec c);
    void release();
    void capture(Packet packet, Failure failure);

    V4l2Calls& sys;
    int fd = -1;
    std::vector<Buffer> buffers;
    kvt_camera::mode selected;
    kvt_camera::codec coding = kvt_camera::codec::h264;
    std::atomic<bool> cancelled{ false };
    std::atomic<std::uint64_t> keyRequests{ 0 };
    std::thread worker;
    bool streaming = false;
};

std::unique_ptr<CameraCompressedCapture> V4L2Compressed::create(const QByteArray& path,
                                                                const kvt_camera::mode& mode,
                                                                unsigned codecMask)
{
    if (!devicePath(path)) {
        return nullptr;
    }
    for (kvt_camera::codec c : { kvt_camera::codec::h264, kvt_camera::codec::hevc }) {
        if ((codecMask & kvt_camera::codec_bit(c)) == 0) {
            continue;
        }
        // Each codec gets a fresh object and descriptor, because a failed configure can leave a
        // format set and buffers mapped.
        auto source = std::make_unique<V4L2Compressed>(V4l2Calls::current(), mode);
        // Non-blocking mode lets the loop leave a dequeue without data and notice a stop.
        source->fd = source->sys.open(path.constData(),
                                      O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (source->fd < 0) {
            // The device itself cannot be opened: no other codec will do better.
            return nullptr;
        }
        if (source->configure(path, c)) {
            source->coding = c;
            return source;
        }
        // The failed try releases what it acquired when it goes out of scope.
    }
    return nullptr;
}

// Negotiates format, then frame rate, then buffers, and accepts only exact matches of size and
// codec. On failure it cleans up nothing itself; the destructor releases what was acquired.
bool V4L2Compressed::configure(const QByteArray&, kvt_camera::codec c)
{
    struct stat status = {};
    // Checked on the open descriptor, not the path, so the node examined is the one used.
    if (sys.fstat(fd, &status) < 0 || !S_ISCHR(status.st_mode) || major(status.st_rdev) != k_VideoMajor) {
        return false;
    }

    v4l2_capability capability = {};
    if (control(VIDIOC_QUERYCAP, &capability) < 0) {
        return false;
    }
    // When the driver fills device_caps, they describe this node, while capabilities covers the
    // whole device and might name functions of a sibling node.
    const unsigned caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0
        ? capability.device_caps : capability.capabilities;
    if ((caps & V4L2_CAP_VIDEO_CAPTURE) == 0 || (caps & V4L2_CAP_STREAMING) == 0) {
        return false;
    }

    const unsigned code = c == kvt_camera::codec::hevc ? V4L2_PIX_FMT_HEVC : V4L2_PIX_FMT_H264;
    bool listed = false;
    for (unsigned index = 0; index <= k_MaxFormatIndex && !listed; index++) {
        v4l2_fmtdesc description = {};
        description.index = index;
        description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // The driver ends its list with an error, so reaching the end without the codec returns
        // false here.
        if (control(VIDIOC_ENUM_FMT, &description) < 0) {
            return false;
        }
        listed = description.pixelformat == code;
    }
    if (!listed) {
        return false;
    }

    // Drivers may answer with a nearby size instead of an error, so the returned values are
    // compared too. VIDIOC_TRY_FMT changes nothing on the device; only the real setting must also
    // come back progressive.
    auto request = [&](unsigned long which, bool progressive) {
        v4l2_format format = {};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = unsigned(selected.width);
        format.fmt.pix.height = unsigned(selected.height);
        format.fmt.pix.pixelformat = code;
        format.fmt.pix.field = V4L2_FIELD_NONE;
        return control(which, &format) == 0 && format.fmt.pix.width == unsigned(selected.width)
            && format.fmt.pix.height == unsigned(selected.height)
            && format.fmt.pix.pixelformat == code
            && (!progressive || format.fmt.pix.field == V4L2_FIELD_NONE);
    };
    if (!request(VIDIOC_TRY_FMT, false) || !request(VIDIOC_S_FMT, true)) {
        return false;
    }

    v4l2_streamparm rate = {};
    rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    rate.parm.capture.timeperframe.numerator = 1;
    rate.parm.capture.timeperframe.denominator = unsigned(selected.fps);
    if (control(VIDIOC_S_PARM, &rate) < 0) {
        return false;
    }
    const v4l2_fract answer = rate.parm.capture.timeperframe;
    // The fraction is seconds per frame, so the rate is its inverse: for 30 fps an answer of
    // 1001/30000 gives 29.97 and passes, 1/25 gives 25 and fails. A zero numerator would divide by
    // zero.
    if (answer.numerator == 0
        || std::fabs(double(answer.denominator) / answer.numerator - selected.fps) > k_FpsTolerance) {
        return false;
    }

    v4l2_requestbuffers pool = {};
    pool.count = k_RequestedBuffers;
    pool.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    pool.memory = V4L2_MEMORY_MMAP;
    if (control(VIDIOC_REQBUFS, &pool) < 0 || pool.count < k_MinBuffers || pool.count > k_MaxBuffers) {
        return false;
    }
    for (unsigned index = 0; index < pool.count; index++) {
        v4l2_buffer buffer = {};
        buffer.index = index;
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (control(VIDIOC_QUERYBUF, &buffer) < 0 || buffer.length < 1 || buffer.length > k_MaxBufferBytes) {
            return false;
        }
        void* data = sys.mmap(buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
        if (data == MAP_FAILED) {
            return false;
        }
        // Recorded before queuing, so that release unmaps it even when VIDIOC_QBUF fails.
        buffers.push_back({ data, buffer.length });
        if (control(VIDIOC_QBUF, &buffer) < 0) {
            return false;
        }
    }
    return true;
}

void V4L2Compressed::release()
{
    for (const Buffer& buffer : buffers) {
        sys.munmap(buffer.data, buffer.size);
    }
    buffers.clear();
    if (fd >= 0) {
        sys.close(fd);
        fd = -1;
    }
}

bool V4L2Compressed::start(Packet packet, Failure failure)
{
    if (worker.joinable() || cancelled.load()) {
        return false;
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (control(VIDIOC_STREAMON, &type) < 0) {
        return false;
    }
    // Set before the thread is created: if that throws, stop still switches streaming off.
    streaming = true;
    worker = std::thread(&V4L2Compressed::capture, this, std::move(packet), std::move(failure));
    return true;
}

void V4L2Compressed::stop()
{
    // The flag ends the loop, the join waits for it, and only then does streaming end, so the
    // worker never polls a stopped stream. This must not run inside the packet or failure
    // callback, as those run on the thread joined here. The flag stays set, so start refuses from
    // then on.
    cancelled.store(true);
    if (worker.joinable()) {
        worker.join();
    }
    if (streaming) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        control(VIDIOC_STREAMOFF, &type);
        streaming = false;
    }
}

void V4L2Compressed::capture(Packet packet, Failure failure)
{
    using Clock = std::chrono::steady_clock;
    CameraBitstream bitstream(coding);
    Clock::time_point progress = Clock::now();
    std::uint64_t sent = 0;
    std::uint64_t satisfied = 0;
    const qint64 limit = qint64(selected.frame_bytes) - qint64(kvt_camera::video_header);

    auto fail = [&] {
        if (!cancelled.load()) {
            failure(QObject::tr("Compressed camera capture stopped. Retry uses the decoded capture path."));
        }
    };

    while (!cancelled.load()) {
        // One snapshot serves the whole round: if a request raises the counter from 1 to 2
        // meanwhile, a key frame settles only 1 and the next round asks again.
        const std::uint64_t requested = keyRequests.load();
        if (requested != sent) {
            v4l2_control force = {};
            force.id = k_ForceKeyFrameControl;
            force.value = 1;
            control(VIDIOC_S_CTRL, &force); // a camera that ignores it is caught by the stall limit
            sent = requested;
        }

        pollfd readable = { fd, POLLIN, 0 };
        const int waited = sys.poll(&readable, 1, k_PollMs);
        if (waited < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail();
        }
        // Tested before the empty-poll case and measured from the last accepted packet, so frames
        // that keep arriving but are skipped or refused for over 3 seconds also end the capture.
        if (Clock::now() - progress > k_StallLimit) {
            return fail();
        }
        if (waited == 0) {
            continue;
        }

        v4l2_buffer buffer = {};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (control(VIDIOC_DQBUF, &buffer) < 0) {
            if (errno == EAGAIN) {
                continue;
            }
            return fail();
        }
        if (buffer.index >= buffers.size() || buffer.bytesused > buffers[buffer.index].size
            || qint64(buffer.bytesused) > limit) {
            return fail();
        }
        // Copied out so the buffer can go back to the driver before the unit is parsed; after
        // VIDIOC_QBUF its content may change.
        const QByteArray copy(static_cast<const char*>(buffers[buffer.index].data),
                              qsizetype(buffer.bytesused));
        if (control(VIDIOC_QBUF, &buffer) < 0) {
            return fail();
        }

        const CameraBitstream::Unit unit = bitstream.accessUnit(copy);
        if (unit.configurationOnly) {
            continue;
        }
        // Size is tested again because added start codes and parameter sets can push the unit past
        // the limit that the raw buffer met.
        if (unit.bytes.isEmpty() || unit.bytes.size() > limit) {
            return fail();
        }
        if (requested != satisfied && !unit.keyframe) {
            continue; // a key frame was asked for: the host cannot use this unit
        }
        if (packet(unit.bytes)) {
            if (unit.keyframe) {
                satisfied = requested;
            }
            progress = Clock::now();
        }
        else {
            // A refused packet leaves a gap that later units may refer to, so units are skipped
            // until a new key frame gets through.
            keyRequests.fetch_add(1);
        }
    }
}

} // namespace

CameraCompressedCapture::~CameraCompressedCapture() = default;

std::unique_ptr<CameraCompressedCapture> CameraCompressedCapture::open(const QByteArray& device,
                                                                       const kvt_camera::mode& mode,
                                                                       unsigned codecMask)
{
    if (!kvt_camera::known_mode(mode) || (codecMask & kvt_camera::video_codecs) == 0) {
        return nullptr;
    }
    return V4L2Compressed::create(device, mode, codecMask);
}
